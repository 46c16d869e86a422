#include "trade/documentkinds.h"

#include "tradetestdb.h"

using namespace sy_utrg;

TEST(DocumentKinds, AuxiliaryDocumentCodesByOrdinal) {
  const char* codes[] = {"PON", "PRN", "OTC", "RCN", "NAR", "UPT", "ZPI", "PNL", "PNA"};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(PisOznaka(i), QString::fromLatin1(codes[i - 1]));
    EXPECT_EQ(PisVrstaIsprave(i), QString::number(190 + i));
  }
  EXPECT_EQ(PisNaziv(2), "PREDRAČUNI");
  EXPECT_EQ(PisNaziv(9), "POTVRDE NARUDŽBI");
  for (int i : {0, 10, -1}) {
    EXPECT_EQ(PisOznaka(i), "");
    EXPECT_EQ(PisVrstaIsprave(i), "");
    EXPECT_EQ(PisNaziv(i), "");
  }
}

TEST_P(TradeTest, StockSignOfADocumentKind) {
  ASSERT_TRUE(d->define({"RISP"}));
  ASSERT_TRUE(d->exec(
      "INSERT INTO RISP (RISP_SIF, RISP_TIP) VALUES ('U', 1), ('I', 2), ('SU', 3), ('SI', 4), "
      "('X', 7), ('N', NULL)"));
  const std::pair<const char*, int> cases[] = {{"U", 1}, {"I", -1}, {"SU", -1}, {"si", 1},
                                               {"X", 0}, {"N", 0},  {"NEMA", 0}};
  for (const auto& [kind, sign] : cases) EXPECT_EQ(IspravaTip(kind), sign) << kind;
  ASSERT_TRUE(d->exec("DROP TABLE RISP"));
  EXPECT_EQ(IspravaTip("U"), 0);
}

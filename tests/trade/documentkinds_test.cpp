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

TEST_P(TradeTest, HeadersAreLocked) {
  ASSERT_TRUE(d->define({"ZPIS", "ZPRO", "ZOTP", "ZNAB"}));
  struct Case {
    const char* table;
    bool (*lock)(const QString&, const QString&, qint32);
  };
  const Case cases[] = {{"ZPIS", PisZakljucaj},
                        {"ZPRO", RacunZakljucaj},
                        {"ZOTP", OtpremnicaZakljucaj},
                        {"ZNAB", NabavaZakljucaj}};
  for (const Case& k : cases) {
    const QString table = QString::fromLatin1(k.table) + "2024";
    const QString p = QString::fromLatin1(k.table) + "_";
    for (int rbr : {1, 2})
      ASSERT_TRUE(d->insert(
          table, {{p + "JED", "01"}, {p + "ISP", "R1"}, {p + "RBR", rbr}, {p + "STA", 0}}));
    EXPECT_TRUE(k.lock("01", "R1", 1)) << k.table;
    EXPECT_TRUE(k.lock("01", "R1", 1)) << k.table;  // already locked: 1 again
    EXPECT_TRUE(k.lock("01", "R1", 9)) << k.table;  // none such: nothing
    EXPECT_EQ(d->column(QStringLiteral("SELECT %1STA FROM %2 ORDER BY %1RBR").arg(p, table)),
              (QStringList{"1", "0"}))
        << k.table;
  }
  EXPECT_TRUE(d->t.messages.empty());
}

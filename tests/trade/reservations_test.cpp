#include "trade/reservations.h"

#include <QDateTime>
#include "tradetestdb.h"

using namespace sy_utrg;

TEST_P(TradeTest, ReservedAndOrderedIntoThePriceList) {
  ASSERT_TRUE(d->define({"RISP", "PPIS", "ZPIS", "DNOR", "DCIJ"}));
  ASSERT_TRUE(
      d->exec("INSERT INTO RISP (RISP_SIF, RISP_REZERVACIJA, RISP_NARUDZBA, RISP_APRE, RISP_IJED, "
              "RISP_UJED) VALUES ('PON', 1, 1, 0, '', ''), ('MSK', 1, 0, 1, '01', '02')"));
  for (const char* jed : {"01", "02"})
    ASSERT_TRUE(d->insert(
        "DCIJ",
        {{"DCIJ_JED", jed}, {"DCIJ_ART", "A"}, {"DCIJ_NAR", 99.0}, {"DCIJ_TIMESTAMP", "STARO"}}));
  auto document = [&](const char* jed, const char* isp, int rbr, const char* art, double kol,
                      const char* vp = "R") {
    return d->insert("ZPIS2024", {{"ZPIS_JED", jed},
                                  {"ZPIS_ISP", isp},
                                  {"ZPIS_RBR", rbr},
                                  {"ZPIS_REZERVACIJA", 1},
                                  {"ZPIS_NARUDZBA", 1}}) &&
           d->insert("PPIS2024", {{"PPIS_JED", jed},
                                  {"PPIS_ISP", isp},
                                  {"PPIS_RBR", rbr},
                                  {"PPIS_ART", art},
                                  {"PPIS_VP", vp},
                                  {"PPIS_KOL", kol}});
  };
  ASSERT_TRUE(document("01", "PON", 1, "A", 4));
  ASSERT_TRUE(d->insert("PPIS2024", {{"PPIS_JED", "01"},
                                     {"PPIS_ISP", "PON"},
                                     {"PPIS_RBR", 1},
                                     {"PPIS_ART", "B"},
                                     {"PPIS_VP", "R"},
                                     {"PPIS_KOL", 2.0}}));
  ASSERT_TRUE(document("02", "MSK", 1, "A", 10));
  auto rez = [&](const char* jed, const char* col) {
    return d->scalar(
        QStringLiteral("SELECT %1 FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = 'A'").arg(col),
        {jed});
  };

  settings().TRGVREZCIJ = 0;
  settings().TRGVNARCIJ = 0;
  ASSERT_TRUE(PisRezervacija_Azuriraj("01", "PON", 1));
  EXPECT_EQ(rez("01", "DCIJ_TIMESTAMP"), "STARO");

  settings().TRGVREZCIJ = 1;
  ASSERT_TRUE(PisRezervacija_Azuriraj("01", "PON", 1));
  EXPECT_DOUBLE_EQ(rez("01", "DCIJ_REZ").toDouble(), 14);  // with unit 02's transfer for 01
  EXPECT_DOUBLE_EQ(rez("01", "DCIJ_NAR").toDouble(), 99);
  EXPECT_EQ(d->rowCount("DCIJ"), 2);  // B has no row and gets none
  settings().TRGVNARCIJ = 1;
  ASSERT_TRUE(PisRezervacija_Azuriraj("01", "PON", 1));
  EXPECT_DOUBLE_EQ(rez("01", "DCIJ_NAR").toDouble(), 4);

  // A transfer kind refreshes its issuing unit, not the document's.
  ASSERT_TRUE(d->exec("UPDATE DCIJ SET DCIJ_REZ = 0"));
  ASSERT_TRUE(PisRezervacija_Azuriraj("02", "MSK", 1));
  EXPECT_DOUBLE_EQ(rez("01", "DCIJ_REZ").toDouble(), 14);
  EXPECT_DOUBLE_EQ(rez("02", "DCIJ_REZ").toDouble(), 0);
}

class SupplierOrders : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(d->define({"PNAB", "DOBZNAR", "DOBPNAR"}));
  }
  bool order(int rbr, std::initializer_list<std::pair<const char*, double>> lines) {
    bool ok = d->insert("DOBZNAR", {{"DOBZNAR_RBR", rbr}, {"DOBZNAR_STA", 0}});
    for (const auto& [art, kol] : lines)
      ok = ok &&
           d->insert("DOBPNAR", {{"DOBPNAR_RBR", rbr}, {"DOBPNAR_ART", art}, {"DOBPNAR_KOL", kol}});
    return ok;
  }
  bool receipt(int rbr, const char* art, double kol, int order) {
    return d->insert("PNAB2024", {{"PNAB_JED", "01"},
                                  {"PNAB_ISP", "KAL"},
                                  {"PNAB_RBR", rbr},
                                  {"PNAB_DAT", QDateTime(QDate(2024, 6, 3), QTime(0, 0))},
                                  {"PNAB_ART", art},
                                  {"PNAB_KOL", kol},
                                  {"PNAB_DOBZNAR", order}});
  }
  int state(int rbr) {
    return d->scalar("SELECT DOBZNAR_STA FROM DOBZNAR WHERE DOBZNAR_RBR = ?", {rbr}).toInt();
  }
  QVariantMap line(int order, const char* art) {
    return d->row("SELECT * FROM DOBPNAR WHERE DOBPNAR_RBR = ? AND DOBPNAR_ART = ? ORDER BY AUTOID",
                  {order, art});
  }
};
INSTANTIATE_TEST_SUITE_P(Engines, SupplierOrders, ::testing::ValuesIn(testProviders()),
                         providerName);

TEST_P(SupplierOrders, DeliveriesAreEnteredOnceAndCloseTheOrder) {
  ASSERT_TRUE(order(7, {{"A", 10}, {"B", 5}, {"A", 3}}));
  ASSERT_TRUE(receipt(12, "A", 10, 7));
  ASSERT_TRUE(receipt(12, "B", 4, 7));
  for (int save = 0; save < 2; ++save) ASSERT_TRUE(NarudzbaDobavljacu_Zatvori("01", "KAL", 12));
  const QVariantMap a = line(7, "A");
  EXPECT_EQ(a["DOBPNAR_I01I"], "01/KAL/12/2024");
  EXPECT_EQ(a["DOBPNAR_I01D"].toDate(), QDate(2024, 6, 3));
  EXPECT_DOUBLE_EQ(a["DOBPNAR_I01K"].toDouble(), 10);
  EXPECT_EQ(a["DOBPNAR_I02I"].toString(), "");
  EXPECT_DOUBLE_EQ(a["DOBPNAR_IUKK"].toDouble(), 10);
  // The same article on two order lines takes the delivery on both.
  EXPECT_EQ(d->scalar("SELECT DOBPNAR_IUKK FROM DOBPNAR WHERE DOBPNAR_KOL = 3").toDouble(), 10);
  EXPECT_EQ(state(7), 0);  // B is one short, the second A over-delivered

  ASSERT_TRUE(d->exec("UPDATE PNAB2024 SET PNAB_KOL = 5 WHERE PNAB_ART = 'B'"));
  ASSERT_TRUE(d->exec("UPDATE DOBPNAR SET DOBPNAR_KOL = 10 WHERE DOBPNAR_KOL = 3"));
  ASSERT_TRUE(NarudzbaDobavljacu_Zatvori("01", "KAL", 12));
  EXPECT_DOUBLE_EQ(line(7, "B")["DOBPNAR_IUKK"].toDouble(), 5);
  EXPECT_EQ(state(7), 1);

  // An order without lines closes too.
  ASSERT_TRUE(order(8, {}));
  ASSERT_TRUE(receipt(13, "X", 1, 8));
  ASSERT_TRUE(NarudzbaDobavljacu_Zatvori("01", "KAL", 13));
  EXPECT_EQ(state(8), 1);
}

TEST_P(SupplierOrders, AtMostFiveDeliveriesPerLine) {
  ASSERT_TRUE(order(9, {{"A", 100}}));
  for (int rbr = 1; rbr <= 6; ++rbr) {
    ASSERT_TRUE(receipt(rbr, "A", rbr, 9));
    ASSERT_TRUE(NarudzbaDobavljacu_Zatvori("01", "KAL", rbr));
  }
  const QVariantMap a = line(9, "A");
  EXPECT_EQ(a["DOBPNAR_I05I"], "01/KAL/5/2024");
  EXPECT_DOUBLE_EQ(a["DOBPNAR_IUKK"].toDouble(), 15);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DOBPNAR WHERE DOBPNAR_I01I = '01/KAL/6/2024' OR "
                      "DOBPNAR_I05I = '01/KAL/6/2024'")
                .toInt(),
            0);
  EXPECT_EQ(state(9), 0);
}

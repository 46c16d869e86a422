#include "trade/pricelistupdate.h"

#include <QDateTime>
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {

QVariant may(int d) {
  return QDateTime(QDate(2024, 5, d), QTime(0, 0));
}

}  // namespace

class PriceListUpdate : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(
        d->define({"DCIJ", "DART", "DNOR", "RISP", "PJED", "PNAB", "PDOK", "PPRE", "PZAP"}));
    settings().DCFG_TRG_AACIJ = 1;
  }
  // The price-list row of unit 01 (or another) and the article.
  QVariantMap row(const char* art, const char* jed = "01") {
    return d->row("SELECT * FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ?", {jed, art});
  }
  Currency money(const char* art, const char* column, const char* jed = "01") {
    return row(art, jed)[column].value<Currency>();
  }
  // A row priced by document PRI 1 of 10 May.
  void priced(const char* art) {
    ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"},
                                   {"DCIJ_ART", art},
                                   {"DCIJ_ISP", "PRI"},
                                   {"DCIJ_RBR", 1},
                                   {"DCIJ_DAT", may(10)},
                                   {"DCIJ_NC", m("1")},
                                   {"DCIJ_CSP", m("2")},
                                   {"DCIJ_ZAL", 7.0}}));
  }
  bool procurement(int rbr, int day, const char* art, double kol, const char* nc, const char* csp,
                   const QVector<QPair<QString, QVariant>>& more = {}) {
    QVector<QPair<QString, QVariant>> v = {
        {"PNAB_JED", "01"}, {"PNAB_ISP", "KAL"},    {"PNAB_RBR", rbr},    {"PNAB_DAT", may(day)},
        {"PNAB_POZ", 1},    {"PNAB_VP", "R"},       {"PNAB_ART", art},    {"PNAB_POR", "P25"},
        {"PNAB_STP", 25.0}, {"PNAB_KOL", kol},      {"PNAB_BFC", m(nc)},  {"PNAB_NFC", m(nc)},
        {"PNAB_NC", m(nc)}, {"PNAB_CBP", m("0.8")}, {"PNAB_CSP", m(csp)}, {"PNAB_DSR", 5.0}};
    return d->insert("PNAB2024", v + more);
  }
  void run(bool ok, const QString& error) { EXPECT_TRUE(ok) << error.toStdString(); }
};
INSTANTIATE_TEST_SUITE_P(Engines, PriceListUpdate, ::testing::ValuesIn(testProviders()),
                         providerName);

TEST_P(PriceListUpdate, ProcurementByDateAndByItself) {
  QString e;
  run(CjenikIzNabave_Azuriraj("01", "KAL", 1, false, &e), e);  // no lines
  EXPECT_EQ(d->rowCount("DCIJ"), 0);

  priced("A");
  ASSERT_TRUE(procurement(1, 9, "A", 5, "3", "4"));
  ASSERT_TRUE(procurement(2, 10, "A", 5, "5", "6"));
  run(CjenikIzNabave_Azuriraj("01", "KAL", 1, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("1"));  // 9 May is before 10 May
  run(CjenikIzNabave_Azuriraj("01", "KAL", 2, false, &e), e);
  QVariantMap a = row("A");
  EXPECT_EQ(a["DCIJ_ISP"], "KAL");
  EXPECT_EQ(a["DCIJ_RBR"], 2);
  EXPECT_EQ(a["DCIJ_BFC"].value<Currency>(), c("5"));
  EXPECT_EQ(a["DCIJ_CSP"].value<Currency>(), c("6"));
  EXPECT_FLOAT_EQ(a["DCIJ_DSR"].toFloat(), 5);
  EXPECT_DOUBLE_EQ(a["DCIJ_ZAL"].toDouble(), 7);  // stock is not the business of prices

  // Re-dated to 1 May, the document still reprices the row it priced itself.
  ASSERT_TRUE(d->exec("UPDATE PNAB2024 SET PNAB_DAT = ?, PNAB_NC = ? WHERE PNAB_RBR = 2",
                      {may(1), m("5.5")}));
  run(CjenikIzNabave_Azuriraj("01", "KAL", 2, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("5.5"));

  // A line without quantity leaves an existing row, but makes a missing one.
  ASSERT_TRUE(procurement(3, 20, "A", 0, "9", "9"));
  ASSERT_TRUE(procurement(3, 20, "B", -1, "9", "9"));
  run(CjenikIzNabave_Azuriraj("01", "KAL", 3, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("5.5"));
  EXPECT_EQ(money("B", "DCIJ_NC"), c("9"));
  EXPECT_EQ(row("B")["DCIJ_POR"], "P25");
}

TEST_P(PriceListUpdate, SellingPricesOnlyWhenSwitchedOnOrForced) {
  settings().DCFG_TRG_AACIJ = 0;
  priced("A");
  ASSERT_TRUE(procurement(1, 11, "A", 5, "3", "4"));
  QString e;
  run(CjenikIzNabave_Azuriraj("01", "KAL", 1, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("3"));
  EXPECT_EQ(money("A", "DCIJ_CSP"), c("2"));
  EXPECT_EQ(row("A")["DCIJ_RBR"], 1);
  run(CjenikIzNabave_Azuriraj("01", "KAL", 1, true, &e), e);
  EXPECT_EQ(money("A", "DCIJ_CSP"), c("4"));
}

TEST_P(PriceListUpdate, StockDocumentsAndReCharges) {
  priced("A");
  const QDate day(2024, 5, 12);
  ASSERT_TRUE(d->ledger("MSK", 1, day, 1, "A", 0, {{"PDOK_NC", m("8")}, {"PDOK_CSP", m("9")}}));
  ASSERT_TRUE(d->ledger("MSK", 1, day, 1, "B", 0, {{"PDOK_NC", m("8")}}));
  ASSERT_TRUE(d->ledger("MSK", 1, day, 1, "U1", 3, {{"PDOK_VP", "U"}, {"PDOK_NC", m("8")}}));
  QString e;
  run(CjenikIzDokumenta_Azuriraj("01", "MSK", 1, false, &e), e);
  // Quantity 0: everything but the purchase price on a row that exists, all on a new one.
  EXPECT_EQ(money("A", "DCIJ_NC"), c("1"));
  EXPECT_EQ(money("A", "DCIJ_CSP"), c("9"));
  EXPECT_EQ(row("A")["DCIJ_ISP"], "MSK");
  EXPECT_EQ(money("B", "DCIJ_NC"), c("8"));
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_ART = 'U1'").toInt(), 0);

  ASSERT_TRUE(d->insert("PPRE2024", {{"PPRE_U_JED", "02"},
                                     {"PPRE_U_ISP", "PRE"},
                                     {"PPRE_U_RBR", 4},
                                     {"PPRE_U_DAT", may(12)},
                                     {"PPRE_U_ART", "A"},
                                     {"PPRE_U_KOL", 2.0},
                                     {"PPRE_U_FC", m("4.4")},
                                     {"PPRE_U_NC", m("4.5")},
                                     {"PPRE_U_CSP", m("6")}}));
  run(CjenikIzPrezaduzenja_Azuriraj("02", "PRE", 4, false, &e), e);
  const QVariantMap r = row("A", "02");
  EXPECT_EQ(r["DCIJ_BFC"].value<Currency>(), c("4.4"));
  EXPECT_EQ(r["DCIJ_NFC"].value<Currency>(), c("4.4"));
  EXPECT_EQ(r["DCIJ_NC"].value<Currency>(), c("4.5"));
}

TEST_P(PriceListUpdate, AssemblyLines) {
  ASSERT_TRUE(d->define({"PSAS"}));
  priced("A");
  for (const auto& [art, kol] : {std::pair{"A", 0.0}, std::pair{"K", 1.5}})
    ASSERT_TRUE(d->insert("PSAS2024", {{"PSAS_JED", "01"},
                                       {"PSAS_ISP", "KAL"},
                                       {"PSAS_RBR", 1},
                                       {"PSAS_DAT", may(15)},
                                       {"PSAS_ART", art},
                                       {"PSAS_KOL", kol},
                                       {"PSAS_NC", m("3.3")},
                                       {"PSAS_CSP", m("5")}}));
  QString e;
  run(CjenikIzSastava_Azuriraj("01", "KAL", 1, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("1"));
  EXPECT_EQ(money("K", "DCIJ_NC"), c("3.3"));
  EXPECT_EQ(money("K", "DCIJ_CSP"), c("5"));
}

TEST_P(PriceListUpdate, CompositeArticlesFollowTheirComponents) {
  settings().TRGPROCIJSLOART = 2;
  ASSERT_TRUE(
      d->exec("INSERT INTO DNOR (DNOR_SIF, DNOR_ART, DNOR_KOL) VALUES "
              "('SET', 'A', 2), ('SET', 'B', 0.333), ('SET', 'C', 1)"));
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"}, {"DCIJ_ART", "SET"}, {"DCIJ_NC", m("100")}}));
  ASSERT_TRUE(d->insert("DCIJ", {{"DCIJ_JED", "01"},
                                 {"DCIJ_ART", "B"},
                                 {"DCIJ_NC", m("1.5")},
                                 {"DCIJ_CBP", m("3")},
                                 {"DCIJ_CSP", m("3.75")}}));
  ASSERT_TRUE(procurement(1, 1, "A", 5, "2.125", "3"));
  QString e;
  run(CjenikIzNabave_Azuriraj("01", "KAL", 1, false, &e), e);
  // A: 2 x 2.125 = 4.25; B: 0.333 x 1.5 = 0.4995 -> 0.50; C has no row.
  const QVariantMap set = row("SET");
  EXPECT_EQ(set["DCIJ_NC"].value<Currency>(), c("4.75"));
  EXPECT_EQ(set["DCIJ_CBP"].value<Currency>(), c("2.6"));   // 1.60 + 1.00
  EXPECT_EQ(set["DCIJ_CSP"].value<Currency>(), c("7.25"));  // 6.00 + 1.25
}

TEST_P(PriceListUpdate, PriceChangeRecordCarriesItsTaxCode) {
  settings().DCFG_TRG_DSR = 1;
  ASSERT_TRUE(d->exec("INSERT INTO DART (DART_SIF, DART_POR) VALUES ('A', 'P25'), ('B', 'P25')"));
  priced("A");
  auto line = [&](const char* art, int day, const char* dsr) {
    return d->insert("PZAP2024", {{"PZAP_JED", "01"},
                                  {"PZAP_ISP", "ZPC"},
                                  {"PZAP_RBR", 1},
                                  {"PZAP_DAT", may(day)},
                                  {"PZAP_ART", art},
                                  {"PZAP_OLD_POR", "P25"},
                                  {"PZAP_NEW_POR", "P13"},
                                  {"PZAP_NEW_STP", 13.0},
                                  {"PZAP_NEW_NC", m("2.5")},
                                  {"PZAP_NEW_CSP", m("3.5")},
                                  {"PZAP_NEW_DSR", QString::fromLatin1(dsr).toDouble()}});
  };
  ASSERT_TRUE(line("A", 5, "7"));  // older than the row's price: the row stays
  ASSERT_TRUE(line("B", 5, "0"));
  QString e;
  run(CjenikIzZapisnika_Azuriraj("01", "ZPC", 1, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("1"));
  EXPECT_EQ(d->scalar("SELECT DART_POR FROM DART WHERE DART_SIF = 'A'"), "P13");
  const QVariantMap b = row("B");
  EXPECT_EQ(b["DCIJ_BFC"].value<Currency>(), c("2.5"));
  EXPECT_EQ(b["DCIJ_NFC"].value<Currency>(), c("2.5"));
  EXPECT_EQ(b["DCIJ_POR"], "P13");
  EXPECT_FLOAT_EQ(b["DCIJ_DSR"].toFloat(), 0);
  ASSERT_TRUE(d->exec("UPDATE PZAP2024 SET PZAP_DAT = ?", {may(20)}));
  run(CjenikIzZapisnika_Azuriraj("01", "ZPC", 1, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC"), c("2.5"));
  EXPECT_FLOAT_EQ(row("A")["DCIJ_DSR"].toFloat(), 7);
}

TEST_P(PriceListUpdate, ConsignmentPassForTheDefaultUnit) {
  settings().DCFG_TRG_KOMISIJA = 1;
  ASSERT_TRUE(d->exec("INSERT INTO RISP (RISP_SIF, RISP_KIKDEF) VALUES ('KAL', 1)"));
  ASSERT_TRUE(d->exec("INSERT INTO PJED (PJED_SIF, PJED_DEFAULT) VALUES ('01', 0), ('K', 1)"));
  ASSERT_TRUE(d->exec("INSERT INTO DART (DART_SIF, DART_KOMAUK) VALUES ('A', 0)"));
  ASSERT_TRUE(procurement(1, 3, "A", 5, "3", "4", {{"PNAB_KIK", "KOM1"}}));
  QString e;
  run(CjenikIzNabave_Azuriraj("01", "KAL", 1, false, &e), e);
  EXPECT_EQ(money("A", "DCIJ_NC", "K"), c("3"));
  EXPECT_EQ(money("A", "DCIJ_NC", "01"), c("3"));
  const QVariantMap art = d->row("SELECT DART_KOMAUK, DART_KOMKPR FROM DART WHERE DART_SIF = 'A'");
  EXPECT_EQ(art["DART_KOMAUK"], 1);
  EXPECT_EQ(art["DART_KOMKPR"], "KOM1");
}

TEST_P(PriceListUpdate, DeletingAPriceAndAFailedWrite) {
  settings().DCFG_TRG_PROMCIJUL = 3;
  EXPECT_TRUE(CijenaBrisanje_Dozvoljeno());
  settings().DCFG_TRG_PROMCIJUL = 1;
  EXPECT_FALSE(CijenaBrisanje_Dozvoljeno());
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_EQ(d->t.messages[0].prompt, "Brisanje cijene nije dozvoljeno!");
  EXPECT_EQ(d->t.messages[0].buttons, 64);

  ASSERT_TRUE(procurement(1, 3, "A", 5, "3", "4"));
  ASSERT_TRUE(d->exec("DROP TABLE DCIJ"));
  QString e;
  EXPECT_FALSE(CjenikIzNabave_Azuriraj("01", "KAL", 1, false, &e));
  EXPECT_FALSE(e.isEmpty());
}

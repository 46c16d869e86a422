#include "ledger/documents/journalsave.h"
#include "ledger/documents/sy_ufin.h"
#include "ledgertestdb.h"
#include "trade/tradedb.h"

namespace {

QVariant m(double v) {
  return QVariant::fromValue(money(v));
}

// A received invoice of 1,250.00 with deductible VAT of 250.00 and a cost row of 1,000.00,
// paid in slot 1.
QVariantMap received(double paid, int share, int obr = 1, double total = 1250) {
  return {{"PDVK_X", 1},         {"PDVK_1RACUK", m(total)}, {"PDVK_1P25MO", m(250)},
          {"PDVK_1PDVOBR", obr}, {"PDVK_901I", m(paid)},    {"PDVK_901N", 2},
          {"PDVK_UNO01", share}, {"PDVK_801IZD", m(1000)},  {"PDVK_8UKIZD", m(1000)}};
}

// The KPI amounts of one payment, to the cent.
TEST(LedgerKpiFromPayment, WorkedExamples) {
  struct Case {
    const char* what;
    QVariantMap record;
    double i_z, i_p, i_c, i_u, izd801;
  };
  const Case cases[] = {
      {"100 %", received(500, 0), 500, 100, 0, 400, 400},
      {"70 %", received(500, 1), 500, 100, 120, 280, 400},
      {"50 %", received(500, 4), 500, 100, 250, 150, 400},
      {"buyer accounts for VAT", received(500, 0, 2), 500, 0, 0, 500, 400},
      {"payment above the total", received(1300, 0), 1300, 250, 0, 1050, 1040},
      {"no total", received(500, 0, 1, 0), 500, 250, 0, 250, 1000},
  };
  for (const Case& c : cases) {
    const sy_ufin::KpiIznosi k = sy_ufin::KpiIzSlota(c.record, 1);
    EXPECT_EQ(k.i_z, money(c.i_z)) << c.what;
    EXPECT_EQ(k.i_p, money(c.i_p)) << c.what;
    EXPECT_EQ(k.i_c, money(c.i_c)) << c.what;
    EXPECT_EQ(k.i_u, money(c.i_u)) << c.what;
    EXPECT_EQ(k.izd[0], money(c.izd801)) << c.what;
    EXPECT_EQ(k.p_u, Currency()) << c.what;
  }
}

class VatBookTest : public LedgerTest {
 protected:
  qint64 record(const QVector<QPair<QString, QVariant>>& values) {
    QVector<QPair<QString, QVariant>> v = {
        {"PDVK_TISP", "TEM"},          {"PDVK_TRBR", 12},  {"PDVK_TPOZ", 3}, {"PDVK_PAR", "100"},
        {"PDVK_NPAR", "Kupac d.o.o."}, {"PDVK_RAC", "R-5"}};
    v += values;
    EXPECT_TRUE(d->insert("PDVK2024", v));
    return d->scalar("SELECT MAX(AUTOID) FROM PDVK2024").toLongLong();
  }
  void payment(int rbr, int poz, const QDate& dat, int vpr, double dug, double pot, int vpl,
               const char* rac = "R-5") {
    ASSERT_TRUE(d->insert("FPGP2024", {{"FPGP_ISP", "TEM"},
                                       {"FPGP_RBR", rbr},
                                       {"FPGP_POZ", poz},
                                       {"FPGP_DAT", QDateTime(dat, QTime(0, 0))},
                                       {"FPGP_VPR", vpr},
                                       {"FPGP_KON", "1200"},
                                       {"FPGP_ANS", "100"},
                                       {"FPGP_RAC", rac},
                                       {"FPGP_DUG", dug},
                                       {"FPGP_POT", pot},
                                       {"FPGP_VPL", vpl}}));
  }
  QString why;
};

// Issued invoice of 1,250.00 with VAT 250.00 paid 1,250.00 in cash: its KPI row and turnover
// row; payments in slots 1 and 3 give rows 1 and 3; no paid slot leaves none.
TEST_P(VatBookTest, IssuedInvoiceKpiAndTurnoverRows) {
  const qint64 id = record({{"PDVK_X", 2},
                            {"PDVK_2RACUK", 1250.0},
                            {"PDVK_2POR25", 250.0},
                            {"PDVK_901D", day(2024, 3, 5)},
                            {"PDVK_901I", 1250.0},
                            {"PDVK_901N", 1},
                            {"PDVK_901V", "TEM/20/2"}});
  ASSERT_TRUE(sy_ufin::KpiStavkeIzPdvk(conn(), id, &why)) << why.toStdString();
  ASSERT_TRUE(sy_ufin::KproStavkeIzPdvk(conn(), id, &why)) << why.toStdString();
  EXPECT_EQ(rows("KPII2024",
                 "KPII_ISP, KPII_RBR, KPII_POZ, KPII_PLA, KPII_DAT, KPII_P_G, KPII_P_Z, "
                 "KPII_P_P, KPII_P_U, KPII_PDVK, KPII_STA, KPII_USR"),
            QStringList{"TEM:12:3:1:05.03:1250.00:0.00:250.00:1000.00:TEM/12/3:1:marko"});
  EXPECT_EQ(rows("PDVK2024", "PDVK_KPII"), QStringList{"TEM/12/3"});
  EXPECT_EQ(rows("KPRO2024", "KPRO_DAT, KPRO_TEM, KPRO_TXT, KPRO_GOT, KPRO_OST, KPRO_SUK"),
            QStringList{"05.03:TEM/12/3:TEM/20/2 - Kupac d.o.o.:1250.00:0.00:1250.00"});

  ASSERT_TRUE(
      d->exec("UPDATE PDVK2024 SET PDVK_901I = 500, PDVK_902I = 300, PDVK_903I = 450, "
              "PDVK_902N = 2, PDVK_903N = 3"));
  ASSERT_TRUE(sy_ufin::KpiStavkeIzPdvk(conn(), id, &why) &&
              sy_ufin::KproStavkeIzPdvk(conn(), id, &why));
  ASSERT_TRUE(d->exec("UPDATE PDVK2024 SET PDVK_902I = 0"));
  ASSERT_TRUE(sy_ufin::KpiStavkeIzPdvk(conn(), id, &why) &&
              sy_ufin::KproStavkeIzPdvk(conn(), id, &why));
  EXPECT_EQ(rows("KPII2024", "KPII_PLA, KPII_P_G, KPII_P_N, KPII_P_P"),
            QStringList({"1:500.00:0.00:100.00", "3:0.00:450.00:90.00"}));
  EXPECT_EQ(rows("KPRO2024", "KPRO_GOT, KPRO_OST"), QStringList({"500.00:0.00", "0.00:450.00"}));

  ASSERT_TRUE(d->exec("UPDATE PDVK2024 SET PDVK_901I = 0, PDVK_903I = 0"));
  ASSERT_TRUE(sy_ufin::KpiStavkeIzPdvk(conn(), id, &why) &&
              sy_ufin::KproStavkeIzPdvk(conn(), id, &why));
  EXPECT_EQ(d->rowCount("KPII2024"), 0);
  EXPECT_EQ(d->rowCount("KPRO2024"), 0);
  EXPECT_EQ(rows("PDVK2024", "PDVK_KPII"), QStringList{""});
}

// A received invoice gets no turnover rows and its deletion leaves turnover rows of its key
// alone; the KPI rows a journal line wrote are not a record's and stay.
TEST_P(VatBookTest, ReceivedInvoiceAndJournalRowsStayApart) {
  const qint64 id = record({{"PDVK_X", 1},
                            {"PDVK_1RACUK", 1250.0},
                            {"PDVK_1P25MO", 250.0},
                            {"PDVK_901D", day(2024, 3, 5)},
                            {"PDVK_901I", 500.0},
                            {"PDVK_901N", 2}});
  ASSERT_TRUE(d->insert("KPRO2024", {{"KPRO_TEM", "TEM/12/3"}, {"KPRO_DAT", day(2024, 3, 5)}}));
  ASSERT_TRUE(d->insert("KPII2024", {{"KPII_ISP", "TEM"},
                                     {"KPII_RBR", 12},
                                     {"KPII_POZ", 3},
                                     {"KPII_FIN", "TEM/12/3"},
                                     {"KPII_TXT", "iz temeljnice"}}));
  ASSERT_TRUE(sy_ufin::KpiStavkeIzPdvk(conn(), id, &why) &&
              sy_ufin::KproStavkeIzPdvk(conn(), id, &why));
  EXPECT_EQ(rows("KPII2024", "KPII_TXT, KPII_I_Z, KPII_I_P, KPII_I_U"),
            QStringList({"iz temeljnice:0.00:0.00:0.00", "Kupac d.o.o.:500.00:100.00:400.00"}));
  ASSERT_TRUE(sy_ufin::KproStavkeBrisi(conn(), id, &why) &&
              sy_ufin::KpiStavkeBrisi(conn(), id, &why));
  EXPECT_EQ(d->rowCount("KPRO2024"), 1);
  EXPECT_EQ(rows("KPII2024", "KPII_TXT"), QStringList{"iz temeljnice"});
  ASSERT_TRUE(sy_ufin::KpiStavkeFinBrisi(conn(), "TEM", 12, 3, "I", &why));
  EXPECT_EQ(d->rowCount("KPII2024"), 0);
}

// The slots refilled from the journal's payment lines in date order (a payment kind of 4 or
// more recorded as 2, an amount on the wrong side skipped, slot 913 kept and counted), a
// thirteenth payment reported; clearing an entry's slots recomputes the total.
TEST_P(VatBookTest, PaymentsFromTheJournal) {
  const qint64 id = record({{"PDVK_X", 2},
                            {"PDVK_2RACUK", 5000.0},
                            {"PDVK_913I", 10.0},
                            {"PDVK_UNO02", -1},
                            {"PDVK_901I", 999.0}});
  payment(20, 1, QDate(2024, 3, 20), 4, 0, 300, 5);
  payment(20, 2, QDate(2024, 3, 5), 4, 0, 200, 1);
  payment(20, 3, QDate(2024, 3, 6), 4, 50, 0, 2);
  qint64 refilled = 0;
  QString beyond;
  ASSERT_TRUE(sy_ufin::PdvkNaplateIzFin(conn(), "100", "R-5", 2, &why, &refilled, &beyond))
      << why.toStdString();
  EXPECT_EQ(refilled, id);
  EXPECT_EQ(beyond, "");
  EXPECT_EQ(rows("PDVK2024",
                 "PDVK_901D, PDVK_901I, PDVK_901N, PDVK_901V, PDVK_902D, PDVK_902I, "
                 "PDVK_902N, PDVK_902V, PDVK_UNO02, PDVK_903I, PDVK_903N, PDVK_9UKI"),
            QStringList{"05.03:200.00:1:TEM/20/2:20.03:300.00:2:TEM/20/1:0:0.00:-1:510.00"});
  EXPECT_EQ(rows("KPRO2024", "KPRO_GOT, KPRO_OST"),
            QStringList({"200.00:0.00", "0.00:300.00", "0.00:10.00"}));

  for (int poz = 4; poz <= 14; ++poz) payment(21, poz, QDate(2024, 4, poz), 4, 0, 1, 2);
  ASSERT_TRUE(sy_ufin::PdvkNaplateIzFin(conn(), "100", "R-5", 4, &why, &refilled, &beyond));
  EXPECT_EQ(beyond, "TEM/21/14");
  EXPECT_EQ(rows("PDVK2024", "PDVK_912V, PDVK_9UKI"), QStringList{"TEM/21/13:520.00"});

  QList<qint64> cleared;
  ASSERT_TRUE(sy_ufin::PdvkNaplateBrisiTemeljnicu(conn(), "TEM", 20, &why, &cleared));
  EXPECT_EQ(cleared, QList<qint64>{id});
  EXPECT_EQ(rows("PDVK2024", "PDVK_901I, PDVK_901N, PDVK_901V, PDVK_903I, PDVK_903V, PDVK_9UKI"),
            QStringList{"0.00:-1::1.00:TEM/21/4:20.00"});
}

// Saving an entry without its payment line takes the payment out of the invoice's record and
// rebuilds the record's books, though no line of that invoice is left in the entry.
TEST_P(VatBookTest, RemovedPaymentLeavesTheRecordAndItsBooks) {
  record({{"PDVK_X", 2}, {"PDVK_2RACUK", 1250.0}, {"PDVK_2POR25", 250.0}});
  auto rs = lines();
  addLine(*rs, 1, 4, "1200", 0, 1250, {{"FPGP_ANS", "100"}, {"FPGP_RAC", "R-5"}, {"FPGP_VPL", 1}});
  addLine(*rs, 2, 0, "1000", 1250, 0);
  ledger::Pohrana p;
  p.nacin = ledger::Nacin::Dodavanje;
  p.zaglavlje = {.isp = "TEM", .rbr = 30, .dat = QDate(2024, 3, 5)};
  p.stavke = rs.get();
  ASSERT_TRUE(ledger::Pohrani(conn(), p).ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("PDVK2024", "PDVK_901I, PDVK_901V, PDVK_9UKI"),
            QStringList{"1250.00:TEM/30/1:1250.00"});
  EXPECT_EQ(rows("KPII2024", "KPII_P_G, KPII_P_P, KPII_P_U"),
            QStringList{"1250.00:250.00:1000.00"});
  EXPECT_EQ(rows("KPRO2024", "KPRO_GOT, KPRO_SUK"), QStringList{"1250.00:1250.00"});

  ledger::Zaglavlje z;
  ASSERT_TRUE(ledger::ZaglavljeUcitaj(conn(), "TEM", 30, &z));
  auto edit = lines();
  ASSERT_TRUE(ledger::Ucitaj(conn(), &z, *edit, nullptr));
  edit->MoveFirst();
  ASSERT_TRUE(edit->Fields("FPGP_VPR").SetValue(0) && edit->Update());
  p.nacin = ledger::Nacin::Ispravak;
  p.zaglavlje = z;
  p.stavke = edit.get();
  ASSERT_TRUE(ledger::Pohrani(conn(), p).ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("PDVK2024", "PDVK_901I, PDVK_901V, PDVK_9UKI"), QStringList{"0.00::0.00"});
  EXPECT_EQ(d->rowCount("KPII2024"), 0);
  EXPECT_EQ(d->rowCount("KPRO2024"), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, VatBookTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

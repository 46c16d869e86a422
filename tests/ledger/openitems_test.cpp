#include "ledger/documents/openitems.h"

#include "codes/sy_tmprs.h"
#include "company/currencyvalue.h"
#include "core/format.h"
#include "ledgertestdb.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace {

using dbvalue::toCurrency;

class OpenItemsTest : public LedgerTest {
 protected:
  // A journal line of partner 100 ("TEM" 1) in the year's table.
  void line(const QString& table, int vpr, const char* kon, const char* rac, double dug, double pot,
            const QDate& dat, const QVector<QPair<QString, QVariant>>& more = {}) {
    QVector<QPair<QString, QVariant>> v = {{"FPGP_ISP", "TEM"},
                                           {"FPGP_RBR", 1},
                                           {"FPGP_POZ", ++poz},
                                           {"FPGP_DAT", QDateTime(dat, QTime(0, 0))},
                                           {"FPGP_VPR", vpr},
                                           {"FPGP_KON", kon},
                                           {"FPGP_ANS", "100"},
                                           {"FPGP_RAC", rac},
                                           {"FPGP_DVO", QDateTime(dat, QTime(0, 0))},
                                           {"FPGP_DUG", dug},
                                           {"FPGP_POT", pot},
                                           {"FPGP_VPL", 2}};
    ASSERT_TRUE(d->insert(table, v + more));
  }
  void line(int vpr, const char* kon, const char* rac, double dug, double pot, const QDate& dat,
            const QVector<QPair<QString, QVariant>>& more = {}) {
    line(QStringLiteral("FPGP2024"), vpr, kon, rac, dug, pot, dat, more);
  }
  // The journal table of the year before the business year.
  void previousYear() { ASSERT_TRUE(sy_table::TableByNumber(d->db, 204, QString())); }
  // The items as "RAC|VPR|DUG|POT|IRAC|IPLA|DPLA|PRE", dates "dd.MM.yyyy" (empty date "").
  QStringList items(const char* account, const QDate& to, int itemsMode = 1, int kindsMode = 1,
                    int previous = 1, bool* ok = nullptr, QString* why = nullptr,
                    const QString& entryKind = QString(), Recordset* editor = nullptr) {
    auto rs = sy_tmprs::TmpRsFOST();
    EXPECT_TRUE(rs->Open());
    QString error;
    if (!why) why = &error;
    const bool built =
        sy_ufin::OtvoreneStavke1(conn(), *rs, "100", account, to, QString(), QString(), itemsMode,
                                 kindsMode, previous, entryKind, 5, editor, why);
    if (ok)
      *ok = built;
    else
      EXPECT_TRUE(built) << (why ? why->toStdString() : std::string());
    QStringList out;
    for (rs->MoveFirst(); rs->RecordCount() > 0 && !rs->Eof(); rs->MoveNext()) {
      auto f = [&](const char* n) { return rs->Fields(QString::fromLatin1(n)).Value(); };
      auto cash = [&](const char* n) { return QString::number(tradedb::num(f(n)), 'f', 2); };
      const QDate dpla = tradedb::date(f("FOST_DPLA"));
      out << QStringList{tradedb::text(f("FOST_RAC")),
                         QString::number(tradedb::whole(f("FOST_VPR"))),
                         cash("FOST_DUG"),
                         cash("FOST_POT"),
                         cash("FOST_IRAC"),
                         cash("FOST_IPLA"),
                         IsEmptyDate(dpla) ? QString() : dpla.toString("dd.MM.yyyy"),
                         QString::number(tradedb::whole(f("FOST_PRE")))}
                 .join(QLatin1Char('|'));
    }
    return out;
  }
  int poz = 0;
};

const QDate kTo(2024, 6, 30);

// Netting, settled items, payments without an invoice and the kinds filter.
TEST_P(OpenItemsTest, InvoicesLessTheirPayments) {
  EXPECT_TRUE(items("1200", kTo).isEmpty());
  line(2, "1200", "R-1", 1000, 0, QDate(2024, 3, 1));
  line(4, "1200", "R-1", 0, 400, QDate(2024, 4, 10));
  line(2, "1200", "R-2", 1000, 0, QDate(2024, 3, 2));
  line(4, "1200", "R-2", 0, 1000, QDate(2024, 4, 11));
  line(4, "1200", "R-9", 0, 70, QDate(2024, 4, 12));
  line(2, "2200", "R-1", 5, 0, QDate(2024, 3, 1));   // another account
  line(2, "1200", "R-3", 50, 0, QDate(2024, 7, 1));  // after the date asked
  EXPECT_EQ(items("1200", kTo), (QStringList{"R-1|2|600.00|0.00|1000.00|400.00|10.04.2024|0",
                                             "R-9|4|0.00|70.00|0.00|70.00|12.04.2024|0"}));
  EXPECT_EQ(items("1200", kTo, 3),
            (QStringList{"R-1|2|1000.00|400.00|1000.00|400.00|10.04.2024|0",
                         "R-2|2|1000.00|1000.00|1000.00|1000.00|11.04.2024|0",
                         "R-9|4|0.00|70.00|0.00|70.00|12.04.2024|0"}));
  EXPECT_EQ(items("1200", kTo, 1, 2), QStringList{"R-1|2|600.00|0.00|1000.00|400.00|10.04.2024|0"});
}

// Due by the date asked: due that day stays, a day later goes, no due date always stays; the
// days past due count from the due date.
TEST_P(OpenItemsTest, DueFilterAndDaysPastDue) {
  line(2, "1200", "R-1", 10, 0, QDate(2024, 5, 1), {{"FPGP_VAL", day(2024, 6, 30)}});
  line(2, "1200", "R-2", 20, 0, QDate(2024, 5, 2), {{"FPGP_VAL", day(2024, 7, 1)}});
  line(2, "1200", "R-3", 30, 0, QDate(2024, 5, 3));
  line(2, "1200", "R-4", 40, 0, QDate(2024, 5, 4), {{"FPGP_VAL", day(2024, 6, 20)}});
  EXPECT_EQ(items("1200", kTo, 2),
            (QStringList{"R-1|2|10.00|0.00|10.00|0.00||0", "R-3|2|30.00|0.00|30.00|0.00||0",
                         "R-4|2|40.00|0.00|40.00|0.00||10"}));
  EXPECT_EQ(items("1200", kTo).size(), 4);
}

// Last year's lines are read in kuna and counted in euro in the changeover year only.
TEST_P(OpenItemsTest, ChangeoverYearConvertsLastYear) {
  previousYear();
  line(QStringLiteral("FPGP2023"), 2, "1200", "R-1", 753.45, 0, QDate(2023, 11, 2));
  EXPECT_EQ(items("1200", kTo, 1, 1, 0), QStringList{"R-1|2|753.45|0.00|753.45|0.00||0"});

  d->company.CompanyGod = ctx().euro.CompanyGod = QStringLiteral("2023");
  previousYear();
  line(QStringLiteral("FPGP2022"), 2, "1200", "K-1", 753.45, 0, QDate(2022, 11, 2));
  line(QStringLiteral("FPGP2023"), 4, "1200", "K-1", 0, 40, QDate(2023, 2, 1));
  EXPECT_EQ(items("1200", QDate(2023, 6, 30), 1, 1, 0),
            QStringList{"K-1|2|60.00|0.00|100.00|40.00|01.02.2023|0"});
}

// On a foreign-currency account an item whose home amounts balance stays open while its
// foreign amounts do not; on a home-currency account it is settled.
TEST_P(OpenItemsTest, ForeignCurrencyAccountKeepsAForeignDifference) {
  line(2, "1200", "D-1", 100, 0, QDate(2024, 3, 1), {{"FPGP_DDUG", 105.0}, {"FPGP_DVAL", "USD"}});
  line(4, "1200", "D-1", 0, 100, QDate(2024, 4, 1), {{"FPGP_DPOT", 100.0}, {"FPGP_DVAL", "USD"}});
  EXPECT_TRUE(items("1200", kTo).isEmpty());
  ctx().session.settings.DCFG_FIN_UDEV = 1;
  DbResult r;
  ASSERT_TRUE(
      conn().query(QStringLiteral("UPDATE FKON SET FKON_DEV = 1 WHERE FKON_SIF = ?"), {"1200"}, r));
  auto rs = sy_tmprs::TmpRsFOST();
  ASSERT_TRUE(rs->Open());
  QString why;
  ASSERT_TRUE(sy_ufin::OtvoreneStavke1(conn(), *rs, "100", "1200", kTo, QString(), QString(), 1, 1,
                                       1, QString(), 0, nullptr, &why))
      << why.toStdString();
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(toCurrency(rs->Fields(QStringLiteral("FOST_DUG")).Value()), Currency());
  EXPECT_EQ(toCurrency(rs->Fields(QStringLiteral("FOST_POT")).Value()), Currency());
  EXPECT_EQ(toCurrency(rs->Fields(QStringLiteral("FOST_DDUG")).Value()), money(5));
  EXPECT_EQ(toCurrency(rs->Fields(QStringLiteral("FOST_DPOT")).Value()), Currency());
}

// Items of one reference are one item; a list of references takes in the items of the first,
// then of the second, only while what it takes in stays within its own amount.
TEST_P(OpenItemsTest, ItemsWithReferences) {
  line(2, "1200", "R-1", 100, 0, QDate(2024, 3, 1), {{"FPGP_RTV", "A"}});
  line(2, "1200", "R-2", 30, 0, QDate(2024, 3, 2), {{"FPGP_RTV", "B"}});
  line(2, "1200", "R-3", 40, 0, QDate(2024, 3, 3), {{"FPGP_RTV", "B"}});
  line(4, "1200", "P-1", 0, 150, QDate(2024, 4, 1), {{"FPGP_RTV", "A;B"}});
  EXPECT_EQ(items("1200", kTo), (QStringList{"R-3|2|70.00|0.00|70.00|0.00||0",
                                             "P-1|4|0.00|50.00|0.00|150.00|01.04.2024|0"}));
}

// The entry being edited counts with its editor's lines, not with what is stored of it.
TEST_P(OpenItemsTest, EditedEntryCountsOnce) {
  line(2, "1200", "R-1", 1000, 0, QDate(2024, 3, 1), {{"FPGP_RBR", 5}});
  auto editor = lines();
  addLine(*editor, 1, 2, "1200", 800, 0, {{"FPGP_ANS", "100"}, {"FPGP_RAC", "R-1"}});
  addLine(*editor, 2, 2, "1200", 9, 0, {{"FPGP_ANS", "200"}, {"FPGP_RAC", "R-1"}});
  EXPECT_EQ(items("1200", kTo, 1, 1, 1, nullptr, nullptr, "TEM", editor.get()),
            QStringList{"R-1|2|800.00|0.00|800.00|0.00||0"});
}

// A failure leaves no rows to match against and says why.
TEST_P(OpenItemsTest, FailureLeavesNothing) {
  line(2, "1200", "R-1", 1000, 0, QDate(2024, 3, 1));
  bool ok = true;
  QString why;
  EXPECT_TRUE(items("1200", kTo, 1, 1, 0, &ok, &why).isEmpty());  // no table of 2023
  EXPECT_FALSE(ok);
  EXPECT_FALSE(why.isEmpty());
}

TEST_P(OpenItemsTest, PartnerBalances) {
  previousYear();  // read: this year has no opening balance
  EXPECT_EQ(sy_ufin::StanjePartnera(conn(), "100", QString(), 2), Currency());
  line(1, "2200", "U-1", 0, 500, QDate(2024, 3, 1));
  EXPECT_EQ(sy_ufin::StanjePartnera(conn(), "100", QString(), 2), money(500));
  EXPECT_EQ(sy_ufin::StanjeKupca(conn(), "100", "2200", kTo, 1, 2), money(-500));
  EXPECT_EQ(sy_ufin::StanjeKupca(conn(), "100", QString(), kTo, 1, 2), Currency());  // 1200 only
  line(2, "1200", "R-1", 300, 0, QDate(2024, 3, 1));
  EXPECT_EQ(sy_ufin::StanjePartnera(conn(), "100", QString(), 2), money(200));
  EXPECT_EQ(sy_ufin::StanjeKupca(conn(), "100", QString(), kTo, 1, 2), money(300));
}

// Under profile 14 an invoice is overdue debt four days after its due date, not three.
TEST_P(OpenItemsTest, OverdueDebtWithGraceDays) {
  const QDate today(2024, 6, 30);
  previousYear();
  line(2, "1200", "R-3", 30, 0, QDate(2024, 5, 1), {{"FPGP_VAL", day(2024, 6, 27)}});
  line(2, "1200", "R-4", 40, 0, QDate(2024, 5, 1), {{"FPGP_VAL", day(2024, 6, 26)}});
  line(2, "1200", "R-5", 50, 0, QDate(2024, 5, 1), {{"FPGP_VAL", day(2024, 7, 26)}});
  EXPECT_EQ(sy_ufin::StanjePartneraDospjeloDugovanje(conn(), "100", QString(), 2, today),
            money(70));
  ctx().session.settings.DCFG_KOR = 14;
  EXPECT_EQ(sy_ufin::StanjePartneraDospjeloDugovanje(conn(), "100", QString(), 2, today),
            money(40));
}

// Advances still open: kuna years counted in euro, and the look back ends at the first year
// without its invoice table.
TEST_P(OpenItemsTest, OpenAdvancesLookBackWithoutAGap) {
  EXPECT_EQ(sy_ufin::StanjePartneraOtvoreniPredujmovi(conn(), "100"), Currency());
  auto advance = [&](int year, double value, const char* vp = "Z") {
    ASSERT_TRUE(d->insert(QStringLiteral("PPRO%1").arg(year), {{"PPRO_PAR", "100"},
                                                               {"PPRO_VP", vp},
                                                               {"PPRO_VSP", value},
                                                               {"PPRO_DAT", day(year, 5, 1)}}));
  };
  for (const char* year : {"2021", "2023", "2024"}) {
    d->company.CompanyGod = QString::fromLatin1(year);
    ASSERT_TRUE(sy_table::TableByNumber(d->db, 234, QString()));
  }
  d->company.CompanyGod = QStringLiteral("2024");
  advance(2024, 50);
  advance(2024, -30);
  advance(2024, 999, "R");  // not an advance
  advance(2023, 100);
  advance(2021, 500);  // behind the missing 2022
  EXPECT_EQ(sy_ufin::StanjePartneraOtvoreniPredujmovi(conn(), "100"), money(120));
  d->company.CompanyGod = QStringLiteral("2022");
  ASSERT_TRUE(sy_table::TableByNumber(d->db, 234, QString()));
  d->company.CompanyGod = QStringLiteral("2024");
  advance(2022, 753.45);
  EXPECT_EQ(sy_ufin::StanjePartneraOtvoreniPredujmovi(conn(), "100"), money(286.36));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, OpenItemsTest, ::testing::ValuesIn(testProviders()),
                         providerName);

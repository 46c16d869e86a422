#include <QDateTime>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

#include "company/postingdatabase.h"
#include "core/appcontext.h"
#include "core/sy_secret.h"
#include "core/sy_util_options.h"
#include "proctestdb.h"
#include "procurement/documents/procledger.h"
#include "procurement/forms/na_e_ur1.h"
#include "procurement/forms/na_k_nab_fin.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/uitest.h"

namespace {

using V = QVector<QPair<QString, QVariant>>;

QVariant m(double v) {
  return QVariant::fromValue(money(v));
}

// The values with the extra ones put over them.
V with(V base, const V& extra) {
  for (const auto& [k, v] : extra) {
    bool found = false;
    for (auto& [bk, bv] : base)
      if (bk == k) bv = v, found = true;
    if (!found) base << qMakePair(k, v);
  }
  return base;
}

// Rows of a query as "a:b:c": texts trimmed, money with two decimals, dates dd.MM.
QStringList rowsOf(DbConnection& c, const QString& sql) {
  DbResult r;
  EXPECT_TRUE(c.query(sql, {}, r)) << sql.toStdString() << ": " << c.lastError().toStdString();
  QStringList out;
  for (const auto& row : r.rows) {
    QStringList parts;
    for (const QVariant& v : row) {
      if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        parts << v.toDate().toString(QStringLiteral("dd.MM"));
      else if (v.typeId() == QMetaType::Double || v.userType() == qMetaTypeId<Currency>())
        parts << QString::number(tradedb::num(v), 'f', 2);
      else
        parts << v.toString().trimmed();
    }
    out << parts.join(QLatin1Char(':'));
  }
  return out;
}

// The ledger's tables of the business year and the scheme tables, made in a database.
bool ledgerTables(SyLibClsDataBase& db) {
  for (int n : {5, 101, 102, 103, 104, 129, 186, 201, 202, 210, 751})
    if (!sy_table::TableByNumber(db, n, QString())) return false;
  return true;
}

class LedgerPostingTest : public ProcTest {
 protected:
  void SetUp() override {
    ProcTest::SetUp();
    ready(2024);
  }
  void ready(int year) {
    if (year != 2024) {
      ASSERT_TRUE(d->prepare(year));
    }
    year_ = year;
    ASSERT_TRUE(ledgerTables(db()));
    for (const char* t : {"DSKF", "DSKFP", "FISP", "FKON"})
      d->exec(QStringLiteral("DELETE FROM ") + t);
    auto& s = ctx().session.settings;
    s.DCFG_FIN_APDVK = 1;
    ctx().euro.DCFG_VAL = QStringLiteral("EUR");
    for (const auto& [por, ppo, pdv, zal] :
         {std::tuple{"P25", "1400", "2400", "6625"}, {"P13", "1401", "2401", "6613"}})
      ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DPOR SET DPOR_KTOPPO = ?, DPOR_KTOPDV = ?, "
                                         "DPOR_KTOZAL = ?, DPOR_KTOZPO = ? WHERE DPOR_SIF = ?"),
                          {ppo, pdv, zal, QStringLiteral("27") + por, por}));
  }
  QVariant day(int mo, int dd) const { return QDateTime(QDate(year_, mo, dd), QTime(0, 0)); }
  QString y() const { return QString::number(year_); }
  // A received invoice of 1,250.00: one line of 1,000.00 at 25 %.
  void doc(const char* jed, int rbr, int dd, const V& extra = {}, const QVector<V>& lines = {{}}) {
    d->insert(QStringLiteral("ZNAB") + y(), with({{"ZNAB_JED", jed},
                                                  {"ZNAB_ISP", "KAL"},
                                                  {"ZNAB_RBR", rbr},
                                                  {"ZNAB_DAT", day(3, dd)},
                                                  {"ZNAB_PAR", "1"},
                                                  {"ZNAB_NPAR", "Dobavljač d.o.o."},
                                                  {"ZNAB_BPI", QStringLiteral("R-%1").arg(rbr)},
                                                  {"ZNAB_DPI", day(3, dd)},
                                                  {"ZNAB_VPI", day(4, dd)},
                                                  {"ZNAB_PDVK_Z", 1},
                                                  {"ZNAB_PDVK_1PDVOBR", 1},
                                                  {"ZNAB_PDVK_1RACUK", m(1250)},
                                                  {"ZNAB_PDVK_1OSN25", m(1000)},
                                                  {"ZNAB_PDVK_1P25MO", m(250)},
                                                  {"ZNAB_PDVK_1PORUK", m(250)}},
                                                 extra));
    int poz = 0;
    for (const V& l : lines)
      d->insert(QStringLiteral("PNAB") + y(), with({{"PNAB_JED", jed},
                                                    {"PNAB_ISP", "KAL"},
                                                    {"PNAB_RBR", rbr},
                                                    {"PNAB_POZ", ++poz},
                                                    {"PNAB_ART", "A1"},
                                                    {"PNAB_POR", "P25"},
                                                    {"PNAB_NFV", m(1000)},
                                                    {"PNAB_NV", m(1000)},
                                                    {"PNAB_IP", m(250)},
                                                    {"PNAB_VSP", m(1250)}},
                                                   l));
  }
  // The scheme of unit 01 and kind KAL: supplier on 2200, input tax by rate, goods on 6600.
  void scheme(const V& extra = {}, const char* jed = "01") {
    d->insert("DSKF", with({{"DSKF_JED", jed},
                            {"DSKF_ISP", "KAL"},
                            {"DSKF_TJED", 4},
                            {"DSKF_FISP", "UR1"},
                            {"DSKF_N_UDOB", 1},
                            {"DSKF_N_KDOB", "2200"},
                            {"DSKF_N_UPOR", 1},
                            {"DSKF_N_XPOR", 1},
                            {"DSKF_N_UZR", 1},
                            {"DSKF_N_KZR", "6600"}},
                           extra));
  }
  procledger::Kriterij range(const char* jed, int od, int doBr) const {
    procledger::Kriterij k;
    k.jed = QString::fromLatin1(jed);
    k.isp = QStringLiteral("KAL");
    k.rbrOd = od;
    k.rbrDo = doBr;
    k.datOd = QDate(year_, 3, 1);
    k.datDo = QDate(year_, 3, 10);
    k.finIsp = QStringLiteral("UR1");
    k.finRbr = od;
    k.finDat = QDate(year_, 3, 5);
    k.finTxt = QStringLiteral("Ručni opis");
    return k;
  }
  // Runs the posting; the log's texts without their time stamps.
  QStringList post(const procledger::Kriterij& k, DbConnection* ledger = nullptr,
                   bool confirmed = false) {
    procledger::Knjizenje run(conn(), ledger);
    QString why;
    EXPECT_TRUE(run.Pripremi(k, &why)) << why.toStdString();
    if (confirmed) run.Potvrdi();
    QStringList log;
    run.Izvedi([&](const QString& line) { log << line; }, {});
    return log;
  }
  QStringList lines(int rbr, DbConnection* c = nullptr) {
    return rowsOf(c ? *c : conn(),
                  QStringLiteral("SELECT FPGP_POZ, FPGP_VPR, FPGP_KON, FPGP_ANS, FPGP_DUG, "
                                 "FPGP_POT FROM FPGP%1 WHERE FPGP_RBR = %2 ORDER BY FPGP_POZ")
                      .arg(y())
                      .arg(rbr));
  }
  QString mark(const char* jed, int rbr) {
    return d
        ->scalar(QStringLiteral("SELECT ZNAB_FIN FROM ZNAB%1 WHERE ZNAB_JED = ? AND "
                                "ZNAB_RBR = ?")
                     .arg(y()),
                 {QString::fromLatin1(jed), rbr})
        .toString()
        .trimmed();
  }
  int year_ = 2024;
};

// The proposal follows the document's mark; re-posting replaces only the entry the mark and
// the link both name: a typed entry of that key is refused by name until the user confirms,
// the document's own entry is rewritten in place, another document's entry stays.
TEST_P(LedgerPostingTest, SingleDocumentReplacesOnlyItsOwnEntry) {
  scheme();
  doc("01", 3, 4, {{"ZNAB_FIN", "UR1/12"}});
  const procledger::Kriterij k = procledger::KriterijPocetni(
      conn(), "01", "KAL", 3, QDate(2024, 3, 4), "R-3", "Dobavljač d.o.o.", "UR1/12");
  EXPECT_EQ(k.finIsp, "UR1");
  EXPECT_EQ(k.finRbr, 12);
  EXPECT_EQ(k.finTxt, "R-3 - Dobavljač d.o.o.");
  ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "UR1"}, {"FZGP_RBR", 12}}));
  ASSERT_TRUE(d->insert("FZGP2024",
                        {{"FZGP_ISP", "UR1"}, {"FZGP_RBR", 13}, {"FZGP_KANAL", "ZNAB:05/KAL/1"}}));

  QStringList log = post(k);
  ASSERT_EQ(log.size(), 3);
  EXPECT_TRUE(
      log[1].startsWith("Kalkulacija: 01/KAL/3 nije knjižena: Temeljnica UR1/12 nije "
                        "knjižena iz ove isprave"))
      << log[1].toStdString();
  EXPECT_TRUE(d->t.errorLog().contains("01/KAL/3"));
  EXPECT_EQ(d->scalar("SELECT ZNAB_STA FROM ZNAB2024").toInt(), 0);

  for (int run = 0; run < 2; ++run) {
    log = post(k, nullptr, run == 0);
    EXPECT_EQ(log,
              QStringList({"Početak knjiženja.", "Kalkulacija: 01/KAL/3 ==> Temeljnica: UR1/12",
                           "Knjiženje završeno."}));
    EXPECT_EQ(lines(12), QStringList({"1:1:2200:1:0.00:1250.00", "2:0:1400::250.00:0.00",
                                      "3:0:6600::1000.00:0.00"}));
    EXPECT_EQ(rowsOf(conn(),
                     "SELECT FZGP_RBR, FZGP_DAT, FZGP_TXT, FZGP_DUG, FZGP_POT, "
                     "FZGP_SAL, FZGP_KANAL FROM FZGP2024 ORDER BY FZGP_RBR"),
              QStringList({"12:04.03:R-3 - Dobavljač d.o.o.:1250.00:1250.00:0.00:ZNAB:01/KAL/3",
                           "13:30.12::0.00:0.00:0.00:ZNAB:05/KAL/1"}));
    EXPECT_EQ(rowsOf(conn(), "SELECT PDVK_TISP, PDVK_TRBR, PDVK_TPOZ, PDVK_FIN FROM PDVK2024"),
              QStringList{"UR1:12:1:UR1/12/1"});
  }
  EXPECT_EQ(mark("01", 3), "UR1/12");
  EXPECT_EQ(d->scalar("SELECT ZNAB_STA FROM ZNAB2024").toInt(), 1);
}

// A range posts each document into the entry of its own number and date; a unit without a
// scheme gets one (supplier 2200, customer 1200) that the next run uses again, the journal
// kind is made, an unbalanced entry keeps its difference and is named; another unit's
// document of an equal number is refused by name and no entry is lost.
TEST_P(LedgerPostingTest, RangeMakesSchemeAndKindAndKeepsOtherUnitsEntries) {
  for (const auto& [rbr, dd] : {std::pair{5, 2}, {6, 20}, {7, 3}, {9, 8}, {10, 9}})
    doc("01", rbr, dd, rbr == 5 ? V{{"ZNAB_EDOK_INTERNIBROJ", "E-5"}} : V{});
  doc("05", 5, 2);
  // Received e-documents of the number: only the one issued in the business year is linked.
  for (const auto& [x, year] : {std::pair{"1", 2024}, {"1", 2023}, {"2", 2024}})
    d->insert("EDOK", {{"EDOK_X", x},
                       {"EDOK_ID", QStringLiteral("%1-%2").arg(x).arg(year)},
                       {"EDOK_INTERNIBROJ", "E-5"},
                       {"EDOK_ISSUEDATE", QDateTime(QDate(year, 2, 1), QTime(0, 0))}});
  for (int run = 0; run < 2; ++run) {
    const QStringList log = post(range("01", 5, 9));
    ASSERT_EQ(log.size(), 8) << log.join('\n').toStdString();
    EXPECT_EQ(log[1], "Kalkulacija: 01/KAL/5 ==> Temeljnica: UR1/5");
    EXPECT_EQ(log[2], "Temeljnica UR1/5 nije u ravnoteži, saldo: -1.250,00");
    EXPECT_EQ(log[5], "Kalkulacija: 01/KAL/9 ==> Temeljnica: UR1/9");
  }
  EXPECT_EQ(rowsOf(conn(),
                   "SELECT DSKF_JED, DSKF_TJED, DSKF_N_UDOB, DSKF_N_KDOB, DSKF_P_UKUP, "
                   "DSKF_P_KKUP FROM DSKF"),
            QStringList{"01:4:1:2200:1:1200"});
  EXPECT_EQ(rowsOf(conn(), "SELECT FISP_SIF, FISP_NAZ, FISP_TIP FROM FISP"),
            QStringList{"UR1:ULAZNI RAČUN:1"});
  EXPECT_EQ(rowsOf(conn(),
                   "SELECT FZGP_RBR, FZGP_DAT, FZGP_TXT, FZGP_SAL FROM FZGP2024 ORDER "
                   "BY FZGP_RBR"),
            QStringList({"5:02.03:R-5 - Dobavljač d.o.o.:-1250.00",
                         "7:03.03:R-7 - Dobavljač d.o.o.:-1250.00",
                         "9:08.03:R-9 - Dobavljač d.o.o.:-1250.00"}));
  EXPECT_EQ(d->rowCount("FPGP2024"), 3);
  EXPECT_EQ(mark("01", 6), "");
  EXPECT_EQ(rowsOf(conn(), "SELECT EDOK_X, EDOK_FIN, EDOK_FINGOD FROM EDOK ORDER BY AUTOID"),
            QStringList({"1:UR1/5:2024", "1::", "2::"}));

  const QStringList log = post(range("05", 5, 9));
  ASSERT_EQ(log.size(), 3);
  EXPECT_EQ(log[1],
            "Kalkulacija: 05/KAL/5 nije knjižena: Temeljnica UR1/5 pripada drugoj "
            "ispravi (ZNAB:01/KAL/5) i ne briše se.");
  EXPECT_EQ(rowsOf(conn(), "SELECT FZGP_KANAL FROM FZGP2024 WHERE FZGP_RBR = 5"),
            QStringList{"ZNAB:01/KAL/5"});
  EXPECT_EQ(mark("05", 5), "");
}

// A failure inside one document rolls back that document only: its old entry, lines, VAT-book
// row and marks stay as they were, the others are posted.
TEST_P(LedgerPostingTest, FailureInOneDocumentLeavesTheOthersPosted) {
  scheme();
  for (const auto& [rbr, dd] : {std::pair{5, 2}, {7, 3}, {9, 8}}) doc("01", rbr, dd);
  if (d->isServer())
    ASSERT_TRUE(d->exec("CREATE FUNCTION fail_kalk7() RETURNS trigger AS $$ BEGIN IF "
                        "NEW.FPGP_TXT = 'KALK: 01/KAL/7' THEN RAISE EXCEPTION 'kvar upisa'; END "
                        "IF; RETURN NEW; END $$ LANGUAGE plpgsql") &&
                d->exec("CREATE TRIGGER fail_kalk7 BEFORE INSERT ON FPGP2024 FOR EACH ROW "
                        "EXECUTE FUNCTION fail_kalk7()"));
  else
    ASSERT_TRUE(
        d->exec("CREATE TRIGGER fail_kalk7 BEFORE INSERT ON FPGP2024 WHEN NEW.FPGP_TXT "
                "= 'KALK: 01/KAL/7' BEGIN SELECT RAISE(ABORT, 'kvar upisa'); END"));
  const QStringList log = post(range("01", 5, 9));
  ASSERT_EQ(log.size(), 5);
  EXPECT_TRUE(log[2].startsWith("Kalkulacija: 01/KAL/7 nije knjižena: ")) << log[2].toStdString();
  EXPECT_TRUE(log[2].contains("kvar upisa"));
  EXPECT_EQ(mark("01", 5), "UR1/5");
  EXPECT_EQ(mark("01", 7), "");
  EXPECT_EQ(mark("01", 9), "UR1/9");
  EXPECT_EQ(d->column("SELECT FZGP_RBR FROM FZGP2024 ORDER BY FZGP_RBR"), QStringList({"5", "9"}));
  EXPECT_EQ(d->column("SELECT PDVK_TRBR FROM PDVK2024 ORDER BY PDVK_TRBR"),
            QStringList({"5", "9"}));
  EXPECT_EQ(d->rowCount("FPGP2024"), 6);
}

// The lines of one document by the scheme's flags, with its VAT-book row: tax lines by rate
// (13 before 25, none at 22) or on one account, reverse charge, a payment of a supplier of
// country "HRV" (domestic), no supplier line, the input tax by deductibility.
TEST_P(LedgerPostingTest, LinesAndVatRowFollowTheScheme) {
  ASSERT_TRUE(
      d->exec("UPDATE PART SET PART_OIB = '12345678901', PART_PDVID = 'HR12345678901' "
              "WHERE PART_SIF = '1'"));
  struct Case {
    const char* what;
    V scheme, doc;
    QStringList lines;
    QString vat;
  };
  const QString supplier = "1:1:2200:1:0.00:1250.00";
  const Case cases[] = {
      {"per rate",
       {},
       {{"ZNAB_PDVK_1P13MO", m(26)}, {"ZNAB_PDVK_1P22MO", m(22)}},
       {supplier, "2:0:1401::26.00:0.00", "3:0:1400::250.00:0.00", "4:0:6600::1000.00:0.00"},
       "1:UR1/1/1:12345678901:250.00:0.00"},
      {"one account",
       {{"DSKF_N_KPOR", "1409"}, {"DSKF_N_XPOR", 0}},
       {},
       {supplier, "2:0:1409::250.00:0.00", "3:0:6600::1000.00:0.00"},
       "1:UR1/2/1:12345678901:250.00:0.00"},
      {"reverse charge",
       {{"DSKF_N_UOBVPOR", 1}},
       {{"ZNAB_PDVK_1PDVOBR", 3}},
       {supplier, "2:0:1400::250.00:0.00", "3:0:2400::0.00:250.00", "4:0:6600::1000.00:0.00"},
       "1:UR1/3/1:HR12345678901:250.00:0.00"},
      {"payment of HRV",
       {{"DSKF_N_UDOBSTR", 1}, {"DSKF_N_KDOBSTR", "2210"}},
       {{"ZNAB_IZNPLA", m(500)}, {"ZNAB_DATPLA", day(3, 9)}},
       {supplier, "2:3:2200:1:500.00:0.00", "3:0:1400::250.00:0.00", "4:0:6600::1000.00:0.00"},
       "2:UR1/4/2:12345678901:250.00:0.00"},
      {"no supplier",
       {{"DSKF_N_UDOB", 0}},
       {},
       {"1:0:1400::250.00:0.00", "2:0:6600::1000.00:0.00"},
       "1:UR1/5/0:12345678901:250.00:0.00"},
      {"not deductible",
       {},
       {{"ZNAB_PDVK_Z", 3}, {"ZNAB_PDVK_1P25MO", m(100)}, {"ZNAB_PDVK_1P25NO", m(20)}},
       {supplier, "2:0:1400::120.00:0.00", "3:0:6600::1000.00:0.00"},
       "1:UR1/6/1:12345678901:0.00:120.00"},
      {"deductible",
       {},
       {{"ZNAB_PDVK_Z", 2}, {"ZNAB_PDVK_1P25MO", m(100)}, {"ZNAB_PDVK_1P25NO", m(20)}},
       {supplier, "2:0:1400::120.00:0.00", "3:0:6600::1000.00:0.00"},
       "1:UR1/7/1:12345678901:120.00:0.00"},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    ASSERT_TRUE(d->exec("DELETE FROM DSKF"));
    scheme(c.scheme);
    const bool hrv = QLatin1String(c.what) == QLatin1String("payment of HRV");
    ASSERT_TRUE(d->exec("UPDATE PART SET PART_DRZ = ? WHERE PART_SIF = '1'",
                        {hrv ? QStringLiteral("HRV") : QString()}));
    doc("01", n, 4, c.doc);
    post(range("01", n, n));
    EXPECT_EQ(lines(n), c.lines) << c.what;
    EXPECT_EQ(rowsOf(conn(), QStringLiteral("SELECT PDVK_TPOZ, PDVK_FIN, PDVK_BPAR, PDVK_1P25MO, "
                                            "PDVK_1P25NO FROM PDVK2024 WHERE PDVK_TRBR = %1")
                                 .arg(n)),
              QStringList{c.vat})
        << c.what;
  }
}

// A supplier account that keeps foreign currency gets the document's currency and rate and
// the invoice total converted: multiplied by the rate from 2023 on, divided before; the home
// currency keeps its code and rate without a foreign amount.
TEST_P(LedgerPostingTest, ForeignCurrencyOfTheSupplierLine) {
  struct Case {
    int year;
    const char* val;
    double tec, racuk;
    QString line;
  };
  const Case cases[] = {{2024, "USD", 1.08, 1080, "USD:1.08:1166.40"},
                        {2024, "EUR", 1, 1080, "EUR:1.00:0.00"},
                        {2022, "USD", 7.2, 720, "USD:7.20:100.00"}};
  int n = 0;
  for (const Case& c : cases) {
    ready(c.year);
    ctx().session.settings.DCFG_FIN_UDEV = 1;
    scheme({{"DSKF_N_UPOR", 0}, {"DSKF_N_UZR", 0}});
    ASSERT_TRUE(d->insert("FKON", {{"FKON_SIF", "2200"}, {"FKON_ANA", 1}, {"FKON_DEV", 1}}));
    doc("01", ++n, 4, {{"ZNAB_VAL", c.val}, {"ZNAB_TEC", c.tec}, {"ZNAB_PDVK_1RACUK", m(c.racuk)}});
    post(range("01", n, n));
    const QStringList got = rowsOf(
        conn(), QStringLiteral("SELECT FPGP_DVAL, FPGP_DTEC, FPGP_DPOT FROM FPGP%1 WHERE FPGP_RBR "
                               "= %2")
                    .arg(y())
                    .arg(n));
    ASSERT_EQ(got.size(), 1) << c.year;
    const QStringList parts = got[0].split(':');
    EXPECT_EQ(parts[0] + ':' + QString::number(parts[1].toDouble(), 'f', 2) + ':' + parts[2],
              c.line)
        << c.year;
    EXPECT_EQ(
        rowsOf(conn(),
               QStringLiteral("SELECT FZGP_DPOT FROM FZGP%1 WHERE FZGP_RBR = %2").arg(y()).arg(n)),
        QStringList{parts[2]});
  }
}

// The stock side takes the lines' stored values: goods on one account or by tax group (in the
// order of the groups, an override replacing a group's account), a retail unit's goods at
// selling value against margin and tax, nothing for a unit of another type.
TEST_P(LedgerPostingTest, StockSideByUnitType) {
  const QVector<V> twoGroups = {{{"PNAB_NV", m(7627.45)}, {"PNAB_KOL", 38714.0}},
                                {{"PNAB_POR", "P13"}, {"PNAB_NV", m(200)}}};
  struct Case {
    const char* jed;
    V scheme;
    QStringList lines;
  };
  ASSERT_TRUE(d->insert(
      "DSKFP",
      {{"DSKFP_KEY", "01/KAL/DSKF_N_KZR"}, {"DSKFP_KEY_POR", "P25"}, {"DSKFP_KEY_KON", "6699"}}));
  const Case cases[] = {
      {"01", {}, {"1:1:2200:1:0.00:1250.00", "2:0:6600::7827.45:0.00"}},
      {"01",
       {{"DSKF_N_XZR", 1}},
       {"1:1:2200:1:0.00:1250.00", "2:0:6613::200.00:0.00", "3:0:6699::7627.45:0.00"}},
      {"05",
       {{"DSKF_TJED", 5},
        {"DSKF_N_UZM", 1},
        {"DSKF_N_KZM", "6680"},
        {"DSKF_N_UZP", 1},
        {"DSKF_N_KZP", "2690"},
        {"DSKF_N_UZT", 1},
        {"DSKF_N_KZT", "6620"}},
       {"1:1:2200:1:0.00:1250.00", "2:0:6600::1450.00:0.00", "3:0:6680::0.00:250.00",
        "4:0:2690::0.00:500.00"}},
      {"01", {{"DSKF_TJED", 0}}, {"1:1:2200:1:0.00:1250.00"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    ASSERT_TRUE(d->exec("DELETE FROM DSKF"));
    scheme(with({{"DSKF_N_UPOR", 0}}, c.scheme), c.jed);
    const bool retail = QLatin1String(c.jed) == QLatin1String("05");
    doc(c.jed, n, 4, {},
        retail ? QVector<V>{{{"PNAB_VSP", m(1200)}, {"PNAB_IM", m(250)}}, {{"PNAB_VSP", m(250)}}}
               : twoGroups);
    post(range(c.jed, n, n));
    EXPECT_EQ(lines(n), c.lines) << n;
  }
}

// Into another company's database (a second file, or a second server database): the partner
// it knows by the document's OIB (K77), a unit's new partner for the placeholder OIB made once,
// a unit's code too long refused, accounts made in the chart of the settings' year, the
// entry there and the marks here; the plain password is stored protected after the opening.
TEST_P(LedgerPostingTest, IntoAnotherCompanysLedger) {
  std::optional<TestPgDatabase> pg;
  const QString folder = d->t.path(QStringLiteral("Knjige2"));
  V cfg = {{"DSKFFIRMAIND", "1"}, {"DSKFFIRMAUSERNAME", "knjige"}, {"DSKFFIRMAPASSWORD", "tajna"}};
  if (d->isServer()) {
    pg.emplace();
    ASSERT_TRUE(pg->ok());
    cfg += V{{"DSKFFIRMAPROVIDER", "MSSQL"},
             {"DSKFFIRMADATASOURCE", pg->host() + ':' + pg->port()},
             {"DSKFFIRMAINITCATALOG", pg->name()},
             {"DSKFFIRMAUSERNAME", pg->user()}};
  } else {
    cfg += V{{"DSKFFIRMAPROVIDER", "ACCESS"}, {"DSKFFIRMADATASOURCE", folder + "/kvdat.mdb"}};
  }
  for (const auto& [k, v] : cfg) d->insert("SCFG", {{"SCFG_SIFRA", k}, {"SCFG_VALUE", v}});
  ctx().session.settings.FINFKON16 = 2020;
  QString why;
  std::unique_ptr<SyLibClsDataBase> other = postingdb::Otvori(conn(), true, &why);
  ASSERT_TRUE(other) << why.toStdString();
  if (!d->isServer()) {
    EXPECT_EQ(other->DatabasePath, folder);
  }
  const QString stored =
      d->scalar("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = 'DSKFFIRMAPASSWORD'").toString();
  EXPECT_TRUE(sy_secret::IsProtected(stored));
  EXPECT_EQ(Revealed(stored), "tajna");
  ASSERT_TRUE(procledger::TabliceKnjige(*other));
  DbConnection& lc = other->Connection();
  const auto put = [&](const char* table, const V& v) {
    tradedb::RowInserter in(lc, QLatin1String(table));
    ASSERT_TRUE(in.insert(v)) << in.lastError().toStdString();
  };
  put("PART", {{"PART_SIF", "1"}, {"PART_NAZ", "Netko drugi"}, {"PART_OIB", "99999999999"}});
  put("PART",
      {{"PART_SIF", "K77"}, {"PART_NAZ", "Dobavljač u knjigama"}, {"PART_OIB", "12345678901"}});
  put("PART", {{"PART_SIF", "X9"}, {"PART_NAZ", "Bez OIB-a tamo"}, {"PART_OIB", "00000000001"}});
  ASSERT_TRUE(d->exec("UPDATE PART SET PART_OIB = '12345678901' WHERE PART_SIF = '1'"));
  d->insert("PART", {{"PART_SIF", "7"}, {"PART_NAZ", "Bez OIB-a"}, {"PART_OIB", "00000000001"}});
  d->insert("PART", {{"PART_SIF", "1234567"}, {"PART_NAZ", "Dugi"}, {"PART_OIB", "55555555555"}});
  d->insert("PJED", {{"PJED_SIF", "0001"}, {"PJED_NAZ", "Jedinica"}, {"PJED_TIP", 4}});
  scheme({{"DSKF_N_UPOR", 0}, {"DSKF_N_UZR", 0}});
  scheme({{"DSKF_N_UPOR", 0}, {"DSKF_N_UZR", 0}}, "0001");
  doc("01", 5, 4);
  doc("0001", 6, 4, {{"ZNAB_PAR", "7"}});
  doc("0001", 7, 4, {{"ZNAB_PAR", "1234567"}});

  EXPECT_EQ(post(range("01", 5, 5), &lc)[1], "Kalkulacija: 01/KAL/5 ==> Temeljnica: UR1/5");
  for (int run = 0; run < 2; ++run) {
    const QStringList log = post(range("0001", 6, 7), &lc);
    ASSERT_EQ(log.size(), 5) << log.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(log[1], "Kalkulacija: 0001/KAL/6 ==> Temeljnica: UR1/6");
    EXPECT_EQ(log[3],
              "Kalkulacija: 0001/KAL/7 nije knjižena: Nova šifra partnera 00011234567 u "
              "bazi knjigovodstva ima više od 10 znakova.");
  }
  EXPECT_EQ(rowsOf(lc, "SELECT FPGP_RBR, FPGP_KON, FPGP_ANS FROM FPGP2024 ORDER BY FPGP_RBR"),
            QStringList({"5:2200:K77", "6:2200:00017"}));
  EXPECT_EQ(
      rowsOf(lc,
             "SELECT PDVK_TRBR, PDVK_PAR, PDVK_NPAR, PDVK_BPAR FROM PDVK2024 ORDER BY "
             "PDVK_TRBR"),
      QStringList({"5:K77:Dobavljač u knjigama:12345678901", "6:00017:Bez OIB-a:00000000001"}));
  EXPECT_EQ(rowsOf(lc, "SELECT PART_SIF, PART_NAZ FROM PART ORDER BY PART_SIF"),
            QStringList({"00017:Bez OIB-a", "1:Netko drugi", "K77:Dobavljač u knjigama",
                         "X9:Bez OIB-a tamo"}));
  EXPECT_EQ(rowsOf(lc, "SELECT FKON_SIF, FKON_NAZ, FKON_ANA, FKON_USR FROM FKON2020"),
            QStringList{"2200:Dobavljači:1:marko"});
  EXPECT_EQ(rowsOf(lc, "SELECT FISP_SIF FROM FISP"), QStringList{"UR1"});
  EXPECT_EQ(d->rowCount("FZGP2024"), 0);
  EXPECT_EQ(d->rowCount("FISP"), 0);
  EXPECT_EQ(mark("01", 5), "UR1/5");
  EXPECT_EQ(mark("0001", 6), "UR1/6");
  EXPECT_EQ(mark("0001", 7), "");

  // A supplier without an OIB is not taken for a partner there that has none either.
  put("PART", {{"PART_SIF", "E1"}, {"PART_NAZ", "Prazan OIB tamo"}, {"PART_OIB", ""}});
  d->insert("PART", {{"PART_SIF", "8"}, {"PART_NAZ", "Bez OIB-a ovdje"}, {"PART_OIB", ""}});
  doc("01", 9, 4, {{"ZNAB_PAR", "8"}});
  post(range("01", 9, 9), &lc);
  EXPECT_EQ(rowsOf(lc, "SELECT FPGP_KON, FPGP_ANS FROM FPGP2024 WHERE FPGP_RBR = 9"),
            QStringList({"2200:018"}));
  EXPECT_EQ(mark("01", 9), "UR1/9");

  // The ledger commits first; marks that then fail are reported naming the entry written.
  doc("01", 8, 4);
  ASSERT_TRUE(failOn(*d, "ZNAB2024", "UPDATE"));
  const QStringList log = post(range("01", 8, 8), &lc);
  ASSERT_EQ(log.size(), 3);
  EXPECT_TRUE(
      log[1].startsWith("Temeljnica UR1/8 je zapisana u knjigovodstvo, ali kalkulacija "
                        "01/KAL/8 nije označena kao knjižena: "))
      << log[1].toStdString();
  EXPECT_EQ(rowsOf(lc, "SELECT FZGP_KANAL FROM FZGP2024 WHERE FZGP_RBR = 8"),
            QStringList{"ZNAB:01/KAL/8"});
  EXPECT_EQ(mark("01", 8), "");
}

// Opened by the save in automatic mode without a journal kind the dialog says so and stays
// open; opened from the list it proposes the document's entry, asks, posts once, logs, and
// remembers the journal kind on the workstation.
TEST_P(LedgerPostingTest, DialogFromTheSaveAndFromTheList) {
  doc("01", 3, 4);
  ctx().options.Kal_Defispfin.clear();
  uitest::onModal([&](QWidget* w) {
    auto* f = qobject_cast<na_k_nab_fin*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(shown(), QStringList{"Šifra isprave mora biti popunjena!"});
    EXPECT_TRUE(f->cmdb_krit_ok->isEnabled());
    EXPECT_TRUE(f->fram_proc->isHidden());
    f->done(0);
  });
  na_k_nab_fin::Form_Init(nullptr, "01", "KAL", 3, QDate(2024, 3, 4), true);

  scheme();
  Recordset& l = list();
  uitest::onModal([&](QWidget* w) {
    auto* f = qobject_cast<na_k_nab_fin*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tdbt_krit_fin_isp->text(), "UR1");
    EXPECT_EQ(f->tdbt_krit_fin_txt->text().trimmed(), "R-3 - Dobavljač d.o.o.");
    EXPECT_FALSE(f->tdbn_krit_fin_rbr->isHidden());
    d->t.answers = {SyLibClsMsg::Yes};
    f->cmdb_krit_ok->click();
    EXPECT_EQ(shown(), QStringList{"Nastavak izvođenja knjiženja računa u financijsko "
                                   "knjigovodstvo?"});
    ASSERT_EQ(f->lbox_proc->count(), 3);
    EXPECT_TRUE(
        f->lbox_proc->item(1)->text().endsWith("]   Kalkulacija: 01/KAL/3 ==> Temeljnica: UR1/3"));
    EXPECT_EQ(f->pbar_proc->value(), 100);
    EXPECT_FALSE(f->cmdb_krit_ok->isEnabled());
    ASSERT_EQ(f->cmdb_proc_cancel->text(), "&Kraj");
    f->cmdb_proc_cancel->click();
    EXPECT_FALSE(f->isVisible());
  });
  na_k_nab_fin::Form_Init(&l, "01", "KAL", 3, QDate(2024, 3, 4), false);
  EXPECT_EQ(mark("01", 3), "UR1/3");
  EXPECT_EQ(ctx().options.Kal_Defispfin, "UR1");
  EXPECT_EQ(sy_util::CitajOpciju("Kal_Defispfin"), "UR1");
}

// The file of the other company keeps its folder's letter case; its name "KVDAT..." is
// dropped in any case; a provider of no known kind opens nothing.
TEST(PostingDatabase, FolderOfTheDataSource) {
  TestContext t;
  const std::pair<const char*, const char*> cases[] = {{"/srv/Firma2/KVDAT.MDB", "/srv/Firma2"},
                                                       {"/srv/Firma2/kvdat.mdb", "/srv/Firma2"},
                                                       {"D:\\Firma2", "D:/Firma2"},
                                                       {"/srv/Firma2", "/srv/Firma2"}};
  for (const auto& [source, path] : cases) {
    postingdb::Postavke p;
    p.provider = QStringLiteral("ACCESS");
    p.izvor = QString::fromLatin1(source);
    QString why;
    const std::unique_ptr<SyLibClsDataBase> db = postingdb::Baza(p, &why);
    ASSERT_TRUE(db) << why.toStdString();
    EXPECT_EQ(db->DatabasePath, QLatin1String(path)) << source;
    EXPECT_EQ(db->DatabaseName, "KVDAT.db");
  }
  postingdb::Postavke p;
  p.provider = QStringLiteral("ORACLE");
  QString why;
  EXPECT_FALSE(postingdb::Baza(p, &why));
  EXPECT_TRUE(why.contains("ORACLE"));
}

// With automatic posting on, the header's save hands the saved document to the posting
// dialog in automatic mode after its own commit.
TEST_P(LedgerPostingTest, SaveOpensThePostingInAutomaticMode) {
  doc("01", 3, 4);
  ctx().session.settings.TRANSMOD = 1;
  ctx().session.settings.DCFG_TRG_NABTOFIN = 1;
  QVariantList args;
  QString bpi;
  FormRegistry::Current().Add("na_k_nab_fin", [&](const QVariantList& a) {
    args = a.mid(1);
    if (auto* rs = qobject_cast<Recordset*>(a.value(0).value<QObject*>()))
      bpi = rs->Fields("ZNAB_BPI").Value().toString();
    return QVariant(true);
  });
  list().MoveFirst();
  na_e_ur1 form;
  uitest::onModal([&](QWidget*) { EXPECT_TRUE(form.Pohrani()); });
  form.Isprava_Edit(list());
  EXPECT_EQ(args, (QVariantList{"01", "KAL", 3.0f, QDate(2024, 3, 4), true}));
  EXPECT_EQ(bpi, "R-3");
}

INSTANTIATE_TEST_SUITE_P(Engines, LedgerPostingTest, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace

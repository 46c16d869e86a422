// The save of a 100-line receiving note with its stock document and follow-ups (price-list
// stock, cost-of-goods mark, price list, price-change record) over a year of 1,000,000 stock
// lines, on SQLite and on PostgreSQL (when the test command's server is there).
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <cstdio>
#include <map>
#include <memory>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procsave.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

bool tables(TestCompanyDb& d) {
  for (int n : {104, 105, 121, 123, 124, 125, 130, 168, 231, 232, 237, 238, 241, 242, 259})
    if (!sy_table::TableByNumber(d.db, n, QString())) return false;
  return true;
}

// A company whose year holds 1,000,000 stock lines: 10 units x 100 articles with 1,000 lines
// each; the articles A000 to A099 with their price-list rows in unit 01; one unit 01 (type 4)
// and the receiving-note kind KAL. Stock headers: 100,000 of the same lines' documents.
TestCompanyDb* company(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  auto& d = made[provider];
  if (d) return d.get();
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->t.ctx.CheckTableExist = 1;
  const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  const bool pg = d->isServer();
  const QString series =
      pg ? QStringLiteral("generate_series(0, %1) AS n(i)") : QStringLiteral("n");
  const QString with = pg ? QString()
                          : QStringLiteral(
                                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i "
                                "+ 1 FROM n WHERE i < %1) ");
  const auto from = [&](int last) {
    return (pg ? QString() : with.arg(last)) + QStringLiteral("%1 FROM ") +
           (pg ? series.arg(last) : series);
  };
  const QString pad2 = pg ? QStringLiteral("lpad((i %% 10)::text, 2, '0')")
                          : QStringLiteral("printf('%%02d', i %% 10)");
  const QString art = pg ? QStringLiteral("'A' || lpad(((i / 10) %% 100)::text, 3, '0')")
                         : QStringLiteral("'A' || printf('%%03d', (i / 10) %% 100)");
  const QString lines =
      QStringLiteral(
          "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_DAT, "
          "PDOK_XX, PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_KOL) ") +
      from(999999).arg(QStringLiteral("SELECT %1, 'ULZ', i / 10, 0, ?, 1, 1, 'R', "
                                      "%2, 5"));
  const QString headers =
      QStringLiteral(
          "INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, ZDOK_TXT, "
          "ZDOK_STA, ZDOK_NV) ") +
      from(99999).arg(QStringLiteral("SELECT %1, 'ULZ', i, ?, 'Primka robe', 0, 1234.5"));
  const QString articles =
      QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_POR) ") +
      from(99).arg(QStringLiteral("SELECT %1, 'Artikl', 'R', 'P25'"));
  const QString prices = QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL) ") +
                         from(99).arg(QStringLiteral("SELECT '01', %1, 0"));
  const auto expand = [](QString sql, const QString& a, const QString& b) {
    sql = sql.arg(a, b);
    return sql.replace(QStringLiteral("%%"), QStringLiteral("%"));
  };
  const auto expand1 = [](QString sql, const QString& a) {
    sql = sql.arg(a);
    return sql.replace(QStringLiteral("%%"), QStringLiteral("%"));
  };
  const QString artOfI = pg ? QStringLiteral("'A' || lpad(i::text, 3, '0')")
                            : QStringLiteral("'A' || printf('%03d', i)");
  const bool ok =
      d->open() && tables(*d) && d->exec(expand(lines, pad2, art), {day}) &&
      d->exec(expand1(headers, pad2), {day}) && d->exec(QString(articles).arg(artOfI)) &&
      d->exec(QString(prices).arg(artOfI)) &&
      d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP, PJED_MNV, PJED_ONV) "
                             "VALUES ('01', 'Veleprodaja', 4, 1, ?)"),
              {QDateTime(QDate(2024, 12, 31), QTime(0, 0))}) &&
      d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES "
                             "('KAL', 'Kalkulacija', 111, 1)"));
  if (!ok) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  // The server's statistics, as its autovacuum keeps them after a load like this.
  if (pg && !d->exec(QStringLiteral("ANALYZE"))) return nullptr;
  // A running session checks its tables when it opens a form, not on every save.
  d->t.ctx.CheckTableExist = 0;
  return d.get();
}

std::unique_ptr<Recordset> hundredLines() {
  auto lines = procdoc::TmpRs991();
  for (int i = 0; i < 100; ++i) {
    lines->AddNew();
    lines->Fields(QStringLiteral("PNAB_POZ")).SetValue(i + 1);
    lines->Fields(QStringLiteral("PNAB_VP")).SetValue(QStringLiteral("R"));
    lines->Fields(QStringLiteral("PNAB_ART"))
        .SetValue(QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0')));
    lines->Fields(QStringLiteral("PNAB_POR")).SetValue(QStringLiteral("P25"));
    lines->Fields(QStringLiteral("PNAB_STP")).SetValue(25.0);
    lines->Fields(QStringLiteral("PNAB_KOL")).SetValue(2.5);
    for (const char* price : {"PNAB_BFC", "PNAB_NFC", "PNAB_NC"})
      lines->Fields(QLatin1String(price)).SetValue(QVariant::fromValue(Currency::fromInt(3)));
    for (const char* value : {"PNAB_BFV", "PNAB_NFV", "PNAB_NV"})
      lines->Fields(QLatin1String(value)).SetValue(QVariant::fromValue(Currency::fromDouble(7.5)));
    lines->Fields(QStringLiteral("PNAB_CSP")).SetValue(QVariant::fromValue(Currency::fromInt(5)));
    lines->Update();
  }
  return lines;
}

void saveOf100Lines(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  d->t.ctx.session.settings.TRANSMOD = 1;
  Recordset list;
  list.Open(QStringLiteral("SELECT * FROM ZNAB2024 WHERE ZNAB_RBR < 0"), d->db);
  const auto lines = hundredLines();
  for (auto _ : state) {
    procsave::Pohrana p;
    p.mode = procdoc::New;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("KAL");
    p.header.rbr = 1;
    p.header.dat = QDate(2024, 6, 1);
    p.header.par = QStringLiteral("1");
    p.lines = lines.get();
    p.list = &list;
    if (!procsave::Pohrani(p)) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
  }
}

void BM_ProcurementSaveOf100LinesSQLite(benchmark::State& state) {
  saveOf100Lines(state, "ACCESS");
}
void BM_ProcurementSaveOf100LinesPostgreSQL(benchmark::State& state) {
  saveOf100Lines(state, "MSSQL");
}
BENCHMARK(BM_ProcurementSaveOf100LinesSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ProcurementSaveOf100LinesPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks = benchsupport::Limit("procurement: save of a 100-line note, SQLite",
                                        "BM_ProcurementSaveOf100LinesSQLite", "", 150, " ms") &&
                    benchsupport::Limit("procurement: save of a 100-line note, PostgreSQL",
                                        "BM_ProcurementSaveOf100LinesPostgreSQL", "", 400, " ms");

}  // namespace

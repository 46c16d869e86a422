// The open items of 5,000 partners on every analytic account printed from a year of 1,000,000
// journal lines, and the on-screen card of a partner with 50,000 lines.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include "../ledger/ledgerbench.h"
#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "listbench.h"
#include "partners/cards/kd_p_akp.h"
#include "partners/cards/openitemsreport.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

const char* const kAccounts[] = {"1200", "1210", "1220", "2200", "2210"};

// Year 2024 with an opening balance: 500,000 invoices and their payments of 5,000 partners on
// five analytic accounts, one in ten paid in part (50,000 open items); and 25,000 settled
// invoices of partner "CARD" on "1200" (its card of 50,000 lines); built once per engine.
TestCompanyDb* company(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  return ledgerbench::Built(made, provider, [](TestCompanyDb& d, const ledgerbench::Sql& sql) {
    if (!sy_table::Table102(d.db) || !sy_table::Table103(d.db)) return false;
    for (const char* k : kAccounts)
      if (!d.exec(
              QStringLiteral("INSERT INTO FKON (FKON_SIF, FKON_NAZ, FKON_ANA) VALUES (?, ?, 1)"),
              {QLatin1String(k), QStringLiteral("Konto ") + QLatin1String(k)}))
        return false;
    const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    const QString columns = QStringLiteral(
        "INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, "
        "FPGP_ANS, FPGP_RAC, FPGP_DVO, FPGP_VAL, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_USR) ");
    const QString account = QStringLiteral(
        "CASE (i / 10000) % 5 WHEN 0 THEN '1200' WHEN 1 THEN '1210' WHEN 2 THEN '1220' WHEN 3 "
        "THEN '2200' ELSE '2210' END");
    return d.exec(sql.Series(4999, QStringLiteral("SELECT 'P' || ") + sql.Text("10000 + i") +
                                       QStringLiteral(", 'Partner ' || ") + sql.Text("i"))
                      .prepend(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ) "))) &&
           d.exec(QStringLiteral(
               "INSERT INTO PART (PART_SIF, PART_NAZ) VALUES ('CARD', 'Kartica')")) &&
           d.exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES ('TEM', "
                                 "'Temeljnica', 1)")) &&
           d.exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES ('PS', "
                                 "'Početno stanje', 0)")) &&
           d.exec(QStringLiteral("INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, "
                                 "FPGP_VPR, FPGP_KON, FPGP_DUG, FPGP_POT) VALUES ('PS', 1, 1, ?, "
                                 "0, '4000', 0, 0)"),
                  {day}) &&
           // Line i: the invoice (even) or the payment (odd) of invoice i / 2.
           d.exec(sql.Series(999999, QStringLiteral("SELECT 'TEM', i / 10, i % 10 + 1, ?, CASE "
                                                    "WHEN i % 2 = 0 THEN 2 ELSE 4 END, ") +
                                         account + QStringLiteral(", 'P' || ") +
                                         sql.Text("10000 + (i / 2) % 5000") +
                                         QStringLiteral(", 'R' || ") + sql.Text("i / 2") +
                                         QStringLiteral(
                                             ", ?, ?, 'Stavka', CASE WHEN i % 2 = 0 THEN 100 ELSE "
                                             "0 END, CASE WHEN i % 2 = 0 THEN 0 WHEN (i / 2) % 10 "
                                             "= 0 THEN 40 ELSE 100 END, 'marko'"))
                      .prepend(columns),
                  {day, day, day}) &&
           d.exec(sql.Series(49999, QStringLiteral("SELECT 'TEM', 200000 + i / 10, i % 10 + 1, ?, "
                                                   "CASE WHEN i % 2 = 0 THEN 2 ELSE 4 END, '1200', "
                                                   "'CARD', 'C' || ") +
                                        sql.Text("i / 2") +
                                        QStringLiteral(", ?, ?, 'Kartica', CASE WHEN i % 2 = 0 "
                                                       "THEN 100 ELSE 0 END, CASE WHEN i % 2 = 0 "
                                                       "THEN 0 ELSE 100 END, 'marko'"))
                      .prepend(columns),
                  {day, day, day});
  });
}

void openItems(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  listbench::Application();
  AppContextScope scope(d->t.ctx);
  QTemporaryDir dir;
  openitemsreport::Selection s;
  s.year = 2024;
  s.opening = true;
  s.allAccounts = true;
  openitemsreport::Criteria k;
  k.day = QDate(2024, 12, 31);
  k.opening = true;
  k.accountHeadings = true;
  openitemsreport::Result r;
  size_t partners = 0;
  int pages = 0;
  for (auto _ : state) {
    std::vector<openitemsreport::PartnerRow> p;
    std::vector<openitemsreport::AccountRow> a;
    QString why;
    if (!openitemsreport::SelectPartners(d->conn(), s, &p, &why) ||
        !openitemsreport::SelectAccounts(d->conn(), s, &a, &why)) {
      state.SkipWithError(qPrintable(why));
      return;
    }
    ReportSheet sheet;
    sheet.create(dir.filePath(QStringLiteral("REPORT.xlsx")), QStringLiteral("REPORT"),
                 openitemsreport::SheetColumns(0));
    ReportDocument doc;
    doc.onPageStart = [&](ReportDocument& pd) { openitemsreport::PageStart(pd, k); };
    doc.startDoc();
    r = openitemsreport::Run(d->conn(), doc, p, a, k, &sheet, {});
    doc.endDoc();
    sheet.close();
    if (!r.ok) {
      state.SkipWithError(qPrintable(r.error));
      return;
    }
    partners = p.size();
    pages = doc.pageCount();
  }
  state.counters["partners"] = double(partners);
  state.counters["items"] = r.items;
  state.counters["pages"] = pages;
}

void BM_OpenItemsOf5000PartnersSQLite(benchmark::State& state) {
  openItems(state, "ACCESS");
}
void BM_OpenItemsOf5000PartnersPostgreSQL(benchmark::State& state) {
  openItems(state, "MSSQL");
}
BENCHMARK(BM_OpenItemsOf5000PartnersSQLite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenItemsOf5000PartnersPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

// "&Prikaži" of the card of partner "CARD" on "1200": the query, the list and the footers.
void card(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  listbench::Application();
  AppContextScope scope(d->t.ctx);
  kd_p_akp w(0, QStringLiteral("CARD"), QStringLiteral("1200"));
  int rows = 0;
  for (auto _ : state) {
    w.Prikazi();
    state.PauseTiming();
    rows = w.list() ? w.list()->RecordCount() : 0;
    w.NoviUpit();
    state.ResumeTiming();
  }
  if (rows != 50000) state.SkipWithError("the card did not show its 50,000 lines");
  state.counters["lines"] = rows;
}

void BM_CardOf50000LinesSQLite(benchmark::State& state) {
  card(state, "ACCESS");
}
void BM_CardOf50000LinesPostgreSQL(benchmark::State& state) {
  card(state, "MSSQL");
}
BENCHMARK(BM_CardOf50000LinesSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CardOf50000LinesPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks =
    benchsupport::Limit("partners: open items of 5,000 partners printed, SQLite",
                        "BM_OpenItemsOf5000PartnersSQLite", "", 60000, " ms") &&
    benchsupport::Limit("partners: open items of 5,000 partners printed, PostgreSQL",
                        "BM_OpenItemsOf5000PartnersPostgreSQL", "", 90000, " ms") &&
    benchsupport::Limit("partners: card of 50,000 lines on screen, SQLite",
                        "BM_CardOf50000LinesSQLite", "", 2000, " ms") &&
    benchsupport::Limit("partners: card of 50,000 lines on screen, PostgreSQL",
                        "BM_CardOf50000LinesPostgreSQL", "", 2000, " ms");

}  // namespace

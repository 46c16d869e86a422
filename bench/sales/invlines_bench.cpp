// The lines of a sales invoice: one price entered in the line editor of a 200-line invoice
// (the line recomputed by the field's rule, the nine totals summed again over the lines), the
// confirmation of a line with the stock check over a year of 1,000,000 stock lines (stock from
// the ledger), and a stored invoice of 1,000 lines loaded into the working sets; on SQLite and
// on PostgreSQL (under bench/with-pg).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "listbench.h"
#include "sales/invoices/forms/pr_e_rac2.h"
#include "sales/invoices/invoicedocument.h"
#include "sales/invoices/invoicelines.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "stockyear.h"
#include "trade/tradedb.h"
#include "ui/tdbnumber.h"

namespace {

constexpr int kStoredLines = 1000;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::vector<int> tableNumbers(std::initializer_list<const char*> codes) {
  std::vector<int> out;
  for (const char* code : codes)
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) out.push_back(def.number);
  return out;
}

bool insert(TestCompanyDb& d, const char* table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(d.conn(), QLatin1String(table));
  if (in.insert(values)) return true;
  std::fprintf(stderr, "%s: %s\n", table, qPrintable(in.lastError()));
  return false;
}

// The stock year with the invoice's tables, the articles priced in unit 01, their tax code, and
// a stored invoice 01/R1/1 of 1,000 lines, every tenth a composite with three components.
TestCompanyDb* company(const std::string& provider) {
  TestCompanyDb* d = StockYearCompany(
      provider,
      tableNumbers({"PJED", "RISP", "PART", "DART", "DCIJ", "DPOR", "DNOR", "DEAN", "DCZP", "DRZP",
                    "ZDOK", "PDOK", "ZPRO", "PPRO", "SRNL"}),
      QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES "
                     "('R1', 'Račun', 121, 2)"));
  static std::map<TestCompanyDb*, bool> ready;
  if (!d || ready[d]) return d;
  const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  bool ok = d->exec(QStringLiteral("DELETE FROM DPOR WHERE DPOR_SIF = 'P25'")) &&
            d->exec(QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1) VALUES "
                                   "('P25', 'PDV 25', 25)")) &&
            d->exec(QStringLiteral("UPDATE DCIJ SET DCIJ_POR = 'P25', DCIJ_STP = 25, DCIJ_NC = 8, "
                                   "DCIJ_CBP = 10, DCIJ_CSP = 12.5")) &&
            insert(*d, "ZPRO2024",
                   {{"ZPRO_JED", "01"}, {"ZPRO_ISP", "R1"}, {"ZPRO_RBR", 1}, {"ZPRO_DAT", day}});
  for (int i = 0; ok && i < kStoredLines; ++i) {
    const bool composite = i % 10 == 0;
    const QString trid = composite ? QStringLiteral("01/R1/1/20240301/%1").arg(i) : QString();
    ok = insert(*d, "PPRO2024",
                {{"PPRO_JED", "01"},
                 {"PPRO_ISP", "R1"},
                 {"PPRO_RBR", 1},
                 {"PPRO_DAT", day},
                 {"PPRO_POZ", i + 1},
                 {"PPRO_VP", composite ? "S" : "R"},
                 {"PPRO_ART", QStringLiteral("A%1").arg(i % 100, 3, 10, QLatin1Char('0'))},
                 {"PPRO_NART", "Artikl"},
                 {"PPRO_POR", "P25"},
                 {"PPRO_STP", 25},
                 {"PPRO_KOL", 2},
                 {"PPRO_NC", 8},
                 {"PPRO_PCBP", 10},
                 {"PPRO_PVBP", 20},
                 {"PPRO_CBP", 10},
                 {"PPRO_VBP", 20},
                 {"PPRO_IP", 5},
                 {"PPRO_CSP", 12.5},
                 {"PPRO_VSP", 25},
                 {"PPRO_TRID", trid}});
    for (int c = 1; ok && composite && c <= 3; ++c)
      ok = insert(*d, "SRNL2024",
                  {{"SRNL_JED", "01"},
                   {"SRNL_ISP", "R1"},
                   {"SRNL_RBR", 1},
                   {"SRNL_TRID", trid},
                   {"SRNL_POZ", c},
                   {"SRNL_I_ART", QStringLiteral("A%1").arg(c, 3, 10, QLatin1Char('0'))},
                   {"SRNL_I_KOL", 1}});
  }
  if (!ok) return nullptr;
  ready[d] = true;
  return d;
}

pr_e_rac2::Zaglavlje header() {
  pr_e_rac2::Zaglavlje z;
  z.jed = QStringLiteral("01");
  z.isp = QStringLiteral("R1");
  z.rbr = 1;
  z.dat = QDate(2024, 3, 1);
  z.par = QStringLiteral("100");
  z.pjedTip = 4;
  z.pjedNic = 1;
  z.oval = QStringLiteral("EUR");
  return z;
}

void settings(AppContext& ctx) {
  SessionSettings& s = ctx.session.settings;
  s.DCFG_TRG_NEGZAL = 1;
  s.DCFG_TRG_IZRZAL = 2;  // the stock summed from the year's ledger
  s.DCFG_TRG_PROMCIJIZ = 2;
  s.TRGNEGRUC = 2;
}

// The working set of the stored invoice's first n lines.
std::unique_ptr<Recordset> workingLines(int n, std::unique_ptr<Recordset>& components) {
  auto lines = salesinv::TmpRs991();
  components = salesinv::TmpRs994();
  salesinv::StavkeUcitaj(QStringLiteral("01"), QStringLiteral("R1"), 1, *lines, *components, false);
  while (lines->RecordCount() > n) {
    lines->MoveLast();
    lines->Delete();
  }
  lines->SetAbsolutePosition(n / 2);
  return lines;
}

void BM_InvoiceLinePrice(benchmark::State& state) {
  listbench::Application();
  TestCompanyDb* d = company(state.range(0) ? "MSSQL" : "ACCESS");
  if (!d) return state.SkipWithError("no PostgreSQL server or no company");
  AppContextScope scope(d->t.ctx);
  settings(d->t.ctx);
  std::unique_ptr<Recordset> components;
  std::unique_ptr<Recordset> lines = workingLines(200, components);
  std::vector<double> times;
  pr_e_rac2 f;
  QTimer::singleShot(0, &f, [&] {
    double price = 10;
    for (auto _ : state) {
      price += 0.01;
      QElapsedTimer clock;
      clock.start();
      f.tdbn_ppro_pcbp->setValue(price);
      Q_EMIT f.tdbn_ppro_pcbp->editingFinished();
      const salesline::Totals t = salesinv::ZbrojStavki(*lines);
      times.push_back(double(clock.nsecsElapsed()) / 1e6);
      benchmark::DoNotOptimize(t.v[8]);
    }
    if (f.tdbn_ppro_pvbp->toDouble() != Round(2 * price, 2)) state.SkipWithError("not recomputed");
    f.reject();
  });
  f.Stavka_Edit(*lines, *components, header());
  state.counters["change_ms"] = median(times);
}
BENCHMARK(BM_InvoiceLinePrice)->ArgName("pg")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_InvoiceLineConfirm(benchmark::State& state) {
  listbench::Application();
  TestCompanyDb* d = company(state.range(0) ? "MSSQL" : "ACCESS");
  if (!d) return state.SkipWithError("no PostgreSQL server or no company");
  AppContextScope scope(d->t.ctx);
  settings(d->t.ctx);
  std::unique_ptr<Recordset> components;
  std::unique_ptr<Recordset> lines = workingLines(20, components);
  lines->SetAbsolutePosition(2);
  std::vector<double> times;
  pr_e_rac2 f;
  for (auto _ : state) {
    bool taken = false;
    QTimer::singleShot(0, &f, [&] {
      QElapsedTimer clock;
      clock.start();
      f.cmdb_uredu->click();
      times.push_back(double(clock.nsecsElapsed()) / 1e6);
      taken = !f.isVisible();
      if (!taken) f.reject();
    });
    f.Stavka_Edit(*lines, *components, header());
    if (!taken) return state.SkipWithError("the line was refused");
  }
  state.counters["confirm_ms"] = median(times);
}
BENCHMARK(BM_InvoiceLineConfirm)->ArgName("pg")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_InvoiceLinesLoad(benchmark::State& state) {
  listbench::Application();
  TestCompanyDb* d = company(state.range(0) ? "MSSQL" : "ACCESS");
  if (!d) return state.SkipWithError("no PostgreSQL server or no company");
  AppContextScope scope(d->t.ctx);
  std::vector<double> times;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    auto lines = salesinv::TmpRs991();
    auto components = salesinv::TmpRs994();
    const salesline::Totals t = salesinv::StavkeUcitaj(QStringLiteral("01"), QStringLiteral("R1"),
                                                       1, *lines, *components, false);
    times.push_back(double(clock.nsecsElapsed()) / 1e6);
    if (lines->RecordCount() != kStoredLines || components->RecordCount() != 300 ||
        t.v[8] != 25.0 * kStoredLines)
      return state.SkipWithError("not every line loaded");
  }
  state.counters["load_ms"] = median(times);
}
BENCHMARK(BM_InvoiceLinesLoad)->ArgName("pg")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const bool checks =
    benchsupport::Limit("sales: a price of a 200-line invoice recomputed with the totals, SQLite",
                        "BM_InvoiceLinePrice/pg:0", "change_ms", 10, " ms") &&
    benchsupport::Limit(
        "sales: a line confirmed with the stock check, 1,000,000 stock lines, "
        "SQLite",
        "BM_InvoiceLineConfirm/pg:0", "confirm_ms", 30, " ms") &&
    benchsupport::Limit("sales: a 1,000-line invoice loaded into the working sets, SQLite",
                        "BM_InvoiceLinesLoad/pg:0", "load_ms", 300, " ms") &&
    benchsupport::Limit(
        "sales: a price of a 200-line invoice recomputed with the totals, "
        "PostgreSQL",
        "BM_InvoiceLinePrice/pg:1", "change_ms", 10, " ms") &&
    benchsupport::Limit(
        "sales: a line confirmed with the stock check, 1,000,000 stock lines, "
        "PostgreSQL",
        "BM_InvoiceLineConfirm/pg:1", "confirm_ms", 30, " ms") &&
    benchsupport::Limit("sales: a 1,000-line invoice loaded into the working sets, PostgreSQL",
                        "BM_InvoiceLinesLoad/pg:1", "load_ms", 300, " ms");

}  // namespace

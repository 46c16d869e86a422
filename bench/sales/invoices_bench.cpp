// The invoice register over 100,000 invoices of the year: opened as the menu opens it (its
// filters, grid and its first screen read at the first activation, drawn), a filter chosen (the
// month of February; then every period again, all_ms, shown without a target), and the header form
// of a stored invoice opened for viewing; on SQLite and on PostgreSQL (under bench/with-pg).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "listbench.h"
#include "listdata.h"
#include "sales/invoices/forms/pr_e_rac0.h"
#include "sales/invoices/forms/pr_e_rac1.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "ui/sygrid.h"

namespace {

constexpr int kInvoices = 100000;

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_sales";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

// The year's invoices, a twelfth of them in each month, of two units and two kinds.
bool fill(TestCompanyDb& d, int rows) {
  for (const char* code : {"PJED", "RISP", "DOBR", "DSIF", "SFRM", "ZPRO", "PPRO"})
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0 && !sy_table::TableByNumber(d.db, def.number, QString()))
        return false;
  if (!d.exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES "
                             "('R1', 'Račun', 121, 2), ('R2', 'Blagajna', 122, 2)")))
    return false;
  const int perMonth = rows / 12;
  for (int m = 1; m <= 12; ++m)
    if (!d.exec(QStringLiteral("INSERT INTO ZPRO2024 (ZPRO_JED, ZPRO_ISP, ZPRO_RBR, ZPRO_DAT, "
                               "ZPRO_PAR, ZPRO_NPAR, ZPRO_VPL, ZPRO_STA, ZPRO_COLOR, "
                               "ZPRO_ERSTATUS) ") +
                    listdata::FromSeries(
                        d, perMonth,
                        QStringLiteral("CASE WHEN i %% 2 = 0 THEN '01' ELSE '05' END, CASE WHEN "
                                       "i %% 3 = 0 THEN 'R2' ELSE 'R1' END, %1 + i, ?, '100', "
                                       "'Kupac d.o.o.', 'Virman', 0, i %% 4, '10'")
                            .arg(m * 100000)
                            .replace(QStringLiteral("%%"), QStringLiteral("%"))),
                {QDateTime(QDate(2024, m, 15), QTime(0, 0))}))
      return false;
  return true;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_InvoiceRegister(benchmark::State& state) {
  application();
  TestCompanyDb* d =
      listdata::Company(state.range(0) ? "MSSQL" : "ACCESS", kInvoices, fill, "invoices");
  if (!d) return state.SkipWithError("no PostgreSQL server or no company");
  AppContextScope scope(d->t.ctx);
  std::vector<double> opens, filters, all, headers;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<pr_e_rac0> f = pr_e_rac0::Pripremi(QStringLiteral("RAC"), nullptr);
    f->resize(1200, 800);
    f->show();
    QCoreApplication::processEvents();
    opens.push_back(double(clock.nsecsElapsed()) / 1e6);
    // The list shows its first screen; the rest of the year's rows come meanwhile.
    f->List().AllRows();
    QCoreApplication::processEvents();
    if (f->List().RecordCount() != kInvoices / 12 * 12)
      return state.SkipWithError("not every invoice listed");

    // A month chosen re-lists a twelfth of the year; every period again is the open's read.
    for (int index : {5, 0}) {
      clock.restart();
      f->cbox_filter_raz->setCurrentIndex(index);
      Q_EMIT f->cbox_filter_raz->activated(index);
      QCoreApplication::processEvents();
      if (index == 0) f->List().AllRows();
      (index == 5 ? filters : all).push_back(double(clock.nsecsElapsed()) / 1e6);
      f->List().AllRows();
    }

    clock.restart();
    pr_e_rac1 header(f.get());
    QTimer::singleShot(0, &header, [&header] { header.reject(); });
    header.Isprava_View(f->List(), QStringLiteral("RAC"));
    headers.push_back(double(clock.nsecsElapsed()) / 1e6);
    f->close();
  }
  state.counters["open_ms"] = median(opens);
  state.counters["filter_ms"] = median(filters);
  state.counters["all_ms"] = median(all);
  state.counters["header_ms"] = median(headers);
}
BENCHMARK(BM_InvoiceRegister)->ArgName("pg")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const bool checks =
    benchsupport::Limit("sales: the invoice register opens, 100,000 invoices, SQLite",
                        "BM_InvoiceRegister/pg:0", "open_ms", 500, " ms") &&
    benchsupport::Limit("sales: a filter re-lists the register, SQLite", "BM_InvoiceRegister/pg:0",
                        "filter_ms", 300, " ms") &&
    benchsupport::Limit("sales: the header of a stored invoice opens, SQLite",
                        "BM_InvoiceRegister/pg:0", "header_ms", 200, " ms") &&
    benchsupport::Limit("sales: the invoice register opens, 100,000 invoices, PostgreSQL",
                        "BM_InvoiceRegister/pg:1", "open_ms", 500, " ms") &&
    benchsupport::Limit("sales: a filter re-lists the register, PostgreSQL",
                        "BM_InvoiceRegister/pg:1", "filter_ms", 300, " ms") &&
    benchsupport::Limit("sales: the header of a stored invoice opens, PostgreSQL",
                        "BM_InvoiceRegister/pg:1", "header_ms", 200, " ms");

}  // namespace

// The journal-entry list over a year of 100,000 entries (its recordset and the counted kinds
// of its filter), and the delete of a 500-line entry with 250 VAT-book rows and 500 KPI rows,
// on SQLite and on PostgreSQL (when the test command's server is there).
#include <benchmark/benchmark.h>
#include <QDateTime>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ledger/documents/journallist.h"
#include "ledger/documents/journalops.h"
#include "ledgerbench.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "trade/tradedb.h"

namespace {

void openList(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = ledgerbench::UlzYear(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  qint64 rows = 0;
  for (auto _ : state) {
    Recordset list;
    if (!list.Open(QStringLiteral("SELECT * FROM FZGP2024 ORDER BY FZGP_ISP, FZGP_RBR"), d->db)) {
      state.SkipWithError("the list could not be read");
      return;
    }
    const QStringList kinds = journallist::Vrste(d->conn(), true);
    benchmark::DoNotOptimize(kinds);
    rows = list.RecordCount();
  }
  state.counters["entries"] = double(rows);
}

// Entry TEM/n: 250 received invoices with their VAT-book rows, each against a cost line,
// and a KPI row of every line.
bool writeEntry(TestCompanyDb& d, int n) {
  DbTransaction tx(d.conn());
  const QVariant day = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
  tradedb::RowInserter header(d.conn(), "FZGP2024"), lines(d.conn(), "FPGP2024", true),
      books(d.conn(), "PDVK2024", true), kpi(d.conn(), "KPII2024", true);
  bool ok = header.insert({{"FZGP_ISP", "TEM"}, {"FZGP_RBR", n}, {"FZGP_DAT", day}});
  for (int i = 1; ok && i <= 500; ++i) {
    const bool invoice = i % 2 == 1;
    const QString rac = QStringLiteral("B-%1-%2").arg(n).arg(i);
    ok = lines.insert({{"FPGP_ISP", "TEM"},
                       {"FPGP_RBR", n},
                       {"FPGP_POZ", i},
                       {"FPGP_DAT", day},
                       {"FPGP_VPR", invoice ? 1 : 0},
                       {"FPGP_KON", invoice ? "2200" : "4000"},
                       {"FPGP_ANS", invoice ? "7" : ""},
                       {"FPGP_RAC", invoice ? rac : QString()},
                       {"FPGP_KPI", "I"}}) &&
         kpi.insert({{"KPII_ISP", "TEM"},
                     {"KPII_RBR", n},
                     {"KPII_POZ", i},
                     {"KPII_FIN", QStringLiteral("TEM/%1/%2").arg(n).arg(i)}}) &&
         (!invoice || books.insert({{"PDVK_X", 1},
                                    {"PDVK_TISP", "TEM"},
                                    {"PDVK_TRBR", n},
                                    {"PDVK_TPOZ", i},
                                    {"PDVK_FIN", QStringLiteral("TEM/%1/%2").arg(n).arg(i)},
                                    {"PDVK_PAR", "7"},
                                    {"PDVK_RAC", rac},
                                    {"PDVK_DAT", day}}));
  }
  return ok && tx.commit();
}

void deleteEntry(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = ledgerbench::UlzYear(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  SessionSettings& s = d->t.ctx.session.settings;
  s.TRANSMOD = s.DCFG_FIN_APDVK = s.DCFG_PDV_APRAC = s.FINAKPII = s.SYSLOG = 1;
  int n = 900000;
  for (auto _ : state) {
    state.PauseTiming();
    if (!writeEntry(*d, ++n)) {
      state.SkipWithError("the entry could not be written");
      return;
    }
    state.ResumeTiming();
    if (!journalops::Obrisi(d->conn(), QStringLiteral("TEM"), n).ok) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
  }
}

void BM_JournalListOpensSQLite(benchmark::State& state) {
  openList(state, "ACCESS");
}
void BM_JournalListOpensPostgreSQL(benchmark::State& state) {
  openList(state, "MSSQL");
}
void BM_JournalDeleteOf500LinesSQLite(benchmark::State& state) {
  deleteEntry(state, "ACCESS");
}
void BM_JournalDeleteOf500LinesPostgreSQL(benchmark::State& state) {
  deleteEntry(state, "MSSQL");
}
BENCHMARK(BM_JournalListOpensSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JournalListOpensPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JournalDeleteOf500LinesSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JournalDeleteOf500LinesPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks = benchsupport::Limit("ledger: the list of 100,000 entries opens, SQLite",
                                        "BM_JournalListOpensSQLite", "", 500, " ms") &&
                    benchsupport::Limit("ledger: the list of 100,000 entries opens, PostgreSQL",
                                        "BM_JournalListOpensPostgreSQL", "", 500, " ms") &&
                    benchsupport::Limit("ledger: delete of a 500-line entry, SQLite",
                                        "BM_JournalDeleteOf500LinesSQLite", "", 300, " ms") &&
                    benchsupport::Limit("ledger: delete of a 500-line entry, PostgreSQL",
                                        "BM_JournalDeleteOf500LinesPostgreSQL", "", 600, " ms");

}  // namespace

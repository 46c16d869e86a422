// The save of a 200-line journal entry with 100 VAT-book rows over a year of 1,000,000
// journal lines, new and re-saved unchanged, on SQLite and on PostgreSQL (when the test
// command's server is there).
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journalsave.h"
#include "ledgerbench.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

// 200 lines: 100 received invoices with their VAT-book rows, each against a cost line.
std::unique_ptr<Recordset> entry(const ledger::Skup& skup) {
  auto rs = ledger::TmpRs991(skup);
  for (int i = 0; i < 200; ++i) {
    const bool invoice = i % 2 == 0;
    rs->AddNew();
    rs->Fields("FPGP_POZ").SetValue(i + 1);
    rs->Fields("FPGP_DAT").SetValue(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    rs->Fields("FPGP_VPR").SetValue(invoice ? 1 : 0);
    rs->Fields("FPGP_KON").SetValue(invoice ? "2200" : "4000");
    rs->Fields("FPGP_ANS").SetValue(invoice ? QString::number(i) : QString());
    rs->Fields("FPGP_RAC").SetValue(invoice ? QStringLiteral("U-%1").arg(i) : QString());
    rs->Fields("FPGP_TXT").SetValue(QStringLiteral("Stavka %1").arg(i + 1));
    rs->Fields(invoice ? "FPGP_POT" : "FPGP_DUG")
        .SetValue(QVariant::fromValue(Currency::fromInt(125)));
    if (invoice) {
      rs->Fields("FPGP_PDV").SetValue("U");
      rs->Fields("PDVK_X").SetValue(1);
      rs->Fields("PDVK_TPOZ").SetValue(i + 1);
      rs->Fields("PDVK_PAR").SetValue(QString::number(i));
      rs->Fields("PDVK_RAC").SetValue(QStringLiteral("U-%1").arg(i));
      rs->Fields("PDVK_1RACUK").SetValue(QVariant::fromValue(Currency::fromInt(125)));
      rs->Fields("PDVK_1P25MO").SetValue(QVariant::fromValue(Currency::fromInt(25)));
      rs->Fields("PDVK_FIN").SetValue(QStringLiteral("x"));
    }
    rs->Update();
  }
  return rs;
}

void save(benchmark::State& state, const std::string& provider, bool again) {
  TestCompanyDb* d = ledgerbench::UlzYear(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  SessionSettings& s = d->t.ctx.session.settings;
  s.TRANSMOD = 1;
  s.DCFG_FIN_APDVK = 1;
  s.DCFG_PDV_APRAC = 1;
  const auto lines = entry(ledger::SkupIzPostavki(s));
  ledger::Pohrana p;
  p.nacin = ledger::Nacin::Dodavanje;
  p.zaglavlje.isp = QStringLiteral("TEM");
  p.zaglavlje.rbr = 1;
  p.zaglavlje.dat = QDate(2024, 6, 1);
  p.stavke = lines.get();
  ledger::Rezultat first;
  if (again) {
    first = ledger::Pohrani(d->conn(), p);
    if (!first.ok ||
        !ledger::ZaglavljeUcitaj(d->conn(), QStringLiteral("TEM"), first.rbr, &p.zaglavlje)) {
      state.SkipWithError("the entry could not be stored");
      return;
    }
    p.nacin = ledger::Nacin::Ispravak;
  }
  int written = 0;
  for (auto _ : state) {
    const ledger::Rezultat r = ledger::Pohrani(d->conn(), p);
    if (!r.ok) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
    written = std::max(written, r.stavkeZapisane);
    if (again) {
      state.PauseTiming();
      ledger::ZaglavljeUcitaj(d->conn(), QStringLiteral("TEM"), r.rbr, &p.zaglavlje);
      state.ResumeTiming();
    }
  }
  state.counters["line_rows_written"] = written;
}

void BM_JournalSaveOf200LinesSQLite(benchmark::State& state) {
  save(state, "ACCESS", false);
}
void BM_JournalSaveOf200LinesPostgreSQL(benchmark::State& state) {
  save(state, "MSSQL", false);
}
void BM_JournalResaveUnchangedSQLite(benchmark::State& state) {
  save(state, "ACCESS", true);
}
void BM_JournalResaveUnchangedPostgreSQL(benchmark::State& state) {
  save(state, "MSSQL", true);
}
BENCHMARK(BM_JournalSaveOf200LinesSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JournalSaveOf200LinesPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JournalResaveUnchangedSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_JournalResaveUnchangedPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks =
    benchsupport::Limit("ledger: save of a 200-line entry, SQLite",
                        "BM_JournalSaveOf200LinesSQLite", "", 150, " ms") &&
    benchsupport::Limit("ledger: save of a 200-line entry, PostgreSQL",
                        "BM_JournalSaveOf200LinesPostgreSQL", "", 400, " ms") &&
    benchsupport::Limit("ledger: unchanged re-save, SQLite", "BM_JournalResaveUnchangedSQLite", "",
                        150, " ms") &&
    benchsupport::Limit("ledger: unchanged re-save, PostgreSQL",
                        "BM_JournalResaveUnchangedPostgreSQL", "", 400, " ms") &&
    benchsupport::Limit("ledger: line rows an unchanged re-save writes, SQLite",
                        "BM_JournalResaveUnchangedSQLite", "line_rows_written", 0, " rows") &&
    benchsupport::Limit("ledger: line rows an unchanged re-save writes, PostgreSQL",
                        "BM_JournalResaveUnchangedPostgreSQL", "line_rows_written", 0, " rows");

}  // namespace

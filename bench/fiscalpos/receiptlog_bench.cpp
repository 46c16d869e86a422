// The receipt log window over a unit's 100,000 fiscalised receipts: the opening as the window's
// Form_Init does it (its query, the first screen at once, the rest read behind it), on SQLite
// and on PostgreSQL (when the test command's server is there).
#include <benchmark/benchmark.h>

#include "../ledger/ledgerbench.h"
#include "benchsupport.h"
#include "company/recordset.h"
#include "company/recordsetreader.h"
#include "core/appcontext.h"
#include "fiscal/pos/fiskallog.h"

namespace {

std::map<std::string, std::unique_ptr<TestCompanyDb>> made;

bool fill(TestCompanyDb& d, const ledgerbench::Sql& sql) {
  if (!sy_table::TableByNumber(d.db, 7, QString())) return false;
  return d.conn().exec(
      QStringLiteral("INSERT INTO SFRN2024 (SFRN_PPOS_JED, SFRN_PPOS_ISP, SFRN_PPOS_RBR, "
                     "SFRN_PPOS_BLR, SFRN_DATUMSLANJA, SFRN_VRIJEMESLANJA, SFRN_USUSTPDV, "
                     "SFRN_DAT, SFRN_VRIJEME, SFRN_OZNSLIJED, SFRN_BROZNRAC, SFRN_OZNPOSPR, "
                     "SFRN_OZNNAPUR, SFRN_IZNOSUKUPNO, SFRN_NACINPLAC, SFRN_OIBOPER, "
                     "SFRN_ZASTKOD, SFRN_JIR) ") +
      sql.Series(99999, QStringLiteral("SELECT '0001', 'MP1', i + 1, i + 1, '20240601', "
                                       "'101500', 'true', '20240601', '10:14', 'N', ") +
                            sql.Text("i + 1") +
                            QStringLiteral(", 'SILOS1', '1', 12.5, 'G', '12345678903', "
                                           "'0123456789abcdef0123456789abcdef', ") +
                            sql.Text("i") + QStringLiteral(" || '-jir'")));
}

void openLog(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = ledgerbench::Built(made, provider, fill);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  const fiskal_log::Upit u = fiskal_log::Otvaranje(fiskal_log::Dnevnik::Racuni,
                                                   QStringLiteral("2024"), QStringLiteral("0001"));
  int shown = 0;
  for (auto _ : state) {
    auto log = std::make_unique<Recordset>();
    if (!RecordsetReader::Open(*log, u.sql, d->db, u.params)) {
      state.SkipWithError("the log could not be read");
      return;
    }
    shown = log->RecordCount();
    // Closing the window (the read behind it stopped) is not part of the opening.
    state.PauseTiming();
    log.reset();
    state.ResumeTiming();
  }
  state.counters["first screen"] = double(shown);
}

void BM_ReceiptLogOpensSQLite(benchmark::State& state) {
  openLog(state, "ACCESS");
}
void BM_ReceiptLogOpensPostgreSQL(benchmark::State& state) {
  openLog(state, "MSSQL");
}
BENCHMARK(BM_ReceiptLogOpensSQLite)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_ReceiptLogOpensPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(30);

const bool checks = benchsupport::Limit("fiscal: the receipt log of 100,000 rows opens, SQLite",
                                        "BM_ReceiptLogOpensSQLite", "", 500, " ms") &&
                    benchsupport::Limit("fiscal: the receipt log of 100,000 rows opens, PostgreSQL",
                                        "BM_ReceiptLogOpensPostgreSQL", "", 500, " ms");

}  // namespace

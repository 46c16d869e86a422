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
#include "stockyear.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

TestCompanyDb* company(const std::string& provider) {
  return StockYearCompany(
      provider, {104, 105, 121, 123, 124, 125, 130, 168, 231, 232, 237, 238, 241, 242, 259},
      QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES "
                     "('KAL', 'Kalkulacija', 111, 1)"));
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
  // Each note under the number the form proposes for a new one, the one after the last.
  qint32 next = procdoc::SljedeciBroj(QStringLiteral("01"), QStringLiteral("KAL"));
  for (auto _ : state) {
    procsave::Pohrana p;
    p.mode = procdoc::New;
    p.header.jed = QStringLiteral("01");
    p.header.isp = QStringLiteral("KAL");
    p.header.rbr = next;
    p.header.dat = QDate(2024, 6, 1);
    p.header.par = QStringLiteral("1");
    p.lines = lines.get();
    p.list = &list;
    if (!procsave::Pohrani(p)) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
    next = p.header.rbr + 1;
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
                                        "BM_ProcurementSaveOf100LinesPostgreSQL", "", 40, " ms");

}  // namespace

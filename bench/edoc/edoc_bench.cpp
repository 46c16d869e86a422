#include <benchmark/benchmark.h>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "edoc/edoctestdb.h"
#include "edoc/edokreader.h"
#include "edoc/sylibedokument.h"
#include "support/db/testdatabase.h"
#include "trade/tradedb.h"

// The program prepares its process at start-up; the benchmarks measure it the same way.
static const bool prepared = (PrepareProcess(), true);

namespace {

constexpr int kLines = 1000;

// A company whose 1,000 articles each have a line of the invoice, over five tax codes and
// three units, so that every article lookup goes to the database.
struct Company {
  explicit Company(const std::string& provider) : db(provider) {}
  bool make() {
    if (!db.open() || !db.codeLists()) return false;
    tradedb::RowInserter in(db.conn(), QStringLiteral("DART"));
    for (int i = 0; i < kLines; ++i)
      if (!in.insert({{"DART_SIF", QStringLiteral("ART%1").arg(i)},
                      {"DART_EAN", i % 2 ? QStringLiteral("4006381333931") : QString()}}))
        return false;
    return true;
  }
  EdocDb db;
};

void fill(SyLibEDokument& d) {
  baseInvoice(d);
  const char* codes[] = {"P25", "P13", "PE", "P25", "P13"};
  const char* units[] = {"KG", "KOM", "USL"};
  std::vector<Line> lines;
  for (int i = 0; i < kLines; ++i) {
    const QString art = QStringLiteral("ART%1").arg(i);
    lines.push_back({i + 1, "R", art, QStringLiteral("Artikl %1 & 'opis' <x>").arg(i),
                     QLatin1String(units[i % 3]), 2.5, QLatin1String(codes[i % 5]), 25, "100.00",
                     "250.00", 12.5, "31.25", "218.75"});
  }
  d.ERacun_racun_ppoz = lineRecordset(lines);
}

void write(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return;
  }
  Company c(provider);
  if (!c.make()) {
    state.SkipWithError("cannot make the company");
    return;
  }
  QTemporaryDir dir;
  SyLibEDokument d;
  fill(d);
  d.ERacun_xmlfile_path = dir.path();
  d.ERacun_xmlfile_name = QStringLiteral("racun.xml");
  for (auto _ : state)
    if (!d.ERacun_Ubl21_CreateInvoiceXml()) {
      state.SkipWithError("the invoice was not written");
      return;
    }
}

void BM_WriteInvoice1000Lines_SQLite(benchmark::State& state) {
  write(state, "ACCESS");
}
void BM_WriteInvoice1000Lines_PostgreSQL(benchmark::State& state) {
  write(state, "MSSQL");
}

void BM_ReadInvoice1000Lines(benchmark::State& state) {
  Company c("ACCESS");
  QTemporaryDir dir;
  SyLibEDokument d;
  if (!c.make()) {
    state.SkipWithError("cannot make the company");
    return;
  }
  fill(d);
  d.ERacun_xmlfile_path = dir.path();
  d.ERacun_xmlfile_name = QStringLiteral("racun.xml");
  if (!d.ERacun_Ubl21_CreateInvoiceXml()) {
    state.SkipWithError("the invoice was not written");
    return;
  }
  const QString path = dir.filePath(QStringLiteral("racun.xml"));
  for (auto _ : state) {
    SyLibEDokument in;
    if (!sy_util::EdokUcitajXml(path, in) || in.ERacun_racun_ppoz->RecordCount() != kLines) {
      state.SkipWithError("the invoice did not read back");
      return;
    }
  }
}

}  // namespace

BENCHMARK(BM_WriteInvoice1000Lines_SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteInvoice1000Lines_PostgreSQL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadInvoice1000Lines)->Unit(benchmark::kMillisecond);

static const bool checks = [] {
  benchsupport::Limit("Writing a 1,000-line invoice on SQLite", "BM_WriteInvoice1000Lines_SQLite",
                      "", 200, "ms");
  benchsupport::Limit("Writing a 1,000-line invoice on PostgreSQL",
                      "BM_WriteInvoice1000Lines_PostgreSQL", "", 400, "ms");
  benchsupport::Limit("Reading a 1,000-line invoice back", "BM_ReadInvoice1000Lines", "", 50, "ms");
  return true;
}();

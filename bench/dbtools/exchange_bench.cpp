// Export of 100,000 rows to a spreadsheet and import of 100,000 rows from a text file into
// an SQLite table: the wizards' two long runs. And the import of 200,000 rows into a table
// that has rows, with the duplicate test on a key without an index, on both engines.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "dbtools/exchange/recordsetexport.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "support/db/testdatabase.h"

namespace {

constexpr int kRows = 100000;
const bool prepared = (PrepareProcess(), true);

// A partner-like list: codes, names, addresses, a date, amounts and counts.
void fill(Recordset& rs) {
  RsFields f = rs.Fields();
  f.Append(QStringLiteral("P_SIF"), AdoType::VarWChar, 10);
  f.Append(QStringLiteral("P_NAZ"), AdoType::VarWChar, 80);
  f.Append(QStringLiteral("P_ULI"), AdoType::VarWChar, 40);
  f.Append(QStringLiteral("P_MJE"), AdoType::VarWChar, 40);
  f.Append(QStringLiteral("P_OIB"), AdoType::VarWChar, 11);
  f.Append(QStringLiteral("P_DAT"), AdoType::DBTimeStamp);
  f.Append(QStringLiteral("P_IZN"), AdoType::Currency);
  f.Append(QStringLiteral("P_RAB"), AdoType::Double);
  f.Append(QStringLiteral("P_BR"), AdoType::Integer);
  f.Append(QStringLiteral("P_OPI"), AdoType::LongVarWChar);
  rs.Open();
  const QDateTime day(QDate(2024, 1, 1), QTime(0, 0));
  for (int i = 0; i < kRows; ++i) {
    rs.AddNew();
    rs.Fields(0).SetValue(QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')));
    rs.Fields(1).SetValue(QStringLiteral("Poljoprivredna zadruga Čepin %1 d.o.o.").arg(i));
    rs.Fields(2).SetValue(QStringLiteral("Ulica kralja Zvonimira %1").arg(i % 300));
    rs.Fields(3).SetValue(QStringLiteral("Đakovo"));
    rs.Fields(4).SetValue(QStringLiteral("%1").arg(10000000000LL + i));
    rs.Fields(5).SetValue(day.addDays(i % 365));
    rs.Fields(6).SetValue(QVariant::fromValue(Currency::fromRaw(qint64(i) * 12345)));
    rs.Fields(7).SetValue(double(i % 100) / 8);
    rs.Fields(8).SetValue(i);
    rs.Fields(9).SetValue(QStringLiteral("Napomena uz partnera broj %1").arg(i));
    rs.Update();
  }
}

void BM_ExportXlsx100k(benchmark::State& state) {
  QTemporaryDir dir;
  Recordset rs;
  fill(rs);
  QStringList fields;
  for (int i = 0; i < rs.FieldCount(); ++i) fields << rs.FieldName(i);
  const QString path = dir.filePath(QStringLiteral("partneri.xlsx"));
  for (auto _ : state) {
    const exchange::ExportResult r =
        exchange::ExportRecordset(rs, {exchange::ExportFormat::Xlsx, path, fields, "PART"});
    if (!r.ok) state.SkipWithError(r.error.toUtf8().constData());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_ExportXlsx100k)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportText100kSqlite(benchmark::State& state) {
  TestDatabase d("ACCESS");
  if (!d.open()) return state.SkipWithError("no database");
  d.table(QStringLiteral("PBEN"),
          {{"AUTOID", AdoType::Integer, 0, 0},
           {"P_SIF", AdoType::VarWChar, 10, 2},
           {"P_NAZ", AdoType::VarWChar, 80, 2},
           {"P_ULI", AdoType::VarWChar, 40, 2},
           {"P_MJE", AdoType::VarWChar, 40, 2},
           {"P_OIB", AdoType::VarWChar, 11, 2},
           {"P_DAT", AdoType::Date, 0, 2},
           {"P_IZN", AdoType::Currency, 0, 2},
           {"P_RAB", AdoType::Double, 0, 2},
           {"P_BR", AdoType::Integer, 0, 2},
           {"P_OPI", AdoType::LongVarWChar, 0, 2}},
          {{"P_SIF", "P_SIF", false, true}});
  Recordset rs;
  fill(rs);
  QStringList fields;
  for (int i = 0; i < rs.FieldCount(); ++i) fields << rs.FieldName(i);
  const QString path = d.t.path(QStringLiteral("partneri.txt"));
  exchange::ExportRecordset(rs, {exchange::ExportFormat::Txt, path, fields});
  for (auto _ : state) {
    exchange::TableImport imp(d.conn());
    imp.prepare(QStringLiteral("PBEN"));
    auto src = exchange::OpenSource(path);
    exchange::ImportOptions o;
    o.keyFields = {QStringLiteral("P_SIF")};
    o.replaceAll = true;
    const exchange::ImportResult r = imp.run(*src, o);
    if (!r.ok || r.added != kRows) state.SkipWithError(r.errors.join(u'\n').toUtf8().constData());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_ImportText100kSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kKeyRows = 200000;
constexpr int kPresent = 1000;

// 200,000 rows keyed by a tax number that no index holds; the table already has the first
// 1,000 of them, so those are skipped and the rest added. The table is put back (not timed)
// before each run.
void BM_ImportKeyWithoutIndex(benchmark::State& state, const char* provider) {
  if (std::string(provider) == "MSSQL" && testPgParams().isEmpty())
    return state.SkipWithError("KORVENA_TEST_PG is not set");
  TestDatabase d(provider);
  if (!d.open()) return state.SkipWithError("no database");
  if (!d.table(QStringLiteral("PKEY"), {{"AUTOID", AdoType::Integer, 0, 0},
                                        {"P_SIF", AdoType::VarWChar, 10, 2},
                                        {"P_NAZ", AdoType::VarWChar, 80, 2},
                                        {"P_OIB", AdoType::VarWChar, 11, 2},
                                        {"P_BR", AdoType::Integer, 0, 2}}))
    return state.SkipWithError("no table");
  QByteArray text = "P_SIF\tP_NAZ\tP_OIB\tP_BR\n";
  for (int i = 0; i < kKeyRows; ++i)
    text += "P" + QByteArray::number(i) + "\tPoljoprivredna zadruga " + QByteArray::number(i) +
            "\t" + QByteArray::number(10000000000LL + i) + '\t' + QByteArray::number(i) + '\n';
  const QString path = d.t.path(QStringLiteral("oib.txt"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
      return state.SkipWithError("no file");
  }
  const QString seed = QStringLiteral("INSERT INTO PKEY (P_SIF, P_NAZ, P_OIB, P_BR) VALUES ") + [] {
    QStringList rows;
    for (int i = 0; i < kPresent; ++i)
      rows << QStringLiteral("('S%1', 'stari', '%2', 0)").arg(i).arg(10000000000LL + i);
    return rows.join(u',');
  }();
  for (auto _ : state) {
    state.PauseTiming();
    const bool reset = d.conn().exec(QStringLiteral("DELETE FROM PKEY")) && d.conn().exec(seed);
    state.ResumeTiming();
    if (!reset) return state.SkipWithError("the table could not be put back");
    exchange::TableImport imp(d.conn());
    imp.prepare(QStringLiteral("PKEY"));
    auto src = exchange::OpenSource(path);
    exchange::ImportOptions o;
    o.keyFields = {QStringLiteral("P_OIB")};
    const exchange::ImportResult r = imp.run(*src, o);
    if (!r.ok || r.added != kKeyRows - kPresent || r.skipped != kPresent)
      return state.SkipWithError(r.errors.join(u'\n').toUtf8().constData());
  }
  state.counters["rows"] = kKeyRows;
}
BENCHMARK_CAPTURE(BM_ImportKeyWithoutIndex, SQLite, "ACCESS")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportKeyWithoutIndex, PostgreSQL, "MSSQL")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

const bool checks = benchsupport::Limit("import: 200,000 rows, key without an index, SQLite",
                                        "BM_ImportKeyWithoutIndex/SQLite", "", 3000, " ms") &&
                    benchsupport::Limit("import: 200,000 rows, key without an index, PostgreSQL",
                                        "BM_ImportKeyWithoutIndex/PostgreSQL", "", 3000, " ms");

}  // namespace

// Opening 100,000 rows of 40 fields from SQLite and PostgreSQL, against a plain sqlite3
// loop, and 10,000 AddNew/Update in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <variant>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "rs_benchdata.h"
#include "support/db/testdatabase.h"

namespace {

DbTableStruct benchTable(int dateType) {
  DbTableStruct t = {{"AUTOID", AdoType::Integer, 0, 0}};
  for (DbColumn c : rs_bench::columns()) {
    if (c.adoType == AdoType::DBTimeStamp) c.adoType = dateType;
    t.push_back({c.name, c.adoType, c.definedSize, 2});
  }
  return t;
}

// Fills table with the benchmark rows, a few hundred rows per statement.
bool fill(DbConnection& conn, const QString& table, int rows) {
  constexpr int perStatement = 200;
  QStringList cols;
  for (const DbColumn& c : rs_bench::columns()) cols << c.name;
  const QString one =
      QStringLiteral("(") +
      QStringList(QVector<QString>(rs_bench::kFields, QStringLiteral("?"))).join(u',') +
      QStringLiteral(")");
  DbTransaction tx(conn);
  for (int start = 0; start < rows; start += perStatement) {
    const int n = std::min(perStatement, rows - start);
    QVariantList params;
    for (int r = start; r < start + n; ++r)
      for (int f = 0; f < rs_bench::kFields; ++f) params << rs_bench::value(r, f);
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
            .arg(table, cols.join(u','), QStringList(QVector<QString>(n, one)).join(u','));
    if (!conn.exec(sql, params)) return false;
  }
  return tx.commit();
}

// One company database with the benchmark table, made once per engine.
struct BenchDb {
  std::optional<TestDatabase> d;
  QString file;
  bool ok = false;

  explicit BenchDb(bool server) {
    if (server && testPgParams().isEmpty()) return;
    d.emplace(server ? "MSSQL" : "ACCESS");
    SyLibClsDataBase& db = d->db;
    if (!server) file = d->t.path(QStringLiteral("KVDAT.db"));
    ok = db.Connection_Open() &&
         db.DatabaseTable_Create(QStringLiteral("BENCH"), benchTable(db.DateType()), {}) &&
         db.DatabaseTable_Create(QStringLiteral("BENCHW"), benchTable(db.DateType()), {}) &&
         fill(db.Connection(), QStringLiteral("BENCH"), rs_bench::kRows);
    if (!ok)
      fprintf(stderr, "benchmark database: %s\n",
              qPrintable(db.lastError() + db.Connection().lastError()));
  }
};

BenchDb& benchDb(bool server) {
  static BenchDb* dbs[2] = {nullptr, nullptr};
  if (!dbs[server]) dbs[server] = new BenchDb(server);
  return *dbs[server];
}

void BM_Open(benchmark::State& state, bool server) {
  BenchDb& b = benchDb(server);
  if (!b.ok) {
    state.SkipWithError(server ? "no PostgreSQL (KORVENA_TEST_PG)" : "no database");
    return;
  }
  // Memory of one open recordset: heap growth while it is held, and the heap's peak on
  // the way (rows in transit included). Heap rather than resident size, which memory
  // freed by earlier benchmarks would hide.
  {
    rs_bench::HeapWatch heap;
    Recordset rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM BENCH"), b.d->db)) {
      state.SkipWithError(rs.LastError().toUtf8().constData());
      return;
    }
    heap.finish();
    state.counters["heap_held_MB"] = heap.heldMb();
    state.counters["heap_peak_MB"] = heap.peakMb();
    state.counters["rows"] = rs.RecordCount();
  }
  for (auto _ : state) {
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM BENCH"), b.d->db);
    benchmark::DoNotOptimize(rs.RecordCount());
  }
}
BENCHMARK_CAPTURE(BM_Open, sqlite, false)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_Open, postgresql, true)->Unit(benchmark::kMillisecond)->MinTime(3);

// The yardstick: the same rows read with the plain sqlite3 API into memory.
void BM_PlainSqliteLoop(benchmark::State& state) {
  BenchDb& b = benchDb(false);
  using Cell = std::variant<std::monostate, int64_t, double, std::string>;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(b.file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM BENCH", -1, &st, nullptr);
    std::vector<std::vector<Cell>> rows;
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<Cell> row(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) {
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_INTEGER:
            row[size_t(i)] = sqlite3_column_int64(st, i);
            break;
          case SQLITE_FLOAT:
            row[size_t(i)] = sqlite3_column_double(st, i);
            break;
          case SQLITE_TEXT:
            row[size_t(i)] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                         size_t(sqlite3_column_bytes(st, i)));
            break;
          default:
            break;
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    benchmark::DoNotOptimize(rows.size());
  }
}
BENCHMARK(BM_PlainSqliteLoop)->Unit(benchmark::kMillisecond)->MinTime(3);

// 10,000 new rows of 40 fields through AddNew/Update, in one transaction, committed.
void BM_AddNewUpdate(benchmark::State& state, bool server) {
  BenchDb& b = benchDb(server);
  if (!b.ok) {
    state.SkipWithError(server ? "no PostgreSQL (KORVENA_TEST_PG)" : "no database");
    return;
  }
  constexpr int kNew = 10000;
  std::vector<QVariant> values;
  for (int r = 0; r < kNew; ++r)
    for (int f = 0; f < rs_bench::kFields; ++f) values.push_back(rs_bench::value(r, f));
  for (auto _ : state) {
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM BENCHW WHERE AUTOID = 0"), b.d->db);
    DbTransaction tx(b.d->db.Connection());
    for (int r = 0; r < kNew; ++r) {
      rs.AddNew();
      for (int f = 0; f < rs_bench::kFields; ++f)
        rs.Fields(f + 1).SetValue(values[size_t(r * rs_bench::kFields + f)]);
      if (!rs.Update()) {
        state.SkipWithError(rs.LastError().toUtf8().constData());
        return;
      }
    }
    tx.commit();
    state.PauseTiming();
    b.d->db.Connection().exec(QStringLiteral("DELETE FROM BENCHW"));
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_AddNewUpdate, sqlite, false)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_AddNewUpdate, postgresql, true)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

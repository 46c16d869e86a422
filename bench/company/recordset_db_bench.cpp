// Opening 100,000 rows of 40 fields and writing 10,000 new rows through AddNew/Update, on
// SQLite and PostgreSQL, each against the least work its engine allows for the same rows:
// a columnar reader straight over sqlite3 or libpq (single-row mode), and one prepared
// INSERT bound and run per row (on PostgreSQL sent in libpq's pipeline mode, answered at
// one sync point). The ratios are printed after the runs.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <QTemporaryDir>
#include <charconv>
#include <optional>
#include <string>
#include "benchsupport.h"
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
  bool ok = false;

  explicit BenchDb(bool server) {
    if (server && testPgParams().isEmpty()) return;
    d.emplace(server ? "MSSQL" : "ACCESS");
    SyLibClsDataBase& db = d->db;
    ok = db.Connection_Open() &&
         db.DatabaseTable_Create(QStringLiteral("BENCH"), benchTable(db.DateType()), {}) &&
         db.DatabaseTable_Create(QStringLiteral("BENCHW"), benchTable(db.DateType()), {}) &&
         fill(db.Connection(), QStringLiteral("BENCH"), rs_bench::kRows);
    if (!ok)
      fprintf(stderr, "benchmark database: %s\n",
              qPrintable(db.lastError() + db.Connection().lastError()));
  }

  QByteArray sqliteFile() const {
    return (d->db.DatabasePath + QLatin1Char('/') + d->db.DatabaseName).toUtf8();
  }

  // A plain libpq connection to the same database.
  PGconn* pgConnect() const {
    const QString source = d->db.DatabaseDataSource;
    const qsizetype colon = source.lastIndexOf(u':');
    const QByteArray host = source.left(colon).toUtf8(), port = source.mid(colon + 1).toUtf8(),
                     name = d->db.DatabaseInitCatalog.toUtf8(), user = d->db.DatabaseUser.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", nullptr};
    const char* values[] = {host.constData(), port.constData(), name.constData(), user.constData(),
                            nullptr};
    PGconn* c = PQconnectdbParams(keys, values, 0);
    if (PQstatus(c) != CONNECTION_OK) {
      PQfinish(c);
      return nullptr;
    }
    return c;
  }
};

BenchDb& benchDb(bool server) {
  static BenchDb* dbs[2] = {nullptr, nullptr};
  if (!dbs[server]) dbs[server] = new BenchDb(server);
  return *dbs[server];
}

bool ready(benchmark::State& state, const BenchDb& b, bool server) {
  if (b.ok) return true;
  state.SkipWithError(server ? "no PostgreSQL (KORVENA_TEST_PG)" : "no database");
  return false;
}

// One open of every row, as a function of its own for instruction counts.
[[gnu::noinline]] int openAll(SyLibClsDataBase& db) {
  Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM BENCH"), db);
  return rs.RecordCount();
}

void BM_Open(benchmark::State& state, bool server) {
  BenchDb& b = benchDb(server);
  if (!ready(state, b, server)) return;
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
  for (auto _ : state) benchmark::DoNotOptimize(openAll(b.d->db));
}
BENCHMARK_CAPTURE(BM_Open, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, postgresql, true)->Unit(benchmark::kMillisecond);

// The yardstick's store: each column one array of its type (texts, dates among them, as
// UTF-8 in one pool), Null one bit per cell, grown as rows come.
class Columns {
 public:
  enum Kind { Whole, Real, Text };

  explicit Columns(std::vector<Kind> kinds) : cols_(kinds.size()) {
    for (size_t i = 0; i < kinds.size(); ++i) cols_[i].kind = kinds[i];
  }
  size_t rows() const { return rows_; }
  void nextRow() {
    if ((rows_ & 63) == 0)
      for (Column& c : cols_) c.nulls.push_back(0);
    ++rows_;
  }
  Kind kind(size_t col) const { return cols_[col].kind; }
  void null(size_t col) {
    Column& c = cols_[col];
    const size_t r = rows_ - 1;
    c.nulls[r >> 6] |= uint64_t(1) << (r & 63);
    push(c);
  }
  void whole(size_t col, int64_t v) { cols_[col].whole.push_back(v); }
  void real(size_t col, double v) { cols_[col].real.push_back(v); }
  void text(size_t col, const char* p, size_t n) {
    Column& c = cols_[col];
    c.refs.push_back({uint32_t(c.pool.size()), uint32_t(n)});
    c.pool.append(p, n);
  }

 private:
  struct Column {
    Kind kind;
    std::vector<uint64_t> nulls;
    std::vector<int64_t> whole;
    std::vector<double> real;
    std::string pool;
    std::vector<std::pair<uint32_t, uint32_t>> refs;
  };
  static void push(Column& c) {
    switch (c.kind) {
      case Whole:
        c.whole.push_back(0);
        break;
      case Real:
        c.real.push_back(0);
        break;
      case Text:
        c.refs.push_back({0, 0});
        break;
    }
  }
  std::vector<Column> cols_;
  size_t rows_ = 0;
};

// AUTOID and the 40 fields by their kind in the yardstick's store.
std::vector<Columns::Kind> benchKinds() {
  std::vector<Columns::Kind> k{Columns::Whole};
  for (const DbColumn& c : rs_bench::columns())
    k.push_back(c.adoType == AdoType::Integer ? Columns::Whole
                : c.adoType == AdoType::VarWChar || c.adoType == AdoType::DBTimeStamp
                    ? Columns::Text
                    : Columns::Real);
  return k;
}

[[gnu::noinline]] size_t readColumns(sqlite3_stmt* st, const std::vector<Columns::Kind>& kinds) {
  Columns store(kinds);
  const int n = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    store.nextRow();
    for (int i = 0; i < n; ++i) {
      if (sqlite3_column_type(st, i) == SQLITE_NULL) {
        store.null(size_t(i));
        continue;
      }
      switch (store.kind(size_t(i))) {
        case Columns::Whole:
          store.whole(size_t(i), sqlite3_column_int64(st, i));
          break;
        case Columns::Real:
          store.real(size_t(i), sqlite3_column_double(st, i));
          break;
        case Columns::Text:
          store.text(size_t(i), reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                     size_t(sqlite3_column_bytes(st, i)));
          break;
      }
    }
  }
  sqlite3_reset(st);
  return store.rows();
}

// The yardstick of opening on SQLite: the same rows stepped from a prepared statement on an
// open connection without the per-call lock (as the project opens its own), each cell read
// with the call of its kind into the columnar store.
void BM_ColumnarReader_sqlite(benchmark::State& state) {
  BenchDb& b = benchDb(false);
  if (!ready(state, b, false)) return;
  sqlite3* db = nullptr;
  sqlite3_open_v2(b.sqliteFile().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM BENCH", -1, &st, nullptr);
  const std::vector<Columns::Kind> kinds = benchKinds();
  for (auto _ : state) benchmark::DoNotOptimize(readColumns(st, kinds));
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_ColumnarReader_sqlite)->Unit(benchmark::kMillisecond);

// The yardstick of opening on PostgreSQL: libpq in single-row mode over a prepared
// statement, numbers read from the text with std::from_chars, texts and dates kept as text.
void BM_ColumnarReader_postgresql(benchmark::State& state) {
  BenchDb& b = benchDb(true);
  if (!ready(state, b, true)) return;
  PGconn* c = b.pgConnect();
  if (!c) return state.SkipWithError("no libpq connection");
  PQclear(PQprepare(c, "rows", "SELECT * FROM BENCH", 0, nullptr));
  const std::vector<Columns::Kind> kinds = benchKinds();
  for (auto _ : state) {
    Columns store(kinds);
    PQsendQueryPrepared(c, "rows", 0, nullptr, nullptr, nullptr, 0);
    PQsetSingleRowMode(c);
    while (PGresult* r = PQgetResult(c)) {
      if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
        store.nextRow();
        const int n = PQnfields(r);
        for (int i = 0; i < n; ++i) {
          if (PQgetisnull(r, 0, i)) {
            store.null(size_t(i));
            continue;
          }
          const char* v = PQgetvalue(r, 0, i);
          const int len = PQgetlength(r, 0, i);
          switch (store.kind(size_t(i))) {
            case Columns::Whole: {
              int64_t x = 0;
              std::from_chars(v, v + len, x);
              store.whole(size_t(i), x);
              break;
            }
            case Columns::Real: {
              double x = 0;
              std::from_chars(v, v + len, x);
              store.real(size_t(i), x);
              break;
            }
            case Columns::Text:
              store.text(size_t(i), v, size_t(len));
              break;
          }
        }
      }
      PQclear(r);
    }
    benchmark::DoNotOptimize(store.rows());
  }
  PQfinish(c);
}
BENCHMARK(BM_ColumnarReader_postgresql)->Unit(benchmark::kMillisecond);

constexpr int kNew = 10000;

// 10,000 new rows of 40 fields through AddNew/Update, in one transaction, committed.
// (A function of its own, so that an instruction count can be limited to it.)
[[gnu::noinline]] QString addNewUpdate(SyLibClsDataBase& db, const std::vector<QVariant>& values) {
  Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM BENCHW WHERE AUTOID = 0"), db);
  DbTransaction tx(db.Connection());
  for (int r = 0; r < kNew; ++r) {
    rs.AddNew();
    for (int f = 0; f < rs_bench::kFields; ++f)
      rs.Fields(f + 1).SetValue(values[size_t(r * rs_bench::kFields + f)]);
    if (!rs.Update()) return rs.LastError();
  }
  return tx.commit() ? QString() : db.Connection().lastError();
}

void BM_AddNewUpdate(benchmark::State& state, bool server) {
  BenchDb& b = benchDb(server);
  if (!ready(state, b, server)) return;
  static const std::vector<QVariant> values = [] {
    std::vector<QVariant> v;
    for (int r = 0; r < kNew; ++r)
      for (int f = 0; f < rs_bench::kFields; ++f) v.push_back(rs_bench::value(r, f));
    return v;
  }();
  for (auto _ : state) {
    const QString error = addNewUpdate(b.d->db, values);
    if (!error.isEmpty()) return state.SkipWithError(error.toUtf8().constData());
    state.PauseTiming();
    b.d->db.Connection().exec(QStringLiteral("DELETE FROM BENCHW"));
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_AddNewUpdate, sqlite, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AddNewUpdate, postgresql, true)->Unit(benchmark::kMillisecond);

// The rows of the write benchmarks as the engines take them: texts (dates among them) as
// UTF-8, numbers in their own types.
struct NativeRows {
  std::vector<std::string> text;  // every value as text, for libpq
  std::vector<int64_t> whole;
  std::vector<double> real;
  std::vector<int> kind;  // per field: 0 text, 1 whole, 2 real

  NativeRows() {
    const auto cols = rs_bench::columns();
    for (const DbColumn& c : cols)
      kind.push_back(c.adoType == AdoType::Integer                                         ? 1
                     : c.adoType == AdoType::VarWChar || c.adoType == AdoType::DBTimeStamp ? 0
                                                                                           : 2);
    for (int r = 0; r < kNew; ++r)
      for (int f = 0; f < rs_bench::kFields; ++f) {
        const QVariant v = rs_bench::value(r, f);
        const int k = kind[size_t(f)];
        QString t = v.typeId() == QMetaType::QDateTime
                        ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    : f >= 32 && f < 36 ? v.value<Currency>().toPlainString()
                                        : v.toString();
        text.push_back(t.toStdString());
        whole.push_back(k == 1 ? v.toLongLong() : 0);
        real.push_back(k == 2 ? (f >= 32 && f < 36 ? v.value<Currency>().toDouble() : v.toDouble())
                              : 0);
      }
  }
};

QByteArray insertSql(bool returning) {
  QStringList cols, marks;
  int i = 0;
  for (const DbColumn& c : rs_bench::columns()) {
    cols << c.name;
    marks << (returning ? QStringLiteral("$%1").arg(++i) : QStringLiteral("?"));
  }
  return QStringLiteral("INSERT INTO BENCHW (%1) VALUES (%2)%3")
      .arg(cols.join(u','), marks.join(u','),
           returning ? QStringLiteral(" RETURNING AUTOID") : QString())
      .toUtf8();
}

[[gnu::noinline]] const char* preparedInserts(sqlite3* db, sqlite3_stmt* st,
                                              const NativeRows& rows) {
  int64_t ids = 0;
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (int r = 0; r < kNew; ++r) {
    for (int f = 0; f < rs_bench::kFields; ++f) {
      const size_t i = size_t(r * rs_bench::kFields + f);
      switch (rows.kind[size_t(f)]) {
        case 0:
          // Zero-terminated and said so: SQLite takes the text without a copy.
          sqlite3_bind_text(st, f + 1, rows.text[i].c_str(), -1, SQLITE_STATIC);
          break;
        case 1:
          sqlite3_bind_int64(st, f + 1, rows.whole[i]);
          break;
        default:
          sqlite3_bind_double(st, f + 1, rows.real[i]);
          break;
      }
    }
    if (sqlite3_step(st) != SQLITE_DONE) return sqlite3_errmsg(db);
    ids += sqlite3_last_insert_rowid(db);
    sqlite3_reset(st);
  }
  benchmark::DoNotOptimize(ids);
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? nullptr
                                                                            : sqlite3_errmsg(db);
}

// The yardstick of writing on SQLite: one prepared INSERT, its values bound in their own
// types and stepped 10,000 times in one transaction, each new AUTOID read; a connection of
// its own with the project's settings (write-ahead log, every commit synced).
void BM_PreparedInsert_sqlite(benchmark::State& state) {
  BenchDb& b = benchDb(false);
  if (!ready(state, b, false)) return;
  static const NativeRows rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(b.sqliteFile().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, insertSql(false).constData(), -1, &st, nullptr);
  for (auto _ : state) {
    if (const char* error = preparedInserts(db, st, rows)) return state.SkipWithError(error);
    state.PauseTiming();
    sqlite3_exec(db, "DELETE FROM BENCHW", nullptr, nullptr, nullptr);
    state.ResumeTiming();
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_PreparedInsert_sqlite)->Unit(benchmark::kMillisecond);

// The yardstick of writing on PostgreSQL: PQprepare once, then in libpq's pipeline mode one
// PQsendQueryPrepared per row with the values as text, in one transaction; after the sync
// point every result is read and each new AUTOID taken.
void BM_PipelinedInsert_postgresql(benchmark::State& state) {
  BenchDb& b = benchDb(true);
  if (!ready(state, b, true)) return;
  static const NativeRows rows;
  PGconn* c = b.pgConnect();
  if (!c) return state.SkipWithError("no libpq connection");
  PQclear(PQprepare(c, "ins", insertSql(true).constData(), 0, nullptr));
  std::vector<const char*> values(rs_bench::kFields);
  std::vector<int> lengths(rs_bench::kFields);
  int64_t ids = 0;
  const char* error = nullptr;
  for (auto _ : state) {
    PQclear(PQexec(c, "BEGIN"));
    PQenterPipelineMode(c);
    for (int r = 0; r < kNew; ++r) {
      for (int f = 0; f < rs_bench::kFields; ++f) {
        const std::string& t = rows.text[size_t(r * rs_bench::kFields + f)];
        values[size_t(f)] = t.c_str();
        lengths[size_t(f)] = int(t.size());
      }
      PQsendQueryPrepared(c, "ins", rs_bench::kFields, values.data(), lengths.data(), nullptr, 0);
    }
    PQpipelineSync(c);
    for (int r = 0; r < kNew; ++r) {
      PGresult* res = PQgetResult(c);
      if (PQresultStatus(res) == PGRES_TUPLES_OK)
        ids += std::atoll(PQgetvalue(res, 0, 0));
      else
        error = "a pipelined insert failed";
      PQclear(res);
      PQclear(PQgetResult(c));  // the end of that statement's results
    }
    PQclear(PQgetResult(c));  // the sync point
    PQexitPipelineMode(c);
    PQclear(PQexec(c, "COMMIT"));
    if (error) break;
    state.PauseTiming();
    PQclear(PQexec(c, "DELETE FROM BENCHW"));
    state.ResumeTiming();
  }
  if (error) state.SkipWithError(error);
  benchmark::DoNotOptimize(ids);
  PQfinish(c);
}
BENCHMARK(BM_PipelinedInsert_postgresql)->Unit(benchmark::kMillisecond);

const bool checks =
    benchsupport::Ratio("recordset open, SQLite, 100,000 x 40", "BM_Open/sqlite",
                        "BM_ColumnarReader_sqlite", 1.15) &&
    benchsupport::Ratio("recordset open, PostgreSQL, 100,000 x 40", "BM_Open/postgresql",
                        "BM_ColumnarReader_postgresql", 1.3) &&
    benchsupport::Ratio("AddNew/Update, SQLite, 10,000 rows", "BM_AddNewUpdate/sqlite",
                        "BM_PreparedInsert_sqlite", 1.5) &&
    benchsupport::Ratio("AddNew/Update, PostgreSQL, 10,000 rows", "BM_AddNewUpdate/postgresql",
                        "BM_PipelinedInsert_postgresql", 1.3);

}  // namespace

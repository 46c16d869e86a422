#include "company/sqliteconnection.h"
#include <sqlite3.h>
#include <QFileInfo>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include "company/dbvalue.h"

namespace {

QString text(const unsigned char* s) {
  return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString();
}
QString text(const char* s) {
  return s ? QString::fromUtf8(s) : QString();
}

// A value of a column whose declared type gave its ADO code.
QVariant typedValue(sqlite3_stmt* st, int i, int adoType) {
  if (sqlite3_column_type(st, i) == SQLITE_NULL) return {};
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
      return int(sqlite3_column_int64(st, i));
    case AdoType::BigInt:
      return qlonglong(sqlite3_column_int64(st, i));
    case AdoType::Single:
      return float(sqlite3_column_double(st, i));
    case AdoType::Double:
      return sqlite3_column_double(st, i);
    // REAL on this engine; the four decimals of the type are restored here.
    case AdoType::Currency:
      return QVariant::fromValue(Currency::fromDouble(sqlite3_column_double(st, i)));
    case AdoType::Boolean:
      return sqlite3_column_int64(st, i) != 0;
    case AdoType::Date:
    case AdoType::DBTimeStamp: {
      const QString s = text(sqlite3_column_text(st, i));
      const QDateTime dt = dbvalue::dateTimeFromText(s);
      return dt.isValid() ? QVariant(dt) : QVariant(s);
    }
    case AdoType::LongVarBinary: {
      const void* b = sqlite3_column_blob(st, i);
      return QByteArray(static_cast<const char*>(b), sqlite3_column_bytes(st, i));
    }
    default:
      return text(sqlite3_column_text(st, i));
  }
}

// The type a column's values are read as: a wide Single keeps its double.
int valueType(const DbColumn& c) {
  return c.wide ? int(AdoType::Double) : c.adoType;
}

// A value of an expression column: its own storage class decides. Text in the stored
// date format is a date, as PostgreSQL would give it for MAX(date) and the like.
QVariant storedValue(sqlite3_stmt* st, int i, int* adoType) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
      *adoType = AdoType::BigInt;
      return qlonglong(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
      *adoType = AdoType::Double;
      return sqlite3_column_double(st, i);
    case SQLITE_BLOB:
      *adoType = AdoType::LongVarBinary;
      return typedValue(st, i, AdoType::LongVarBinary);
    case SQLITE_TEXT: {
      const QString s = text(sqlite3_column_text(st, i));
      if (s.size() >= 19 && s.size() <= 23) {
        const QDateTime dt = dbvalue::dateTimeFromText(s);
        if (dt.isValid() && s.at(10) == QLatin1Char(' ')) {
          *adoType = AdoType::DBTimeStamp;
          return dt;
        }
      }
      *adoType = AdoType::VarWChar;
      return s;
    }
    default:
      *adoType = 0;
      return {};
  }
}

// The cells of the current row of a stepped statement whose columns all have declared types.
class SqliteCells : public DbCells {
 public:
  SqliteCells(sqlite3_stmt* st, const QVector<DbColumn>& columns) : st_(st), columns_(columns) {}
  int count() const override { return int(columns_.size()); }
  bool isNull(int col) const override { return sqlite3_column_type(st_, col) == SQLITE_NULL; }
  bool integer(int col, int64_t* v) const override {
    switch (columns_[col].adoType) {
      case AdoType::SmallInt:
      case AdoType::Integer:
      case AdoType::BigInt:
      case AdoType::Boolean:
        *v = sqlite3_column_int64(st_, col);
        return true;
      default:
        return false;
    }
  }
  bool real(int col, double* v) const override {
    const int t = columns_[col].adoType;
    if (t != AdoType::Single && t != AdoType::Double) return false;
    *v = sqlite3_column_double(st_, col);
    return true;
  }
  bool currency(int col, int64_t* raw) const override {
    if (columns_[col].adoType != AdoType::Currency) return false;
    *raw = Currency::fromDouble(sqlite3_column_double(st_, col)).raw();
    return true;
  }
  bool dateTime(int col, QDate* date, int* msecs) const override {
    const int t = columns_[col].adoType;
    if (t != AdoType::Date && t != AdoType::DBTimeStamp) return false;
    const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    QTime time;
    if (!s ||
        !dbvalue::dateTimeFromText(QByteArrayView(s, sqlite3_column_bytes(st_, col)), date, &time))
      return false;
    *msecs = time.msecsSinceStartOfDay();
    return true;
  }
  bool bytes(int col, const char** data, qsizetype* size) const override {
    const int t = columns_[col].adoType;
    if (t == AdoType::LongVarBinary) {
      *data = static_cast<const char*>(sqlite3_column_blob(st_, col));
    } else if (t == AdoType::VarWChar || t == AdoType::LongVarWChar) {
      *data = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    } else {
      return false;
    }
    *size = sqlite3_column_bytes(st_, col);
    if (!*data) *data = "";
    return true;
  }
  QVariant value(int col) const override { return typedValue(st_, col, valueType(columns_[col])); }

 private:
  sqlite3_stmt* st_;
  const QVector<DbColumn>& columns_;
};

// SQLite's own NOCASE, LIKE, upper() and lower() know only the ASCII letters. These know
// every letter (Č = č), as citext on PostgreSQL and the old engines did. The file keeps
// the name NOCASE, so other tools can still read it; one that writes text with such
// letters into an indexed column would order its index entries by ASCII rules.
// (A LIKE of our own cannot use an index for a prefix; lists stay small enough.)
int nocaseCompare(void*, int n1, const void* p1, int n2, const void* p2) {
  const auto* a = static_cast<const unsigned char*>(p1);
  const auto* b = static_cast<const unsigned char*>(p2);
  bool ascii = true;
  for (int i = 0; ascii && i < n1; ++i) ascii = a[i] < 0x80;
  for (int i = 0; ascii && i < n2; ++i) ascii = b[i] < 0x80;
  if (!ascii) {
    const int r =
        QString::fromUtf8(reinterpret_cast<const char*>(a), n1)
            .compare(QString::fromUtf8(reinterpret_cast<const char*>(b), n2), Qt::CaseInsensitive);
    return r < 0 ? -1 : r > 0;
  }
  const int n = n1 < n2 ? n1 : n2;
  for (int i = 0; i < n; ++i) {
    const int ca = a[i] >= 'A' && a[i] <= 'Z' ? a[i] + 32 : a[i];
    const int cb = b[i] >= 'A' && b[i] <= 'Z' ? b[i] + 32 : b[i];
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
}

QString argText(sqlite3_value* v) {
  return text(sqlite3_value_text(v));
}

// "%" any run, "_" one character; the escape character makes the next one plain.
bool likeMatch(const QString& pattern, const QString& s, QChar escape) {
  qsizetype p = 0, i = 0, starP = -1, starI = 0;
  while (i < s.size()) {
    if (p < pattern.size() && pattern.at(p) == QLatin1Char('%')) {
      starP = ++p;
      starI = i;
      continue;
    }
    bool literal = false;
    QChar want;
    qsizetype step = 1;
    if (p < pattern.size()) {
      want = pattern.at(p);
      if (!escape.isNull() && want == escape && p + 1 < pattern.size()) {
        want = pattern.at(p + 1);
        literal = true;
        step = 2;
      }
    }
    if (p < pattern.size() && ((!literal && want == QLatin1Char('_')) || want == s.at(i))) {
      p += step;
      ++i;
    } else if (starP >= 0) {
      p = starP;
      i = ++starI;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern.at(p) == QLatin1Char('%')) ++p;
  return p == pattern.size();
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  QChar escape;
  if (argc == 3) {
    const QString e = argText(argv[2]);
    if (e.size() != 1)
      return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
    escape = e.at(0).toCaseFolded();
  }
  sqlite3_result_int(
      ctx, likeMatch(argText(argv[0]).toCaseFolded(), argText(argv[1]).toCaseFolded(), escape));
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const bool upper = sqlite3_user_data(ctx) != nullptr;
  const QByteArray r = (upper ? argText(argv[0]).toUpper() : argText(argv[0]).toLower()).toUtf8();
  sqlite3_result_text64(ctx, r.constData(), sqlite3_uint64(r.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

bool addTextFunctions(sqlite3* db) {
  static int upperTag = 1;
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  return sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, nocaseCompare, nullptr) ==
             SQLITE_OK &&
         sqlite3_create_function_v2(db, "like", 2, flags, nullptr, likeFunction, nullptr, nullptr,
                                    nullptr) == SQLITE_OK &&
         sqlite3_create_function_v2(db, "like", 3, flags, nullptr, likeFunction, nullptr, nullptr,
                                    nullptr) == SQLITE_OK &&
         sqlite3_create_function_v2(db, "upper", 1, flags, &upperTag, caseFunction, nullptr,
                                    nullptr, nullptr) == SQLITE_OK &&
         sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, caseFunction, nullptr, nullptr,
                                    nullptr) == SQLITE_OK;
}

// The first steps of every open: the connection, this program's text functions, and a
// first read, which shows whether the file is a readable database at all and reads its
// schema (a company's hundreds of tables take a while). The code of the first failure,
// with db left open for its message.
int openAndRead(const QByteArray& file, sqlite3** db) {
  // A connection serves one thread at a time: no lock around every call into it.
  int rc =
      sqlite3_open_v2(file.constData(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc == SQLITE_OK && !addTextFunctions(*db)) rc = sqlite3_errcode(*db);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(*db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
  return rc;
}

// A file being opened ahead on another thread, for the next open of that file.
struct Ahead {
  QString file;
  std::future<sqlite3*> db;  // null when that open failed: the open then fails itself
};

class AheadSlot {
 public:
  ~AheadSlot() { drop(); }

  void start(const QString& file) {
    const QByteArray name = file.toUtf8();
    std::future<sqlite3*> db = std::async(std::launch::async, [name] {
      sqlite3* db = nullptr;
      if (openAndRead(name, &db) == SQLITE_OK) return db;
      sqlite3_close_v2(db);
      return static_cast<sqlite3*>(nullptr);
    });
    std::lock_guard lock(mutex_);
    closeUnused();
    ahead_.emplace(Ahead{file, std::move(db)});
  }

  // The connection opened ahead for that file, waiting for it; null when there is none.
  sqlite3* take(const QString& file) {
    std::optional<Ahead> a;
    {
      std::lock_guard lock(mutex_);
      if (!ahead_ || ahead_->file != file) return nullptr;
      a.swap(ahead_);
    }
    return a->db.get();
  }

  // An open ahead that nothing took is closed (at the latest when the program ends).
  void drop() {
    std::lock_guard lock(mutex_);
    closeUnused();
  }

 private:
  void closeUnused() {
    if (ahead_) sqlite3_close_v2(ahead_->db.get());
    ahead_.reset();
  }

  std::mutex mutex_;
  std::optional<Ahead> ahead_;
};

AheadSlot& aheadSlot() {
  static AheadSlot slot;
  return slot;
}

}  // namespace

// A kept statement. Its parameters' texts live in its own buffers until the next bind, so
// that SQLite need not copy them.
struct SqliteConnection::Statement {
  sqlite3_stmt* st = nullptr;
  // The result's columns as last read, and the statement's count of fresh preparations
  // then: the catalogue is read again only when SQLite prepared the statement anew.
  QVector<DbColumn> columns;
  int prepared = -1;
  bool busy = false;
  bool changes = false;  // INSERT, UPDATE, DELETE or REPLACE: rows affected count
  bool insert = false;
  uint64_t lastUse = 0;
  std::vector<QByteArray> texts;
  ~Statement() { sqlite3_finalize(st); }
};

// A statement in use: reset (its locks released) when the use ends.
class SqliteConnection::Use {
 public:
  Use() = default;
  explicit Use(std::shared_ptr<Statement> s) : s_(std::move(s)) { s_->busy = true; }
  Use(Use&& o) noexcept : s_(std::move(o.s_)) {}
  Use& operator=(Use&&) = delete;
  ~Use() { release(); }
  void release() {
    if (!s_) return;
    sqlite3_reset(s_->st);
    s_->busy = false;
    s_.reset();
  }
  explicit operator bool() const { return s_ != nullptr; }
  Statement& operator*() const { return *s_; }
  sqlite3_stmt* st() const { return s_->st; }

 private:
  std::shared_ptr<Statement> s_;
};

namespace {
// Statements kept per connection; the least recently used goes when another comes.
constexpr int kKeptStatements = 64;
}  // namespace

// Copies the write-ahead log back into the database file, through a connection of its own,
// each time it is told a commit has grown the log; a copy runs beside the owner's reads and
// writes. Finish asks for one last copy and ends the thread after it; the destructor waits.
class SqliteConnection::Checkpointer {
 public:
  explicit Checkpointer(const QByteArray& file) : file_(file), thread_([this] { work(); }) {}
  ~Checkpointer() {
    finish();
    thread_.join();
  }
  void due() {
    {
      std::lock_guard lock(mutex_);
      due_ = true;
    }
    wake_.notify_one();
  }
  void finish() {
    {
      std::lock_guard lock(mutex_);
      due_ = finishing_ = true;
    }
    wake_.notify_one();
  }
  bool done() const { return done_; }

 private:
  void work() {
    // The connection learns that the file keeps a log only from its first read.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file_.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(db);
      db = nullptr;
    }
    for (bool last = false; !last;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return due_; });
        due_ = false;
        last = finishing_;
      }
      // PASSIVE: it never waits for the owner's writer or readers, and copies what it can.
      if (db) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
    done_ = true;
  }

  QByteArray file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false, finishing_ = false;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

namespace {
// SQLite's own threshold for copying the log back after a commit, in pages.
constexpr int kCheckpointFrames = 1000;
}  // namespace

int SqliteConnection::walCommitted(void* self, sqlite3*, const char*, int frames) {
  auto* c = static_cast<SqliteConnection*>(self);
  if (frames >= kCheckpointFrames && c->checkpointer_) c->checkpointer_->due();
  return SQLITE_OK;
}

void SqliteConnection::checkpointInBackground(bool on) {
  std::erase_if(retired_, [](const auto& c) { return c->done(); });
  if (!db_ || on == bool(checkpointer_)) return;
  if (on) {
    const char* file = sqlite3_db_filename(db_, "main");
    // A database in memory or a file without a log has nothing to copy back.
    sqlite3_stmt* st = nullptr;
    bool wal = false;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      wal = mode && sqlite3_stricmp(mode, "wal") == 0;
    }
    sqlite3_finalize(st);
    if (!file || !*file || !wal) return;
    checkpointer_ = std::make_unique<Checkpointer>(QByteArray(file));
    sqlite3_wal_hook(db_, &SqliteConnection::walCommitted, this);
  } else {
    sqlite3_wal_autocheckpoint(db_, kCheckpointFrames);
    checkpointer_->finish();
    retired_.push_back(std::move(checkpointer_));
  }
}

SqliteConnection::SqliteConnection() = default;

SqliteConnection::~SqliteConnection() {
  close();
}

bool SqliteConnection::createFile(const QString& file, QString* error) {
  if (QFileInfo::exists(file)) {
    *error = QStringLiteral("The file %1 exists already.").arg(file);
    return false;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  bool ok = rc == SQLITE_OK;
  // Writing the schema cookie makes a real database file, not an empty one.
  if (ok)
    ok =
        sqlite3_exec(db, "PRAGMA user_version = 0; VACUUM", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok)
    *error = QStringLiteral("Cannot create the database file %1: %2")
                 .arg(file, text(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  sqlite3_close_v2(db);
  return ok;
}

void SqliteConnection::openAhead(const QString& file) {
  // Before the library's first use: without its memory statistics an allocation takes no
  // process-wide lock, and the company's schema read on the other thread (thousands of
  // allocations) does not wait on the start's own SQLite calls. Nothing reads the
  // statistics; once the library is in use the call is refused and changes nothing.
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
  aheadSlot().start(file);
}

void SqliteConnection::dropOpenAhead() {
  aheadSlot().drop();
}

bool SqliteConnection::open(const QString& file) {
  close();
  sqlite3* db = aheadSlot().take(file);
  int rc = SQLITE_OK;
  // Without an open ahead (or when that failed) the steps run here, and tell why.
  if (!db) rc = openAndRead(file.toUtf8(), &db);
  // SQLite falls back to reading a file it may not write; every save would fail later.
  if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close_v2(db);
    return fail(QStringLiteral("Cannot open the database file %1: it may be read but not written.")
                    .arg(file),
                SQLITE_READONLY);
  }
  if (rc != SQLITE_OK) {
    const QString why = text(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    const int number = db ? sqlite3_extended_errcode(db) : rc;
    sqlite3_close_v2(db);
    return fail(QStringLiteral("Cannot open the database file %1: %2").arg(file, why), number);
  }
  sqlite3_extended_result_codes(db, 1);
  // Several programs on this machine may use one file: wait for a writer instead of failing.
  sqlite3_busy_timeout(db, 10000);
  // A write-ahead log makes each commit one synced append instead of the rollback
  // journal's several syncs, so runs of small commits (creating a company's tables) stay
  // fast on a busy disk; FULL keeps every commit durable across a power cut. The log
  // needs every user of the file on one machine; workstations share a company on the server.
  // A file system that cannot hold the log leaves the file with its rollback journal.
  sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  db_ = db;
  return true;
}

void SqliteConnection::clearStatements() {
  statements_.clear();
}

void SqliteConnection::close() {
  if (!db_) return;
  // The copying threads end before the file's last connection closes and removes the log.
  checkpointInBackground(false);
  retired_.clear();
  // A statement still in use is finalized when its use ends; close_v2 waits for it.
  clearStatements();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  tables_.clear();
  tablesVersion_ = -1;
  forgetTransaction();
}

bool SqliteConnection::failFromDb() {
  return fail(text(sqlite3_errmsg(db_)), sqlite3_extended_errcode(db_));
}

bool SqliteConnection::control(const char* statement) {
  if (!db_) return fail(QStringLiteral("The database connection is not open."), -1);
  // A transaction here is a unit of writing: take the write lock at its start, so that
  // two connections do not both read and then fail to write.
  const char* sql = qstrcmp(statement, "BEGIN") == 0 ? "BEGIN IMMEDIATE" : statement;
  Use use = acquire(QLatin1String(sql));
  if (!use) return false;
  if (sqlite3_step(use.st()) != SQLITE_DONE) return failFromDb();
  return true;
}

SqliteConnection::Use SqliteConnection::acquire(const QString& sql) {
  if (!db_) {
    fail(QStringLiteral("The database connection is not open."), -1);
    return {};
  }
  const auto kept = statements_.constFind(sql);
  if (kept != statements_.constEnd() && !(*kept)->busy) {
    (*kept)->lastUse = ++uses_;
    return Use(*kept);
  }
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st,
                         &tail) != SQLITE_OK) {
    failFromDb();
    return {};
  }
  if (!st) {
    fail(QStringLiteral("The statement is empty."), -1);
    return {};
  }
  if (tail && *tail) {
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(db_, tail, -1, &next, nullptr);
    if (rc != SQLITE_OK || next) {
      sqlite3_finalize(next);
      sqlite3_finalize(st);
      fail(QStringLiteral("Only one statement may be run at a time."), -1);
      return {};
    }
  }
  auto s = std::make_shared<Statement>();
  s->st = st;
  s->insert = dbvalue::startsWithKeyword(sql, "INSERT");
  s->changes = s->insert || dbvalue::startsWithKeyword(sql, "UPDATE") ||
               dbvalue::startsWithKeyword(sql, "DELETE") ||
               dbvalue::startsWithKeyword(sql, "REPLACE");
  s->lastUse = ++uses_;
  // The same text in use further up the stack (a read whose rows run it again) gets a
  // statement of its own that is not kept.
  if (kept != statements_.constEnd()) return Use(s);
  if (statements_.size() >= kKeptStatements) {
    auto oldest = statements_.end();
    for (auto it = statements_.begin(); it != statements_.end(); ++it)
      if (!(*it)->busy && (oldest == statements_.end() || (*it)->lastUse < (*oldest)->lastUse))
        oldest = it;
    if (oldest != statements_.end()) statements_.erase(oldest);
  }
  if (statements_.size() < kKeptStatements) statements_.insert(sql, s);
  return Use(s);
}

bool SqliteConnection::bind(Statement& s, const QVariantList& params) {
  sqlite3_stmt* st = s.st;
  if (sqlite3_bind_parameter_count(st) != params.size()) {
    return fail(QStringLiteral("The statement has %1 parameters but %2 values were given.")
                    .arg(sqlite3_bind_parameter_count(st))
                    .arg(params.size()),
                -1);
  }
  if (s.texts.size() < size_t(params.size())) s.texts.resize(size_t(params.size()));
  for (int i = 0; i < params.size(); ++i) {
    const QVariant& v = params.at(i);
    int rc = SQLITE_OK;
    switch (dbvalue::paramKind(v)) {
      case dbvalue::ParamKind::Null:
        rc = sqlite3_bind_null(st, i + 1);
        break;
      case dbvalue::ParamKind::Integer:
        rc = sqlite3_bind_int64(st, i + 1, dbvalue::paramInteger(v));
        break;
      case dbvalue::ParamKind::Real:
        rc = sqlite3_bind_double(st, i + 1, dbvalue::paramReal(v));
        break;
      case dbvalue::ParamKind::Currency:
        rc = sqlite3_bind_double(st, i + 1, v.value<Currency>().toDouble());
        break;
      case dbvalue::ParamKind::Blob: {
        const QByteArray b = v.toByteArray();
        rc = sqlite3_bind_blob64(st, i + 1, b.constData(), sqlite3_uint64(b.size()),
                                 SQLITE_TRANSIENT);
        break;
      }
      case dbvalue::ParamKind::Text:
      case dbvalue::ParamKind::DateTime:
        dbvalue::paramUtf8(v, s.texts[size_t(i)]);
        rc = bindText(s, i);
        break;
    }
    if (rc != SQLITE_OK) return failFromDb();
  }
  return true;
}

bool SqliteConnection::bind(Statement& s, const DbParam* params, int count) {
  sqlite3_stmt* st = s.st;
  if (sqlite3_bind_parameter_count(st) != count) {
    return fail(QStringLiteral("The statement has %1 parameters but %2 values were given.")
                    .arg(sqlite3_bind_parameter_count(st))
                    .arg(count),
                -1);
  }
  if (s.texts.size() < size_t(count)) s.texts.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    const DbParam& p = params[i];
    int rc = SQLITE_OK;
    switch (p.kind) {
      case DbParam::Null:
        rc = sqlite3_bind_null(st, i + 1);
        break;
      case DbParam::Integer:
        rc = sqlite3_bind_int64(st, i + 1, p.whole);
        break;
      case DbParam::Real:
        rc = sqlite3_bind_double(st, i + 1, p.real);
        break;
      case DbParam::Currency:
        rc = sqlite3_bind_double(st, i + 1, Currency::fromRaw(p.whole).toDouble());
        break;
      case DbParam::Blob:
        rc = sqlite3_bind_blob64(st, i + 1, p.data, sqlite3_uint64(p.size), SQLITE_TRANSIENT);
        break;
      case DbParam::Text:
      case DbParam::DateTime: {
        // A text that ends in a zero byte and holds none is taken where it is.
        if (p.terminated && p.size < std::numeric_limits<int>::max() &&
            !std::memchr(p.data, 0, size_t(p.size))) {
          rc = sqlite3_bind_text(st, i + 1, p.data, -1, SQLITE_STATIC);
          break;
        }
        QByteArray& t = s.texts[size_t(i)];
        t.resize(p.size);
        if (p.size) std::memcpy(t.data(), p.data, size_t(p.size));
        rc = bindText(s, i);
        break;
      }
    }
    if (rc != SQLITE_OK) return failFromDb();
  }
  return true;
}

// The text stays in the statement's buffer until the next bind, so SQLite takes it as it
// is; told that it ends in a zero byte, SQLite need not copy it to add one either.
int SqliteConnection::bindText(Statement& s, int i) {
  const QByteArray& t = s.texts[size_t(i)];
  const bool terminated = t.size() < std::numeric_limits<int>::max() &&
                          !std::memchr(t.constData(), 0, size_t(t.size()));
  if (terminated) return sqlite3_bind_text(s.st, i + 1, t.constData(), -1, SQLITE_STATIC);
  return sqlite3_bind_text64(s.st, i + 1, t.constData(), sqlite3_uint64(t.size()), SQLITE_STATIC,
                             SQLITE_UTF8);
}

bool SqliteConnection::columnsOf(sqlite3_stmt* st, QVector<DbColumn>& columns) {
  const int n = sqlite3_column_count(st);
  columns.resize(n);
  for (int i = 0; i < n; ++i) {
    DbColumn& c = columns[i];
    c.name = text(sqlite3_column_name(st, i));
    int size = 0;
    c.adoType = SqliteDialect::adoTypeOf(text(sqlite3_column_decltype(st, i)), &size, &c.wide);
    c.definedSize = size;
    const char* table = sqlite3_column_table_name(st, i);
    const char* origin = sqlite3_column_origin_name(st, i);
    if (!table || !origin) continue;
    c.baseTable = text(table);
    c.baseColumn = text(origin);
    if (c.name.compare(c.baseColumn, Qt::CaseInsensitive) == 0) c.name = c.baseColumn;
    int notNull = 0, primary = 0, autoInc = 0;
    if (sqlite3_table_column_metadata(db_, sqlite3_column_database_name(st, i), table, origin,
                                      nullptr, nullptr, &notNull, &primary,
                                      &autoInc) == SQLITE_OK) {
      c.nullable = !notNull;
      c.autoIncrement = autoInc != 0;
    }
  }
  return true;
}

void SqliteConnection::columnsOf(Statement& s, QVector<DbColumn>& columns) {
  const int prepared = sqlite3_stmt_status(s.st, SQLITE_STMTSTATUS_REPREPARE, 0);
  if (s.prepared != prepared) {
    columnsOf(s.st, s.columns);
    s.prepared = prepared;
  }
  columns = s.columns;
}

int SqliteConnection::firstStep(Statement& s, QVector<DbColumn>& columns) {
  const int prepared = sqlite3_stmt_status(s.st, SQLITE_STMTSTATUS_REPREPARE, 0);
  const int rc = sqlite3_step(s.st);
  if (sqlite3_stmt_status(s.st, SQLITE_STMTSTATUS_REPREPARE, 0) != prepared) columnsOf(s, columns);
  return rc;
}

bool SqliteConnection::query(const QString& sql, const QVariantList& params, DbResult& out) {
  out = DbResult();
  Use use = acquire(sql);
  if (!use || !bind(*use, params)) return false;
  sqlite3_stmt* st = use.st();
  columnsOf(*use, out.columns);
  int rc = firstStep(*use, out.columns);
  const int n = int(out.columns.size());
  QVector<bool> typed(n);
  for (int i = 0; i < n; ++i) typed[i] = out.columns[i].adoType != 0;
  try {
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
      QVector<QVariant> row(n);
      for (int i = 0; i < n; ++i) {
        if (typed[i]) {
          row[i] = typedValue(st, i, valueType(out.columns[i]));
        } else {
          int t = 0;
          row[i] = storedValue(st, i, &t);
          if (t && !out.columns[i].adoType) out.columns[i].adoType = t;
        }
      }
      out.rows.append(std::move(row));
    }
  } catch (const std::overflow_error&) {
    out = DbResult();
    return fail(QStringLiteral("A stored amount is outside the currency range."), -1);
  }
  for (auto& c : out.columns)
    if (!c.adoType) c.adoType = AdoType::VarWChar;
  if (rc != SQLITE_DONE) {
    failFromDb();
    out = DbResult();
    return false;
  }
  return true;
}

namespace {
bool allTyped(const QVector<DbColumn>& columns) {
  for (const auto& c : columns)
    if (!c.adoType) return false;
  return true;
}
}  // namespace

// Rows go to the sink as they are stepped, read in place, so a large read holds no second
// copy. A column without a declared type learns its type from the values, which needs
// every row first: such statements take the buffered path.
bool SqliteConnection::queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) {
  Use use = acquire(sql);
  if (!use || !bind(*use, params)) return false;
  sqlite3_stmt* st = use.st();
  QVector<DbColumn> columns;
  columnsOf(*use, columns);
  if (!allTyped(columns)) {
    use.release();
    return DbConnection::queryRows(sql, params, sink);
  }
  int rc = firstStep(*use, columns);
  if (!allTyped(columns)) {
    use.release();
    return DbConnection::queryRows(sql, params, sink);
  }
  sink.columns(columns);
  const SqliteCells cells(st, columns);
  try {
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
      if (!sink.row(cells))
        return fail(QStringLiteral("The read was stopped by its receiver."), -1);
    }
  } catch (const std::overflow_error&) {
    return fail(QStringLiteral("A stored amount is outside the currency range."), -1);
  }
  if (rc != SQLITE_DONE) return failFromDb();
  return true;
}

bool SqliteConnection::exec(const QString& sql, const QVariantList& params, qint64* rowsAffected,
                            qint64* newAutoId) {
  if (rowsAffected) *rowsAffected = 0;
  if (newAutoId) *newAutoId = 0;
  Use use = acquire(sql);
  if (!use || !bind(*use, params)) return false;
  return run(use, rowsAffected, newAutoId);
}

bool SqliteConnection::execParams(const QString& sql, const DbParam* params, int count,
                                  qint64* rowsAffected, qint64* newAutoId) {
  if (rowsAffected) *rowsAffected = 0;
  if (newAutoId) *newAutoId = 0;
  Use use = acquire(sql);
  if (!use || !bind(*use, params, count)) return false;
  return run(use, rowsAffected, newAutoId);
}

bool SqliteConnection::run(Use& use, qint64* rowsAffected, qint64* newAutoId) {
  int rc;
  while ((rc = sqlite3_step(use.st())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) return failFromDb();
  // SQLite keeps the count of the last changing statement; other statements change none.
  if (rowsAffected && (*use).changes) *rowsAffected = sqlite3_changes64(db_);
  if (newAutoId && (*use).insert) *newAutoId = sqlite3_last_insert_rowid(db_);
  return true;
}

QStringList SqliteConnection::tables() {
  // The list is kept while the schema version stays (any connection's change of the
  // schema moves it). Only a committed schema is kept: a rolled-back change brings back a
  // version that a later change inside a transaction may reach again.
  sqlite3_stmt* st = nullptr;
  qint64 version = -1;
  if (db_ && sqlite3_prepare_v2(db_, "PRAGMA schema_version", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    version = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  if (version >= 0 && version == tablesVersion_) return tables_;
  DbResult r;
  QStringList names;
  if (!query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                            "'sqlite!_%' ESCAPE '!' ORDER BY name"),
             {}, r))
    return names;
  for (const auto& row : r.rows) names << row.at(0).toString();
  const bool committed = sqlite3_get_autocommit(db_) != 0;
  tablesVersion_ = committed ? version : -1;
  tables_ = committed ? names : QStringList();
  return names;
}

QVector<DbColumn> SqliteConnection::tableColumns(const QString& table) {
  QVector<DbColumn> columns;
  DbResult stored, info;
  if (!query(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
             {table}, stored) ||
      stored.rows.isEmpty() ||
      !query(
          QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info(?) ORDER BY cid"),
          {table}, info))
    return columns;
  const QString name = stored.rows.at(0).at(0).toString();
  for (const auto& row : info.rows) {
    DbColumn c;
    c.name = row.at(0).toString();
    int size = 0;
    c.adoType = SqliteDialect::adoTypeOf(row.at(1).toString(), &size, &c.wide);
    if (!c.adoType) c.adoType = AdoType::VarWChar;
    c.definedSize = size;
    c.nullable = row.at(2).toLongLong() == 0;
    int autoInc = 0;
    sqlite3_table_column_metadata(db_, "main", name.toUtf8().constData(),
                                  c.name.toUtf8().constData(), nullptr, nullptr, nullptr, nullptr,
                                  &autoInc);
    c.autoIncrement = autoInc != 0;
    c.baseTable = name;
    c.baseColumn = c.name;
    columns.append(c);
  }
  return columns;
}

QVector<DbIndex> SqliteConnection::tableIndexes(const QString& table) {
  QVector<DbIndex> indexes;
  DbResult list;
  if (!query(
          QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?) ORDER BY name"),
          {table}, list))
    return indexes;
  for (const auto& row : list.rows) {
    DbIndex ix;
    ix.name = row.at(0).toString();
    ix.unique = row.at(1).toLongLong() != 0;
    ix.primaryKey = row.at(2).toString() == QLatin1String("pk");
    DbResult cols;
    if (!query(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {ix.name},
               cols))
      return {};
    for (const auto& c : cols.rows) ix.columns << c.at(0).toString();
    indexes.append(ix);
  }
  return indexes;
}

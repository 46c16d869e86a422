#include "company/recordsetreader.h"

#include <QRegularExpression>
#include "company/sylibclsdatabase.h"

namespace {

// A connection made like db's (opened where it is used).
std::unique_ptr<SyLibClsDataBase> likeOf(const SyLibClsDataBase& db) {
  auto second = std::make_unique<SyLibClsDataBase>();
  second->DatabaseProvider = db.DatabaseProvider;
  second->DatabaseDriver = db.DatabaseDriver;
  second->DatabaseDataSource = db.DatabaseDataSource;
  second->DatabaseInitCatalog = db.DatabaseInitCatalog;
  second->DatabasePath = db.DatabasePath;
  second->DatabaseName = db.DatabaseName;
  second->DatabaseUser = db.DatabaseUser;
  second->DatabasePass = db.DatabasePass;
  second->DatabaseSslMode = db.DatabaseSslMode;
  second->DatabaseSslRootCert = db.DatabaseSslRootCert;
  return second;
}

}  // namespace

bool rs_order::Split(const QString& sql, QString* head, QStringList* terms) {
  static const QRegularExpression tail(
      QStringLiteral("\\bORDER\\s+BY\\s+((?:[A-Za-z_][A-Za-z0-9_.]*(?:\\s+(?:ASC|DESC))?\\s*,\\s*)*"
                     "[A-Za-z_][A-Za-z0-9_.]*(?:\\s+(?:ASC|DESC))?)\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = tail.match(sql);
  if (!m.hasMatch()) return false;
  *head = sql.left(m.capturedStart(0));
  terms->clear();
  for (const QString& t : m.captured(1).split(QLatin1Char(','))) *terms << t.simplified();
  return true;
}

bool RecordsetReader::Open(Recordset& list, const QString& sql, SyLibClsDataBase& db,
                           const QVariantList& params, RsLock lock, From from, int rows) {
  DbConnection& conn = db.Connection();
  const bool ordered = sql.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive);
  if (!conn.isOpen() || conn.transactionDepth() > 0 || !ordered)
    return list.Open(sql, conn, params, lock);
  const bool first = from == From::Start ? list.OpenFirst(sql, conn, params, lock, rows)
                                         : list.OpenLast(sql, conn, params, lock, rows);
  if (!first) return false;
  // One more row than asked says that more are left (a list read whole has any other count,
  // or the same rows again).
  if (list.RecordCount() == rows + 1) Start(list, db, lock);
  return true;
}

void RecordsetReader::Start(Recordset& list, const SyLibClsDataBase& db, RsLock lock) {
  auto* reader = new RecordsetReader(list, likeOf(db), lock);
  reader->narrowDb_ = likeOf(db);
}

RecordsetReader* RecordsetReader::Of(const Recordset& list) {
  return list.findChild<RecordsetReader*>(QString(), Qt::FindDirectChildrenOnly);
}

RecordsetReader::RecordsetReader(Recordset& list, std::unique_ptr<SyLibClsDataBase> db, RsLock lock)
    : QObject(&list), list_(list), db_(std::move(db)), rows_(std::make_unique<Recordset>()) {
  rows_->SetStop(&stop_);
  const QString sql = list.Source();
  const QVariantList params = list.Params();
  // The thread touches only its own connection and recordset; the list is changed on the
  // list's own thread, in done().
  thread_ = std::thread([this, sql, params, lock] {
    ok_ = db_->Connection_Open() && rows_->Open(sql, db_->Connection(), params, lock);
    QMetaObject::invokeMethod(
        this, [this] { done(); }, Qt::QueuedConnection);
  });
}

RecordsetReader::~RecordsetReader() {
  stop_ = true;
  {
    std::lock_guard<std::mutex> lock(narrowMutex_);
    narrowQuit_ = true;
    narrowStop_ = true;
  }
  narrowWake_.notify_all();
  if (narrowThread_.joinable()) narrowThread_.join();
  if (thread_.joinable()) thread_.join();
}

void RecordsetReader::Narrow(const QString& condition, const QVariantList& values) {
  if (handed_ || !narrowDb_) return;
  // No condition: the list's first screen again, in place of the rows of the last one.
  if (condition.isEmpty() && !narrowed_) return;
  narrowed_ = true;
  QString sql = list_.Source();
  QString head;
  QStringList terms;
  // The query as a table of its own, so the condition names its columns whatever it joins; the
  // order by the columns' own names.
  if (!condition.isEmpty()) {
    if (!rs_order::Split(list_.Source(), &head, &terms)) return;
    for (QString& t : terms) t = t.mid(t.lastIndexOf(QLatin1Char('.')) + 1);
    sql = QStringLiteral("SELECT * FROM (%1) q WHERE %2 ORDER BY %3")
              .arg(head.trimmed(), condition, terms.join(QStringLiteral(", ")));
  }
  {
    std::lock_guard<std::mutex> lock(narrowMutex_);
    narrowSql_ = sql;
    narrowValues_ = list_.Params() + values;
    ++narrowAsked_;
    narrowLatest_ = narrowAsked_;
    narrowStop_ = true;  // a read under way is no longer wanted
  }
  if (!narrowThread_.joinable()) narrowThread_ = std::thread([this] { narrowing(); });
  narrowWake_.notify_all();
}

void RecordsetReader::narrowing() {
  // The worker's own connection, opened once for every condition it reads.
  bool open = false;
  quint64 done = 0;
  for (;;) {
    QString sql;
    QVariantList values;
    quint64 asked = 0;
    {
      std::unique_lock<std::mutex> lock(narrowMutex_);
      narrowWake_.wait(lock, [&] { return narrowQuit_ || narrowAsked_ != done; });
      if (narrowQuit_) return;
      sql = narrowSql_;
      values = narrowValues_;
      asked = done = narrowAsked_;
      narrowStop_ = false;
    }
    if (!open) open = narrowDb_->Connection_Open();
    if (!open) return;
    auto rows = std::make_shared<Recordset>();
    rows->SetStop(&narrowStop_);
    DbConnection& c = narrowDb_->Connection();
    if (!rows->Open(c.dialect().limit(sql, ScreenRows), c, values, RsLock::ReadOnly)) continue;
    QMetaObject::invokeMethod(
        this,
        [this, rows, asked] {
          // Only the newest condition's rows, and only while the whole list is still coming.
          if (handed_ || asked != narrowLatest_) return;
          list_.TakeRows(*rows, true);
        },
        Qt::QueuedConnection);
  }
}

bool RecordsetReader::Finish() {
  if (thread_.joinable()) thread_.join();
  if (!handed_) {
    handed_ = true;
    const bool ok = ok_ && list_.TakeRows(*rows_);
    rows_.reset();
    db_.reset();
    // The list no longer waits for anything.
    setParent(nullptr);
    Q_EMIT finished(ok);
    deleteLater();
    return ok;
  }
  return ok_;
}

void RecordsetReader::done() {
  Finish();
}

#include "lookup/sy_brsif_reader.h"

#include "company/sylibclsdatabase.h"

void sy_brsif_reader::Start(Recordset& list, const SyLibClsDataBase& db, RsLock lock) {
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
  new sy_brsif_reader(list, std::move(second), lock);
}

sy_brsif_reader* sy_brsif_reader::Of(const Recordset& list) {
  return list.findChild<sy_brsif_reader*>(QString(), Qt::FindDirectChildrenOnly);
}

sy_brsif_reader::sy_brsif_reader(Recordset& list, std::unique_ptr<SyLibClsDataBase> db, RsLock lock)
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

sy_brsif_reader::~sy_brsif_reader() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

bool sy_brsif_reader::Finish() {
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

void sy_brsif_reader::done() {
  Finish();
}

#include "company/sylibclsdatabase.h"
#include <sqlite3.h>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include "company/dbconnectionbase.h"
#include "company/dblater.h"
#include "company/dbvalue.h"
#include "company/pgconnection.h"
#include "company/sqliteconnection.h"
#include "core/appcontext.h"

namespace {

const QString notOpenText = QStringLiteral("The database connection is not open.");

// The connection of an object that is not open: every call fails.
class ClosedConnection : public DbConnectionBase {
 public:
  explicit ClosedConnection(const SyLibClsDataBase& owner) : owner_(owner) {}
  bool isOpen() const override { return false; }
  void close() override {}
  const Dialect& dialect() const override {
    if (owner_.IsServer()) return pg_;
    return sqlite_;
  }
  bool query(const QString&, const QVariantList&, DbResult& out) override {
    out = DbResult();
    return fail(notOpenText, -1);
  }
  bool exec(const QString&, const QVariantList&, qint64* rows, qint64* id) override {
    if (rows) *rows = 0;
    if (id) *id = 0;
    return fail(notOpenText, -1);
  }
  QStringList tables() override {
    fail(notOpenText, -1);
    return {};
  }
  QVector<DbColumn> tableColumns(const QString&) override {
    fail(notOpenText, -1);
    return {};
  }
  QVector<DbIndex> tableIndexes(const QString&) override {
    fail(notOpenText, -1);
    return {};
  }

 protected:
  bool control(const char*) override { return fail(notOpenText, -1); }

 private:
  const SyLibClsDataBase& owner_;
  SqliteDialect sqlite_;
  PgDialect pg_;
};

// The object's Connection: one object for the object's whole life, as the ADO connection
// was, handing every call to the engine of the last Connection_Open. Recordsets keep a
// reference to it, so a reopen (or a failed one) never leaves them a dangling engine.
class DatabaseLink : public DbConnection, public dblater::Pipeline {
 public:
  explicit DatabaseLink(const SyLibClsDataBase& owner) : closed_(owner) {}
  // Replaces the engine (closing the one before); nullptr leaves the closed stand-in.
  void setEngine(std::unique_ptr<DbConnection> engine) { engine_ = std::move(engine); }

  bool isOpen() const override { return now().isOpen(); }
  void close() override { now().close(); }
  const Dialect& dialect() const override { return now().dialect(); }
  bool query(const QString& sql, const QVariantList& params, DbResult& out) override {
    return now().query(sql, params, out);
  }
  bool queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) override {
    return now().queryRows(sql, params, sink);
  }
  bool queryRowsInSteps(const QString& sql, const QVariantList& params, DbRowSink& sink,
                        int rows) override {
    return now().queryRowsInSteps(sql, params, sink, rows);
  }
  void checkpointInBackground(bool on) override { now().checkpointInBackground(on); }
  bool exec(const QString& sql, const QVariantList& params, qint64* rows, qint64* id) override {
    return now().exec(sql, params, rows, id);
  }
  bool execParams(const QString& sql, const DbParam* params, int count, qint64* rows,
                  qint64* id) override {
    return now().execParams(sql, params, count, rows, id);
  }
  bool execLater(const QString& sql, const QVariantList& params, dblater::Answer answer) override {
    return dblater::ExecLater(now(), sql, params, std::move(answer));
  }
  bool execParamsLater(const QString& sql, const DbParam* params, int count,
                       dblater::Answer answer) override {
    return dblater::ExecParamsLater(now(), sql, params, count, std::move(answer));
  }
  bool settle() override { return dblater::Settle(now()); }
  bool sendsLater() override { return dblater::SendsLater(now()); }
  bool begin() override { return now().begin(); }
  bool commit() override { return now().commit(); }
  bool rollback() override { return now().rollback(); }
  int transactionDepth() const override { return now().transactionDepth(); }
  QString lastError() const override { return now().lastError(); }
  int lastErrorNumber() const override { return now().lastErrorNumber(); }
  QStringList tables() override { return now().tables(); }
  QVector<DbColumn> tableColumns(const QString& table) override {
    return now().tableColumns(table);
  }
  QVector<DbIndex> tableIndexes(const QString& table) override { return now().tableIndexes(table); }
  QHash<QString, DbTableFacts> tableFacts() override { return now().tableFacts(); }

 private:
  DbConnection& now() const { return engine_ ? *engine_ : closed_; }

  std::unique_ptr<DbConnection> engine_;
  mutable ClosedConnection closed_;
};

DatabaseLink& linkOf(DbConnection& c) {
  return static_cast<DatabaseLink&>(c);
}

const DbColumn* findColumn(const QVector<DbColumn>& columns, const QString& name) {
  for (const auto& c : columns)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

const DbFieldDef* findField(const DbTableStruct& fields, const QString& name) {
  for (const auto& f : fields)
    if (f.name.toUpper() == name.toUpper()) return &f;
  return nullptr;
}

DbTableStruct definitionOf(const QVector<DbColumn>& columns) {
  DbTableStruct fields;
  for (const auto& c : columns)
    fields.append({c.name, c.adoType, c.definedSize, c.nullable ? 2 : 0, c.wide});
  return fields;
}

// How one index of a definition stands in the catalogue: as the table's primary key (the
// first primary index of a table without AUTOID; with AUTOID, the key on SQLite, a primary
// index is a unique one on both engines alike), else as an index of its own name.
struct ExpectedIndex {
  QString name;
  QStringList columns;
  bool primaryKey = false;
  bool unique = false;
};

QVector<ExpectedIndex> expectedIndexes(const DbTableStruct& fields, const DbIndexStruct& indexes) {
  bool autoId = false;
  for (const auto& f : fields)
    if (f.name == QLatin1String("AUTOID")) autoId = true;
  QVector<ExpectedIndex> out;
  bool keyTaken = autoId;
  for (const auto& ix : indexes) {
    ExpectedIndex e{ix.name, ix.columns.split(QLatin1Char('+')), false, ix.unique || ix.primaryKey};
    if (ix.primaryKey && !keyTaken) {
      e.primaryKey = true;
      keyTaken = true;
    }
    out.append(e);
  }
  return out;
}

bool sameColumns(const QStringList& a, const QStringList& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (a[i].compare(b[i], Qt::CaseInsensitive) != 0) return false;
  return true;
}

// The catalogue's index that stands for an expected one: the primary key, or the index of
// that name (names are unique in a database and fold to one case on PostgreSQL).
const DbIndex* findIndex(const QVector<DbIndex>& have, const QString& name, bool primaryKey) {
  for (const auto& ix : have)
    if (primaryKey ? ix.primaryKey : ix.name.compare(name, Qt::CaseInsensitive) == 0) return &ix;
  return nullptr;
}

bool indexMatches(const DbIndex* ix, const ExpectedIndex& want) {
  return ix && sameColumns(ix->columns, want.columns) &&
         (want.primaryKey || ix->unique == want.unique);
}

// True when every index of the fresh table stands in the old one alike. The AUTOID key is
// the row id on SQLite and has no index entry there, so it is not compared.
bool indexesAgree(const QVector<DbIndex>& old, const QVector<DbIndex>& fresh) {
  for (const auto& n : fresh) {
    if (n.primaryKey && n.columns.size() == 1 &&
        n.columns.front().compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0)
      continue;
    const DbIndex* o = findIndex(old, n.name, n.primaryKey);
    if (!o || !sameColumns(o->columns, n.columns) || o->unique != n.unique) return false;
  }
  return true;
}

// Dates, long text and long binary never count as changed.
bool exempt(int oldType) {
  return oldType == AdoType::Date || oldType == AdoType::DBTimeStamp ||
         oldType == AdoType::LongVarWChar || oldType == AdoType::LongVarBinary;
}

}  // namespace

SyLibClsDataBase::SyLibClsDataBase() : connection_(std::make_unique<DatabaseLink>(*this)) {}

SyLibClsDataBase::~SyLibClsDataBase() {
  connection_->close();
}

bool SyLibClsDataBase::IsServer() const {
  return DatabaseProvider == QLatin1String("MSSQL");
}

int SyLibClsDataBase::DateType() const {
  return IsServer() ? AdoType::DBTimeStamp : AdoType::Date;
}

bool SyLibClsDataBase::raise(const QString& description, int number) {
  lastError_ = description;
  lastErrorNumber_ = number;
  if (OnError) OnError(description, number);
  return false;
}

bool SyLibClsDataBase::raiseFromConnection() {
  return raise(connection_->lastError(), connection_->lastErrorNumber());
}

bool SyLibClsDataBase::requireOpen() {
  return connection_->isOpen() || raise(notOpenText, -1);
}

bool SyLibClsDataBase::Connection_Open() {
  linkOf(*connection_).setEngine(nullptr);
  return IsServer() ? openServer() : openFile();
}

QString SyLibClsDataBase::databaseFile() const {
  return DatabasePath.isEmpty() ? DatabaseName : DatabasePath + QLatin1Char('/') + DatabaseName;
}

bool SyLibClsDataBase::openFile() {
  const QString file = databaseFile();
  if (!QFileInfo::exists(file)) {
    // Each step reports its own failure; the open is tried all the same.
    const QString folder = QDir::cleanPath(DatabasePath);
    if (!DatabasePath.isEmpty() && !QFileInfo(folder).isDir()) {
      const QString parent = QFileInfo(folder).absolutePath();
      if (!QFileInfo(parent).isDir() && !QDir().mkdir(parent))
        raise(QStringLiteral("Cannot create the folder %1.").arg(parent), -1);
      if (!QDir().mkdir(folder))
        raise(QStringLiteral("Cannot create the folder %1.").arg(folder), -1);
    }
    QString why;
    if (!SqliteConnection::createFile(file, &why)) raise(why, -1);
  }
  auto c = std::make_unique<SqliteConnection>();
  if (!c->open(file)) return raise(c->lastError(), c->lastErrorNumber());
  linkOf(*connection_).setEngine(std::move(c));
  return true;
}

void SyLibClsDataBase::Connection_OpenAhead() const {
  if (IsServer()) return;
  const QFileInfo info(databaseFile());
  if (info.isFile() && info.size() > 0) SqliteConnection::openAhead(databaseFile());
}

bool SyLibClsDataBase::Connection_OpenExisting() {
  linkOf(*connection_).setEngine(nullptr);
  const QString what = IsServer() ? DatabaseInitCatalog : databaseFile();
  if (!IsServer()) {
    const QFileInfo info(what);
    if (!info.exists())
      return raise(QStringLiteral("Datoteka baze podataka ne postoji: %1").arg(what), -1);
    if (!info.isFile() || info.size() == 0)
      return raise(QStringLiteral("Datoteka baze podataka je prazna: %1").arg(what), -1);
    auto c = std::make_unique<SqliteConnection>();
    if (!c->open(what)) {
      // The engine's text goes to the error log, where support reads it.
      const int code = c->lastErrorNumber() & 0xff;
      const QString failure =
          code == SQLITE_NOTADB || code == SQLITE_CORRUPT
              ? QStringLiteral("Datoteka nije baza podataka ili je oštećena: %1").arg(what)
              : QStringLiteral("Datoteka baze podataka se ne može otvoriti: %1").arg(what);
      return raise(
          app().err.EngineFailure(failure, c->lastError(), QStringLiteral("SyLibClsDataBase")),
          c->lastErrorNumber());
    }
    linkOf(*connection_).setEngine(std::move(c));
  } else if (!openServer()) {
    return false;
  }
  // Only the new-company wizard makes a company's tables; a database without any is no
  // company (a login would let the built-in administrator into an empty one).
  if (connection_->tables().isEmpty()) {
    linkOf(*connection_).setEngine(nullptr);
    return raise(QStringLiteral("Baza podataka nema nijednu tabelu: %1").arg(what), -1);
  }
  return true;
}

QString SyLibClsDataBase::ServerConnectionText() const {
  return PgConnection::ConnInfo({DatabaseDataSource, DatabaseInitCatalog, DatabaseUser, QString(),
                                 DatabaseSslMode, DatabaseSslRootCert});
}

bool SyLibClsDataBase::openServer() {
  auto c = std::make_unique<PgConnection>();
  if (!c->open({DatabaseDataSource, DatabaseInitCatalog, DatabaseUser, DatabasePass,
                DatabaseSslMode, DatabaseSslRootCert}))
    return raise(c->lastError(), c->lastErrorNumber());
  linkOf(*connection_).setEngine(std::move(c));
  return true;
}

bool SyLibClsDataBase::openMaintenance(PgConnection& c) {
  PgConnection::Params p{DatabaseDataSource, QStringLiteral("postgres"), DatabaseUser, DatabasePass,
                         DatabaseSslMode,    DatabaseSslRootCert};
  p.companyDatabase = false;
  return c.open(p) || raise(c.lastError(), c.lastErrorNumber());
}

bool SyLibClsDataBase::ValidServerDatabaseName(const QString& name) {
  if (name.isEmpty() || name.toUtf8().size() > 63) return false;
  for (const QChar c : name)
    if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-')) return false;
  return true;
}

SyLibClsDataBase::ServerPresence SyLibClsDataBase::ServerDatabase_Presence() {
  PgConnection c;
  if (!openMaintenance(c)) return ServerPresence::Unknown;
  DbResult r;
  if (!c.query(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"),
               {DatabaseInitCatalog}, r) ||
      r.rows.isEmpty()) {
    raise(c.lastError(), c.lastErrorNumber());
    return ServerPresence::Unknown;
  }
  return r.rows.front().value(0).toLongLong() > 0 ? ServerPresence::Present
                                                  : ServerPresence::Missing;
}

namespace {
QString quotedName(const QString& name) {
  return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}
}  // namespace

bool SyLibClsDataBase::ServerDatabase_Create() {
  if (!ValidServerDatabaseName(DatabaseInitCatalog))
    return raise(QStringLiteral("Naziv baze podataka \"%1\" nije ispravan: dopuštena su slova, "
                                "znamenke, \"_\" i \"-\", najviše 63 znaka.")
                     .arg(DatabaseInitCatalog),
                 -1);
  PgConnection c;
  if (!openMaintenance(c)) return false;
  // The name is checked above and quoted, as a statement cannot bind an identifier.
  if (c.exec(QStringLiteral("CREATE DATABASE ") + quotedName(DatabaseInitCatalog))) return true;
  // The server's text to the log; the wizard shows what failed in Croatian.
  const QString why = app().err.EngineFailure(
      QStringLiteral("Poslužitelj (PostgreSQL) nije kreirao bazu podataka \"%1\".")
          .arg(DatabaseInitCatalog),
      c.lastError(), QStringLiteral("SyLibClsDataBase"));
  if (c.lastErrorNumber() == PgConnection::StateNumber("42501"))
    return raise(why, ErrNoCreateRight);
  return raise(why, c.lastErrorNumber());
}

bool SyLibClsDataBase::ServerDatabase_Drop() {
  if (!ValidServerDatabaseName(DatabaseInitCatalog))
    return raise(
        QStringLiteral("Naziv baze podataka \"%1\" nije ispravan.").arg(DatabaseInitCatalog), -1);
  PgConnection c;
  if (!openMaintenance(c)) return false;
  return c.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + quotedName(DatabaseInitCatalog)) ||
         raise(c.lastError(), c.lastErrorNumber());
}

bool SyLibClsDataBase::DatabaseTable_Exist(const QString& vNewTableName) {
  return requireOpen() && connection_->tables().contains(vNewTableName);
}

bool SyLibClsDataBase::DatabaseTable_Exist2(DbConnection& vNewConnection,
                                            const QString& vNewTableName) {
  return vNewConnection.isOpen() && vNewConnection.tables().contains(vNewTableName);
}

bool SyLibClsDataBase::DatabaseTable_Create(const QString& vNewTableName,
                                            const DbTableStruct& vNewTableStruct,
                                            const DbIndexStruct& vNewIndexStruct, int fillFactor) {
  if (!requireOpen()) return false;
  if (!dbvalue::isIdentifier(vNewTableName))
    return raise(QStringLiteral("Not a valid table name: %1").arg(vNewTableName), -1);
  DbConnection& db = *connection_;
  const Dialect& d = db.dialect();
  const QVector<ExpectedIndex> expected = expectedIndexes(vNewTableStruct, vNewIndexStruct);
  // Columns of a primary key are required on both engines (PostgreSQL insists), so that
  // the two read back alike.
  QSet<QString> keyColumns;
  for (const auto& ix : vNewIndexStruct)
    if (ix.primaryKey)
      for (const QString& c : ix.columns.split(QLatin1Char('+'))) keyColumns.insert(c.toUpper());

  // A column that cannot be declared is reported and left out; the table is made from the rest.
  QStringList declarations, setup, names;
  for (const auto& f : vNewTableStruct) {
    if (!dbvalue::isIdentifier(f.name)) {
      raise(QStringLiteral("Table %1: not a valid column name: %2").arg(vNewTableName, f.name), -1);
      continue;
    }
    if (names.contains(f.name.toUpper())) {
      raise(QStringLiteral("Table %1: the column %2 is defined twice.").arg(vNewTableName, f.name),
            -1);
      continue;
    }
    QString declaration;
    if (f.name == QLatin1String("AUTOID")) {
      declaration = d.autoIdDefinition();
    } else {
      const bool nullable = (f.attributes & 2) && !keyColumns.contains(f.name.toUpper());
      declaration = d.columnDefinition(f.name, f.type, f.size, nullable, f.wide);
      for (const QString& s : d.columnTypeSetup(f.type, f.size, f.wide))
        if (!setup.contains(s)) setup << s;
    }
    if (declaration.isEmpty()) {
      raise(QStringLiteral("Table %1: column %2 has the unknown type %3.")
                .arg(vNewTableName, f.name)
                .arg(f.type),
            -1);
      continue;
    }
    declarations << declaration;
    names << f.name.toUpper();
  }
  // PostgreSQL would make a table without columns; the old engines could not.
  if (declarations.isEmpty())
    return raise(QStringLiteral("Table %1: no column could be made.").arg(vNewTableName), -1);

  // An index is part of the table: one that cannot be made leaves no table at all, as a
  // table without its unique index would take rows it must refuse.
  for (const auto& ix : expected)
    for (const QString& c : ix.columns)
      if (!names.contains(c.toUpper()))
        return raise(
            QStringLiteral("Table %1, index %2: no column %3.").arg(vNewTableName, ix.name, c), -1);
  for (const auto& ix : expected)
    if (ix.primaryKey)
      declarations << QStringLiteral("PRIMARY KEY (") + ix.columns.join(QStringLiteral(", ")) +
                          QLatin1Char(')');

  // The table and its indexes in one transaction (both engines change their catalogue
  // transactionally): a table that exists is whole, whatever stopped its making.
  DbTransaction tx(db);
  if (!tx.ok()) return raiseFromConnection();
  for (const QString& s : setup)
    if (!db.exec(s)) return raiseFromConnection();
  if (!db.exec(QStringLiteral("CREATE TABLE %1 (%2)%3")
                   .arg(vNewTableName, declarations.join(QStringLiteral(", ")),
                        d.tableStorage(fillFactor))))
    return raiseFromConnection();
  for (const auto& ix : expected)
    if (!ix.primaryKey && !createIndex(vNewTableName, ix.name, ix.columns, ix.unique)) return false;
  return tx.commit() || raiseFromConnection();
}

bool SyLibClsDataBase::createIndex(const QString& table, const QString& name,
                                   const QStringList& columns, bool unique) {
  if (!dbvalue::isIdentifier(name))
    return raise(QStringLiteral("Table %1: not a valid index name: %2").arg(table, name), -1);
  for (const QString& c : columns)
    if (!dbvalue::isIdentifier(c))
      return raise(
          QStringLiteral("Table %1, index %2: not a valid column name: %3").arg(table, name, c),
          -1);
  const QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                          .arg(unique ? QStringLiteral("UNIQUE ") : QString(), name, table,
                               columns.join(QStringLiteral(", ")));
  return connection_->exec(sql) || raiseFromConnection();
}

bool SyLibClsDataBase::differsFrom(const QString& table, const DbTableStruct& definition,
                                   const DbIndexStruct& indexes, const QVector<DbColumn>& columns) {
  bool differs = false;
  for (const auto& f : definition) {
    const DbColumn* c = findColumn(columns, f.name);
    if (!c || c->adoType != f.type) differs = true;
  }
  const QVector<DbIndex> have = connection_->tableIndexes(table);
  for (const auto& want : expectedIndexes(definition, indexes))
    if (!indexMatches(findIndex(have, want.name, want.primaryKey), want)) differs = true;
  // Told through the Error event; the definition procedure shows it to the user.
  if (differs)
    raise(QStringLiteral("Došlo je do promjene strukture tabele u bazi podataka!\nNaziv tabele: ") +
              table,
          ErrStructureChanged);
  return differs;
}

bool SyLibClsDataBase::DatabaseTable_IsNewStruct(const QString& vNewTableName,
                                                 const DbTableStruct& vNewTableStruct,
                                                 const DbIndexStruct& vNewIndexStruct) {
  if (!requireOpen()) return true;
  const QVector<DbColumn> columns = connection_->tableColumns(vNewTableName);
  if (columns.isEmpty()) {
    raise(QStringLiteral("There is no table %1.").arg(vNewTableName), -1);
    return true;
  }
  return differsFrom(vNewTableName, vNewTableStruct, vNewIndexStruct, columns);
}

bool SyLibClsDataBase::DatabaseTable_IsNewStruct2024(const QString& vNewTableName,
                                                     const DbTableStruct& vNewTableStruct,
                                                     const DbIndexStruct& vNewIndexStruct) {
  if (!requireOpen()) return true;
  if (!dbvalue::isIdentifier(vNewTableName)) {
    raise(QStringLiteral("Not a valid table name: %1").arg(vNewTableName), -1);
    return true;
  }
  DbResult r;
  if (!connection_->query(
          connection_->dialect().limit(QStringLiteral("SELECT * FROM ") + vNewTableName, 1), {},
          r)) {
    raiseFromConnection();
    return true;
  }
  return differsFrom(vNewTableName, vNewTableStruct, vNewIndexStruct, r.columns);
}

bool SyLibClsDataBase::DatabaseTable_RepairIndexes(const QString& vNewTableName,
                                                   const DbTableStruct& vNewTableStruct,
                                                   const DbIndexStruct& vNewIndexStruct) {
  if (!requireOpen()) return false;
  if (!dbvalue::isIdentifier(vNewTableName))
    return raise(QStringLiteral("Not a valid table name: %1").arg(vNewTableName), -1);
  if (!DatabaseTable_Exist(vNewTableName))
    return raise(QStringLiteral("There is no table %1.").arg(vNewTableName), -1);
  DbConnection& db = *connection_;
  const QVector<DbIndex> have = db.tableIndexes(vNewTableName);
  DbTransaction tx(db);
  if (!tx.ok()) return raiseFromConnection();
  for (const auto& want : expectedIndexes(vNewTableStruct, vNewIndexStruct)) {
    const DbIndex* ix = findIndex(have, want.name, want.primaryKey);
    if (indexMatches(ix, want)) continue;
    // The key is part of the table itself; only a rebuild from the definition changes it.
    if (want.primaryKey)
      return raise(QStringLiteral("Table %1: its primary key differs from the definition.")
                       .arg(vNewTableName),
                   -1);
    if (ix) {
      if (!dbvalue::isIdentifier(ix->name))
        return raise(
            QStringLiteral("Table %1: not a valid index name: %2").arg(vNewTableName, ix->name),
            -1);
      if (!db.exec(QStringLiteral("DROP INDEX ") + ix->name)) return raiseFromConnection();
    }
    // A unique index over rows that repeat a key is refused by the engine: the rows stay and
    // the engine's message says which index.
    if (!createIndex(vNewTableName, want.name, want.columns, want.unique)) return false;
  }
  return tx.commit() || raiseFromConnection();
}

QString SyLibClsDataBase::DatabaseTable_NewStructure(DbConnection& vOldConn,
                                                     const QString& vOldTableName,
                                                     DbConnection& vNewConn,
                                                     const QString& vNewTableName) {
  if (!vOldConn.isOpen() || !vNewConn.isOpen()) {
    raise(notOpenText, -1);
    return {};
  }
  const DbTableFacts oldTable{vOldConn.tableColumns(vOldTableName), {}};
  const DbTableFacts newTable{vNewConn.tableColumns(vNewTableName), {}};
  // The indexes are read only when the columns agree.
  return DatabaseTable_NewStructure(oldTable, vOldTableName, newTable, vNewTableName, [&] {
    return std::pair{vOldConn.tableIndexes(vOldTableName), vNewConn.tableIndexes(vNewTableName)};
  });
}

QString SyLibClsDataBase::DatabaseTable_NewStructure(const DbTableFacts& vOldTable,
                                                     const QString& vOldTableName,
                                                     const DbTableFacts& vNewTable,
                                                     const QString& vNewTableName) {
  return DatabaseTable_NewStructure(vOldTable, vOldTableName, vNewTable, vNewTableName, [&] {
    return std::pair{vOldTable.indexes, vNewTable.indexes};
  });
}

QString SyLibClsDataBase::DatabaseTable_NewStructure(
    const DbTableFacts& vOldTable, const QString& vOldTableName, const DbTableFacts& vNewTable,
    const QString& vNewTableName,
    const std::function<std::pair<QVector<DbIndex>, QVector<DbIndex>>()>& indexes) {
  // A table that is not there differs from one that is; it never agrees.
  if (vOldTable.columns.isEmpty() || vNewTable.columns.isEmpty()) {
    raise(QStringLiteral("There is no table %1.")
              .arg(vOldTable.columns.isEmpty() ? vOldTableName : vNewTableName),
          -1);
    return QStringLiteral("N");
  }
  const QString code = DatabaseTable_NewStructure2024(definitionOf(vOldTable.columns),
                                                      definitionOf(vNewTable.columns));
  if (!code.isEmpty()) return code;
  // Columns alike: a missing or different index is a difference of its own.
  const auto [oldIndexes, newIndexes] = indexes();
  if (!indexesAgree(oldIndexes, newIndexes)) return QStringLiteral("I");
  return {};
}

QString SyLibClsDataBase::DatabaseTable_NewStructure2024(
    const DbTableStruct& xadbOldTableStructure, const DbTableStruct& xadbNewTableStructure) {
  for (const auto& n : xadbNewTableStructure) {
    const DbFieldDef* o = findField(xadbOldTableStructure, n.name);
    QString code = QStringLiteral("N");
    if (o) {
      // A quantity made before quantities were held in double precision loses digits: a type
      // difference, so the repair widens it.
      if (o->type != n.type || (n.wide && !o->wide))
        code = QStringLiteral("T");
      else if (o->size != n.size)
        code = QStringLiteral("S");
      else if (o->attributes != n.attributes)
        code = QStringLiteral("A");
      else
        code.clear();
      if (exempt(o->type)) code.clear();
    }
    if (!code.isEmpty()) return code;
  }
  for (const auto& o : xadbOldTableStructure) {
    const DbFieldDef* n = findField(xadbNewTableStructure, o.name);
    if (!n) return QStringLiteral("N");
    if (n->type != o.type && !exempt(o.type)) return QStringLiteral("T");
  }
  return {};
}

bool SyLibClsDataBase::DatabaseTable_Delete(const QString& vNewTableName) {
  if (!requireOpen()) return false;
  if (!dbvalue::isIdentifier(vNewTableName))
    return raise(QStringLiteral("Not a valid table name: %1").arg(vNewTableName), -1);
  if (DatabaseTable_Exist(vNewTableName) &&
      !connection_->exec(QStringLiteral("DROP TABLE ") + vNewTableName))
    return raiseFromConnection();
  return !DatabaseTable_Exist(vNewTableName);
}

bool SyLibClsDataBase::DatabaseTable_Rename(const QString& vOldTableName,
                                            const QString& vNewTableName) {
  if (!requireOpen()) return false;
  for (const QString& name : {vOldTableName, vNewTableName})
    if (!dbvalue::isIdentifier(name))
      return raise(QStringLiteral("Not a valid table name: %1").arg(name), -1);
  if (!DatabaseTable_Exist(vOldTableName))
    return raise(QStringLiteral("There is no table %1.").arg(vOldTableName), -1);
  DbConnection& db = *connection_;
  DbTransaction tx(db);
  if (!tx.ok() ||
      !db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(vOldTableName, vNewTableName)))
    return raiseFromConnection();
  // Index names are unique in the whole database: the renamed table's indexes take the
  // new name, so that a new table of the old name can have its own.
  for (const DbIndex& ix : db.tableIndexes(vNewTableName)) {
    if (ix.primaryKey) continue;
    const QString name = ix.name.startsWith(vOldTableName, Qt::CaseInsensitive)
                             ? vNewTableName + ix.name.mid(vOldTableName.size())
                             : vNewTableName + QLatin1Char('_') + ix.name;
    if (!db.exec(QStringLiteral("DROP INDEX ") + ix.name)) return raiseFromConnection();
    if (!createIndex(vNewTableName, name, ix.columns, ix.unique)) return false;
  }
  if (!tx.commit()) return raiseFromConnection();
  return DatabaseTable_Exist(vNewTableName);
}

QString SyLibClsDataBase::DatabaseTable_GetTempName() {
  if (!requireOpen()) return {};
  const QStringList taken = connection_->tables();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString name =
        QStringLiteral("RAD%1")
            .arg(QRandomGenerator::global()->bounded(0x100000), 5, 16, QLatin1Char('0'))
            .toUpper();
    if (!taken.contains(name, Qt::CaseInsensitive)) return name;
  }
  raise(QStringLiteral("No free temporary table name."), -1);
  return {};
}

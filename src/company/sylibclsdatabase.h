#pragma once
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <utility>
#include "company/dbconnection.h"

class PgConnection;

// One column of a table definition: name, ADO type code, defined size (characters of a
// 202 column), attributes (2: accepts Null, 0: required).
struct DbFieldDef {
  QString name;
  int type = AdoType::VarWChar;
  int size = 0;
  int attributes = 2;
  bool wide = false;  // a Single held in double precision (DbColumn::wide)
};

// One index of a table definition: its columns joined by "+" in key order.
struct DbIndexDef {
  QString name;
  QString columns;
  bool primaryKey = false;
  bool unique = false;
};

using DbTableStruct = QVector<DbFieldDef>;
using DbIndexStruct = QVector<DbIndexDef>;

// One database of the system: its connection data, its open connection and the table
// operations of the table definitions.
//
// Provider "MSSQL" (exactly) is a PostgreSQL database: DatabaseDataSource is the host
// (a name, "host:port" or a socket folder, also "folder:port"), DatabaseInitCatalog the
// database, DatabaseUser and DatabasePass the login; DatabaseDriver is kept but not used.
// Any other provider is an SQLite file DatabasePath + "/" + DatabaseName. SQLite has no
// encryption here: the Access database password (DatabasePass) is kept but not applied.
//
// Failures never throw: each method reports through OnError (when set) and lastError()
// and returns its failure value. No method writes the error log.
class SyLibClsDataBase {
 public:
  // Default of the installation's Access database password setting.
  static constexpr const char* DefaultAccessPassword = "kas418253";

  SyLibClsDataBase();
  ~SyLibClsDataBase();
  SyLibClsDataBase(const SyLibClsDataBase&) = delete;
  SyLibClsDataBase& operator=(const SyLibClsDataBase&) = delete;

  QString DatabaseProvider = QStringLiteral("ACCESS");
  QString DatabaseDriver;
  QString DatabaseDataSource;
  QString DatabaseInitCatalog;
  QString DatabasePath;
  QString DatabaseName;
  QString DatabaseUser;
  QString DatabasePass;
  // TLS of the server connection: libpq's sslmode (empty: "prefer") and the root
  // certificate file of "verify-ca" and "verify-full".
  QString DatabaseSslMode;
  QString DatabaseSslRootCert;

  // The Error event: description and number of every trapped failure, and of a table whose
  // structure differs from its definition (number ErrStructureChanged).
  std::function<void(const QString& description, int number)> OnError;
  static constexpr int ErrStructureChanged = -2;
  QString lastError() const { return lastError_; }
  int lastErrorNumber() const { return lastErrorNumber_; }

  // The connection: one object for the life of this one, so recordsets opened on it stay
  // valid across a new Connection_Open (they then read and write the new database).
  // Before Connection_Open, and after a failed one, every call on it fails.
  DbConnection& Connection() { return *connection_; }
  // The server database's connection as one libpq connection text without the password
  // (the server's own programs take that from their environment).
  QString ServerConnectionText() const;
  // True when the provider is exactly "MSSQL", the database server.
  bool IsServer() const;
  // The ADO code of a date column for this database: 135 on the server, else 7.
  int DateType() const;

  // Opens the connection (closing the one before); an SQLite file (and its folder, and
  // the folder's parent) is created when missing. A missing server database is not created.
  bool Connection_Open();
  // Opens the database of an existing company and creates nothing: refuses, with a text
  // that names the file or database, one that is missing, an empty file, a file that is no
  // database or is damaged, and a database without any table.
  bool Connection_OpenExisting();
  // Starts opening an existing SQLite file on another thread, for the next
  // Connection_OpenExisting of that file to finish (see SqliteConnection::openAhead); a
  // server database or a missing file is left alone.
  void Connection_OpenAhead() const;

  // The server database of the object (provider "MSSQL"), asked of the server's
  // maintenance database "postgres" with the object's account: Missing when the server
  // answers and has no database of that name, Present when it has one, Unknown when the
  // server cannot be asked (lastError tells why).
  enum class ServerPresence { Present, Missing, Unknown };
  ServerPresence ServerDatabase_Presence();
  // Creates the server database, owned by the object's user; the company's citext comes
  // with the first Connection_Open. A name that is not a plain one (ValidServerDatabaseName)
  // is refused; an account without the right to create databases gives ErrNoCreateRight.
  bool ServerDatabase_Create();
  // Drops the server database (no connection of this object may be open on it).
  bool ServerDatabase_Drop();
  static constexpr int ErrNoCreateRight = -3;
  // Letters, digits, "_" and "-", at most 63 bytes: a name the server keeps as it is typed.
  static bool ValidServerDatabaseName(const QString& name);

  // True when the catalogue has a table of exactly this name (letter case included).
  bool DatabaseTable_Exist(const QString& vNewTableName);
  static bool DatabaseTable_Exist2(DbConnection& vNewConnection, const QString& vNewTableName);
  // Creates the table with its indexes in one transaction: false, and no table, when the
  // table or one of its indexes could not be made. A column that cannot be declared is
  // reported and left out. fillFactor: see Dialect::tableStorage (0: the engine's default).
  bool DatabaseTable_Create(const QString& vNewTableName, const DbTableStruct& vNewTableStruct,
                            const DbIndexStruct& vNewIndexStruct, int fillFactor = 0);
  // True (after the warning) when a defined column is missing or has another type, or a
  // defined index is missing or has other columns or another uniqueness; true without a
  // warning when the comparison failed. Extra columns and indexes of the table, sizes and
  // nullability do not count.
  bool DatabaseTable_IsNewStruct(const QString& vNewTableName, const DbTableStruct& vNewTableStruct,
                                 const DbIndexStruct& vNewIndexStruct);
  bool DatabaseTable_IsNewStruct2024(const QString& vNewTableName,
                                     const DbTableStruct& vNewTableStruct,
                                     const DbIndexStruct& vNewIndexStruct);
  // Makes the defined indexes that the table lacks, or has with other columns or another
  // uniqueness (dropping those first), in one transaction. False, with nothing changed,
  // when one cannot be made (a unique index over repeated keys) or the primary key differs.
  bool DatabaseTable_RepairIndexes(const QString& vNewTableName,
                                   const DbTableStruct& vNewTableStruct,
                                   const DbIndexStruct& vNewIndexStruct);
  // Difference code of two tables: "" when they agree, else "N", "T", "S" or "A" for the
  // first column that differs, "I" when only an index differs (the repair above mends it).
  QString DatabaseTable_NewStructure(DbConnection& vOldConn, const QString& vOldTableName,
                                     DbConnection& vNewConn, const QString& vNewTableName);
  // The same over facts read before (DbConnection::tableFacts; empty facts for a table
  // that is not there).
  QString DatabaseTable_NewStructure(const DbTableFacts& vOldTable, const QString& vOldTableName,
                                     const DbTableFacts& vNewTable, const QString& vNewTableName);
  static QString DatabaseTable_NewStructure2024(const DbTableStruct& xadbOldTableStructure,
                                                const DbTableStruct& xadbNewTableStructure);
  bool DatabaseTable_Delete(const QString& vNewTableName);
  bool DatabaseTable_Rename(const QString& vOldTableName, const QString& vNewTableName);
  // A free name for a scratch table (eight characters).
  QString DatabaseTable_GetTempName();

 private:
  QString DatabaseTable_NewStructure(
      const DbTableFacts& vOldTable, const QString& vOldTableName, const DbTableFacts& vNewTable,
      const QString& vNewTableName,
      const std::function<std::pair<QVector<DbIndex>, QVector<DbIndex>>()>& indexes);
  bool raise(const QString& description, int number);
  bool raiseFromConnection();
  bool requireOpen();
  QString databaseFile() const;
  bool openFile();
  bool openServer();
  bool openMaintenance(PgConnection& c);
  bool differsFrom(const QString& table, const DbTableStruct& definition,
                   const DbIndexStruct& indexes, const QVector<DbColumn>& columns);
  bool createIndex(const QString& table, const QString& name, const QStringList& columns,
                   bool unique);

  std::unique_ptr<DbConnection> connection_;
  QString lastError_;
  int lastErrorNumber_ = 0;
};

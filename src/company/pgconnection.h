#pragma once
#include <QByteArrayList>
#include <QHash>
#include <memory>
#include <string>
#include <vector>
#include "company/dbconnectionbase.h"
#include "company/dblater.h"
#include "company/pgdialect.h"

struct pg_conn;
struct pg_result;

// A connection to one PostgreSQL database through libpq. Statements are prepared on the
// server once, kept by their text and parameter types for the connection's life, and run by
// name; a statement that changes tables drops them all, and one that the server no longer
// takes (a table changed by another connection) is prepared again.
class PgConnection : public DbConnectionBase, public dblater::Pipeline {
 public:
  struct Params {
    QString host;  // a host name, "host:port", or a socket folder (also "folder:port")
    QString database;
    QString user;
    QString password;
    // libpq's sslmode ("disable" ... "verify-full"; empty: "prefer") and the root
    // certificate file that "verify-ca" and "verify-full" check the server against.
    QString sslMode;
    QString sslRootCert;
    // A company database needs citext; the server's maintenance database is only asked.
    bool companyDatabase = true;
  };

  PgConnection() = default;
  ~PgConnection() override;
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Connects to an existing database (a missing one is not created). A company database
  // must have the citext extension; it is added when missing and the user may add it.
  bool open(const Params& p);

  // A SQLSTATE ("42501") as the error number lastErrorNumber() gives for it.
  static int StateNumber(const char* sqlstate);

  bool isOpen() const override;
  void close() override;
  const Dialect& dialect() const override { return dialect_; }
  bool query(const QString& sql, const QVariantList& params, DbResult& out) override;
  bool queryRows(const QString& sql, const QVariantList& params, DbRowSink& sink) override;
  bool queryRowsInSteps(const QString& sql, const QVariantList& params, DbRowSink& sink,
                        int rows) override;
  bool exec(const QString& sql, const QVariantList& params = {}, qint64* rowsAffected = nullptr,
            qint64* newAutoId = nullptr) override;
  bool execParams(const QString& sql, const DbParam* params, int count,
                  qint64* rowsAffected = nullptr, qint64* newAutoId = nullptr) override;
  bool execLater(const QString& sql, const QVariantList& params, dblater::Answer answer) override;
  bool execParamsLater(const QString& sql, const DbParam* params, int count,
                       dblater::Answer answer) override;
  bool settle() override;
  bool sendsLater() override { return true; }
  QStringList tables() override;
  QVector<DbColumn> tableColumns(const QString& table) override;
  QVector<DbIndex> tableIndexes(const QString& table) override;
  QHash<QString, DbTableFacts> tableFacts() override;

  // The parameters as one libpq connection text (values quoted by its rules), without the
  // password, for the server's own programs (pg_dump), which take the password from their
  // environment.
  static QString ConnInfo(const Params& p);

  // "?" marks become $1, $2, ... outside quoted text and comments; -1 in *count when
  // the text cannot be read (an open quote).
  static QString numberParameters(const QString& sql, int* count);

 protected:
  bool control(const char* statement) override;

 private:
  // Parameters of one statement in libpq's form; the buffers live as long as the struct.
  struct PgParams {
    std::vector<unsigned> types;
    std::vector<QByteArray> data;  // texts and binary data
    std::string numbers;           // numbers as text ending in a zero byte, or binary
    std::vector<qsizetype> numberAt;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    void resize(int n);
    void integer(int i, int64_t v);
    void real(int i, double v);
    void currency(int i, int64_t raw);
    void number(int i, unsigned type, const char* text, size_t size);
    void binary(int i, unsigned type, uint64_t bits, int size);
    void finish();  // points the values of the numbers into their buffer
  };
  struct Statement;
  bool paramsOf(const QVariantList& params, PgParams& p);
  bool paramsOf(const DbParam* params, int count, PgParams& p);
  bool exec(const QString& sql, const PgParams& params, qint64* rowsAffected, qint64* newAutoId);
  // Sends a kept statement into the pipeline (entered when not yet) without waiting.
  bool sendLater(const QString& sql, const PgParams& p, dblater::Answer answer);
  // The kept statement of that text for those parameter types, prepared now when new;
  // wantsId: an INSERT whose new AUTOID the caller asks for.
  std::shared_ptr<Statement> statement(const QString& sql, const PgParams& p, bool wantsId);
  void forget(const QString& sql, const std::shared_ptr<Statement>& st);
  void forgetAll();
  void deallocate(const QByteArray& name);
  // Runs a statement; a kept one the server no longer takes is prepared again once, when
  // no transaction is open (in one, the failure has aborted it).
  pg_result* run(const QString& sql, const QVariantList& params);
  pg_result* run(const QString& sql, const PgParams& params, bool wantsId = false,
                 bool* returning = nullptr);
  // Fills the columns of a result or statement description; true when it had to read
  // the catalogue for them.
  bool describe(pg_result* r, QVector<DbColumn>& columns, QVector<unsigned>& oids);
  void rowValues(pg_result* r, int row, const QVector<DbColumn>& columns,
                 const QVector<unsigned>& oids, QVector<QVariant>& values);
  bool failFromResult(pg_result* r);
  void loadBaseColumns(const QVector<unsigned>& tables);
  QVector<QVector<QString>> rowsOf(const QString& sql, const QVariantList& params, bool* ok);

  pg_conn* conn_ = nullptr;
  PgDialect dialect_;
  // Catalogue facts of the tables that query results came from, by table oid and column
  // number; dropped after any statement that may change a table.
  QHash<unsigned, QHash<int, DbColumn>> baseColumns_;
  QHash<QString, std::vector<std::shared_ptr<Statement>>> statements_;  // by their text
  int keptCount_ = 0;
  QByteArrayList unused_;  // names to deallocate once the transaction allows it
  uint64_t uses_ = 0;
  uint64_t names_ = 0;
  // The statement found last, by its text's data: a run of rows asks for the same one.
  QString lastSql_;
  std::shared_ptr<Statement> lastStatement_;
  // The writes sent in the pipeline whose answers are still to be read, in order.
  struct Later {
    dblater::Answer answer;
    bool returning = false;  // the result holds the new AUTOID
  };
  std::vector<Later> later_;
  bool pipelining_ = false;
};

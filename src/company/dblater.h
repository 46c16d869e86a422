#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include "company/dbconnection.h"

// Writes that need not wait. Inside a transaction a connection to a server may send a write
// on and return before the server answered (PostgreSQL: libpq's pipeline), so that a run of
// writes waits for one round trip instead of one each. DbConnection::exec() does so when the
// caller asks for neither rowsAffected nor newAutoId; ExecLater() also when the caller takes
// them through its answer. A write that then fails fails the next call that waits for the
// server (a query, an exec that asks for an answer, Settle(), the commit) with its own
// message and number, and dooms the transaction as any failed statement does. Outside a
// transaction, and on SQLite, every call runs at once.
namespace dblater {

// The rows a write changed and, for an INSERT, the new AUTOID (ask only of a table that has
// one; pass no answer otherwise). It runs once the engine answered, before the call that
// waited returns, and must not use the connection; a write that failed, or came after a
// failed one, gets no answer.
using Answer = std::function<void(qint64 rowsAffected, qint64 newAutoId)>;

bool ExecLater(DbConnection& c, const QString& sql, const QVariantList& params, Answer answer);
bool ExecParamsLater(DbConnection& c, const QString& sql, const DbParam* params, int count,
                     Answer answer);
// Waits for the answers of the writes sent on; false with the first failure among them.
bool Settle(DbConnection& c);
// Whether a write of c inside a transaction may go on before its answer (else every write of
// c runs at once, and a caller may as well wait for it).
bool SendsLater(DbConnection& c);
// The same writes run at once, whatever the engine; the answer follows before they return.
bool ExecNow(DbConnection& c, const QString& sql, const QVariantList& params, const Answer& answer);
bool ExecParamsNow(DbConnection& c, const QString& sql, const DbParam* params, int count,
                   const Answer& answer);

// What a connection that sends writes on implements; the functions above find it.
class Pipeline {
 public:
  virtual ~Pipeline() = default;
  virtual bool execLater(const QString& sql, const QVariantList& params, Answer answer) = 0;
  virtual bool execParamsLater(const QString& sql, const DbParam* params, int count,
                               Answer answer) = 0;
  virtual bool settle() = 0;
  virtual bool sendsLater() = 0;
};

}  // namespace dblater

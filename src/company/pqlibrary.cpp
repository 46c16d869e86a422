#include "company/pqlibrary.h"
#include <libpq-fe.h>
#include "core/lazylibrary.h"

// The PostgreSQL client library is opened when a server company is first opened: it brings
// Kerberos, LDAP and TLS libraries that an embedded company never needs. These are the
// library's functions this program calls, each forwarding to the library's own.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_LIBPQ_SONAME);
  return lib;
}
}  // namespace

#define PQ_TARGET(name) LazyTarget<&::name>(library(), #name)

namespace pq_library {
bool Load(QString* error) {
  if (library().load()) return true;
  if (error) *error = library().errorString();
  return false;
}
}  // namespace pq_library

extern "C" {

PGconn* PQconnectdbParams(const char* const* keywords, const char* const* values,
                          int expand_dbname) {
  auto f = PQ_TARGET(PQconnectdbParams);
  return f ? f(keywords, values, expand_dbname) : nullptr;
}
void PQfinish(PGconn* conn) {
  if (auto f = PQ_TARGET(PQfinish)) f(conn);
}
ConnStatusType PQstatus(const PGconn* conn) {
  auto f = PQ_TARGET(PQstatus);
  return f ? f(conn) : CONNECTION_BAD;
}
PGTransactionStatusType PQtransactionStatus(const PGconn* conn) {
  auto f = PQ_TARGET(PQtransactionStatus);
  return f ? f(conn) : PQTRANS_UNKNOWN;
}
char* PQerrorMessage(const PGconn* conn) {
  auto f = PQ_TARGET(PQerrorMessage);
  static char none[] = "";
  return f ? f(conn) : none;
}
PGresult* PQexec(PGconn* conn, const char* query) {
  auto f = PQ_TARGET(PQexec);
  return f ? f(conn, query) : nullptr;
}
PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths,
                       const int* paramFormats, int resultFormat) {
  auto f = PQ_TARGET(PQexecParams);
  return f ? f(conn, command, nParams, paramTypes, paramValues, paramLengths, paramFormats,
               resultFormat)
           : nullptr;
}
PGresult* PQprepare(PGconn* conn, const char* stmtName, const char* query, int nParams,
                    const Oid* paramTypes) {
  auto f = PQ_TARGET(PQprepare);
  return f ? f(conn, stmtName, query, nParams, paramTypes) : nullptr;
}
PGresult* PQexecPrepared(PGconn* conn, const char* stmtName, int nParams,
                         const char* const* paramValues, const int* paramLengths,
                         const int* paramFormats, int resultFormat) {
  auto f = PQ_TARGET(PQexecPrepared);
  return f ? f(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat)
           : nullptr;
}
PGresult* PQdescribePrepared(PGconn* conn, const char* stmt) {
  auto f = PQ_TARGET(PQdescribePrepared);
  return f ? f(conn, stmt) : nullptr;
}
int PQsendQueryPrepared(PGconn* conn, const char* stmtName, int nParams,
                        const char* const* paramValues, const int* paramLengths,
                        const int* paramFormats, int resultFormat) {
  auto f = PQ_TARGET(PQsendQueryPrepared);
  return f ? f(conn, stmtName, nParams, paramValues, paramLengths, paramFormats, resultFormat) : 0;
}
int PQenterPipelineMode(PGconn* conn) {
  auto f = PQ_TARGET(PQenterPipelineMode);
  return f ? f(conn) : 0;
}
int PQexitPipelineMode(PGconn* conn) {
  auto f = PQ_TARGET(PQexitPipelineMode);
  return f ? f(conn) : 0;
}
int PQpipelineSync(PGconn* conn) {
  auto f = PQ_TARGET(PQpipelineSync);
  return f ? f(conn) : 0;
}
int PQsetSingleRowMode(PGconn* conn) {
  auto f = PQ_TARGET(PQsetSingleRowMode);
  return f ? f(conn) : 0;
}
PGresult* PQgetResult(PGconn* conn) {
  auto f = PQ_TARGET(PQgetResult);
  return f ? f(conn) : nullptr;
}
void PQclear(PGresult* res) {
  if (auto f = PQ_TARGET(PQclear)) f(res);
}
ExecStatusType PQresultStatus(const PGresult* res) {
  auto f = PQ_TARGET(PQresultStatus);
  return f ? f(res) : PGRES_FATAL_ERROR;
}
char* PQresultErrorField(const PGresult* res, int fieldcode) {
  auto f = PQ_TARGET(PQresultErrorField);
  return f ? f(res, fieldcode) : nullptr;
}
char* PQcmdStatus(PGresult* res) {
  auto f = PQ_TARGET(PQcmdStatus);
  static char none[] = "";
  return f ? f(res) : none;
}
char* PQcmdTuples(PGresult* res) {
  auto f = PQ_TARGET(PQcmdTuples);
  static char none[] = "";
  return f ? f(res) : none;
}
int PQntuples(const PGresult* res) {
  auto f = PQ_TARGET(PQntuples);
  return f ? f(res) : 0;
}
int PQnfields(const PGresult* res) {
  auto f = PQ_TARGET(PQnfields);
  return f ? f(res) : 0;
}
char* PQfname(const PGresult* res, int field_num) {
  auto f = PQ_TARGET(PQfname);
  return f ? f(res, field_num) : nullptr;
}
Oid PQftype(const PGresult* res, int field_num) {
  auto f = PQ_TARGET(PQftype);
  return f ? f(res, field_num) : InvalidOid;
}
int PQfmod(const PGresult* res, int field_num) {
  auto f = PQ_TARGET(PQfmod);
  return f ? f(res, field_num) : -1;
}
Oid PQftable(const PGresult* res, int field_num) {
  auto f = PQ_TARGET(PQftable);
  return f ? f(res, field_num) : InvalidOid;
}
int PQftablecol(const PGresult* res, int field_num) {
  auto f = PQ_TARGET(PQftablecol);
  return f ? f(res, field_num) : 0;
}
char* PQgetvalue(const PGresult* res, int tup_num, int field_num) {
  auto f = PQ_TARGET(PQgetvalue);
  return f ? f(res, tup_num, field_num) : nullptr;
}
int PQgetlength(const PGresult* res, int tup_num, int field_num) {
  auto f = PQ_TARGET(PQgetlength);
  return f ? f(res, tup_num, field_num) : 0;
}
int PQgetisnull(const PGresult* res, int tup_num, int field_num) {
  auto f = PQ_TARGET(PQgetisnull);
  return f ? f(res, tup_num, field_num) : 1;
}

}  // extern "C"

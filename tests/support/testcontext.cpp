#include "testcontext.h"
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QDir>
#include <QFile>
#include <QUuid>
#include "core/sy_secret.h"

TestContext::TestContext() : scope_(ctx) {
  ctx.dataDir = dir_.path();
  ctx.systemDir = AppContext::defaultSystemDir();
  ctx.err.LogFile = dir_.filePath(QStringLiteral("ERRORLOG.TXT"));
  ctx.msg.setResponder([this](const QString& p, int b, const QString& t) {
    messages.push_back({p, b, t});
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
  });
}

TestContext::~TestContext() = default;

QStringList TestContext::prompts() const {
  QStringList l;
  for (const auto& m : messages) l << m.prompt;
  return l;
}

QString TestContext::errorLog() const {
  QFile f(ctx.err.LogFile);
  return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

QString Revealed(const QString& stored) {
  QString plain, why;
  return sy_secret::Unprotect(stored, &plain, &why) ? plain
                                                    : QStringLiteral("<nečitljivo: %1>").arg(why);
}

QString testPgParams() {
  return qEnvironmentVariable("KORVENA_TEST_PG");
}

namespace {
QString param(const QString& params, const QString& key) {
  for (const QString& part : params.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (part.startsWith(key + QLatin1Char('='))) return part.mid(key.size() + 1);
  }
  return QString();
}

bool adminExec(const QString& sql, const QString& dbname = QStringLiteral("postgres")) {
  const QString ci = testPgParams() + QStringLiteral(" dbname=") + dbname;
  PGconn* c = PQconnectdb(ci.toUtf8().constData());
  bool ok = PQstatus(c) == CONNECTION_OK;
  if (ok) {
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) ADD_FAILURE() << PQerrorMessage(c);
    PQclear(r);
  } else {
    ADD_FAILURE() << PQerrorMessage(c);
  }
  PQfinish(c);
  return ok;
}
}  // namespace

QString testPgParam(const QString& key) {
  return param(testPgParams(), key);
}

bool testPgAdmin(const QString& sql, const QString& dbname) {
  return adminExec(sql, dbname);
}

bool testPgHasDatabase(const QString& name) {
  const QString ci = testPgParams() + QStringLiteral(" dbname=postgres");
  PGconn* c = PQconnectdb(ci.toUtf8().constData());
  bool has = false;
  if (PQstatus(c) == CONNECTION_OK) {
    const QByteArray n = name.toUtf8();
    const char* values[] = {n.constData()};
    PGresult* r = PQexecParams(c, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr,
                               values, nullptr, nullptr, 0);
    has = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    PQclear(r);
  }
  PQfinish(c);
  return has;
}

TestPgDatabase::TestPgDatabase() {
  if (testPgParams().isEmpty()) return;
  const QString n = QStringLiteral("kvtest_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
  if (adminExec(QStringLiteral("CREATE DATABASE ") + n) &&
      adminExec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"), n))
    name_ = n;
}

TestPgDatabase::~TestPgDatabase() {
  if (!name_.isEmpty())
    adminExec(QStringLiteral("DROP DATABASE IF EXISTS ") + name_ + QStringLiteral(" WITH (FORCE)"));
}

QString TestPgDatabase::host() const {
  return param(testPgParams(), QStringLiteral("host"));
}
QString TestPgDatabase::port() const {
  return param(testPgParams(), QStringLiteral("port"));
}
QString TestPgDatabase::user() const {
  return param(testPgParams(), QStringLiteral("user"));
}
QString TestPgDatabase::conninfo() const {
  return testPgParams() + QStringLiteral(" dbname=") + name_;
}

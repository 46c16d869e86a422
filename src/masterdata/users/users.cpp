#include "masterdata/users/users.h"

#include <QRegularExpression>

#include "codes/sy_password.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "masterdata/reckoning/choices.h"
#include "schema/sy_table.h"
#include "schema/sy_table_init.h"

namespace users {

namespace {

const QString kLogin = QStringLiteral("SUSR_LOG");
const QString kPassword = QStringLiteral("SUSR_PAS");

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

qint16 flag(const QVariant& v) {
  return qint16(v.toInt());
}

// The rights of a query of six columns (group, code, name, read, write, delete) on the
// catalogue or on a user's rights: the module rows first, then the function rows, each
// ordered by group and code, as the dialog lists them.
bool twoLevels(DbConnection& conn, const QString& select, const QString& table,
               const QString& condition, const QVariantList& params, Rights* out, QString* error) {
  out->clear();
  const QString pid = table + QStringLiteral("_PID"), mod = table + QStringLiteral("_MOD");
  const QString modules = pid + QStringLiteral(" = ") + mod;
  const QString functions = QStringLiteral("(%1 <> %2 OR %1 IS NULL)").arg(pid, mod);
  for (const QString& level : {modules, functions}) {
    DbResult r;
    const QString where = condition.isEmpty() ? level : condition + QStringLiteral(" AND ") + level;
    if (!conn.query(select + QStringLiteral(" WHERE ") + where +
                        QStringLiteral(" ORDER BY %1, %2").arg(pid, mod),
                    params, r))
      return fail(error, conn.lastError());
    for (const auto& v : r.rows)
      out->append({v.value(0).toString().trimmed(), v.value(1).toString().trimmed(),
                   v.value(2).toString().trimmed(), flag(v.value(3)), flag(v.value(4)),
                   flag(v.value(5))});
  }
  return true;
}

const sy_table::TableDef* susr() {
  return sy_table::Definition(1);
}

}  // namespace

bool Defaults(DbConnection& conn, int type, Rights* out, QString* error) {
  if (type < 0 || type >= TypeCount)
    return fail(error, QStringLiteral("Tip korisnika %1 ne postoji.").arg(type));
  const QString select =
      QStringLiteral(
          "SELECT SRWD_PID, SRWD_MOD, SRWD_TXT, SRWD_PR%1_R, SRWD_PR%1_W, SRWD_PR%1_D "
          "FROM SRWD")
          .arg(type);
  return twoLevels(conn, select, QStringLiteral("SRWD"), QString(), {}, out, error);
}

bool RightsOf(DbConnection& conn, const QString& login, Rights* out, QString* error) {
  return twoLevels(conn,
                   QStringLiteral("SELECT SUSRRWD_PID, SUSRRWD_MOD, SUSRRWD_TXT, SUSRRWD_R, "
                                  "SUSRRWD_W, SUSRRWD_D FROM SUSRRWD"),
                   QStringLiteral("SUSRRWD"), QStringLiteral("SUSRRWD_USR = ?"), {login.trimmed()},
                   out, error);
}

bool UnitsOf(DbConnection& conn, const QString& login, QStringList* out, QString* error) {
  out->clear();
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ? "
                                 "ORDER BY SUSRJED_JED"),
                  {login.trimmed()}, r))
    return fail(error, conn.lastError());
  for (const auto& row : r.rows) out->append(row.value(0).toString().trimmed());
  return true;
}

bool UsableLogin(const QString& login) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
  return re.match(login.trimmed()).hasMatch();
}

bool MayManage(DbConnection& conn) {
  if (app().session.user.SUSR_TYP == 0) return true;
  const DbFirstRow n = QueryFirstRow(conn, QStringLiteral("SELECT COUNT(*) FROM SUSR"));
  return n.found() && n.value(0).toLongLong() == 0;
}

std::optional<codelist::Refusal> Check(const User& user, bool adding) {
  if (auto r = codelist::Required(user.row, {{"SUSR_LOG", "Korisničko ime mora biti popunjeno!"}}))
    return r;
  if (!UsableLogin(user.row.value(kLogin).toString()))
    return codelist::Exclaim(
        QStringLiteral("Korisničko ime smije sadržavati samo slova A-Z, znamenke i znak _, a "
                       "mora početi slovom!"),
        kLogin);
  if (auto r = codelist::TooLong(QStringLiteral("SUSR"), user.row, QString())) return r;
  const QVariant type = user.row.value(QStringLiteral("SUSR_TYP"));
  bool typeOffered = false;
  for (const choices::Choice& c : choices::UserTypes())
    typeOffered = typeOffered || (!type.isNull() && c.value.toString() == type.toString());
  if (!typeOffered)
    return codelist::Exclaim(QStringLiteral("Tip korisnika mora biti izabran!"),
                             QStringLiteral("SUSR_TYP"));
  if (adding && user.password.trimmed().isEmpty())
    return codelist::Exclaim(QStringLiteral("Lozinka mora biti popunjena!"), kPassword);
  if (user.password.trimmed() != user.repeated.trimmed())
    return codelist::Exclaim(QStringLiteral("Lozinka i ponovljena lozinka nisu jednake!"),
                             kPassword);
  return std::nullopt;
}

std::optional<codelist::Refusal> CheckUnit(const QString& code, const QStringList& taken) {
  const QString field = QStringLiteral("SUSRJED_JED");
  const QString unit = code.trimmed();
  if (unit.isEmpty())
    return codelist::Exclaim(QStringLiteral("Poslovna jedinica mora biti popunjena!"), field);
  if (!sy_util::CheckSifJedinica(unit, 0)) return codelist::Refusal{QString(), 0, field};
  for (const QString& t : taken)
    if (t.trimmed().compare(unit, Qt::CaseInsensitive) == 0)
      return codelist::Exclaim(QStringLiteral("Poslovna jedinica je već upisana!"), field);
  return std::nullopt;
}

codelist::Result Save(DbConnection& conn, User user, bool adding) {
  if (!MayManage(conn)) {
    sy_util::CheckPravoAdmin();
    return codelist::Result::Refuse({});
  }
  if (auto r = Check(user, adding)) return codelist::Result::Refuse(*r);
  const QString login = user.row.value(kLogin).toString().trimmed();

  QStringList columns;
  QVariantList values;
  for (const sy_table::ColumnDef& c : susr()->columns) {
    const QString name = QLatin1String(c.name);
    if (name == kLogin || name == kPassword || name == QLatin1String("SUSR_USR") ||
        !user.row.contains(name))
      continue;
    columns << name;
    values << user.row.value(name);
  }
  if (!user.password.trimmed().isEmpty()) {
    const QString hash = sy_password::Hash(user.password);
    if (hash.isEmpty()) return codelist::Result::Fail(QStringLiteral("Lozinka nije zaštićena."));
    columns << kPassword;
    values << hash;
  }
  columns << QStringLiteral("SUSR_USR");
  values << app().session.user.SUSR_LOG;

  DbTransaction tx(conn);
  if (!tx.ok()) return codelist::Result::Fail(conn.lastError());
  const auto failed = [&conn] { return codelist::Result::Fail(conn.lastError()); };
  if (adding) {
    const DbFirstRow found = QueryFirstRow(
        conn, QStringLiteral("SELECT COUNT(*) FROM SUSR WHERE SUSR_LOG = ?"), {login});
    if (!found.ok()) return failed();
    if (found.value(0).toLongLong() > 0)
      return codelist::Result::Refuse({QStringLiteral("Korisničko ime postoji u evidenciji!"),
                                       SyLibClsMsg::Information, kLogin, true});
    QStringList marks(columns.size() + 1, QStringLiteral("?"));
    if (!conn.exec(QStringLiteral("INSERT INTO SUSR (SUSR_LOG, ") +
                       columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                       marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   QVariantList{login} + values))
      return failed();
  } else {
    qint64 changed = 0;
    if (!conn.exec(QStringLiteral("UPDATE SUSR SET ") + columns.join(QStringLiteral(" = ?, ")) +
                       QStringLiteral(" = ? WHERE SUSR_LOG = ?"),
                   values + QVariantList{login}, &changed))
      return failed();
    if (changed != 1)
      return codelist::Result::Fail(QStringLiteral("Korisnik ") + login +
                                    QStringLiteral(" više ne postoji u evidenciji."));
  }
  if (!conn.exec(QStringLiteral("DELETE FROM SUSRRWD WHERE SUSRRWD_USR = ?"), {login}))
    return failed();
  for (const Right& r : user.rights)
    if (!conn.exec(QStringLiteral("INSERT INTO SUSRRWD (SUSRRWD_USR, SUSRRWD_PID, SUSRRWD_MOD, "
                                  "SUSRRWD_TXT, SUSRRWD_R, SUSRRWD_W, SUSRRWD_D) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {login, r.pid, r.mod, r.txt, r.r, r.w, r.d}))
      return failed();
  if (!conn.exec(QStringLiteral("DELETE FROM SUSRJED WHERE SUSRJED_USR = ?"), {login}))
    return failed();
  for (const QString& unit : user.units)
    if (!conn.exec(QStringLiteral("INSERT INTO SUSRJED (SUSRJED_USR, SUSRJED_JED) VALUES (?, ?)"),
                   {login, unit.trimmed()}))
      return failed();
  if (!tx.commit()) return failed();
  SessionUser& me = app().session.user;
  if (!user.password.trimmed().isEmpty() && me.SUSR_LOG.compare(login, Qt::CaseInsensitive) == 0)
    me.SUSR_PAS = user.password.trimmed();
  return {};
}

bool Remove(DbConnection& conn, const QString& login, QString* error) {
  const QString key = login.trimmed();
  DbTransaction tx(conn);
  if (!tx.ok()) return fail(error, conn.lastError());
  for (const char* sql :
       {"DELETE FROM SUSRRWD WHERE SUSRRWD_USR = ?", "DELETE FROM SUSRJED WHERE SUSRJED_USR = ?",
        "DELETE FROM SUSR WHERE SUSR_LOG = ?"})
    if (!conn.exec(QLatin1String(sql), {key})) return fail(error, conn.lastError());
  return tx.commit() || fail(error, conn.lastError());
}

QString ListSql() {
  QStringList columns;
  for (const sy_table::ColumnDef& c : susr()->columns)
    if (QLatin1String(c.name) != kPassword) columns << QLatin1String(c.name);
  return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
         QStringLiteral(" FROM SUSR ORDER BY SUSR_LOG");
}

bool TablesReady(SyLibClsDataBase& db) {
  return sy_table::Table001(db) && sy_table::Table002(db) && sy_table::Table003(db) &&
         sy_table::Table012(db) && sy_table::Table104(db) && sy_table::Table128(db);
}

bool RefreshCatalogue(SyLibClsDataBase& db) {
  return sy_table_init::InitSRWD(db);
}

}  // namespace users

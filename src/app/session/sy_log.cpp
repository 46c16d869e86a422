#include "app/session/sy_log.h"
#include "app/session/sy_log_settings.h"
#include "codes/sy_admin.h"
#include "codes/sy_password.h"
#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "core/sy_util_val.h"

namespace sy_log {

namespace {

const QString kModule = QStringLiteral("920000");

void inform(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Information, app().appTitle);
}

qint16 flagOf(Recordset& users, int row, const char* name) {
  const int f = users.FieldIndex(QLatin1String(name));
  return f < 0 ? 0 : qint16(users.ValueAt(row, f).toInt());
}

QString textOf(Recordset& users, int row, const char* name) {
  const int f = users.FieldIndex(QLatin1String(name));
  return f < 0 ? QString() : users.ValueAt(row, f).toString().trimmed();
}

SessionUser builtInAdministrator(const QString& password) {
  SessionUser u;
  u.SUSR_PAS = password;
  return u;
}

// The first set-up lasts until the company has had a user row: a mark in SCFG remembers
// that, so deleting every user later does not open the built-in administrator again.
const QString kHadUsersKey = QStringLiteral("SUSRPOSTOJALI");

bool neverHadUsers(SyLibClsDataBase& db) {
  DbConnection& c = db.Connection();
  const DbFirstRow users = QueryFirstRow(c, QStringLiteral("SELECT COUNT(*) FROM SUSR"));
  if (!users.found()) return false;
  const DbFirstRow mark = QueryFirstRow(
      c, QStringLiteral("SELECT COUNT(*) FROM SCFG WHERE SCFG_SIFRA = ?"), {kHadUsersKey});
  if (!mark.found()) return false;
  const bool marked = mark.value(0).toLongLong() > 0;
  if (users.value(0).toLongLong() == 0) return !marked;
  if (!marked && !c.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                         {kHadUsersKey, QStringLiteral("1")}))
    app().err.Log(c.lastErrorNumber(), c.lastError(), QStringLiteral("sy_log"),
                  QStringLiteral("sy_login_susr"), QStringLiteral("sy_log"), false);
  return false;
}

// A password an older version stored in the clear is replaced by its hash at its first
// login; should that fail (a column still too narrow), the login goes on and it is logged.
void hashStoredPassword(const QString& login, const QString& password) {
  SyLibClsDataBase* db = app().dbCompany;
  const QString hash = sy_password::Hash(password);
  if (db && !hash.isEmpty() &&
      db->Connection().exec(QStringLiteral("UPDATE SUSR SET SUSR_PAS = ? WHERE SUSR_LOG = ?"),
                            {hash, sy_util::FixLen(login, 20)}))
    return;
  app().err.Log(db ? db->Connection().lastErrorNumber() : 0,
                QStringLiteral("Lozinka korisnika %1 nije zamijenjena sažetkom: %2")
                    .arg(login, db ? db->Connection().lastError() : QString()),
                QStringLiteral("sy_log"), QStringLiteral("CheckLogin"), QStringLiteral("sy_log"),
                false);
}

}  // namespace

bool sy_login_susr(bool p_log, const LoginDialog& dialog) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !app().company) {
    app().err.Log(0, QStringLiteral("Nijedna tvrtka nije otvorena."), app().appTitle,
                  QStringLiteral("sy_login_susr"), QStringLiteral("sy_log"), true);
    return false;
  }
  SettingsLoad load(*db, *app().company);
  if (!load.Run()) return false;
  load.Commit();
  if (p_log) return true;

  Recordset users;
  if (!users.Open(QStringLiteral("SELECT * FROM SUSR WHERE SUSR_AKT <> 1 ORDER BY SUSR_LOG"), *db,
                  {}, RsLock::ReadOnly)) {
    app().err.Log(users.LastErrorNumber(), users.LastError(), app().appTitle,
                  QStringLiteral("sy_login_susr"), QStringLiteral("sy_log"), true);
    return false;
  }
  // Without active users the built-in administrator works only while the company has
  // never had a user; once users exist, deactivating them all opens no door: the dialog
  // then admits only the administrator with the installation's password.
  // Asked on every login, so the mark is set as soon as users exist.
  if (neverHadUsers(*db) && users.RecordCount() == 0) {
    app().session.user = builtInAdministrator(QString());
    CheckDatabaseVersion();
    return true;
  }
  if (!dialog || !dialog(users)) return false;
  CheckDatabaseVersion();
  return true;
}

LoginResult CheckLogin(Recordset& users, const QString& login, const QString& password) {
  const QString typedLogin = login.trimmed();
  const QString typedPassword = password.trimmed();
  if (typedLogin.isEmpty()) return LoginResult::EmptyLogin;
  if (typedLogin == QLatin1String("admin") &&
      sy_admin::IsBuiltInLoginPassword(typedPassword, app().session.settings.DCFG_KOR)) {
    app().session.user = builtInAdministrator(typedPassword);
    return LoginResult::Ok;
  }

  // The list is searched as the database compares logins: padded, without regard to case.
  const QString key = sy_util::FixLen(typedLogin, 20).trimmed();
  int row = -1;
  for (int i = 0; i < users.VisibleRowCount() && row < 0; ++i)
    if (textOf(users, i, "SUSR_LOG").compare(key, Qt::CaseInsensitive) == 0) row = i;
  if (row < 0) {
    inform(QStringLiteral("Korisničko ime ne postoji u bazi podataka!"));
    return LoginResult::UnknownUser;
  }
  const int pasField = users.FieldIndex(QStringLiteral("SUSR_PAS"));
  const QString stored = pasField < 0 ? QString() : users.ValueAt(row, pasField).toString();
  if (!sy_password::Matches(typedPassword, stored)) {
    inform(QStringLiteral("Lozinka ne postoji ili nije točno upisana!"));
    return LoginResult::WrongPassword;
  }

  SessionUser& u = app().session.user;
  const QString rowLogin = textOf(users, row, "SUSR_LOG");
  u.SUSR_LOG = rowLogin;
  if (!sy_util::PravoModulCitanje(kModule)) {
    u.SUSR_LOG.clear();
    inform(QStringLiteral("KONTROLA PRAVA KORISNIKA\nKorisnik nema pravo pristupa modulu ") +
           kModule + QLatin1Char('!'));
    return LoginResult::NoModuleRight;
  }
  u.SUSR_PAS = typedPassword;
  u.SUSR_NAZ = textOf(users, row, "SUSR_NAZ");
  u.SUSR_OIB = textOf(users, row, "SUSR_OIB");
  u.SUSR_TYP = flagOf(users, row, "SUSR_TYP");
  u.SUSR_PRR = flagOf(users, row, "SUSR_PRR");
  u.SUSR_PRW = flagOf(users, row, "SUSR_PRW");
  u.SUSR_PRD = flagOf(users, row, "SUSR_PRD");
  u.SUSR_PRT = flagOf(users, row, "SUSR_PRT");
  u.SUSR_NNC = flagOf(users, row, "SUSR_NNC");
  if (!sy_password::IsHash(stored)) hashStoredPassword(rowLogin, typedPassword);
  return LoginResult::Ok;
}

void CheckDatabaseVersion() {
  const QStringList program = QStringLiteral(KORVENA_VERSION).split(QLatin1Char('.'));
  const QStringList parts =
      sy_util::SplitText(app().session.settings.DCFG_VER, QStringLiteral("."));
  int prog[3] = {0, 0, 0}, base[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    prog[i] = program.value(i).toInt();
    if (parts.size() >= 3) {
      bool ok = false;
      base[i] = parts[i].toInt(&ok);
      if (!ok) base[i] = 0;
    }
  }
  const auto joined = [](const int(&n)[3], int width, const QString& sep) {
    QStringList l;
    for (int v : n) l << QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
    return l.join(sep);
  };
  if (joined(prog, 4, QString()) <= joined(base, 4, QString())) return;
  app().msg.MsgBox(
      QStringLiteral("Napomena!\nVerzija programa: ") + joined(prog, 0, QStringLiteral(".")) +
          QStringLiteral("\nVerzija baze podataka: ") + joined(base, 0, QStringLiteral(".")) +
          QStringLiteral(
              "\nVerzija programa je veća od verzije baze podataka.\nZa ažuriranje i "
              "usklađivanje verzije baze podataka sa verzijom programa potrebno je napraviti "
              "slijedeće:\nMeni->Firma->Baza podataka->Struktura baze podataka->Provjera "
              "tabela.\n"),
      SyLibClsMsg::Exclamation, QString());
}

}  // namespace sy_log

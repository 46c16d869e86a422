#pragma once
#include <QString>
#include <functional>

class Recordset;

// The login sequence of the open company (app().company on app().dbCompany): the system
// tables, the settings of SCFG and DCFG into app().session.settings and app().euro, the
// company data of the settings row, the currency rule, then the login.
namespace sy_log {

// The login dialog: shown modally over the list of active users (SUSR_AKT <> 1, by login);
// true when a user logged in (see CheckLogin), false when cancelled.
using LoginDialog = std::function<bool(Recordset& users)>;

// p_log true: only the settings are loaded. Otherwise the login follows: the dialog when
// the company has active users, or when it has users but none is active (then only the
// built-in administrator can log in); a company that has never had a user row runs as the
// built-in administrator. True when work may go on with the company.
//
// The settings are loaded into copies and put in place only when the load got through, so
// a failed load leaves the session, the euro values and the company object as they were;
// the failure is logged and shown, and the result is false.
bool sy_login_susr(bool p_log, const LoginDialog& dialog = LoginDialog());

enum class LoginResult { Ok, EmptyLogin, UnknownUser, WrongPassword, NoModuleRight };

// The OK of the login dialog for what was typed: the built-in "admin" with the installation's
// administrator password, or a user of the list whose password matches and who has the read
// right of module "920000". Shows the dialog's messages; on Ok the session user is filled,
// and a password still stored in the clear is replaced by its hash.
LoginResult CheckLogin(Recordset& users, const QString& login, const QString& password);

// Warns when the program's version is newer than the database's (DCFG_VER); changes nothing.
void CheckDatabaseVersion();

}  // namespace sy_log

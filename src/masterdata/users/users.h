#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class SyLibClsDataBase;

// The reckoning of the users (SUSR) with their rights (SUSRRWD) and business units
// (SUSRJED): the rights catalogue with the defaults of a user type, the checks of a user and
// the units of work of the users list and its dialog.
namespace users {

// The user types 0 (administrator) to 4 (weigher).
inline constexpr int TypeCount = 5;

// One right: a module row (pid equal to mod) or a function row of a module, with the read,
// write and delete flags (0 refuses).
struct Right {
  QString pid, mod, txt;
  qint16 r = 0, w = 0, d = 0;
  bool operator==(const Right&) const = default;
};
using Rights = QVector<Right>;

// The rights catalogue SRWD with the defaults of the user type: the module rows, then the
// function rows, each ordered by group and code. False (error says why) when it cannot be read
// or the type is none of 0 to 4.
bool Defaults(DbConnection& conn, int type, Rights* out, QString* error);
// The user's SUSRRWD rows in the same order.
bool RightsOf(DbConnection& conn, const QString& login, Rights* out, QString* error);
// The business units the user may work in (SUSRJED), by code; none: every unit.
bool UnitsOf(DbConnection& conn, const QString& login, QStringList* out, QString* error);

// The diary keeps a table for each user named by the login and "SROK", so a login is made of
// the letters A to Z, digits and "_" and begins with a letter.
bool UsableLogin(const QString& login);

// Users are managed by an administrator; while the company has no user, by whoever works
// with it (the built-in administrator of the first set-up). False when the user rows cannot
// be counted.
bool MayManage(DbConnection& conn);

// A user as the dialog holds it: the SUSR fields by name (SUSR_PAS is never among them),
// the password typed twice (empty when changing a user: the password stays), the rights and
// the units.
struct User {
  codelist::Record row;
  QString password, repeated;
  Rights rights;
  QStringList units;
};

// The first refusal of a user: login, its characters and width, the type, the texts' widths,
// the password (required for a new user, typed twice alike).
std::optional<codelist::Refusal> Check(const User& user, bool adding);

// A business unit added to the user's: filled, existing (the check of business units tells
// its own refusal: the refusal comes back without text) and not among the user's units yet.
std::optional<codelist::Refusal> CheckUnit(const QString& code, const QStringList& taken);

// The save of the dialog, one unit of work: the user row (a new login the table has is
// refused), the password as its hash when one was typed, the stamp, the rights and the
// units written anew. Refused without a write when the session user may not manage users
// (the refusal was shown). Either all of it is stored or nothing.
codelist::Result Save(DbConnection& conn, User user, bool adding);

// Deletes the user with its rights and units in one unit of work; false (error says why)
// when that fails.
bool Remove(DbConnection& conn, const QString& login, QString* error);

// The users list: every column but the password, by login.
QString ListSql();

// Makes sure of the tables of the users list (the user tables, the business units and the
// point-of-sale registers) and writes the rights catalogue anew.
bool TablesReady(SyLibClsDataBase& db);
bool RefreshCatalogue(SyLibClsDataBase& db);

}  // namespace users

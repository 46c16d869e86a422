#pragma once
#include <QString>

// The administrator password of the installation: it guards the administrator-only
// operations and logs in the built-in user "admin". Kept as an Argon2id hash under
// [ADMIN] ADMINISTRATORPASSWORD of "Options.dat" in the data folder; without that key the
// factory value holds. A plain value written there by hand counts too and is replaced by
// its hash the first time it is read.
namespace sy_admin {

inline constexpr const char* DefaultAdministratorPassword = "kas418253";

bool IsAdministratorPassword(const QString& password);
// Stores a new administrator password (as its hash); false when it could not be written.
bool SetAdministratorPassword(const QString& password);

// The password of the built-in "admin" at login: the administrator password, followed by
// "/12" or "/51" for the customer profiles 12 and 51.
bool IsBuiltInLoginPassword(const QString& password, int customerProfile);

}  // namespace sy_admin

#include "codes/sy_admin.h"
#include "codes/sy_password.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"

namespace sy_admin {

namespace {
const QString kSection = QStringLiteral("ADMIN");
const QString kKey = QStringLiteral("AdministratorPassword");
}  // namespace

bool IsAdministratorPassword(const QString& password) {
  const QString stored = sy_util::ReadIni(kSection, kKey, sy_util::OptionsFile());
  if (stored.isEmpty()) return password == QLatin1String(DefaultAdministratorPassword);
  if (sy_password::IsHash(stored)) return sy_password::Matches(password, stored);
  // Set by hand: take it, and keep only its hash from now on.
  SetAdministratorPassword(stored);
  return password == stored;
}

bool SetAdministratorPassword(const QString& password) {
  const QString hash = sy_password::Hash(password);
  return !hash.isEmpty() && sy_util::WriteIni(kSection, kKey, hash, sy_util::OptionsFile());
}

bool IsBuiltInLoginPassword(const QString& password, int customerProfile) {
  QString admin = password.trimmed();
  if (customerProfile == 12 || customerProfile == 51) {
    const QString suffix = QStringLiteral("/%1").arg(customerProfile);
    if (!admin.endsWith(suffix)) return false;
    admin.chop(suffix.size());
  }
  return IsAdministratorPassword(admin);
}

}  // namespace sy_admin

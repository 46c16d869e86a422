#include "core/sy_usersettings.h"
#include <QFile>
#include "core/appcontext.h"
#include "core/sy_secret.h"
#include "core/sy_util_ini.h"

namespace sy_util {

namespace {

QString sectionName(const QString& appName, const QString& section) {
  return appName + QLatin1Char('\\') + section;
}

}  // namespace

QString UserSettingsFile() {
  return app().dataDir + QStringLiteral("/Settings.dat");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key) {
  return ReadIni(sectionName(appName, section), key, UserSettingsFile());
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
  // A longer value would come back cut.
  if (value.size() > IniFile::MaxValueLength) return false;
  const QString file = UserSettingsFile();
  // Created private before the first write: the rewrite keeps the file's permissions.
  if (!QFile::exists(file)) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
      return false;
  }
  return ChangeIni(file,
                   [&](IniFile& ini) { ini.setValue(sectionName(appName, section), key, value); });
}

bool GetSecretSetting(const QString& appName, const QString& section, const QString& key,
                      QString* value, QString* why) {
  return sy_secret::Unprotect(GetSetting(appName, section, key), value, why);
}

bool SaveSecretSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& value) {
  QString stored;
  return sy_secret::Protect(value, &stored) && SaveSetting(appName, section, key, stored);
}

}  // namespace sy_util

#pragma once
#include <QString>

// The per-user settings store (what the registry's program settings were): "Settings.dat"
// in the data folder, one INI section per application and section ("Google Oauth 2.0\Tokens"),
// readable by its owner only. A missing value reads as empty text.
namespace sy_util {

QString UserSettingsFile();

QString GetSetting(const QString& appName, const QString& section, const QString& key);
// False when the file could not be written (it then stays as it was) or the value is longer
// than a value of the file can be.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);

// Secrets are stored protected with the installation key; a plain value found in the file
// is read as it is. False with the reason when it cannot be read here (value left empty).
bool GetSecretSetting(const QString& appName, const QString& section, const QString& key,
                      QString* value, QString* why);
bool SaveSecretSetting(const QString& appName, const QString& section, const QString& key,
                       const QString& value);

}  // namespace sy_util

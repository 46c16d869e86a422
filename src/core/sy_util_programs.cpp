#include "core/sy_util_programs.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include "core/appcontext.h"

namespace sy_util {

bool StartTextViewer(const QString& file) {
  const QString viewer = qEnvironmentVariable("KORVENA_TEXT_VIEWER", QStringLiteral("xdg-open"));
  return QProcess::startDetached(viewer, {file});
}

QString FindProgram(const QString& setting) {
  const QString name = setting.trimmed();
  if (name.isEmpty()) return {};
  const auto runnable = [](const QString& path) {
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
  };
  if (QDir::isAbsolutePath(name)) return runnable(name) ? name : QString();
  if (name.contains(QLatin1Char('/'))) return {};
  for (const QString& dir : {app().dataDir, app().systemDir}) {
    const QString path = QDir(dir).filePath(name);
    if (!dir.isEmpty() && runnable(path)) return path;
  }
  return QStandardPaths::findExecutable(name);
}

}  // namespace sy_util

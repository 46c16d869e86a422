#include "core/appcontext.h"
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
AppContext& fallbackContext() {
  static AppContext ctx;
  return ctx;
}
AppContext* current = nullptr;
}  // namespace

void PrepareProcess() {
  if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
  // The program's files hold a company's books and the user's settings: what it makes (the
  // data folder, Options.dat, Recents.dat, the error log, the temporary database, TEMP, a
  // company's folder and database) is for its owner only. A file that exists keeps its
  // rights when rewritten.
  umask(S_IRWXG | S_IRWXO);
}

AppContext& app() {
  return current ? *current : fallbackContext();
}

AppContextScope::AppContextScope(AppContext& ctx) : previous_(current) {
  current = &ctx;
}
AppContextScope::~AppContextScope() {
  current = previous_;
}

QString AppContext::defaultDataDir() {
  QString dir = qEnvironmentVariable("KORVENA_HOME");
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share/korvena");
  QDir().mkpath(dir);
  return QDir::cleanPath(dir);
}

QString AppContext::defaultSystemDir() {
  QString dir = qEnvironmentVariable("KORVENA_SYSTEM_DIR");
  if (!dir.isEmpty()) return QDir::cleanPath(dir);
  if (QCoreApplication::instance()) {
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/korvena");
    if (QDir(installed).exists()) return QDir::cleanPath(installed);
  }
  return QStringLiteral(KORVENA_SOURCE_DIR "/data");
}

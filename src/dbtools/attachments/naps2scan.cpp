#include "dbtools/attachments/naps2scan.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include "core/appcontext.h"

namespace naps2 {

QString Program() {
  return QStandardPaths::findExecutable(QStringLiteral("naps2"));
}

QString OutputPath(int order) {
  return QDir(app().dataDir)
      .filePath(QStringLiteral("TEMP/Scan%1.pdf").arg(order, 3, 10, QLatin1Char('0')));
}

QStringList Arguments(const QString& output, const QString& profile) {
  return {QStringLiteral("console"),
          QStringLiteral("--output"),
          output,
          QStringLiteral("--profile"),
          profile,
          QStringLiteral("--verbose"),
          QStringLiteral("--force")};
}

bool Start(const QString& program, const QString& output, const QString& profile, QString* error) {
  QDir().mkpath(QFileInfo(output).absolutePath());
  QFile::remove(output);
  qint64 pid = 0;
  if (!QProcess::startDetached(program, Arguments(output, profile), QString(), &pid)) {
    *error = QStringLiteral("Program %1 se ne može pokrenuti.").arg(program);
    return false;
  }
  return true;
}

}  // namespace naps2

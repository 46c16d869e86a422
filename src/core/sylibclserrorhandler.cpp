#include "core/sylibclserrorhandler.h"
#include <QDateTime>
#include <QFile>
#include "core/appcontext.h"
#include "core/sy_util_programs.h"

namespace {
const char* const kCrLf = "\r\n";

void fillUnknown(QString& s, const char* unknown) {
  if (s.isEmpty()) s = QString::fromLatin1(unknown);
}
}  // namespace

void SyLibClsErrorHandler::Create(const QString& vNewLogFile) {
  if (!vNewLogFile.isEmpty()) LogFile = vNewLogFile;
  if (LogFile.isEmpty()) LogFile = app().dataDir + QStringLiteral("/ERRORLOG.TXT");
  QFile f(LogFile);
  if (f.open(QIODevice::Append)) f.close();
}

bool SyLibClsErrorHandler::Log(int plngErr, QString& pstrDesc, QString& pstrApp,
                               QString& pstrSource, QString& pstrProc, QString& pstrMod,
                               bool pShowUser) {
  fillUnknown(pstrApp, "App Unknown");
  fillUnknown(pstrSource, "Source Unknown");
  fillUnknown(pstrProc, "Procedure Unknown");
  fillUnknown(pstrMod, "Module Unknown");
  const QString nl = QString::fromLatin1(kCrLf);
  const QString report = QStringLiteral("An unexpected error occured.") + nl +
                         QStringLiteral("Calling application: ") + pstrApp + QStringLiteral(".") +
                         nl + QStringLiteral("The call tree was as follows: ") + pstrSource +
                         QStringLiteral(".") + nl + QStringLiteral("The executing procedure was ") +
                         pstrProc + QStringLiteral(" in ") + pstrMod + QStringLiteral(".") + nl +
                         QStringLiteral("The Reported Error Code was '") +
                         QString::number(plngErr) + QStringLiteral("'") +
                         QStringLiteral("; defined as '") + pstrDesc + QStringLiteral("'");
  WriteLogLine(report);
  if (pShowUser) app().msg.MsgBox(report, 48, pstrApp);
  return true;
}

bool SyLibClsErrorHandler::Log(int err, const QString& desc, const QString& source,
                               const QString& proc, const QString& mod, bool showUser) {
  QString d = desc, a = app().appTitle, s = source, p = proc, m = mod;
  return Log(err, d, a, s, p, m, showUser);
}

void SyLibClsErrorHandler::WriteLogLine(const QString& text) {
  if (LogFile.isEmpty()) LogFile = app().dataDir + QStringLiteral("/ERRORLOG.TXT");
  QFile f(LogFile);
  if (!f.open(QIODevice::Append)) return;
  const QString line =
      QDateTime::currentDateTime().toString(QStringLiteral("dd MM yyyy HH:mm:ss")) +
      QLatin1Char('\t') + text + QString::fromLatin1(kCrLf);
  f.write(line.toLocal8Bit());
  f.close();
}

void SyLibClsErrorHandler::DisplayInNotepad() {
  if (!sy_util::StartTextViewer(LogFile))
    app().msg.MsgBox(QStringLiteral("Ne mogu pokrenuti Notepad with ") + LogFile, 48,
                     QStringLiteral("DisplayLog"));
}

#include "app/helpcommands.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "core/sy_util_programs.h"
#include "ui/dialogs/sy_anima.h"
#include "ui/sytextviewdialog.h"

namespace help_commands {

QString SupportOption(Support kind) {
  return kind == Support::TeamViewer ? QStringLiteral("Support_TeamViewer")
                                     : QStringLiteral("Support_AnyDesk");
}

QString SupportDefault(Support kind) {
  return kind == Support::TeamViewer ? QStringLiteral("teamviewer") : QStringLiteral("anydesk");
}

bool StartSupport(Support kind) {
  const QString name =
      kind == Support::TeamViewer ? QStringLiteral("TEAMVIEWERQS") : QStringLiteral("AnyDesk");
  QString setting = sy_util::CitajOpciju(SupportOption(kind)).trimmed();
  if (setting.isEmpty()) setting = SupportDefault(kind);
  const QString program = sy_util::FindProgram(setting);
  if (program.isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Program za udaljenu podršku \"") + setting +
                         QStringLiteral("\" nije pronađen.\n\nPutanju programa upišite u "
                                        "datoteku Options.dat, odjeljak [OPTIONS], ključ ") +
                         SupportOption(kind) + QLatin1Char('.'),
                     SyLibClsMsg::Exclamation);
    return false;
  }
  sy_anima* wait = sy_anima::Form_Init(QStringLiteral("Pokretanje programa ") + name +
                                       QStringLiteral(" u toku...\nMolimo pričekajte trenutak!"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool started = QProcess::startDetached(program, {});
  QApplication::restoreOverrideCursor();
  wait->close();
  if (!started)
    app().msg.MsgBox(QStringLiteral("Program \"") + program + QStringLiteral("\" nije pokrenut."),
                     SyLibClsMsg::Exclamation);
  return started;
}

QString HistoryFile() {
  return QDir(app().systemDir).filePath(QStringLiteral("KVSulva.TXT"));
}

bool ShowHistory() {
  const QString file = HistoryFile();
  if (!QFileInfo(file).isFile()) {
    app().msg.MsgBox(
        QStringLiteral("Datoteka povijesti verzija \"") + file + QStringLiteral("\" ne postoji."),
        SyLibClsMsg::Exclamation);
    return false;
  }
  if (sy_util::ShowTextFile(file, QStringLiteral("Povijest verzija programa"))) return true;
  app().msg.MsgBox(QStringLiteral("Datoteka povijesti verzija \"") + file +
                       QStringLiteral("\" ne može se pročitati."),
                   SyLibClsMsg::Exclamation);
  return false;
}

}  // namespace help_commands

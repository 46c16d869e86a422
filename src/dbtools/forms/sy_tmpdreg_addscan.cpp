#include "dbtools/forms/sy_tmpdreg_addscan.h"
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include "core/appcontext.h"
#include "dbtools/attachments/naps2scan.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

sy_tmpdreg_addscan::sy_tmpdreg_addscan(QWidget* parent)
    : TmpDregDialog("sy_tmpdreg_addscan", QStringLiteral("&Skeniraj"), parent),
      program_(naps2::Program()) {
  cmdb_dreg_file->setToolTip(QStringLiteral("Pokreni postupak skeniranja..."));
  // Not offered without the scanner console: nothing would scan.
  cmdb_dreg_file->setEnabled(!program_.isEmpty());
  if (program_.isEmpty())
    cmdb_dreg_file->setToolTip(
        QStringLiteral("NAPS2 aplikacija za skeniranje dokumenta nije instalirana na računalu."));
  connect(cmdb_dreg_file, &QPushButton::clicked, this, &sy_tmpdreg_addscan::Skeniranje);
}

void sy_tmpdreg_addscan::Skeniranje() {
  const QString crlf = QStringLiteral("\r\n");
  if (program_.isEmpty()) {
    app().msg.MsgBox(
        QStringLiteral("NAPS2 aplikacija za skeniranje dokumenta nije instalirana na računalu.") +
            crlf +
            QStringLiteral(
                "Za korištenje modula za skeniranje dokumenata potrebno je instalirati") +
            crlf + QStringLiteral("zadnju verziju besplatne NAPS2 aplikacije na računalo.") + crlf,
        SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  const QString profile = app().options.Naps2_Profil;
  if (profile.isEmpty()) {
    app().msg.MsgBox(
        QStringLiteral("U programu Menu->Korisničke postavke->Skeniranje->Profil nije izabran "
                       "NAPS2 profil skenera.") +
            crlf +
            QStringLiteral("Za korištenje modula za skeniranje dokumenata potrebno je u NAPS2 "
                           "aplikaciji kreirati profil skenera,") +
            crlf + QStringLiteral("a zatim izabrati u našem programu u korisničkim postavkama.") +
            crlf,
        SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  const QString output = naps2::OutputPath(int(tdbn_dreg_order->toDouble()));
  QString error;
  if (!naps2::Start(program_, output, profile, &error)) {
    app().err.Log(0, error, app().appTitle, QStringLiteral("Skeniranje"),
                  QStringLiteral("sy_tmpdreg_addscan"), true);
    return;
  }
  bool found = false;
  for (;;) {
    for (int i = 0; i < PollsPerRound && !found; ++i) {
      QEventLoop wait;
      QTimer::singleShot(PollMs, &wait, &QEventLoop::quit);
      wait.exec();
      found = QFileInfo(output).isFile();
    }
    if (found) break;
    if (app().msg.MsgBox(QStringLiteral("Nema odgovora servisa!\r\nNastavi čekati odgovor?"),
                         SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                         app().appTitle) != SyLibClsMsg::Yes)
      break;
  }
  tdbt_dreg_file->setText(found ? output : QString());
}

bool sy_tmpdreg_addscan::canSave() {
  if (!adding() || dreg::IsRegularFile(tdbt_dreg_file->text())) return true;
  app().msg.MsgBox(QStringLiteral("PDF datoteka nije pronađena!"), SyLibClsMsg::Exclamation,
                   app().appTitle);
  tdbt_dreg_file->setFocus();
  return false;
}

dreg::Viewer sy_tmpdreg_addscan::viewerFor(const QString& file) const {
  return dreg::PdfOrPicture(file);
}

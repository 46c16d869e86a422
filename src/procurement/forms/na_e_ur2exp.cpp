#include "procurement/forms/na_e_ur2exp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "procurement/documents/proctextfile.h"
#include "ui/tdbtext.h"

namespace {
const QString kModule = QStringLiteral("na_e_ur2exp");
}  // namespace

na_e_ur2exp::na_e_ur2exp(QWidget* parent, const QString& jed, const QString& isp, qint32 rbr,
                         Recordset& lines)
    : ProcTextDialog(parent, "na_e_ur2exp", QStringLiteral("Izvoz pozicija u txt datoteku"),
                     "export", QStringLiteral("&Export")),
      lines_(lines.Clone()) {
  connect(cmdb_ascii_file, &QPushButton::clicked, this, &na_e_ur2exp::chooseFile);
  connect(action, &QPushButton::clicked, this, &na_e_ur2exp::Export);
  place();
  header->setChecked(app().session.settings.DCFG_KOR != 7);
  divider->setCurrentText(QStringLiteral("{Tab}"));
  const QString god = app().company ? app().company->CompanyGod : QString();
  defaultName_ = proctext::DatotekaIzvoza(god, jed, isp, rbr);
  tdbt_ascii_file->setValue(QDir(tempFolder()).filePath(defaultName_));
}

na_e_ur2exp::~na_e_ur2exp() = default;

void na_e_ur2exp::Form_Init(const QString& jed, const QString& isp, qint32 rbr, Recordset& lines) {
  try {
    na_e_ur2exp dlg(QApplication::activeWindow(), jed, isp, rbr, lines);
    dlg.exec();
  } catch (const std::exception& e) {
    app().err.Log(0, QString::fromUtf8(e.what()), kModule, QStringLiteral("Form_Init"), kModule);
  }
}

void na_e_ur2exp::chooseFile() {
  const QString file = choose(true, QStringLiteral("Exportiraj podatke kao TXT datoteku"),
                              app().dataDir, defaultName_, QStringLiteral("TXT Files (*.txt)"));
  if (!file.isEmpty()) tdbt_ascii_file->setValue(file);
  focusPath();
}

void na_e_ur2exp::Export() {
  if (app().msg.MsgBox(QStringLiteral("Izvoz podataka u datoteku?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                       app().appTitle) != SyLibClsMsg::Yes)
    return focusPath();
  beginRun();
  int count = 0;
  const QString path = tdbt_ascii_file->text();
  if (underHourglass([&] { return Pozicije_Izvezi(&count); }))
    app().msg.MsgBox(QFileInfo(path).isFile()
                         ? QStringLiteral("Kreirana je datoteka: ") + path +
                               QStringLiteral("\r\nExportirano slogova:") +
                               sy_format::Format(count, QStringLiteral("#####0"))
                         : QStringLiteral("Greška!"),
                     SyLibClsMsg::Information, app().appTitle);
  endRun();
}

bool na_e_ur2exp::Pozicije_Izvezi(int* count) {
  QString error;
  const QString path = tdbt_ascii_file->text();
  if (path.isEmpty())
    error = QStringLiteral("Nije upisana datoteka izvoza.");
  else
    proctext::Zapisi(path, proctext::Pozicije_Izvezi(*lines_, count), &error);
  if (error.isEmpty()) return true;
  app().err.Log(0, error, kModule, QStringLiteral("Pozicije_Izvezi"), kModule);
  return false;
}

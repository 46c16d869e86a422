#include "procurement/forms/na_e_ur2imp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "core/appcontext.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/proctextfile.h"
#include "procurement/forms/na_e_ur1.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("na_e_ur2imp");
const QString kMissing = QStringLiteral("Tekst datoteka ne postoji!");

void warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

}  // namespace

na_e_ur2imp::na_e_ur2imp(na_e_ur1& form)
    : ProcTextDialog(&form, "na_e_ur2imp", QStringLiteral("Uvoz pozicija iz datoteke"), "import",
                     QStringLiteral("&Import")),
      header_(form) {
  cmdb_ascii_file_ucitaj = Named<QPushButton>(frame, "cmdb_ascii_file_ucitaj");
  cmdb_ascii_file_ucitaj->setText(QStringLiteral("&Učitaj"));
  cmdb_ascii_file_ucitaj->setAutoDefault(false);
  lview_ascii_file = Named<QTreeWidget>(frame, "lview_ascii_file");
  lview_ascii_file->setRootIsDecorated(false);
  lview_ascii_file->setHeaderLabels(
      {QStringLiteral("Šifra artikla"), QStringLiteral("Količina"), QStringLiteral("Kontrola")});
  int column = 0;
  for (int tw : {1600, 1440, 5760})
    lview_ascii_file->setColumnWidth(column++, sy_twips::ToPixels(this, tw));
  lview_ascii_file->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(cmdb_ascii_file_ucitaj, 3, 4);
  grid->addWidget(lview_ascii_file, 4, 0, 1, 5);
  grid->setRowStretch(4, 1);
  connect(cmdb_ascii_file, &QPushButton::clicked, this, &na_e_ur2imp::chooseFile);
  connect(cmdb_ascii_file_ucitaj, &QPushButton::clicked, this, &na_e_ur2imp::Ucitaj);
  connect(action, &QPushButton::clicked, this, &na_e_ur2imp::Import);

  place();
  const int profile = app().session.settings.DCFG_KOR;
  header->setChecked(profile != 7);
  divider->setCurrentText(profile == 5   ? QStringLiteral(";")
                          : profile == 7 ? QStringLiteral(",")
                                         : QStringLiteral("{Tab}"));
  filter_ = profile == 5 || profile == 7
                ? QStringLiteral("Text Files (*.csv);;Text Files (*.txt);;All Files (*.*)")
                : QStringLiteral("Text Files (*.txt);;Text Files (*.csv);;All Files (*.*)");
  startDir_ = tempFolder();
  action->setEnabled(false);
}

void na_e_ur2imp::Form_Init(na_e_ur1& header) {
  try {
    na_e_ur2imp dlg(header);
    dlg.exec();
  } catch (const std::exception& e) {
    app().err.Log(0, QString::fromUtf8(e.what()), kModule, QStringLiteral("Form_Init"), kModule);
  }
}

void na_e_ur2imp::chooseFile() {
  const QString file =
      choose(false, QStringLiteral("Otvaranje datoteke"), startDir_, QString(), filter_);
  if (!file.isEmpty()) tdbt_ascii_file->setValue(file);
  focusPath();
}

bool na_e_ur2imp::fileExists() {
  if (QFileInfo(tdbt_ascii_file->text()).isFile()) return true;
  warn(kMissing);
  focusPath();
  return false;
}

bool na_e_ur2imp::read(QStringList* text, QString* error) const {
  QFile file(tdbt_ascii_file->text());
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Datoteku %1 nije moguće pročitati: %2")
                 .arg(file.fileName(), file.errorString());
    return false;
  }
  *text = proctext::Retci(file.readAll());
  return true;
}

void na_e_ur2imp::Ucitaj() {
  lview_ascii_file->clear();
  if (tdbt_ascii_file->text().isEmpty()) return focusPath();
  if (!fileExists()) return;
  QStringList text;
  QString error;
  QVector<proctext::Pregled> rows;
  proctext::Citanje result = proctext::Citanje::Greska;
  if (read(&text, &error))
    result = proctext::Ucitaj(text, separator(), header->isChecked(), &rows, &error);
  if (result == proctext::Citanje::BezNazivaPolja) {
    warn(QStringLiteral("Prva linija datoteke mora sadržavati nazive polja tabele!"));
    return focusPath();
  }
  if (result == proctext::Citanje::Greska) {
    app().err.Log(0, error, kModule, QStringLiteral("cmdb_ascii_file_ucitaj_Click"), kModule);
    action->setEnabled(false);
    return focusPath();
  }
  for (const proctext::Pregled& p : rows) {
    auto* item = new QTreeWidgetItem(lview_ascii_file, {p.sif, p.kol, p.kontrola});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  }
  action->setEnabled(true);
  action->setFocus();
}

void na_e_ur2imp::Import() {
  if (!fileExists()) return;
  if (app().msg.MsgBox(QStringLiteral("Uvoz podataka u bazu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Question,
                       app().appTitle) != SyLibClsMsg::Yes)
    return focusPath();
  beginRun();
  if (underHourglass([this] { return Pozicije_Uvezi(); }))
    app().msg.MsgBox(QStringLiteral("Import podataka uspješno završen!"), SyLibClsMsg::Information,
                     app().appTitle);
  endRun();
}

bool na_e_ur2imp::Pozicije_Uvezi() {
  QStringList text;
  QString error;
  proctext::Uvoz u;
  if (read(&text, &error)) {
    const QString jed = header_.Zaglavlje().jed;
    u = proctext::Pozicije_Uvezi(text, separator(), header->isChecked(), header_.Lines(), jed,
                                 procdoc::JedinicaTip(jed));
    error = u.error;
  }
  // Lines added before a failure stay, with their totals.
  header_.addTotals(u.totals);
  if (u.added > 0) header_.chkb_update->setChecked(true);
  if (error.isEmpty()) return true;
  app().err.Log(0, error, kModule, QStringLiteral("Pozicije_Uvezi"), kModule);
  return false;
}

#include "dbtools/forms/sy_dbimport_image.h"
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/reckoning/sy_dbimport_image_logic.h"
#include "schema/sy_table.h"
#include "ui/sy_shf.h"
#include "ui/tdbtext.h"

namespace logic = sy_dbimport_image_logic;

namespace {
const QString kModule = QStringLiteral("sy_dbimport_image");

SyLibClsDataBase* pictureDb() {
  return app().session.settings.KVDATDIMG == 1 ? app().dbPicture : app().dbCompany;
}
}  // namespace

sy_dbimport_image::sy_dbimport_image(int pvar_call, QWidget* parent)
    : ImportToolForm("sy_dbimport_image", QStringLiteral("Uvoz slika..."), "tdbt_imagefolder",
                     new QTreeWidget, parent),
      call_(pvar_call) {
  tdbt_imagefolder = path_;
  lview_imagefolder = findChild<QTreeWidget*>();
  lview_imagefolder->setObjectName(QStringLiteral("lview_imagefolder"));
  lview_imagefolder->setHeaderLabels({QStringLiteral("Datoteka")});
  lview_imagefolder->setRootIsDecorated(false);
  ChooseFolder = [this] { return sy_shf::BrowseForPath(QStringLiteral("Izbor putanje"), this); };
  connect(cmdb_putanja, &QPushButton::clicked, this,
          [this] { tdbt_imagefolder->setText(ChooseFolder()); });
  connect(cmdb_ucitaj, &QPushButton::clicked, this, &sy_dbimport_image::Ucitaj);
  connect(cmdb_import, &QPushButton::clicked, this, &sy_dbimport_image::Import);
}

void sy_dbimport_image::Form_Init(int pvar_call) {
  SyLibClsDataBase* pictures = pictureDb();
  if (!app().dbCompany || !pictures || !sy_table::Table124(*app().dbCompany) ||
      !sy_table::Table178(*pictures)) {
    app().err.Log(0, QStringLiteral("Otvaranje baze podataka nije uspjelo!"), app().appTitle,
                  QStringLiteral("Form_Init"), kModule, true);
    return;
  }
  sy_dbimport_image dlg(pvar_call, QApplication::activeWindow());
  dlg.exec();
}

void sy_dbimport_image::Ucitaj() {
  lview_imagefolder->clear();
  const QString folder = tdbt_imagefolder->text().trimmed();
  if (folder.isEmpty()) {
    tdbt_imagefolder->setFocus();
    return;
  }
  if (!QDir(folder).exists()) {
    app().msg.MsgBox(QStringLiteral("Putanja ne postoji!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    tdbt_imagefolder->setFocus();
    return;
  }
  for (const QString& name : logic::ListFolder(folder))
    new QTreeWidgetItem(lview_imagefolder, QStringList{name});
  lview_imagefolder->setFont(QFont(QStringLiteral("Tahoma"), 10));
  loaded_ = folder;
  cmdb_import->setEnabled(true);
  cmdb_import->setFocus();
}

void sy_dbimport_image::Import() {
  if (!QDir(loaded_).exists()) {
    app().msg.MsgBox(QStringLiteral("Putanja ne postoji!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    tdbt_imagefolder->setFocus();
    return;
  }
  if (app().msg.MsgBox(QStringLiteral("Uvoz podataka u bazu?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes) {
    tdbt_imagefolder->setFocus();
    return;
  }
  QString error;
  runBusy([&] {
    const int n = lview_imagefolder->topLevelItemCount();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < n; ++i) {
      QTreeWidgetItem* item = lview_imagefolder->topLevelItem(i);
      progress(int(std::lround(i * 100.0 / n)));
      label_progress->setText(QDir(loaded_).filePath(item->text(0)));
      logic::Outcome outcome;
      if (!logic::ImportFile(app().dbCompany->Connection(), pictureDb()->Connection(), loaded_,
                             item->text(0), call_, app().session.settings.DCFG_KOR, now, &outcome,
                             &error)) {
        error = QStringLiteral("%1: %2").arg(item->text(0), error);
        return;
      }
      if (outcome == logic::Outcome::Added)
        item->setText(0, item->text(0) + QStringLiteral(" - ažurirano"));
    }
  });
  loaded_.clear();
  if (!error.isEmpty()) {
    app().err.Log(0, error, app().appTitle, QStringLiteral("Import"), kModule, true);
    return;
  }
  app().msg.MsgBox(QStringLiteral("Uvoz podataka uspješno završen!"), SyLibClsMsg::Information,
                   app().appTitle);
}

#include "dbtools/forms/sy_dbimport_atr31.h"
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTableView>
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/reckoning/sy_dbimport_atr31_logic.h"
#include "schema/sy_table.h"
#include "ui/tdbtext.h"

namespace logic = sy_dbimport_atr31_logic;

namespace {
const QString kModule = QStringLiteral("sy_dbimport_atr31");
}

sy_dbimport_atr31::sy_dbimport_atr31(QWidget* parent)
    : ImportToolForm("sy_dbimport_atr31", QStringLiteral("Uvoz web atributa iz xls datoteke"),
                     "tdbt_file", new QTableView, parent),
      ChooseFile(filechoice::OpenFile(this)),
      work_(logic::crTMPIMPORT()) {
  tdbt_file = path_;
  TDBGrid1 = findChild<QTableView*>();
  TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
  model_ = new RecordsetModel(work_.get(), this);
  TDBGrid1->setModel(model_);
  connect(cmdb_putanja, &QPushButton::clicked, this, &sy_dbimport_atr31::browse);
  connect(cmdb_ucitaj, &QPushButton::clicked, this, &sy_dbimport_atr31::Ucitaj);
  connect(cmdb_import, &QPushButton::clicked, this, &sy_dbimport_atr31::Import);
}

sy_dbimport_atr31::~sy_dbimport_atr31() {
  TDBGrid1->setModel(nullptr);
}

void sy_dbimport_atr31::Form_Init() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table124(*db) || !sy_table::Table180(*db) || !sy_table::Table181(*db) ||
      !sy_table::Table182(*db) || !sy_table::Table183(*db)) {
    app().err.Log(0, QStringLiteral("Otvaranje baze podataka nije uspjelo!"), app().appTitle,
                  QStringLiteral("Form_Init"), kModule, true);
    return;
  }
  sy_dbimport_atr31 dlg(QApplication::activeWindow());
  dlg.exec();
}

void sy_dbimport_atr31::browse() {
  const QStringList chosen = ChooseFile(QString(), app().dataDir, QString(),
                                        QStringLiteral("Excel Files (*.xls *.xlsx)|*.xls;*.xlsx"));
  if (!chosen.isEmpty()) tdbt_file->setText(chosen.first());
}

void sy_dbimport_atr31::Ucitaj() {
  const QString path = tdbt_file->text().trimmed();
  if (path.isEmpty()) {
    tdbt_file->setFocus();
    return;
  }
  if (!QFileInfo(path).isFile()) {
    app().msg.MsgBox(QStringLiteral("Datoteka nije pronađena!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    if (tdbt_file->isEnabled()) tdbt_file->setFocus();
    return;
  }
  work_ = logic::crTMPIMPORT();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool ok = logic::LoadWorkList(path, *work_, &error);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    app().err.Log(0, error, app().appTitle, QStringLiteral("Form_Init"), kModule, true);
    work_ = logic::crTMPIMPORT();
  }
  model_->setRecordset(work_.get());
  cmdb_import->setEnabled(ok);
  if (ok)
    cmdb_import->setFocus();
  else
    tdbt_file->setFocus();
}

void sy_dbimport_atr31::Import() {
  if (!QFileInfo(tdbt_file->text().trimmed()).isFile()) {
    app().msg.MsgBox(QStringLiteral("Datoteka nije pronađena!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    tdbt_file->setFocus();
    return;
  }
  const QString crlf = QStringLiteral("\r\n");
  if (app().msg.MsgBox(
          crlf + QStringLiteral("Ova operacija učitava sadržaj excel datoteke u bazu podataka.") +
              crlf + QStringLiteral("Prije učitavanja obrisat će stari sadržaj u bazi podataka.") +
              crlf + QStringLiteral("Nastavak?") + crlf,
          SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) != SyLibClsMsg::Yes) {
    tdbt_file->setFocus();
    return;
  }
  QString error;
  bool ok = false;
  runBusy([&] {
    ok = logic::Import(
        app().dbCompany->Connection(), *work_, QDateTime::currentDateTime(),
        [this](int p) { progress(p); }, &error);
  });
  if (!ok) {
    app().err.Log(0, error, app().appTitle, QStringLiteral("Form_Init"), kModule, true);
    return;
  }
  app().msg.MsgBox(QStringLiteral("Uvoz podataka uspješno završen!"), SyLibClsMsg::Information,
                   app().appTitle);
}

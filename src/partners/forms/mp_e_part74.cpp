#include "partners/forms/mp_e_part74.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/forms/codeeditform.h"
#include "partners/exchange/partnerimport.h"
#include "partners/reckoning/partner.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kFieldMapEditor = QStringLiteral("mp_e_dxls1.Form_Init");
}  // namespace

mp_e_part74::mp_e_part74(QWidget* parent)
    : PartnerImportWindow(parent, "mp_e_part74",
                          QStringLiteral("Uvoz (dodavanje i ispravak) podataka o partnerima..."),
                          QStringLiteral("Putanja i naziv excel datoteke:")) {
  TDBGrid1 = Named<SyGrid>(this, "TDBGrid1");
  body()->addWidget(TDBGrid1, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Format datoteke:")));
  tdbt_format = Named<QLineEdit>(this, "tdbt_format");
  tdbt_format->setText(QStringLiteral("*.XLS"));
  tdbt_format->setReadOnly(true);
  row->addWidget(tdbt_format);
  cmdb_definicija = Named<QPushButton>(this, "cmdb_definicija");
  cmdb_definicija->setText(QStringLiteral("Definicija polja za import"));
  cmdb_definicija->setEnabled(FormRegistry::Current().Has(kFieldMapEditor));
  row->addWidget(cmdb_definicija);
  row->addStretch();
  body()->addLayout(row);
  connect(cmdb_definicija, &QPushButton::clicked, this,
          [] { FormRegistry::Current().Run(kFieldMapEditor, {QStringLiteral("PART")}); });
}

mp_e_part74::~mp_e_part74() {
  TDBGrid1->setRecordset(nullptr);
}

bool mp_e_part74::Form_Init() {
  if (!codelist_forms::TablesReady([](SyLibClsDataBase& db) {
        return sy_table::Table103(db) && sy_table::Table131(db) && sy_table::Table188(db);
      }))
    return false;
  mp_e_part74 dlg(QApplication::activeWindow());
  dlg.exec();
  return true;
}

void mp_e_part74::Ucitaj() {
  const QString path = existingFile(QStringLiteral("Datoteka ne postoji!"));
  if (path.isEmpty() || !app().dbCompany) return;
  cmdb_import->setEnabled(false);
  TDBGrid1->setRecordset(nullptr);
  shown_.reset();
  rows_.clear();
  QString error;
  if (!partner_import::ReadFieldMap(app().dbCompany->Connection(), &fields_, &error))
    return failed(QStringLiteral("cmdb_file_ucitaj_Click"), error);
  if (fields_.isEmpty()) {
    app().msg.MsgBox(QStringLiteral("Definicija polja za import nije definirana!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  if (!partner_import::ReadSheet(path, int(fields_.size()), &rows_, &sheetColumns_, &error)) {
    rows_.clear();
    return failed(QStringLiteral("cmdb_file_ucitaj_Click"), error);
  }
  // The grid shows the sheet as read; the import converts and checks each value.
  shown_ = std::make_unique<Recordset>();
  QVector<SyGridColumn> columns;
  for (int i = 0; i < fields_.size(); ++i) {
    const QString name = QStringLiteral("F%1").arg(i + 1);
    shown_->Fields().Append(name, AdoType::LongVarWChar);
    columns << SyGridColumn(fields_[i], name, 1200);
  }
  shown_->Open();
  for (const auto& r : rows_) {
    shown_->AddNew();
    for (int i = 0; i < r.size(); ++i)
      if (r[i].isValid()) shown_->Fields(i).SetValue(r[i].toString());
    shown_->Update();
  }
  if (shown_->RecordCount() > 0) shown_->MoveFirst();
  TDBGrid1->setColumns(columns);
  TDBGrid1->setRecordset(shown_.get());
  cmdb_import->setEnabled(true);
  cmdb_import->setFocus();
}

void mp_e_part74::Import() {
  if (existingFile(QStringLiteral("Datoteka ne postoji!")).isEmpty()) return;
  if (app().msg.MsgBox(QStringLiteral("Ova operacija dodaje nove ili ažurira postojeće partnere "
                                      "po šifri partnera\r\nNastavak?\r\n"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return;
  busy(true);
  ImportRows();
  busy(false);
}

void mp_e_part74::ImportRows() {
  if (!app().dbCompany) return;
  const partner::Rules rules = partner::Rules::Current();
  const bool checkOib = rules.croatian() && rules.hrOd2010 && rules.DCFG_TRG_PAR_OIB != 1;
  partner_import::PartnerResult result;
  QString error;
  if (!partner_import::ImportPartners(app().dbCompany->Connection(), fields_.mid(0, sheetColumns_),
                                      rows_, checkOib, &result, &error))
    return failed(QStringLiteral("ImportRows"), error);
  if (!result.refused.isEmpty())
    return tellRows(QStringLiteral("Uvoz nije proveden, ništa nije upisano. Ispravite retke "
                                   "datoteke:"),
                    result.refused);
  app().msg.MsgBox(QStringLiteral("Uvoz podataka uspješno završen!"), SyLibClsMsg::Information,
                   app().appTitle);
}

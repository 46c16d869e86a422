#include "weighbridge/forms/registers/vaga_e_vage1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"
#include "weighbridge/reckoning/vaga_vag.h"

using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("vaga_e_vage1");
const QString kCodesHelp =
    QStringLiteral("potrebno je unijeti ascii znakove u decimalnom obliku razdvojene zarezom.");

}  // namespace

vaga_e_vage1::vaga_e_vage1(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("VAGADVAG")) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  // The Enter chain follows the binding: unit, code, name, the lists, frame length, prefix,
  // suffix; the check boxes are outside it.
  tdbt_vagadvag_jed = addText(form, "tdbt_vagadvag_jed", "VAGADVAG_JED", QStringLiteral("PJ:"));
  tdbt_vagadvag_sif = addText(form, "tdbt_vagadvag_sif", "VAGADVAG_SIF", QStringLiteral("Vaga:"));
  tdbt_vagadvag_naz = addText(form, "tdbt_vagadvag_naz", "VAGADVAG_NAZ", QStringLiteral("Naziv:"));
  chkb_vagadvag_on =
      addCheck(form, "chkb_vagadvag_on", "VAGADVAG_ON", QStringLiteral("Uključi/Isključi . . . ."));
  cbox_vagadvag_tip = addList(form, "cbox_vagadvag_tip", "VAGADVAG_TIP",
                              QStringLiteral("Tip vage:"), vaga_vag::IndicatorTypes());
  // A port the list does not offer may be typed as a device path.
  cbox_vagadvag_comport = addList(form, "cbox_vagadvag_comport", "VAGADVAG_COMPORT",
                                  QStringLiteral("Port:"), vaga_vag::PortChoices());
  cbox_vagadvag_comport->setEditable(true);
  cbox_vagadvag_comport->setInsertPolicy(QComboBox::NoInsert);
  cbox_vagadvag_comport->lineEdit()->setMaxLength(125);
  cbox_vagadvag_baudrate = addList(form, "cbox_vagadvag_baudrate", "VAGADVAG_BAUDRATE",
                                   QStringLiteral("Brzina (baud):"), vaga_vag::BaudRates());
  cbox_vagadvag_databits = addList(form, "cbox_vagadvag_databits", "VAGADVAG_DATABITS",
                                   QStringLiteral("Podatkovni bitovi:"), vaga_vag::DataBits());
  cbox_vagadvag_parity = addList(form, "cbox_vagadvag_parity", "VAGADVAG_PARITY",
                                 QStringLiteral("Paritet:"), vaga_vag::Parities());
  cbox_vagadvag_stopbits = addList(form, "cbox_vagadvag_stopbits", "VAGADVAG_STOPBITS",
                                   QStringLiteral("Stop bitovi:"), vaga_vag::StopBits());

  const auto withHelp = [&](QWidget* field, const char* button, const QString& caption,
                            const QString& help) {
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    auto* b = Named<QPushButton>(this, button);
    b->setText(QStringLiteral("?"));
    row->addWidget(b);
    form->addRow(caption, row);
    connect(b, &QPushButton::clicked, this,
            [help] { app().msg.MsgBox(help, SyLibClsMsg::Information, app().appTitle); });
    return b;
  };
  tdbn_vagadvag_lentxt = Named<TdbNumber>(this, "tdbn_vagadvag_lentxt");
  tdbn_vagadvag_lentxt->setDisplayFormat(QStringLiteral("#####0"));
  cmdb_vagadvag_lentxt = withHelp(
      tdbn_vagadvag_lentxt, "cmdb_vagadvag_lentxt", QStringLiteral("Duljina zapisa:"),
      QStringLiteral("potrebno je unijeti duljinu zapisa koju vaga šalje na serijaki port."));
  bind(tdbn_vagadvag_lentxt, "VAGADVAG_LENTXT");
  tdbt_vagadvag_prefix = Named<TdbText>(this, "tdbt_vagadvag_prefix");
  cmdb_vagadvag_prefix = withHelp(tdbt_vagadvag_prefix, "cmdb_vagadvag_prefix",
                                  QStringLiteral("Prefiks:"), kCodesHelp);
  bind(tdbt_vagadvag_prefix, "VAGADVAG_PREFIX");
  tdbt_vagadvag_sufix = Named<TdbText>(this, "tdbt_vagadvag_sufix");
  cmdb_vagadvag_sufix =
      withHelp(tdbt_vagadvag_sufix, "cmdb_vagadvag_sufix", QStringLiteral("Sufiks:"), kCodesHelp);
  bind(tdbt_vagadvag_sufix, "VAGADVAG_SUFIX");
  chkb_vagadvag_chk =
      addCheck(form, "chkb_vagadvag_chk", "VAGADVAG_CHK", QStringLiteral("Prikaži tekst:"));
  chkb_vagadvag_akt =
      addCheck(form, "chkb_vagadvag_akt", "VAGADVAG_AKT", QStringLiteral("&Neaktivan"));
  addButtons(box);
  setCodeBoxes(tdbt_vagadvag_jed, tdbt_vagadvag_naz);

  const QString units = QStringLiteral("SELECT * FROM PJED ORDER BY PJED_SIF");
  addLookup(tdbt_vagadvag_jed, "PJED", units, "PJED_SIF");
  for (TdbText* key : {tdbt_vagadvag_jed, tdbt_vagadvag_sif})
    connect(key, &QLineEdit::textChanged, this, &vaga_e_vage1::refreshName);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 7800, 1);
  sy_util::FormCenterTop(this);
}

QComboBox* vaga_e_vage1::addList(QFormLayout* form, const char* name, const char* field,
                                 const QString& caption, const QStringList& items) {
  auto* list = Named<QComboBox>(this, name);
  list->addItems(items);
  list->setCurrentIndex(-1);
  form->addRow(caption, list);
  // The value is the text of the list: a stored text no item has is kept and written back.
  bind(list, field);
  CtrlArray.Add(list);
  return list;
}

QString vaga_e_vage1::ListSql() {
  return vaga_vag::ListSql();
}

bool vaga_e_vage1::Tables(SyLibClsDataBase& db) {
  return vaga_vag::Tables(db);
}

bool vaga_e_vage1::Stavka_Add(Recordset& prsVAGADVAG) {
  return run(prsVAGADVAG, true, QStringLiteral("Dodavanje..."));
}

bool vaga_e_vage1::Stavka_Clone(Recordset& prsVAGADVAG) {
  cloning_ = true;
  return run(prsVAGADVAG, true, QStringLiteral("Dodavanje..."));
}

bool vaga_e_vage1::Stavka_Edit(Recordset& prsVAGADVAG) {
  if (!prsVAGADVAG.IsOpen() || prsVAGADVAG.Eof() || prsVAGADVAG.Bof()) return false;
  return run(prsVAGADVAG, false, QStringLiteral("Ispravak..."));
}

void vaga_e_vage1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<vaga_e_vage1>(kModule);
}

void vaga_e_vage1::loaded() {
  if (cloning_) binder_->Load(FormBinder::Row(*list_, binder_->Keys()));
  tdbt_vagadvag_sif->setEnabled(adding_);
}

void vaga_e_vage1::refreshName() {
  // Only while a new scale is typed: a changed scale keeps its unit and code.
  SyLibClsDataBase* db = app().dbCompany;
  if (!adding_ || !isVisible() || !db) return;
  tdbt_vagadvag_naz->setValue(
      vaga_vag::NameOf(db->Connection(), tdbt_vagadvag_jed->text(), tdbt_vagadvag_sif->text()));
}

void vaga_e_vage1::LookUp(QWidget* ctrl) {
  SyLibClsDataBase* db = app().dbCompany;
  if (ctrl != tdbt_vagadvag_sif) {
    CodeEditForm::LookUp(ctrl);
    return;
  }
  if (!db || !ctrl->isEnabled()) return;
  // The scales of every unit: the choice gives unit and code.
  Recordset scales;
  if (!scales.Open(vaga_vag::ListSql(), *db, {}, RsLock::ReadOnly)) {
    app().err.Log(scales.LastErrorNumber(), scales.LastError(), kModule, QStringLiteral("LookUp"),
                  kModule);
    return;
  }
  const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("VAGADVAG"), &scales, this,
                      {{QStringLiteral("tdbt_vagadvag_jed"), QStringLiteral("VAGADVAG_JED")},
                       {QStringLiteral("tdbt_vagadvag_sif"), QStringLiteral("VAGADVAG_SIF")}},
                      false, float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

void vaga_e_vage1::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  // Enter in an empty unit or code opens its list.
  if (KeyCode == sy_keys::Return && Shift == 0 &&
      (ctrl == tdbt_vagadvag_jed || ctrl == tdbt_vagadvag_sif) &&
      static_cast<TdbText*>(ctrl)->text().trimmed().isEmpty()) {
    LookUp(ctrl);
    KeyCode = 0;
    return;
  }
  CodeEditForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

codelist::Result vaga_e_vage1::save(const codelist::Record& row) {
  const codelist::Result result = vaga_vag::Save(*list_, row, adding_);
  // A scale of that unit and code exists: both are typed again.
  if (vaga_vag::IsDuplicate(result)) tdbt_vagadvag_sif->setValue(QVariant());
  return result;
}

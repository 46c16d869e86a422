#include "weighbridge/forms/drying/vaga_e_obrsusenja2.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja1.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

using document_editor::Number;
using form_parts::Named;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrsusenja2");

}  // namespace

vaga_e_obrsusenja2::vaga_e_obrsusenja2(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("VAGAPOBS")) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  box->addLayout(form);
  const auto row = [&](const QString& caption, QWidget* w, QColor c = QColor()) {
    document_editor::Row(form, caption, w, c);
  };
  tdbn_vagapobs_poz = Number(this, "tdbn_vagapobs_poz", "#####0");
  tdbn_vagapobs_poz->setReadOnly(true);
  row(QStringLiteral("Pozicija:"), tdbn_vagapobs_poz);
  binder_->Bind(tdbn_vagapobs_poz, QStringLiteral("VAGAPOBS_POZ"));
  tdbn_vagapobs_odvrbr = Number(this, "tdbn_vagapobs_odvrbr", "#####0");
  row(QStringLiteral("Broj odvage:"), tdbn_vagapobs_odvrbr);
  bind(tdbn_vagapobs_odvrbr, "VAGAPOBS_ODVRBR");
  tdbd_vagapobs_odvdat = Named<TdbDate>(this, "tdbd_vagapobs_odvdat");
  row(QStringLiteral("Datum odvage:"), tdbd_vagapobs_odvdat);
  bind(tdbd_vagapobs_odvdat, "VAGAPOBS_ODVDAT");
  tdbn_vagapobs_odvkol = Number(this, "tdbn_vagapobs_odvkol", "########0");
  row(QStringLiteral("Količina (kg):"), tdbn_vagapobs_odvkol, QColor(255, 255, 0));
  bind(tdbn_vagapobs_odvkol, "VAGAPOBS_ODVKOL");
  tdbn_vagapobs_odvvla = Number(this, "tdbn_vagapobs_odvvla", "##0.00");
  row(QStringLiteral("Vlaga (%):"), tdbn_vagapobs_odvvla, QColor(128, 128, 255));
  bind(tdbn_vagapobs_odvvla, "VAGAPOBS_ODVVLA");
  addButtons(box);
  CtrlArray.Add(cmdb_uredu);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
}

bool vaga_e_obrsusenja2::Stavka_Add(Recordset& prsTMP991, vaga_e_obrsusenja1* editor) {
  if (editor->mode() == vaga_obs::Mode::View) return false;
  return open(prsTMP991, editor, true);
}

bool vaga_e_obrsusenja2::Stavka_Edit(Recordset& prsTMP991, vaga_e_obrsusenja1* editor) {
  if (prsTMP991.RecordCount() == 0 || prsTMP991.Eof() || prsTMP991.Bof()) return false;
  return open(prsTMP991, editor, false);
}

bool vaga_e_obrsusenja2::open(Recordset& rows, vaga_e_obrsusenja1* editor, bool adding) {
  const vaga_obs::Record h = editor->header();
  if (!vaga_obr::ZaglavljeZaStavke(h.value("VAGAZOBS_JED").toString(),
                                   h.value("VAGAZOBS_RBR").toLongLong(),
                                   h.value("VAGAZOBS_DAT").toDate()))
    return false;
  unit_ = h.value("VAGAZOBS_IJED").toString().trimmed();
  goods_ = h.value("VAGAZOBS_IART").toString().trimmed();
  list_ = &rows;
  adding_ = adding;
  setWindowTitle(adding ? QStringLiteral("Dodavanje...") : QStringLiteral("Ispravak stavke"));
  binder_->Load(adding ? FormBinder::Values{} : FormBinder::Row(rows, binder_->Keys()));
  if (adding)
    tdbn_vagapobs_poz->setValue(vaga_obr::NextPosition(rows, QStringLiteral("VAGAPOBS_POZ")));
  exec();
  return saved_;
}

void vaga_e_obrsusenja2::firstActivation() {
  if (tdbn_vagapobs_odvrbr->isEnabled()) tdbn_vagapobs_odvrbr->setFocus();
}

void vaga_e_obrsusenja2::LookUp(QWidget* ctrl) {
  if (ctrl != tdbn_vagapobs_odvrbr) return;
  Recordset notes;
  document_editor::NoteLookUp(
      this, ctrl, notes, unit_, goods_,
      {{tdbn_vagapobs_odvrbr->objectName(), QStringLiteral("VAGADODV_RBR")},
       {tdbd_vagapobs_odvdat->objectName(), QStringLiteral("VAGADODV_DAT")},
       {tdbn_vagapobs_odvkol->objectName(), QStringLiteral("VAGADODV_ODVNETO")},
       {tdbn_vagapobs_odvvla->objectName(), QStringLiteral("VAGADODV_ANAVLA")}},
      kModule);
}

void vaga_e_obrsusenja2::CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) {
  if (ctrl == tdbn_vagapobs_odvrbr &&
      document_editor::EnterOnEmpty(tdbn_vagapobs_odvrbr, KeyCode, Shift)) {
    LookUp(ctrl);
    return;
  }
  CodeEditForm::CtrlArray_KeyDown(ctrl, KeyCode, Shift);
}

codelist::Result vaga_e_obrsusenja2::save(const codelist::Record& row) {
  return document_editor::WriteRow(*list_, adding_, row, kModule, {}, {});
}

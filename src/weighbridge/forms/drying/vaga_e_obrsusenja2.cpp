#include "weighbridge/forms/drying/vaga_e_obrsusenja2.h"

#include "ui/formbinder.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "weighbridge/forms/documenteditor.h"
#include "weighbridge/forms/drying/vaga_e_obrsusenja1.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/settlementsave.h"

using document_editor::Number;

namespace {

const QString kModule = QStringLiteral("vaga_e_obrsusenja2");

}  // namespace

vaga_e_obrsusenja2::vaga_e_obrsusenja2(QWidget* parent)
    : SettlementRowForm(parent, kModule, QStringLiteral("VAGAPOBS")) {
  tdbn_vagapobs_poz = position_;
  tdbn_vagapobs_odvrbr = noteNumber_;
  tdbd_vagapobs_odvdat = noteDate_;
  tdbn_vagapobs_odvkol = Number(this, "tdbn_vagapobs_odvkol", "########0");
  row(QStringLiteral("Količina (kg):"), tdbn_vagapobs_odvkol, QColor(255, 255, 0));
  bind(tdbn_vagapobs_odvkol, "VAGAPOBS_ODVKOL");
  tdbn_vagapobs_odvvla = Number(this, "tdbn_vagapobs_odvvla", "##0.00");
  row(QStringLiteral("Vlaga (%):"), tdbn_vagapobs_odvvla, QColor(128, 128, 255));
  bind(tdbn_vagapobs_odvvla, "VAGAPOBS_ODVVLA");
  finishLayout();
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
  if (const std::optional<QString> field = vaga_obr::ZaglavljeZaStavke(
          h.value("VAGAZOBS_JED").toString(), h.value("VAGAZOBS_RBR").toLongLong(),
          h.value("VAGAZOBS_DAT").toDate())) {
    editor->refused(QStringLiteral("VAGAZOBS_") + *field);
    return false;
  }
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

codelist::Result vaga_e_obrsusenja2::save(const codelist::Record& row) {
  return document_editor::WriteRow(*list_, adding_, row, kModule, {}, {});
}

#include "weighbridge/forms/registers/vaga_e_dart1.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"
#include "weighbridge/reckoning/vaga_dart.h"

namespace {
const QString kModule = QStringLiteral("vaga_e_dart1");
}  // namespace

vaga_e_dart1::vaga_e_dart1(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("VAGADART")) {
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("podaci o robi")));
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_vagadart_sif = addText(form, "tdbt_vagadart_sif", "VAGADART_SIF", QStringLiteral("Šifra *"));
  tdbt_vagadart_naz = addText(form, "tdbt_vagadart_naz", "VAGADART_NAZ", QStringLiteral("Naziv"));
  tdbt_vagadart_jm =
      addText(form, "tdbt_vagadart_jm", "VAGADART_JM", QStringLiteral("Jedinica mjere"));
  tdbt_vagadart_por =
      addText(form, "tdbt_vagadart_por", "VAGADART_POR", QStringLiteral("Porezna grupa*"));
  chkb_vagadart_zito =
      addCheck(form, "chkb_vagadart_zito", "VAGADART_ZITO", QStringLiteral("&Žitarica:"));
  chkb_vagadart_akt =
      addCheck(form, "chkb_vagadart_akt", "VAGADART_AKT", QStringLiteral("&Neaktivna"));
  addButtons(box);
  setCodeBoxes(tdbt_vagadart_sif, tdbt_vagadart_naz);
  addLookup(tdbt_vagadart_jm, "DJMJ", QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"),
            "DJMJ_SIF");
  addLookup(tdbt_vagadart_por, "DPOR", QStringLiteral("SELECT * FROM DPOR ORDER BY DPOR_SIF"),
            "DPOR_SIF");

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 8400, 4800, 1);
  sy_util::FormCenterTop(this);
}

QString vaga_e_dart1::ListSql() {
  SyLibClsDataBase* db = app().dbCompany;
  return db ? vaga_dart::ListSql(db->Connection()) : QString();
}

bool vaga_e_dart1::Tables(SyLibClsDataBase& db) {
  return vaga_dart::Tables(db);
}

bool vaga_e_dart1::Stavka_Add(Recordset& prsVAGADART) {
  return run(prsVAGADART, true, QStringLiteral("Dodavanje..."));
}

bool vaga_e_dart1::Stavka_Edit(Recordset& prsVAGADART) {
  if (!prsVAGADART.IsOpen() || prsVAGADART.Eof() || prsVAGADART.Bof()) return false;
  return run(prsVAGADART, false, QStringLiteral("Ispravak..."));
}

void vaga_e_dart1::CtrlArray_LostFocus(QWidget* ctrl) {
  SyLibClsDataBase* db = app().dbCompany;
  if (ctrl != tdbt_vagadart_por || !db || !isVisible()) return;
  const QString typed = tdbt_vagadart_por->text().trimmed();
  if (typed.isEmpty()) return;
  const vaga_dart::TaxGroup group = vaga_dart::TaxGroupOf(db->Connection(), typed);
  if (!group.found) return;
  tdbt_vagadart_por->setValue(group.code);
  if (!group.inactive) return;
  app().msg.MsgBox(QStringLiteral("Grupa poreza nije aktivna"), SyLibClsMsg::Information,
                   app().appTitle);
  tdbt_vagadart_por->setValue(QVariant());
  tdbt_vagadart_por->setFocus();
}

codelist::Result vaga_e_dart1::save(const codelist::Record& row) {
  return vaga_dart::Save(*list_, row, adding_);
}

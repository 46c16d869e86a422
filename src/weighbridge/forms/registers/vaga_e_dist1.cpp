#include "weighbridge/forms/registers/vaga_e_dist1.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"
#include "weighbridge/reckoning/vaga_dist.h"

namespace {
const QString kModule = QStringLiteral("vaga_e_dist1");
}  // namespace

vaga_e_dist1::vaga_e_dist1(QWidget* parent)
    : CodeEditForm(parent, kModule, QStringLiteral("VAGADIST")) {
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("podaci o mjestu istovara")));
  auto* form = new QFormLayout;
  box->addLayout(form);
  tdbt_vagadist_sif = addText(form, "tdbt_vagadist_sif", "VAGADIST_SIF", QStringLiteral("Šifra:"));
  tdbt_vagadist_naz = addText(form, "tdbt_vagadist_naz", "VAGADIST_NAZ", QStringLiteral("Naziv:"));
  chkb_vagadist_akt =
      addCheck(form, "chkb_vagadist_akt", "VAGADIST_AKT", QStringLiteral("&Neaktivna"));
  addButtons(box);
  setCodeBoxes(tdbt_vagadist_sif, tdbt_vagadist_naz);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 8400, 3600, 1);
  sy_util::FormCenterTop(this);
}

QString vaga_e_dist1::ListSql() {
  return vaga_dist::ListSql();
}

bool vaga_e_dist1::Tables(SyLibClsDataBase& db) {
  return vaga_dist::Tables(db);
}

bool vaga_e_dist1::Stavka_Add(Recordset& prsVAGADIST) {
  return run(prsVAGADIST, true, QStringLiteral("Dodavanje..."));
}

bool vaga_e_dist1::Stavka_Edit(Recordset& prsVAGADIST) {
  if (!prsVAGADIST.IsOpen() || prsVAGADIST.Eof() || prsVAGADIST.Bof()) return false;
  return run(prsVAGADIST, false, QStringLiteral("Ispravak..."));
}

void vaga_e_dist1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<vaga_e_dist1>(kModule);
}

codelist::Result vaga_e_dist1::save(const codelist::Record& row) {
  return vaga_dist::Save(*list_, row, adding_);
}

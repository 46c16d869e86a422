#include "masterdata/forms/mp_e_txt1.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "masterdata/reckoning/txt.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/rk_e_mtxt.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_txt1");
}

mp_e_txt1::mp_e_txt1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("DTXT")) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_dtxt_sif = Named<TdbText>(this, "tdbt_dtxt_sif");
  tdbt_dtxt_naz = Named<TdbText>(this, "tdbt_dtxt_naz");
  tdbt_dtxt_mtxt = Named<TdbTextMulti>(this, "tdbt_dtxt_mtxt");
  cmdb_mtxt = Named<QPushButton>(this, "cmdb_mtxt");
  cmdb_mtxt->setText(QStringLiteral("..."));
  chkb_dtxt_akt = Named<QCheckBox>(this, "chkb_dtxt_akt");
  chkb_dtxt_akt->setText(QStringLiteral("&Neaktivan"));
  form->addRow(QStringLiteral("Šifra:"), tdbt_dtxt_sif);
  form->addRow(QStringLiteral("Naziv:"), tdbt_dtxt_naz);
  auto* text = new QHBoxLayout;
  text->addWidget(tdbt_dtxt_mtxt, 1);
  text->addWidget(cmdb_mtxt, 0, Qt::AlignTop);
  form->addRow(QStringLiteral("Tekst:"), text);
  form->addRow(chkb_dtxt_akt);
  box->addLayout(form, 1);
  addButtons(box);
  connect(cmdb_mtxt, &QPushButton::clicked, this, [this] {
    rk_e_mtxt editor(this);
    editor.Isprava_Mtxt_Edit(tdbt_dtxt_mtxt);
    tdbt_dtxt_mtxt->setFocus();
  });

  bind(tdbt_dtxt_sif, "DTXT_SIF");
  bind(tdbt_dtxt_naz, "DTXT_NAZ");
  bind(tdbt_dtxt_mtxt, "DTXT_MTXT");
  bind(chkb_dtxt_akt, "DTXT_AKT");
  setCodeBoxes(tdbt_dtxt_sif, tdbt_dtxt_naz);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 8400, 6000, 1);
  sy_util::FormCenterTop(this);
}

QString mp_e_txt1::ListSql() {
  return QStringLiteral("SELECT * FROM DTXT ORDER BY DTXT_SIF");
}

bool mp_e_txt1::Tables(SyLibClsDataBase& db) {
  return sy_table::Table126(db);
}

bool mp_e_txt1::Stavka_Add(Recordset& prsDTXT) {
  return run(prsDTXT, true, QStringLiteral("Dodavanje..."));
}

bool mp_e_txt1::Stavka_Edit(Recordset& prsDTXT) {
  if (!prsDTXT.IsOpen() || prsDTXT.Eof() || prsDTXT.Bof()) return false;
  return run(prsDTXT, false, QStringLiteral("Ispravak..."));
}

void mp_e_txt1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<mp_e_txt1>(kModule);
}

codelist::Result mp_e_txt1::save(const codelist::Record& row) {
  return txt::Save(*list_, row, adding_);
}

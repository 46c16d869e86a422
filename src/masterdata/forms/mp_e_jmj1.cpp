#include "masterdata/forms/mp_e_jmj1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "masterdata/reckoning/jmj.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_jmj1");
}  // namespace

mp_e_jmj1::mp_e_jmj1(QWidget* parent) : CodeEditForm(parent, kModule, QStringLiteral("DJMJ")) {
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_djmj_sif = Named<TdbText>(this, "tdbt_djmj_sif");
  tdbt_djmj_naz = Named<TdbText>(this, "tdbt_djmj_naz");
  tdbt_djmj_seu = Named<TdbText>(this, "tdbt_djmj_seu");
  tdbt_djmj_neu = Named<TdbText>(this, "tdbt_djmj_neu");
  tdbt_djmj_eracuntip = Named<TdbText>(this, "tdbt_djmj_eracuntip");
  chkb_djmj_int = Named<QCheckBox>(this, "chkb_djmj_int");
  chkb_djmj_int->setText(QStringLiteral("&Dozvoli unos količine samo kao cijeli broj"));
  chkb_djmj_akt = Named<QCheckBox>(this, "chkb_djmj_akt");
  chkb_djmj_akt->setText(QStringLiteral("&Neaktivan"));
  form->addRow(QStringLiteral("Šifra:"), tdbt_djmj_sif);
  form->addRow(QStringLiteral("Naziv:"), tdbt_djmj_naz);
  form->addRow(QStringLiteral("Šifra (engl.):"), tdbt_djmj_seu);
  form->addRow(QStringLiteral("Naziv (engl.):"), tdbt_djmj_neu);
  form->addRow(QStringLiteral("e-Račun UN/ECE:"), tdbt_djmj_eracuntip);
  form->addRow(chkb_djmj_int);
  form->addRow(chkb_djmj_akt);
  box->addLayout(form);
  addButtons(box);

  // The Enter chain follows the binding; the check boxes are outside it.
  bind(tdbt_djmj_sif, "DJMJ_SIF");
  bind(tdbt_djmj_naz, "DJMJ_NAZ");
  bind(tdbt_djmj_seu, "DJMJ_SEU");
  bind(tdbt_djmj_neu, "DJMJ_NEU");
  bind(tdbt_djmj_eracuntip, "DJMJ_ERACUNTIP");
  bind(chkb_djmj_int, "DJMJ_INT");
  bind(chkb_djmj_akt, "DJMJ_AKT");
  setCodeBoxes(tdbt_djmj_sif, tdbt_djmj_naz);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 7200, 4600, 1);
  sy_util::FormCenterTop(this);
}

QString mp_e_jmj1::ListSql() {
  return QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF");
}

bool mp_e_jmj1::Tables(SyLibClsDataBase& db) {
  return sy_table::Table140(db);
}

bool mp_e_jmj1::Stavka_Add(Recordset& prsDJMJ) {
  return run(prsDJMJ, true, QStringLiteral("Dodavanje..."));
}

bool mp_e_jmj1::Stavka_Edit(Recordset& prsDJMJ) {
  if (!prsDJMJ.IsOpen() || prsDJMJ.RecordCount() == 0 || prsDJMJ.Eof() || prsDJMJ.Bof())
    return false;
  return run(prsDJMJ, false, QStringLiteral("Ispravak..."));
}

void mp_e_jmj1::Stavka_BrSif_Add() {
  codelist_forms::AddOnOwnList<mp_e_jmj1>(kModule);
}

void mp_e_jmj1::Stavka_BrSif_Edit(Recordset& prsDJMJ) {
  if (!codelist_forms::TablesReady(Tables)) return;
  mp_e_jmj1 dlg(QApplication::activeWindow());
  dlg.Stavka_Edit(prsDJMJ);
}

codelist::Result mp_e_jmj1::save(const codelist::Record& row) {
  QString error;
  codelist::Refusal tooLong;
  const jmj::Outcome outcome = jmj::Save(*list_, row, adding_, &error, &tooLong);
  switch (outcome) {
    case jmj::Outcome::Saved:
      return {};
    case jmj::Outcome::Failed:
      return codelist::Result::Fail(error);
    case jmj::Outcome::TooLong:
      return codelist::Result::Refuse(tooLong);
    default:
      return codelist::Result::Refuse(jmj::RefusalOf(outcome));
  }
}

#include "masterdata/forms/mp_e_jmj1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "masterdata/reckoning/jmj.h"
#include "schema/sy_table.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kModule = QStringLiteral("mp_e_jmj1");

// The table exists (its definition makes it when the table check is on).
SyLibClsDataBase* unitTable() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !sy_table::Table140(*db)) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return nullptr;
  }
  return db;
}
}  // namespace

mp_e_jmj1::mp_e_jmj1(QWidget* parent) : SyFormDialog(parent), binder_(new FormBinder(this)) {
  setObjectName(kModule);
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
  // The column sizes of DJMJ.
  tdbt_djmj_sif->setMaxLength(4);
  tdbt_djmj_naz->setMaxLength(40);
  tdbt_djmj_seu->setMaxLength(4);
  tdbt_djmj_neu->setMaxLength(40);
  tdbt_djmj_eracuntip->setMaxLength(3);
  form->addRow(QStringLiteral("Šifra:"), tdbt_djmj_sif);
  form->addRow(QStringLiteral("Naziv:"), tdbt_djmj_naz);
  form->addRow(QStringLiteral("Šifra (engl.):"), tdbt_djmj_seu);
  form->addRow(QStringLiteral("Naziv (engl.):"), tdbt_djmj_neu);
  form->addRow(QStringLiteral("e-Račun UN/ECE:"), tdbt_djmj_eracuntip);
  form->addRow(chkb_djmj_int);
  form->addRow(chkb_djmj_akt);
  box->addLayout(form);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("U redu")}, {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &mp_e_jmj1::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &mp_e_jmj1::reject);

  const std::pair<QWidget*, const char*> fields[] = {{tdbt_djmj_sif, "DJMJ_SIF"},
                                                     {tdbt_djmj_naz, "DJMJ_NAZ"},
                                                     {tdbt_djmj_seu, "DJMJ_SEU"},
                                                     {tdbt_djmj_neu, "DJMJ_NEU"},
                                                     {tdbt_djmj_eracuntip, "DJMJ_ERACUNTIP"},
                                                     {chkb_djmj_int, "DJMJ_INT"},
                                                     {chkb_djmj_akt, "DJMJ_AKT"}};
  for (const auto& [w, field] : fields) binder_->Bind(w, QLatin1String(field));
  // The Enter chain; the check boxes are outside it.
  for (QWidget* w : {(QWidget*)tdbt_djmj_sif, (QWidget*)tdbt_djmj_naz, (QWidget*)tdbt_djmj_seu,
                     (QWidget*)tdbt_djmj_neu, (QWidget*)tdbt_djmj_eracuntip, (QWidget*)cmdb_uredu})
    CtrlArray.Add(w);

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 7200, 4600, 1);
  sy_util::FormCenterTop(this);
}

bool mp_e_jmj1::Stavka_Add(Recordset& prsDJMJ) {
  return run(prsDJMJ, true);
}

bool mp_e_jmj1::Stavka_Edit(Recordset& prsDJMJ) {
  if (!prsDJMJ.IsOpen() || prsDJMJ.RecordCount() == 0 || prsDJMJ.Eof() || prsDJMJ.Bof())
    return false;
  return run(prsDJMJ, false);
}

void mp_e_jmj1::Stavka_BrSif_Add() {
  SyLibClsDataBase* db = unitTable();
  if (!db) return;
  Recordset own;
  if (!own.Open(QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"), *db)) {
    app().err.Log(own.LastErrorNumber(), own.LastError(), kModule,
                  QStringLiteral("Stavka_BrSif_Add"), kModule);
    return;
  }
  mp_e_jmj1 dlg(QApplication::activeWindow());
  dlg.Stavka_Add(own);
}

void mp_e_jmj1::Stavka_BrSif_Edit(Recordset& prsDJMJ) {
  if (!unitTable()) return;
  mp_e_jmj1 dlg(QApplication::activeWindow());
  dlg.Stavka_Edit(prsDJMJ);
}

bool mp_e_jmj1::run(Recordset& list, bool adding) {
  list_ = &list;
  adding_ = adding;
  setWindowTitle(adding ? QStringLiteral("Dodavanje...") : QStringLiteral("Ispravak..."));
  binder_->Load(adding ? FormBinder::Values{} : FormBinder::Row(list, binder_->Keys()));
  tdbt_djmj_sif->setEnabled(adding);
  exec();
  return saved_;
}

void mp_e_jmj1::firstActivation() {
  (adding_ ? tdbt_djmj_sif : tdbt_djmj_naz)->setFocus();
}

QWidget* mp_e_jmj1::control(const QString& field) const {
  return findChild<QWidget*>(QStringLiteral("tdbt_") + field.toLower());
}

void mp_e_jmj1::Pohrani() {
  const QString writer =
      adding_ ? QString() : list_->Fields(QStringLiteral("DJMJ_USR")).Value().toString();
  if (!sy_util::CheckPravoUpis(QLatin1String(jmj::Right), writer)) return;
  jmj::Record unit;
  binder_->Store(unit);
  QString error;
  const jmj::Outcome outcome = jmj::Save(*list_, unit, adding_, &error);
  if (outcome == jmj::Outcome::Saved) {
    saved_ = true;
    accept();
    return;
  }
  if (outcome == jmj::Outcome::Failed) {
    app().err.Log(0, error, kModule, QStringLiteral("Pohrani"), kModule);
    return;
  }
  const jmj::Refusal r = jmj::RefusalOf(outcome);
  app().msg.MsgBox(r.text, r.style, app().appTitle);
  if (auto* box = qobject_cast<TdbText*>(control(r.field))) {
    if (r.clearField) box->setValue(QVariant());
    box->setFocus();
  }
}

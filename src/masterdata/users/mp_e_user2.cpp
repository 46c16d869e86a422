#include "masterdata/users/mp_e_user2.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "masterdata/users/users.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

mp_e_user2::mp_e_user2(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_user2"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_susrjed_jed = Named<TdbText>(this, "tdbt_susrjed_jed");
  tdbt_susrjed_jed->setMaxLength(4);
  form->addRow(QStringLiteral("Poslovna jedinica:"), tdbt_susrjed_jed);
  box->addLayout(form);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("U redu")}, {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &mp_e_user2::Confirm);
  connect(cmdb_odustani, &QPushButton::clicked, this, &mp_e_user2::reject);
  CtrlArray.Add(tdbt_susrjed_jed);
  CtrlArray.Add(cmdb_uredu);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 5200, 1800, 1);
  sy_util::FormCenter(this);
}

bool mp_e_user2::Stavka(const QString& caption, const QString& current, const QStringList& taken,
                        QString* chosen) {
  setWindowTitle(caption);
  taken_ = taken;
  tdbt_susrjed_jed->setValue(current);
  if (exec() != QDialog::Accepted) return false;
  *chosen = tdbt_susrjed_jed->text().trimmed();
  return true;
}

void mp_e_user2::Confirm() {
  if (const auto r = users::CheckUnit(tdbt_susrjed_jed->text(), taken_)) {
    if (!r->text.isEmpty()) app().msg.MsgBox(r->text, r->style, app().appTitle);
    tdbt_susrjed_jed->setFocus();
    return;
  }
  accept();
}

void mp_e_user2::LookUp(QWidget* ctrl) {
  SyLibClsDataBase* db = app().dbCompany;
  if (ctrl != tdbt_susrjed_jed || !db) return;
  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM PJED ORDER BY PJED_SIF"), *db)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), objectName(), QStringLiteral("LookUp"),
                  objectName());
    return;
  }
  const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("PJED"), &list, this,
                      {{tdbt_susrjed_jed->objectName(), QStringLiteral("PJED_SIF")}}, false,
                      float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

void mp_e_user2::firstActivation() {
  tdbt_susrjed_jed->setFocus();
  tdbt_susrjed_jed->selectAll();
}

#include "app/forms/sy_razdoblje.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/forms/sy_godina_logic.h"
#include "app/forms/sy_razdoblje_logic.h"
#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"

namespace {}

sy_razdoblje::sy_razdoblje(QWidget* parent) : SyFormDialog(parent) {
  // The shell's dialogs confirm with Shift+F2 only.
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_razdoblje"));
  setWindowTitle(QStringLiteral("Promjena (izbor) razdoblja knjiženja..."));
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("PROMJENA RAZDOBLJA KNJIŽENJA")));
  auto* form = new QFormLayout;
  tdbd_dcfg_firma_rod = new TdbDate(this);
  tdbd_dcfg_firma_rod->setObjectName(QStringLiteral("tdbd_dcfg_firma_rod"));
  tdbd_dcfg_firma_rdo = new TdbDate(this);
  tdbd_dcfg_firma_rdo->setObjectName(QStringLiteral("tdbd_dcfg_firma_rdo"));
  form->addRow(QStringLiteral("Razdoblje knjiženja od:"), tdbd_dcfg_firma_rod);
  form->addRow(QStringLiteral("Razdoblje knjiženja do:"), tdbd_dcfg_firma_rdo);
  chkb_krit_save = new QCheckBox(QStringLiteral("&Zapamti promjenu?"), this);
  chkb_krit_save->setObjectName(QStringLiteral("chkb_krit_save"));
  form->addRow(chkb_krit_save);
  box->addLayout(form);
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];

  CtrlArray.Add(tdbd_dcfg_firma_rod);
  CtrlArray.Add(tdbd_dcfg_firma_rdo);
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_razdoblje::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &sy_razdoblje::Cancel);

  sy_util::FormSize(this, 8200, 5200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  if (const SyLibClsCompany* co = app().company) {
    tdbd_dcfg_firma_rod->setValue(sy_godina_logic::DateOf(co->CompanyROd));
    tdbd_dcfg_firma_rdo->setValue(sy_godina_logic::DateOf(co->CompanyRDo));
  }
}

void sy_razdoblje::Form_Init() {
  AppContext& a = app();
  if (!a.company || !a.dbCompany) return;
  if (!sy_razdoblje_logic::NrkKorisnika(*a.dbCompany)) {
    a.msg.MsgBox(sy_razdoblje_logic::NrkMessage(), SyLibClsMsg::Exclamation, a.appTitle);
    return;
  }
  if (!sy_util::CheckPravoPristup(QString())) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = sy_table::Table132(*a.dbCompany);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    a.msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"), SyLibClsMsg::Exclamation,
                 a.appTitle);
    return;
  }
  sy_razdoblje dlg(QApplication::activeWindow());
  dlg.exec();
}

void sy_razdoblje::showEvent(QShowEvent* e) {
  SyFormDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  tdbd_dcfg_firma_rod->setFocus();
  if (!app().company || !app().dbCompany) return;
  const auto p = sy_razdoblje_logic::Shown(*app().dbCompany, *app().company);
  tdbd_dcfg_firma_rod->setValue(p.from.isValid() ? QVariant(p.from) : QVariant());
  tdbd_dcfg_firma_rdo->setValue(p.to.isValid() ? QVariant(p.to) : QVariant());
}

void sy_razdoblje::cmdb_uredu_Click() {
  AppContext& a = app();
  const QDate from = tdbd_dcfg_firma_rod->date();
  const QDate to = tdbd_dcfg_firma_rdo->date();
  if (!sy_razdoblje_logic::Valid(from, to)) {
    TdbDate* box = from.isValid() ? tdbd_dcfg_firma_rdo : tdbd_dcfg_firma_rod;
    if (box->isEnabled()) box->setFocus();
    return;
  }
  if (!a.company || !a.dbCompany) return;
  if (!sy_razdoblje_logic::Apply(*a.dbCompany, *a.company, from, to, chkb_krit_save->isChecked()))
    return;
  sy_util::StatusBarText(QStringLiteral("rk"), sy_razdoblje_logic::StatusText(*a.company));
  accept();
}

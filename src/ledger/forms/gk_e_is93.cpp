#include "ledger/forms/gk_e_is93.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "docfamily/documents/doclist.h"
#include "ledger/documents/journalheader.h"
#include "ledger/documents/journalops.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

using form_parts::Named;

gk_e_is93::gk_e_is93(QWidget* parent) : SyOkCancelDialog(parent) {
  setObjectName(QStringLiteral("gk_e_is93"));
  setWindowTitle(QStringLiteral("Promjena  rednog broja isprave"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_krit_old_isp = Named<TdbText>(this, "tdbt_krit_old_isp");
  tdbn_krit_old_rbr = Named<TdbNumber>(this, "tdbn_krit_old_rbr");
  tdbt_krit_new_isp = Named<TdbText>(this, "tdbt_krit_new_isp");
  tdbn_krit_new_rbr = Named<TdbNumber>(this, "tdbn_krit_new_rbr");
  const std::pair<QWidget*, const char*> rows[] = {{tdbt_krit_old_isp, "Stara šifra isprave"},
                                                   {tdbn_krit_old_rbr, "Stari redni broj isprave"},
                                                   {tdbt_krit_new_isp, "Nova šifra isprave"},
                                                   {tdbn_krit_new_rbr, "Novi redni broj isprave"}};
  for (const auto& [w, label] : rows) {
    form->addRow(QString::fromUtf8(label) + QStringLiteral(" ........"), w);
    if (w != tdbn_krit_new_rbr) w->setEnabled(false);
  }
  for (TdbNumber* n : {tdbn_krit_old_rbr, tdbn_krit_new_rbr}) {
    n->setDisplayFormat(QStringLiteral("#####0"));
    n->setRange(0, 999999);
  }
  box->addLayout(form);
  pbar_proc = Named<QProgressBar>(this, "pbar_proc");
  pbar_proc->setRange(0, 100);
  label_proc = Named<QLabel>(this, "label_proc");
  box->addWidget(pbar_proc);
  box->addWidget(label_proc);
  pbar_proc->hide();
  label_proc->hide();
  CtrlArray.Add(tdbn_krit_new_rbr);
  OkCancelRow(box);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void gk_e_is93::Form_Init(Recordset& header) {
  if (!sy_util::CheckPravoAdmin() || !sy_util::CheckPravoPristup(QString())) return;
  SyLibClsDataBase* db = app().dbCompany;
  bool ok = db != nullptr;
  for (int n : {201, 202, 210}) ok = ok && sy_table::TableByNumber(*db, n, QString(), true);
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  gk_e_is93 form(QApplication::activeWindow());
  form.Show(header);
}

void gk_e_is93::Show(Recordset& header) {
  header_ = &header;
  const QString isp = tradedb::text(header.Fields(QStringLiteral("FZGP_ISP")).Value()).trimmed();
  const int rbr = tradedb::whole(header.Fields(QStringLiteral("FZGP_RBR")).Value());
  tdbt_krit_old_isp->setText(isp);
  tdbt_krit_new_isp->setText(isp);
  tdbn_krit_old_rbr->setValue(rbr);
  tdbn_krit_new_rbr->setValue(rbr);
  tdbn_krit_new_rbr->setFocus();
  exec();
}

void gk_e_is93::Confirm() {
  if (!header_ || !app().dbCompany) return;
  const QString isp = tdbt_krit_new_isp->text();
  const qint32 staro = qint32(tdbn_krit_old_rbr->toDouble());
  const qint32 novo = qint32(tdbn_krit_new_rbr->toDouble());
  const auto back = [this] { tdbn_krit_new_rbr->setFocus(); };
  if (ledger::BrojPostoji(app().dbCompany->Connection(), isp, novo)) {
    app().msg.MsgBox(QStringLiteral("Isti redni broj isprave postoji!"), SyLibClsMsg::Exclamation,
                     app().appTitle);
    return back();
  }
  if (app().msg.MsgBox(QStringLiteral("Nastavak izvođenja promjene rednog broja isprave?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return back();
  pbar_proc->setValue(0);
  pbar_proc->show();
  label_proc->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const journalops::Ishod r =
      journalops::PromijeniBroj(app().dbCompany->Connection(), isp, staro, novo);
  QApplication::restoreOverrideCursor();
  pbar_proc->hide();
  label_proc->hide();
  if (!r.ok) {
    app().msg.MsgBox(QStringLiteral("Promjena rednog broja isprave nije uspjela!"),
                     SyLibClsMsg::Information, app().appTitle);
    return back();
  }
  // The list stays on the entry, now under its new number.
  doclist::Osvjezi(*header_);
  app().msg.MsgBox(QStringLiteral("Redni broj isprave %1 promjenjen je u %2").arg(staro).arg(novo),
                   SyLibClsMsg::Information, app().appTitle);
  accept();
}

#include "ledger/forms/gk_k_isp_isp.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journalheader.h"
#include "ledger/documents/journalops.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

gk_k_isp_isp::gk_k_isp_isp(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("gk_k_isp_isp"));
  setWindowTitle(QStringLiteral("Kreiranje isprave iz isprave"));
  auto* box = new QVBoxLayout(this);
  tbar_tbar = Named<QToolBar>(this, "tbar_tbar");
  tbar_tbar->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  tbar_tbar->addAction(QStringLiteral("Pomoć"))->setObjectName(QStringLiteral("tbhelp"));
  connect(tbar_tbar, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose")) Cancel();
  });
  box->addWidget(tbar_tbar);
  const auto frame = [&](const char* name, const char* title) {
    auto* g = Named<QGroupBox>(this, name);
    g->setTitle(QString::fromUtf8(title));
    box->addWidget(g);
    return new QFormLayout(g);
  };
  const auto fields = [&](QFormLayout* f, const char* isp, const char* rbr, const char* dat,
                          TdbText** t, TdbNumber** n, TdbDate** d) {
    *t = Named<TdbText>(this, isp);
    *n = Named<TdbNumber>(this, rbr);
    *d = Named<TdbDate>(this, dat);
    (*t)->setMaxLength(3);
    (*n)->setDisplayFormat(QStringLiteral("#####0"));
    (*n)->setRange(0, 999999);
    (*d)->setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    f->addRow(QStringLiteral("Šifra isprave:"), *t);
    f->addRow(QStringLiteral("Redni broj isprave:"), *n);
    f->addRow(QStringLiteral("Datum isprave:"), *d);
  };
  fields(frame("fram_krit", "Postojeća isprava"), "tdbt_krit_oldisp_isp", "tdbn_krit_oldisp_rbr",
         "tdbd_krit_oldisp_dat", &tdbt_krit_oldisp_isp, &tdbn_krit_oldisp_rbr,
         &tdbd_krit_oldisp_dat);
  QFormLayout* target = frame("fram_krit_isp", "Nova isprava");
  fields(target, "tdbt_krit_newisp_isp", "tdbn_krit_newisp_rbr", "tdbd_krit_newisp_dat",
         &tdbt_krit_newisp_isp, &tdbn_krit_newisp_rbr, &tdbd_krit_newisp_dat);
  cmdb_krit_ok = Named<QPushButton>(this, "cmdb_krit_ok");
  cmdb_krit_ok->setText(QStringLiteral("&Kreiranje isprave"));
  target->addRow(cmdb_krit_ok);
  connect(cmdb_krit_ok, &QPushButton::clicked, this, &gk_k_isp_isp::cmdb_krit_ok_Click);
  connect(tdbt_krit_newisp_isp, &QLineEdit::textChanged, this, &gk_k_isp_isp::proposeNumber);

  fram_proc = Named<QFrame>(this, "fram_proc");
  auto* proc = new QVBoxLayout(fram_proc);
  lbox_proc = Named<QListWidget>(fram_proc, "lbox_proc");
  pbar_proc = Named<QProgressBar>(fram_proc, "pbar_proc");
  pbar_proc->setRange(0, 100);
  cmdb_proc_cancel = Named<QPushButton>(fram_proc, "cmdb_proc_cancel");
  cmdb_proc_cancel->setText(QStringLiteral("&Prekid"));
  connect(cmdb_proc_cancel, &QPushButton::clicked, this, [this] {
    if (cmdb_proc_cancel->text() == QLatin1String("&Kraj")) Cancel();
  });
  proc->addWidget(lbox_proc, 1);
  proc->addWidget(pbar_proc);
  proc->addWidget(cmdb_proc_cancel);
  box->addWidget(fram_proc, 1);
  fram_proc->setEnabled(false);
  fram_proc->hide();

  for (QWidget* w : {(QWidget*)tdbt_krit_oldisp_isp, (QWidget*)tdbn_krit_oldisp_rbr,
                     (QWidget*)tdbt_krit_newisp_isp, (QWidget*)tdbn_krit_newisp_rbr,
                     (QWidget*)tdbd_krit_newisp_dat, (QWidget*)cmdb_krit_ok})
    CtrlArray.Add(w);
  sy_util::FormSize(this, 10600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void gk_k_isp_isp::Form_Init(const QString& isp, qint32 rbr, const QDate& dat) {
  if (!sy_util::CheckPravoPristup(QString())) return;
  SyLibClsDataBase* db = app().dbCompany;
  bool ok = db != nullptr;
  for (int n : {101, 201, 202, 210}) ok = ok && sy_table::TableByNumber(*db, n, QString(), true);
  if (!ok) {
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  gk_k_isp_isp form(QApplication::activeWindow());
  form.Show(isp, rbr, dat);
}

void gk_k_isp_isp::Show(const QString& isp, qint32 rbr, const QDate& dat) {
  tdbt_krit_oldisp_isp->setText(isp.trimmed());
  tdbn_krit_oldisp_rbr->setValue(rbr);
  tdbd_krit_oldisp_dat->setValue(dat);
  tdbd_krit_newisp_dat->setValue(QDate::currentDate());
  tdbt_krit_newisp_isp->setText(isp.trimmed());
  proposeNumber();
  exec();
}

void gk_k_isp_isp::proposeNumber() {
  if (busy_ || !app().dbCompany) return;
  const qint32 next =
      ledger::SljedeciBroj(app().dbCompany->Connection(), tdbt_krit_newisp_isp->text());
  if (next > 0) tdbn_krit_newisp_rbr->setValue(next);
}

void gk_k_isp_isp::LookUp(QWidget* ctrl) {
  if (ctrl != tdbt_krit_newisp_isp || busy_ || !app().dbCompany) return;
  Recordset kinds;
  if (!kinds.Open(QStringLiteral("SELECT * FROM FISP ORDER BY FISP_SIF"), *app().dbCompany)) return;
  const QPoint at = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(QStringLiteral("FISP"), &kinds, this,
                      {{ctrl->objectName(), QStringLiteral("FISP_SIF")}}, true,
                      float(sy_twips::FromPixels(ctrl, at.x())),
                      float(sy_twips::FromPixels(ctrl, at.y())), QString());
}

void gk_k_isp_isp::Cancel() {
  // Closing waits for a run to end.
  if (!busy_) SyFormDialog::Cancel();
}

bool gk_k_isp_isp::refuse(const QString& text, QWidget* field) {
  if (!text.isEmpty()) app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
  field->setFocus();
  return false;
}

void gk_k_isp_isp::message(const QString& text) {
  lbox_proc->addItem(QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                     QStringLiteral("]   ") + text);
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void gk_k_isp_isp::cmdb_krit_ok_Click() {
  if (busy_ || !app().dbCompany) return;
  DbConnection& c = app().dbCompany->Connection();
  const QString isp = tdbt_krit_newisp_isp->text().trimmed();
  const qint32 rbr = qint32(tdbn_krit_newisp_rbr->toDouble());
  const QDate dat = tdbd_krit_newisp_dat->date();
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  if (!sy_util::CheckSifTemeljnica(isp)) return (void)refuse({}, tdbt_krit_newisp_isp);
  if (ledger::BrojPostoji(c, isp, rbr))
    return (void)refuse(QStringLiteral("Redni broj isprave već postoji u evidenciji!"),
                        tdbn_krit_newisp_rbr);
  if (!dat.isValid())
    return (void)refuse(QStringLiteral("Datum isprave mora biti popunjen!"), tdbd_krit_newisp_dat);
  if (!sy_util::CheckDatumRazdoblje(dat, -1)) return (void)refuse({}, tdbd_krit_newisp_dat);
  if (app().msg.MsgBox(QStringLiteral("Nastavak izvođenja kreiranja isprave iz isprave?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes)
    return (void)refuse({}, tdbt_krit_newisp_isp);
  journalops::Prijepis p;
  p.isp = tdbt_krit_oldisp_isp->text().trimmed();
  p.rbr = qint32(tdbn_krit_oldisp_rbr->toDouble());
  if (!ledger::BrojPostoji(c, p.isp, p.rbr)) {
    app().msg.MsgBox(QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"),
                     SyLibClsMsg::Information, app().appTitle);
    return (void)refuse({}, tdbt_krit_oldisp_isp);
  }
  p.noviIsp = isp;
  p.noviRbr = rbr;
  p.datum = dat;
  for (QWidget* w :
       {(QWidget*)tdbt_krit_oldisp_isp, (QWidget*)tdbn_krit_oldisp_rbr,
        (QWidget*)tdbd_krit_oldisp_dat, (QWidget*)tdbt_krit_newisp_isp,
        (QWidget*)tdbn_krit_newisp_rbr, (QWidget*)tdbd_krit_newisp_dat, (QWidget*)cmdb_krit_ok})
    w->setEnabled(false);
  fram_proc->setEnabled(true);
  fram_proc->show();
  pbar_proc->setValue(0);
  cmdb_proc_cancel->setEnabled(false);
  busy_ = true;
  message(QStringLiteral("Početak kreiranja isprave."));
  QApplication::processEvents();
  const journalops::Ishod r = journalops::Prepisi(c, p);
  pbar_proc->setValue(100);
  if (r.ok) {
    message(QStringLiteral("Isprava: %1 ==> Issparav: %2")
                .arg(ledger::IdIsprave(p.isp, p.rbr), ledger::IdIsprave(isp, r.rbr)));
    if (r.rbr != rbr)
      message(QStringLiteral("Redni broj %1 je u međuvremenu zauzet; isprava je upisana pod "
                             "brojem %2.")
                  .arg(rbr)
                  .arg(r.rbr));
    message(QStringLiteral("Kreiranje završeno."));
  } else {
    message(QStringLiteral("Kreiranje nije uspjelo: ") + r.greska);
  }
  busy_ = false;
  cmdb_proc_cancel->setText(QStringLiteral("&Kraj"));
  cmdb_proc_cancel->setEnabled(true);
  cmdb_proc_cancel->setFocus();
}

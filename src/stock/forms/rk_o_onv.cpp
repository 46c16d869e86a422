#include "stock/forms/rk_o_onv.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "stock/forms/rk_o_onv_logic.h"
#include "stock/forms/stockforms.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

using form_parts::Named;
using namespace rk_o_onv_logic;

namespace {
const QString kTitle = QStringLiteral("Obračun nabavne vrijednosti");

QDate yearFrom() {
  return app().company ? DateOf(app().company->CompanyGodROd) : QDate();
}
QDate yearTo() {
  return app().company ? DateOf(app().company->CompanyGodRDo) : QDate();
}
int businessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}
}  // namespace

void rk_o_onv::Form_Init(int pvarX, int pvarObr, const QString& pvarJed, const QString& pvarIsp,
                         float pvarRbr, const QDate& pvarDat, bool pvarMsgBox) {
  Q_UNUSED(pvarX);
  Q_UNUSED(pvarDat);
  AppContext& a = app();
  if (pvarMsgBox &&
      a.msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obračunati nabavnu vrijednost?"),
                   SyLibClsMsg::YesNo + SyLibClsMsg::Question, a.appTitle) != SyLibClsMsg::Yes)
    return;
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!stockforms::TablesReady([&] { return MakeTables(); })) return;
  rk_o_onv dlg(pvarObr, pvarJed, pvarIsp, pvarRbr, QApplication::activeWindow());
  dlg.exec();
}

rk_o_onv::rk_o_onv(int scope, const QString& unit, const QString& kind, float number,
                   QWidget* parent)
    : SyFormDialog(parent), scope_(scope), unit_(unit), kind_(kind), number_(number) {
  setObjectName(QStringLiteral("rk_o_onv"));
  setWindowTitle(kTitle);
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  tbar_tbar = Named<QToolBar>(this, "tbar_tbar");
  tbar_tbar->addAction(QStringLiteral("Zatvori"))->setObjectName(QStringLiteral("tbclose"));
  tbar_tbar->addAction(QStringLiteral("Pomoć"))->setObjectName(QStringLiteral("tbhelp"));
  connect(tbar_tbar, &QToolBar::actionTriggered, this, [this](QAction* a) {
    if (a->objectName() == QLatin1String("tbclose")) close();
  });
  box->addWidget(tbar_tbar);
  auto* title = form_parts::TitleBand(this, kTitle);
  title->setObjectName(QStringLiteral("label_naslov"));
  box->addWidget(title);
  buildCriteria(box);
  buildProcess(box);

  // The units the user may use; the company's default unit chosen when it is among them.
  QStringList items;
  if (app().dbCompany) UnitItems(app().dbCompany->Connection(), app().session.user.SUSR_LOG, items);
  cbox_krit_jed->addItems(items);
  tdbd_krit_raz_od->setValue(yearFrom());
  tdbd_krit_raz_do->setValue(yearTo());
  if (!items.isEmpty()) {
    int chosen = 0;
    const QString def = app().session.settings.DCFG_TRG_MAL_DEFJED.trimmed();
    for (int i = 0; i < items.size(); ++i)
      if (UnitOf(items[i]).compare(def, Qt::CaseInsensitive) == 0) chosen = i;
    cbox_krit_jed->setCurrentIndex(chosen);
    cbox_krit_jed_Click();
  }
  chkb_krit_avi->setChecked(true);
  fram_proc->setEnabled(false);
  fram_proc->hide();

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 8200, 1);
  sy_util::FormCenterTop(this);
}

rk_o_onv::~rk_o_onv() = default;

void rk_o_onv::buildCriteria(QVBoxLayout* box) {
  fram_krit = Named<QGroupBox>(this, "fram_krit");
  auto* form = new QFormLayout(fram_krit);
  cbox_jed_tip = Named<QComboBox>(fram_krit, "cbox_jed_tip");
  cbox_jed_tip->addItems({QStringLiteral("="), QStringLiteral("Sve")});
  cbox_krit_jed = Named<QComboBox>(fram_krit, "cbox_krit_jed");
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(cbox_jed_tip);
  unitRow->addWidget(cbox_krit_jed, 1);
  form->addRow(QStringLiteral("Za poslovnu jedinicu: . . . . . . . . . . "), unitRow);
  tdbt_krit_mnv = Named<TdbText>(fram_krit, "tdbt_krit_mnv");
  tdbt_krit_mnv->setReadOnly(true);
  form->addRow(QStringLiteral("Metoda obračuna nabavne vrijednosti: . . . . ."), tdbt_krit_mnv);
  tdbd_krit_onv = Named<TdbDate>(fram_krit, "tdbd_krit_onv");
  tdbd_krit_onv->setReadOnly(true);
  form->addRow(QStringLiteral("Zadnji obračun izveden do: . . . . . . . . ."), tdbd_krit_onv);
  cbox_raz_tip = Named<QComboBox>(fram_krit, "cbox_raz_tip");
  cbox_raz_tip->addItem(QStringLiteral("Od/Do"));
  tdbd_krit_raz_od = Named<TdbDate>(fram_krit, "tdbd_krit_raz_od");
  tdbd_krit_raz_do = Named<TdbDate>(fram_krit, "tdbd_krit_raz_do");
  auto* periodRow = new QHBoxLayout;
  periodRow->addWidget(cbox_raz_tip);
  periodRow->addWidget(tdbd_krit_raz_od);
  periodRow->addWidget(tdbd_krit_raz_do);
  form->addRow(QStringLiteral("Za razdoblje . . . . . . . . . . "), periodRow);
  chkb_krit_onvtrid = Named<QCheckBox>(fram_krit, "chkb_krit_onvtrid");
  chkb_krit_onvtrid->setText(QStringLiteral("Preskoči ažuriranje auto prezaduživanja?:"));
  chkb_krit_onvtrid->setEnabled(false);
  form->addRow(chkb_krit_onvtrid);
  chkb_krit_avi = Named<QCheckBox>(fram_krit, "chkb_krit_avi");
  chkb_krit_avi->setText(QStringLiteral("Ažuriranje nab.vr. u vezanim ispravama?:"));
  form->addRow(chkb_krit_avi);
  cmdb_krit_ok = Named<QPushButton>(fram_krit, "cmdb_krit_ok");
  cmdb_krit_ok->setText(QStringLiteral("&Izvedi obračun"));
  form->addRow(cmdb_krit_ok);
  box->addWidget(fram_krit);

  CtrlArray.Add(cbox_jed_tip);
  CtrlArray.Add(cbox_krit_jed);
  CtrlArray.Add(cbox_raz_tip);
  CtrlArray.Add(tdbd_krit_raz_od);
  CtrlArray.Add(tdbd_krit_raz_do);
  CtrlArray.Add(cmdb_krit_ok);
  connect(cbox_krit_jed, &QComboBox::activated, this, [this] { cbox_krit_jed_Click(); });
  connect(cbox_jed_tip, &QComboBox::activated, this, [this] { cbox_jed_tip_Click(); });
  connect(cmdb_krit_ok, &QPushButton::clicked, this, &rk_o_onv::cmdb_krit_ok_Click);
}

void rk_o_onv::buildProcess(QVBoxLayout* box) {
  fram_proc = Named<QGroupBox>(this, "fram_proc");
  auto* proc = new QVBoxLayout(fram_proc);
  lbox_proc = Named<QListWidget>(fram_proc, "lbox_proc");
  pbar_proc = Named<QProgressBar>(fram_proc, "pbar_proc");
  pbar_proc->setRange(0, 100);
  pbar_proc->setValue(0);
  cmdb_proc_cancel = Named<QPushButton>(fram_proc, "cmdb_proc_cancel");
  cmdb_proc_cancel->setText(QStringLiteral("&Prekid"));
  proc->addWidget(lbox_proc, 1);
  proc->addWidget(pbar_proc);
  proc->addWidget(cmdb_proc_cancel, 0, Qt::AlignRight);
  box->addWidget(fram_proc, 1);
  connect(cmdb_proc_cancel, &QPushButton::clicked, this, &rk_o_onv::cmdb_proc_cancel_Click);
}

void rk_o_onv::cbox_krit_jed_Click() {
  if (!app().dbCompany || cbox_krit_jed->currentIndex() < 0) return;
  const UnitState s = ReadUnit(app().dbCompany->Connection(), UnitOf(cbox_krit_jed->currentText()));
  tdbt_krit_mnv->setValue(s.method);
  tdbd_krit_onv->setValue(s.calculatedTo.isValid() ? QVariant(s.calculatedTo) : QVariant());
  chkb_krit_onvtrid->setChecked(s.skipAutoRecharge);
  if (cbox_jed_tip->currentIndex() == 1) return;
  const Period p =
      ProposePeriod(s.calculatedTo, tdbd_krit_raz_do->date(), yearFrom(), yearTo(), businessYear());
  tdbd_krit_raz_od->setValue(p.from);
  tdbd_krit_raz_do->setValue(p.to);
}

void rk_o_onv::cbox_jed_tip_Click() {
  const bool all = cbox_jed_tip->currentIndex() == 1;
  if (all) cbox_krit_jed->setCurrentIndex(-1);
  cbox_krit_jed->setEnabled(!all);
}

void rk_o_onv::setCriteriaEnabled(bool on) {
  fram_krit->setEnabled(on);
  cbox_krit_jed->setEnabled(on && cbox_jed_tip->currentIndex() != 1);
}

void rk_o_onv::cmdb_krit_ok_Click() {
  const bool oneUnit = cbox_jed_tip->currentIndex() != 1;
  const Refusal r = StartChecks(oneUnit, UnitOf(cbox_krit_jed->currentText()),
                                tdbd_krit_raz_od->date(), tdbd_krit_raz_do->date());
  QWidget* focus = nullptr;
  if (r == Refusal::Unit) focus = cbox_krit_jed;
  if (r == Refusal::From) focus = tdbd_krit_raz_od;
  if (r == Refusal::To) focus = tdbd_krit_raz_do;
  if (focus && focus->isEnabled()) focus->setFocus();
  if (r != Refusal::None) return;
  if (scope_ == 0 && !oneUnit) {
    // Every unit over the same period, each with its own method; a break-off stops one unit.
    for (int i = 0; i < cbox_krit_jed->count(); ++i) {
      cbox_krit_jed->setCurrentIndex(i);
      cbox_krit_jed_Click();
      runUnit();
    }
    cbox_krit_jed->setCurrentIndex(-1);
    return;
  }
  if (scope_ == 2 && tdbd_krit_raz_od->date() > yearFrom()) tdbd_krit_raz_od->setValue(yearFrom());
  // A failed run has shown its error; the form stays open with its list so the user sees
  // where it stopped, and closes when asked.
  if (runUnit() == stock::RunEnd::Failed) return;
  if (scope_ == 1) {
    app().msg.MsgBox(
        QStringLiteral("Nabavna vrijednost obračunata do: ") + DateText(tdbd_krit_raz_do->date()),
        SyLibClsMsg::Exclamation, app().appTitle);
    done(Accepted);
  } else if (scope_ == 2) {
    done(Accepted);
  }
}

stock::RunEnd rk_o_onv::runUnit() {
  if (!app().dbCompany) return stock::RunEnd::Failed;
  stock::RunCriteria c;
  c.callMode = scope_;
  c.unit = UnitOf(cbox_krit_jed->currentText());
  c.documentKind = kind_;
  c.documentNumber = qint32(number_);
  c.periodFrom = tdbd_krit_raz_od->date();
  c.periodTo = tdbd_krit_raz_do->date();
  c.methodText = tdbt_krit_mnv->text();
  c.linkedDocuments = chkb_krit_avi->isChecked();
  c.skipAutoRecharge = chkb_krit_onvtrid->isChecked();

  setCriteriaEnabled(false);
  lbox_proc->clear();
  lbox_proc->setEnabled(true);
  fram_proc->setEnabled(true);
  fram_proc->show();
  pbar_proc->setEnabled(true);
  cmdb_proc_cancel->setText(QStringLiteral("&Prekid"));
  cmdb_proc_cancel->setEnabled(true);
  run_ = std::make_unique<stock::ObracunNV>(app().dbCompany->Connection(), businessYear(), *this);
  const stock::RunEnd end = run_->ObracunNabavneVrijednosti(c);
  // The bar tells how the run ended: full when it came to its end, empty when it did not.
  pbar_proc->setValue(end == stock::RunEnd::Completed ? 100 : 0);
  cmdb_proc_cancel->setText(QStringLiteral("&Novi obračun"));
  cmdb_proc_cancel->setEnabled(true);
  cmdb_proc_cancel->setFocus();
  return end;
}

void rk_o_onv::cmdb_proc_cancel_Click() {
  if (running()) {
    run_->Cancel();
    return;
  }
  lbox_proc->clear();
  lbox_proc->setEnabled(false);
  fram_proc->setEnabled(false);
  fram_proc->hide();
  pbar_proc->setEnabled(false);
  cmdb_proc_cancel->setText(QStringLiteral("&Prekid"));
  cmdb_proc_cancel->setEnabled(false);
  setCriteriaEnabled(true);
}

void rk_o_onv::firstActivation() {
  if (scope_ == 0) {
    if (cbox_krit_jed->isEnabled()) cbox_krit_jed->setFocus();
    return;
  }
  // After the window has painted, the call's unit is chosen and the run starts by itself.
  QTimer::singleShot(0, this, &rk_o_onv::startByItself);
}

void rk_o_onv::startByItself() {
  QApplication::processEvents();
  for (int i = 0; i < cbox_krit_jed->count(); ++i) {
    if (UnitOf(cbox_krit_jed->itemText(i)).compare(unit_.trimmed(), Qt::CaseInsensitive) != 0)
      continue;
    cbox_krit_jed->setCurrentIndex(i);
    cbox_krit_jed_Click();
    cmdb_krit_ok_Click();
    return;
  }
}

// Esc and Shift+F10: while the run works they break it off like "&Prekid", and the form
// stays open; otherwise they close it.
void rk_o_onv::Cancel() {
  if (running()) {
    run_->Cancel();
    return;
  }
  SyFormDialog::Cancel();
}

void rk_o_onv::closeEvent(QCloseEvent* e) {
  if (running()) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}

void rk_o_onv::AddLine(const QString& text) {
  lbox_proc->addItem(QStringLiteral("[") +
                     QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                     QStringLiteral("]   ") + text);
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void rk_o_onv::ReplaceLastLine(const QString& text) {
  if (lbox_proc->count() == 0) return AddLine(text);
  QListWidgetItem* last = lbox_proc->item(lbox_proc->count() - 1);
  last->setText(QStringLiteral("[") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
                QStringLiteral("]   ") + text);
  lbox_proc->setCurrentRow(lbox_proc->count() - 1);
}

void rk_o_onv::Progress(int percent) {
  pbar_proc->setValue(percent);
}

void rk_o_onv::ProcessEvents() {
  QApplication::processEvents();
}

void rk_o_onv::Warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

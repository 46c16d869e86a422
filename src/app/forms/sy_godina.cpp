#include "app/forms/sy_godina.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/forms/sy_godina_logic.h"
#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbtext.h"

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  return b;
}

}  // namespace

sy_godina::sy_godina(QWidget* parent) : SyFormDialog(parent) {
  // The shell's dialogs confirm with Shift+F2 only.
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_godina"));
  setWindowTitle(QStringLiteral("Promjena (izbor) poslovne godine..."));
  auto* box = new QVBoxLayout(this);
  box->addWidget(form_parts::TitleBand(this, QStringLiteral("PROMJENA POSLOVNE GODINE")));

  tabs_ = new QTabWidget(this);
  auto* yearPage = new QWidget;
  auto* yearForm = new QFormLayout(yearPage);
  tdbt_dcfg_firma_god = new TdbText(yearPage);
  tdbt_dcfg_firma_god->setObjectName(QStringLiteral("tdbt_dcfg_firma_god"));
  tdbt_dcfg_firma_god->setMaxLength(10);
  cmdb_dcfg_firma_god_minus = button(yearPage, "cmdb_dcfg_firma_god_minus", QStringLiteral("-"));
  cmdb_dcfg_firma_god_plus = button(yearPage, "cmdb_dcfg_firma_god_plus", QStringLiteral("+"));
  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(tdbt_dcfg_firma_god);
  yearRow->addWidget(cmdb_dcfg_firma_god_minus);
  yearRow->addWidget(cmdb_dcfg_firma_god_plus);
  yearForm->addRow(QStringLiteral("Poslovna godina:"), yearRow);
  chkb_krit_save = new QCheckBox(QStringLiteral("&Zapamti promjenu?"), yearPage);
  chkb_krit_save->setObjectName(QStringLiteral("chkb_krit_save"));
  yearForm->addRow(chkb_krit_save);
  tabs_->addTab(yearPage, QStringLiteral("&Poslovna godina"));

  auto* periodPage = new QWidget;
  auto* periodForm = new QFormLayout(periodPage);
  tdbt_fgod_god = new TdbText(periodPage);
  tdbt_fgod_god->setObjectName(QStringLiteral("tdbt_fgod_god"));
  tdbt_fgod_god->setReadOnly(true);
  tdbd_fgod_godrod = new TdbDate(periodPage);
  tdbd_fgod_godrod->setObjectName(QStringLiteral("tdbd_fgod_godrod"));
  tdbd_fgod_godrdo = new TdbDate(periodPage);
  tdbd_fgod_godrdo->setObjectName(QStringLiteral("tdbd_fgod_godrdo"));
  periodForm->addRow(QStringLiteral("Poslovna godina:"), tdbt_fgod_god);
  periodForm->addRow(QStringLiteral("Početak poslovne godine:"), tdbd_fgod_godrod);
  periodForm->addRow(QStringLiteral("Završetak poslovne godine:"), tdbd_fgod_godrdo);
  tabs_->addTab(periodPage, QStringLiteral("&Razdoblje poslovne godine"));
  box->addWidget(tabs_);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  box->addWidget(ProgressBar1);

  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];

  CtrlArray.Add(tdbt_dcfg_firma_god);
  CtrlArray.Add(tdbd_fgod_godrod);
  CtrlArray.Add(tdbd_fgod_godrdo);
  CtrlArray.Add(cmdb_uredu);

  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_godina::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &sy_godina::Cancel);
  connect(cmdb_dcfg_firma_god_plus, &QPushButton::clicked, this, [this] { step(1); });
  connect(cmdb_dcfg_firma_god_minus, &QPushButton::clicked, this, [this] { step(-1); });
  connect(tdbt_dcfg_firma_god, &QLineEdit::editingFinished, this, &sy_godina::yearEdited);

  sy_util::FormSize(this, 8200, 6200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  const bool admin = app().session.user.SUSR_TYP == 0;
  tdbd_fgod_godrod->setEnabled(admin);
  tdbd_fgod_godrdo->setEnabled(admin);
  const SyLibClsCompany* co = app().company;
  if (co) {
    savedFrom_ = co->CompanyGodROd;
    savedTo_ = co->CompanyGodRDo;
    tdbt_dcfg_firma_god->setValue(co->CompanyGod);
  }
}

void sy_godina::Form_Init() {
  if (!sy_util::CheckPravoPristup(QString())) return;
  AppContext& a = app();
  if (!a.company || !a.dbCompany) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SyLibClsDataBase& db = *a.dbCompany;
  const bool ok = sy_table::Table132(db) && sy_table::Table214(db, QString(), true) &&
                  sy_table::Table219(db, QString(), true);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    a.msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"), SyLibClsMsg::Exclamation,
                 a.appTitle);
    return;
  }
  sy_godina dlg(QApplication::activeWindow());
  dlg.exec();
}

void sy_godina::showEvent(QShowEvent* e) {
  SyFormDialog::showEvent(e);
  if (activated_) return;
  // Once: later activations (after a message) keep what the user typed.
  activated_ = true;
  tdbt_dcfg_firma_god->setFocus();
  if (!app().company || !app().dbCompany) return;
  const QString remembered = sy_godina_logic::RememberedYear(*app().dbCompany);
  if (!remembered.isEmpty()) tdbt_dcfg_firma_god->setValue(remembered);
  const QString year = sy_godina_logic::YearOf(tdbt_dcfg_firma_god->text());
  if (sy_godina_logic::YearValid(year)) showYear(year);
}

void sy_godina::showYear(const QString& year) {
  const sy_godina_logic::Period p =
      sy_godina_logic::ShowYear(*app().dbCompany, *app().company, year);
  shownYear_ = year;
  tdbt_fgod_god->setValue(year);
  tdbd_fgod_godrod->setValue(p.from.isValid() ? QVariant(p.from) : QVariant());
  tdbd_fgod_godrdo->setValue(p.to.isValid() ? QVariant(p.to) : QVariant());
}

void sy_godina::yearEdited() {
  const QString year = sy_godina_logic::YearOf(tdbt_dcfg_firma_god->text());
  if (year != shownYear_ && sy_godina_logic::YearValid(year) && app().dbCompany) showYear(year);
}

void sy_godina::step(int delta) {
  const QString year = sy_godina_logic::YearOf(tdbt_dcfg_firma_god->text());
  if (!sy_godina_logic::YearValid(year)) {
    app().msg.MsgBox(sy_godina_logic::YearMessage(), SyLibClsMsg::Exclamation, app().appTitle);
    tdbt_dcfg_firma_god->setFocus();
    return;
  }
  const QString next = QString::number(year.toInt() + delta);
  tdbt_dcfg_firma_god->setValue(next);
  if (sy_godina_logic::YearValid(next)) showYear(next);
}

void sy_godina::cmdb_uredu_Click() {
  AppContext& a = app();
  const QString year = sy_godina_logic::YearOf(tdbt_dcfg_firma_god->text());
  if (!sy_godina_logic::YearValid(tdbt_dcfg_firma_god->text())) {
    a.msg.MsgBox(sy_godina_logic::YearMessage(), SyLibClsMsg::Exclamation, a.appTitle);
    if (tdbt_dcfg_firma_god->isEnabled()) tdbt_dcfg_firma_god->setFocus();
    return;
  }
  if (!a.company || !a.dbCompany) return;
  // A typed year brings its own period before it is taken.
  if (year != shownYear_) showYear(year);
  const QDate from = tdbd_fgod_godrod->date();
  const QDate to = tdbd_fgod_godrdo->date();
  if (!from.isValid() && tdbd_fgod_godrod->isEnabled()) tdbd_fgod_godrod->setFocus();
  if (!to.isValid() && tdbd_fgod_godrdo->isEnabled()) tdbd_fgod_godrdo->setFocus();
  if (!sy_godina_logic::WholeYear(from, to)) return;

  SyLibClsDataBase& db = *a.dbCompany;
  sy_godina_logic::Apply(db, *a.company, a.euro, {year, from, to, chkb_krit_save->isChecked()});
  if (sy_godina_logic::NeedsOpening(db, year, a.CheckTableExist)) {
    setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    sy_godina_logic::OpenYear(db, [this](int percent) {
      ProgressBar1->setValue(percent);
      QApplication::processEvents();
    });
    setEnabled(true);
  }
  sy_util::StatusBarText(QStringLiteral("tg"), sy_godina_logic::StatusText(*a.company));
  accept();
}

void sy_godina::Cancel() {
  if (SyLibClsCompany* co = app().company) {
    co->CompanyGodROd = savedFrom_;
    co->CompanyGodRDo = savedTo_;
  }
  SyFormDialog::Cancel();
}

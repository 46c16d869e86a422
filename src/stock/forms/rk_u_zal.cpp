#include "stock/forms/rk_u_zal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/forms/stockforms.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

namespace {
const QString kTitle = QStringLiteral("Ažuriranje zaliha . . . ");

QLabel* doneMark(QWidget* parent, const char* name) {
  auto* l = Named<QLabel>(parent, name);
  l->setText(QStringLiteral("✔"));
  l->hide();
  return l;
}
}  // namespace

bool rk_u_zal::MakeTables() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  // PJED, DART, DCIJ; ZPIS, PPIS, ZDOK, PDOK, ZNAB, PNAB of the year; DOBZNAR, DOBPNAR.
  for (int number : {104, 124, 125, 235, 236, 241, 242, 231, 232, 293, 294})
    if (!sy_table::TableByNumber(*db, number, QString())) return false;
  return true;
}

void rk_u_zal::Form_Init() {
  if (!sy_util::CheckPravoPristup(QString())) return;
  if (!stockforms::TablesReady(&MakeTables)) return;
  rk_u_zal dlg(QApplication::activeWindow());
  dlg.exec();
}

rk_u_zal::rk_u_zal(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("rk_u_zal"));
  setWindowTitle(kTitle);
  SetPageDownConfirms(false);
  auto* box = new QVBoxLayout(this);
  label_naslov = form_parts::TitleBand(this, QStringLiteral("Ažuriranje zaliha"));
  label_naslov->setObjectName(QStringLiteral("label_naslov"));
  box->addWidget(label_naslov);

  fram_krit = Named<QGroupBox>(this, "fram_krit");
  auto* grid = new QGridLayout(fram_krit);
  auto* label_jed = Named<QLabel>(fram_krit, "label_jed");
  label_jed->setText(QStringLiteral("Za posl.jedinicu:"));
  cbox_jed_tip = Named<QComboBox>(fram_krit, "cbox_jed_tip");
  tdbt_krit_jed = Named<TdbText>(fram_krit, "tdbt_krit_jed");
  auto* label_art = Named<QLabel>(fram_krit, "label_art");
  label_art->setText(QStringLiteral("Za artikl:"));
  cbox_art_tip = Named<QComboBox>(fram_krit, "cbox_art_tip");
  tdbt_krit_art = Named<TdbText>(fram_krit, "tdbt_krit_art");
  for (QComboBox* c : {cbox_jed_tip, cbox_art_tip}) {
    c->addItems({QStringLiteral("="), QStringLiteral("Sve")});
    c->setCurrentIndex(1);
  }
  grid->addWidget(label_jed, 0, 0);
  grid->addWidget(cbox_jed_tip, 0, 1);
  grid->addWidget(tdbt_krit_jed, 0, 2);
  grid->addWidget(label_art, 1, 0);
  grid->addWidget(cbox_art_tip, 1, 1);
  grid->addWidget(tdbt_krit_art, 1, 2);
  chkb_krit_azal = Named<QCheckBox>(fram_krit, "chkb_krit_azal");
  chkb_krit_azal->setText(QStringLiteral("Ažuriranje zaliha na temelju prometa"));
  chkb_krit_azal->setChecked(true);
  chkb_krit_acij = Named<QCheckBox>(fram_krit, "chkb_krit_acij");
  chkb_krit_acij->setText(QStringLiteral("Ažuriranje cijena"));
  chkb_krit_acij->setEnabled(app().session.settings.DCFG_KOR == 15);
  chkb_krit_bcij = Named<QCheckBox>(fram_krit, "chkb_krit_bcij");
  chkb_krit_bcij->setText(QStringLiteral("Brisanje cijena bez prometa"));
  chkb_krit_bcij->setEnabled(false);
  pbox_krit_azal = doneMark(fram_krit, "pbox_krit_azal");
  pbox_krit_acij = doneMark(fram_krit, "pbox_krit_acij");
  pbox_krit_bcij = doneMark(fram_krit, "pbox_krit_bcij");
  grid->addWidget(chkb_krit_azal, 2, 0, 1, 3);
  grid->addWidget(pbox_krit_azal, 2, 3);
  grid->addWidget(chkb_krit_acij, 3, 0, 1, 3);
  grid->addWidget(pbox_krit_acij, 3, 3);
  grid->addWidget(chkb_krit_bcij, 4, 0, 1, 3);
  grid->addWidget(pbox_krit_bcij, 4, 3);
  cmdb_krit_uredu = Named<QPushButton>(fram_krit, "cmdb_krit_uredu");
  cmdb_krit_uredu->setText(QStringLiteral("&Start"));
  cmdb_krit_odustani = Named<QPushButton>(fram_krit, "cmdb_krit_odustani");
  cmdb_krit_odustani->setText(QStringLiteral("&Odustani"));
  grid->addWidget(cmdb_krit_uredu, 5, 1);
  grid->addWidget(cmdb_krit_odustani, 5, 2);
  box->addWidget(fram_krit);

  fram_proc = Named<QGroupBox>(this, "fram_proc");
  auto* proc = new QVBoxLayout(fram_proc);
  lbox_proc = Named<QListWidget>(fram_proc, "lbox_proc");
  pbar_proc = Named<QProgressBar>(fram_proc, "pbar_proc");
  pbar_proc->setRange(0, 100);
  pbar_proc->setValue(0);
  cmdb_proc_prekid = Named<QPushButton>(fram_proc, "cmdb_proc_prekid");
  cmdb_proc_prekid->setText(QStringLiteral("&Prekid"));
  proc->addWidget(lbox_proc, 1);
  proc->addWidget(pbar_proc);
  proc->addWidget(cmdb_proc_prekid, 0, Qt::AlignRight);
  box->addWidget(fram_proc, 1);
  fram_proc->setEnabled(false);
  fram_proc->hide();
  view_.list = lbox_proc;
  view_.bar = pbar_proc;

  connect(cbox_jed_tip, &QComboBox::activated, this, [this] { cbox_jed_tip_Click(); });
  connect(cbox_art_tip, &QComboBox::activated, this, [this] { cbox_art_tip_Click(); });
  connect(cmdb_krit_uredu, &QPushButton::clicked, this, &rk_u_zal::cmdb_krit_uredu_Click);
  connect(cmdb_krit_odustani, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdb_proc_prekid, &QPushButton::clicked, this, &rk_u_zal::cmdb_proc_prekid_Click);
  cbox_jed_tip_Click();
  cbox_art_tip_Click();

  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 6800, 1);
  sy_util::FormCenter(this);
}

rk_u_zal::~rk_u_zal() = default;

namespace {
// "Sve" empties the code field beside the list and locks it.
void choose(QComboBox* list, TdbText* field) {
  const bool all = list->currentIndex() == 1;
  if (all) field->setValue(QString());
  field->setEnabled(!all);
}
}  // namespace

void rk_u_zal::cbox_jed_tip_Click() {
  choose(cbox_jed_tip, tdbt_krit_jed);
}

void rk_u_zal::cbox_art_tip_Click() {
  choose(cbox_art_tip, tdbt_krit_art);
}

void rk_u_zal::LookUp(QWidget* ctrl) {
  if (ctrl == tdbt_krit_jed && tdbt_krit_jed->isEnabled())
    stockforms::Pick(stockforms::HeaderPicker("PJED", 0), this, tdbt_krit_jed);
  else if (ctrl == tdbt_krit_art && tdbt_krit_art->isEnabled())
    stockforms::Pick(stockforms::LinePicker("DART", QString(), QString()), this, tdbt_krit_art);
}

void rk_u_zal::cmdb_krit_uredu_Click() {
  if (!sy_util::CheckPravoUpis(QString(), QString()) || !app().dbCompany || !app().company) return;
  stock::yearend::RebuildCriteria c;
  c.unit = tdbt_krit_jed->text().trimmed();
  c.article = tdbt_krit_art->text().trimmed();
  c.stock = chkb_krit_azal->isChecked();
  c.prices = chkb_krit_acij->isChecked();
  c.deleteIdle = chkb_krit_bcij->isChecked();
  fram_krit->setEnabled(false);
  fram_proc->setEnabled(true);
  fram_proc->show();
  cmdb_proc_prekid->setText(QStringLiteral("&Prekid"));
  cmdb_proc_prekid->setEnabled(true);
  run_ = std::make_unique<stock::yearend::StockRebuild>(app().dbCompany->Connection(),
                                                        app().company->CompanyGod.toInt(), view_);
  run_->Zalihe_Azuriraj(c, stock::yearend::RebuildSettings::FromSession());
  pbox_krit_azal->setVisible(run_->done().stock);
  pbox_krit_acij->setVisible(run_->done().prices);
  pbox_krit_bcij->setVisible(run_->done().deleted);
  cmdb_proc_prekid->setText(QStringLiteral("&Kraj"));
  cmdb_proc_prekid->setEnabled(true);
  cmdb_proc_prekid->setFocus();
}

void rk_u_zal::cmdb_proc_prekid_Click() {
  if (running()) {
    run_->Cancel();
    return;
  }
  accept();
}

// Esc and Shift+F10 close the form, never while the update runs.
void rk_u_zal::Cancel() {
  if (running()) return;
  SyFormDialog::Cancel();
}

void rk_u_zal::closeEvent(QCloseEvent* e) {
  if (running()) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}

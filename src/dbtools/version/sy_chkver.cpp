#include "dbtools/version/sy_chkver.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "dbtools/compact/sy_dbcom.h"
#include "dbtools/structure/sy_dbstr.h"
#include "dbtools/structure/tablecheck.h"
#include "dbtools/version/versioncheck.h"
#include "schema/sy_catalogue.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"

using form_parts::Named;

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  auto* b = Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}

}  // namespace

sy_chkver::sy_chkver(QWidget* parent) : SyFormDialog(parent) {
  SetPageDownConfirms(false);
  setObjectName(QStringLiteral("sy_chkver"));
  setWindowTitle(QStringLiteral("Provjera tabela baze podataka..."));
  auto* box = new QVBoxLayout(this);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);

  Frame_Krit = Named<QGroupBox>(this, "Frame_Krit");
  auto* krit = new QVBoxLayout(Frame_Krit);
  label_oldver = Named<QLabel>(Frame_Krit, "label_oldver");
  label_newver = Named<QLabel>(Frame_Krit, "label_newver");
  label_oldver->setFont(fixed);
  label_newver->setFont(fixed);
  label_oldver->setText(QStringLiteral("Verzija baze podataka ...: ") +
                        app().session.settings.DCFG_VER);
  label_newver->setText(QStringLiteral("Verzija programa ........: ") +
                        tablecheck::ProgramVersion());
  label_chkver = Named<QLabel>(Frame_Krit, "label_chkver");
  label_chkver->setText(
      QStringLiteral("Za siguran rad programa (rad bez grešaka) potrebna je usklađenost tabela "
                     "baze podataka\nsa instaliranom verzijom programa. Ova operacija to "
                     "provjerava.\nPritisnite tipku <start> za izvođenje provjere tabela u bazi "
                     "podataka!"));
  krit->addWidget(label_oldver);
  krit->addWidget(label_newver);
  krit->addWidget(label_chkver);
  auto* kritButtons = new QHBoxLayout;
  kritButtons->addStretch(1);
  cmdb_krit_uredu = button(Frame_Krit, "cmdb_krit_uredu", QStringLiteral("&Start"));
  cmdb_krit_odustani = button(Frame_Krit, "cmdb_krit_odustani", QStringLiteral("&Odustani"));
  kritButtons->addWidget(cmdb_krit_uredu);
  kritButtons->addWidget(cmdb_krit_odustani);
  krit->addLayout(kritButtons);
  box->addWidget(Frame_Krit);

  Frame_Proc = Named<QGroupBox>(this, "Frame_Proc");
  auto* proc = new QVBoxLayout(Frame_Proc);
  label_chkver_database = Named<QLabel>(Frame_Proc, "label_chkver_database");
  if (SyLibClsDataBase* db = app().dbCompany)
    label_chkver_database->setText(db->IsServer()
                                       ? db->DatabaseDataSource + QStringLiteral(" (") +
                                             db->DatabaseInitCatalog + QLatin1Char(')')
                                       : db->DatabasePath + QLatin1Char('/') + db->DatabaseName);
  lbox_chkver = Named<QListWidget>(Frame_Proc, "lbox_chkver");
  QFont list(QStringLiteral("Courier New"), 9);
  list.setStyleHint(QFont::Monospace);
  lbox_chkver->setFont(list);
  pbar_chkver = Named<QProgressBar>(Frame_Proc, "pbar_chkver");
  label_chkver_table = Named<QLabel>(Frame_Proc, "label_chkver_table");
  label_chkver_table->setAlignment(Qt::AlignCenter);
  proc->addWidget(label_chkver_database);
  proc->addWidget(lbox_chkver, 1);
  proc->addWidget(pbar_chkver);
  proc->addWidget(label_chkver_table);
  auto* procButtons = new QHBoxLayout;
  cmdb_proc_structure =
      button(Frame_Proc, "cmdb_proc_structure", QStringLiteral("&Ažuriranje strukture tabela"));
  cmdb_proc_compact =
      button(Frame_Proc, "cmdb_proc_compact", QStringLiteral("&Sažimanje beze podataka"));
  cmdb_proc_prekid = button(Frame_Proc, "cmdb_proc_prekid", QStringLiteral("&Prekid"));
  procButtons->addWidget(cmdb_proc_structure);
  procButtons->addWidget(cmdb_proc_compact);
  procButtons->addStretch(1);
  procButtons->addWidget(cmdb_proc_prekid);
  proc->addLayout(procButtons);
  box->addWidget(Frame_Proc, 1);

  Frame_Proc->setEnabled(false);
  lbox_chkver->setEnabled(false);
  pbar_chkver->setEnabled(false);
  pbar_chkver->hide();
  cmdb_proc_prekid->setEnabled(false);
  for (QPushButton* b : {cmdb_proc_structure, cmdb_proc_compact}) {
    b->setEnabled(false);
    b->hide();
  }

  connect(cmdb_krit_uredu, &QPushButton::clicked, this, &sy_chkver::cmdb_krit_uredu_Click);
  connect(cmdb_krit_odustani, &QPushButton::clicked, this, &sy_chkver::reject);
  connect(cmdb_proc_structure, &QPushButton::clicked, this, &sy_chkver::cmdb_proc_structure_Click);
  connect(cmdb_proc_compact, &QPushButton::clicked, this, &sy_chkver::cmdb_proc_compact_Click);
  connect(cmdb_proc_prekid, &QPushButton::clicked, this, &sy_chkver::cmdb_proc_prekid_Click);

  sy_util::FormSize(this, 10600, 8200, 1);
  sy_cont::FormStyle(this);
  sy_util::SetFormHeightTw(this, sy_util::ScreenSizeTw(this).height() - 480);
  sy_util::FormCenterTop(this);
}

sy_chkver::~sy_chkver() = default;

void sy_chkver::Form_Init() {
  sy_chkver form(QApplication::activeWindow());
  form.exec();
}

void sy_chkver::log(const QString& line) {
  lbox_chkver->addItem(line);
  lbox_chkver->setCurrentRow(lbox_chkver->count() - 1);
}

void sy_chkver::setCriteriaEnabled(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{Frame_Krit, label_chkver, cmdb_krit_uredu,
                                                    cmdb_krit_odustani})
    w->setEnabled(on);
}

void sy_chkver::cmdb_krit_uredu_Click() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || running_) return;
  setCriteriaEnabled(false);
  Frame_Proc->setEnabled(true);
  lbox_chkver->setEnabled(true);
  pbar_chkver->setEnabled(true);
  pbar_chkver->show();
  pbar_chkver->setRange(0, 1);
  pbar_chkver->setValue(0);
  cmdb_proc_prekid->setEnabled(true);
  for (QPushButton* b : {cmdb_proc_structure, cmdb_proc_compact}) {
    b->setEnabled(false);
    b->hide();
  }
  running_ = true;
  lbox_chkver->clear();

  catalogue_ = sy_table_init::TableList(2);
  versioncheck::Hooks hooks;
  hooks.log = [this](const QString& line) { log(line); };
  hooks.table = [this](const QString& table, int position, int count) {
    label_chkver_table->setText(table);
    pbar_chkver->setRange(0, std::max(count - 1, 1));
    pbar_chkver->setValue(position);
  };
  hooks.keepGoing = [this] {
    QApplication::processEvents();
    return running_;
  };
  const versioncheck::Verdict verdict = versioncheck::CheckVersion(*db, *catalogue_, hooks);
  if (verdict == versioncheck::Verdict::Agrees || verdict == versioncheck::Verdict::Differs)
    label_chkver_table->clear();
  if (verdict == versioncheck::Verdict::Agrees)
    label_oldver->setText(QStringLiteral("Verzija baze podataka ...: ") +
                          app().session.settings.DCFG_VER);
  if (verdict == versioncheck::Verdict::Differs) {
    setCriteriaEnabled(true);
    pbar_chkver->setEnabled(false);
    pbar_chkver->hide();
    for (QPushButton* b : {cmdb_proc_structure, cmdb_proc_compact}) {
      b->show();
      b->setEnabled(true);
    }
  }
  pbar_chkver->setRange(0, 100);
  pbar_chkver->setValue(0);
  pbar_chkver->hide();
  running_ = false;
  cmdb_proc_prekid->setEnabled(true);
  cmdb_proc_prekid->setText(QStringLiteral("&Kraj/Zatvori"));
  cmdb_proc_prekid->setFocus();
}

void sy_chkver::cmdb_proc_structure_Click() {
  if (!catalogue_) return;
  structureUpdate_ = true;
  for (catalogue_->MoveFirst(); !catalogue_->Eof();) {
    if (catalogue_->Fields(QStringLiteral("TMP_SELTAB")).Value().toInt() != 1) {
      catalogue_->Delete();
    }
    catalogue_->MoveNext();
  }
  catalogue_->MoveFirst();
  sy_dbstr::Form_Init(2, catalogue_.get());
  // Back here the log tells of the database before the update.
  if (structureUpdate_) lbox_chkver->clear();
}

void sy_chkver::cmdb_proc_compact_Click() {
  sy_dbcom::Form_Init();
}

void sy_chkver::cmdb_proc_prekid_Click() {
  if (running_)
    running_ = false;
  else
    reject();
}

void sy_chkver::reject() {
  if (running_) return;
  SyFormDialog::reject();
}

void sy_chkver::closeEvent(QCloseEvent* e) {
  if (running_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}

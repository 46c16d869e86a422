#include "partners/forms/partnerexportdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "partners/forms/mp_e_part71.h"
#include "partners/forms/mp_e_part72.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/formregistry.h"
#include "ui/sy_cont.h"

using form_parts::Named;
using partner_export::Kind;

namespace {
const QString kWizard = QStringLiteral("sy_dbexport.Form_Init");

QString moduleOf(Kind kind) {
  return kind == Kind::Web ? QStringLiteral("mp_e_part71") : QStringLiteral("mp_e_part72");
}
}  // namespace

PartnerExportDialog::PartnerExportDialog(QWidget* parent, Kind kind, Recordset& partners)
    : SyFormDialog(parent), kind_(kind), partners_(partners) {
  setObjectName(moduleOf(kind));
  setWindowTitle(QStringLiteral("Izvoz podataka o partnerima..."));
  auto* box = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setSpacing(0);
  grid->addWidget(new QLabel(QStringLiteral("Kolona")), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Uključi/Isključi")), 0, 1);
  const QVector<partner_export::Column>& cols = partner_export::Columns(kind);
  for (int i = 0; i < cols.size(); ++i) {
    const QString shade =
        i % 2 == 0 ? QStringLiteral("rgb(200,200,200)") : QStringLiteral("rgb(221,221,221)");
    auto* label = new QLabel(QString::fromUtf8(cols[i].caption), this);
    auto* check = new QCheckBox(this);
    check->setObjectName(QStringLiteral("chkb_") + QString::fromLatin1(cols[i].field).toLower());
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(check)}) {
      w->setAutoFillBackground(true);
      w->setStyleSheet(QStringLiteral("background-color: ") + shade);
    }
    check->setChecked(cols[i].ticked);
    // The web shop's password never leaves the database.
    if (!partner_export::Exportable(cols[i])) check->setEnabled(false);
    grid->addWidget(label, i + 1, 0);
    grid->addWidget(check, i + 1, 1);
    columnBoxes << check;
    CtrlArray.Add(check);
  }
  box->addLayout(grid);
  chkb_only_marked =
      Named<QCheckBox>(this, kind == Kind::Web ? "chkb_part_web" : "chkb_part_eracun");
  chkb_only_marked->setText(kind == Kind::Web
                                ? QStringLiteral("Izvezi samo partnere označene za web")
                                : QStringLiteral("Izvezi samo partnere označene za e-Račun"));
  chkb_only_marked->setChecked(true);
  box->addWidget(chkb_only_marked);
  CtrlArray.Add(chkb_only_marked);
  ProgressBar1 = Named<QProgressBar>(this, "ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->hide();
  box->addWidget(ProgressBar1);
  box->addStretch(1);
  auto* buttons = new QHBoxLayout;
  box->addLayout(buttons);
  const auto row = form_parts::ButtonRow(
      this, buttons,
      {{"cmdb_uredu", QStringLiteral("&U redu")}, {"cmdb_odustani", QStringLiteral("&Odustani")}});
  cmdb_uredu = row[0];
  cmdb_odustani = row[1];
  CtrlArray.Add(cmdb_uredu);
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] { cmdb_uredu_Click(); });
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  sy_util::FormSize(this, 6000, 7000, 1);
}

bool PartnerExportDialog::Allowed() {
  return sy_util::CheckPravoAdmin() && sy_util::CheckPravoPristup(QString());
}

bool PartnerExportDialog::cmdb_uredu_Click() {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  QVector<bool> chosen;
  for (QCheckBox* c : columnBoxes) chosen << (c->isEnabled() && c->isChecked());
  if (kind_ == Kind::Web)
    app().session.settings.EXPORTWEBPAR = partner_export::SettingFromChoice(chosen);
  if (!chosen.contains(true)) {
    QApplication::beep();
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  QString error;
  std::unique_ptr<Recordset> table = partner_export::Build(
      db->Connection(), kind_, partners_, chosen, chkb_only_marked->isChecked(),
      [this](int p) { ProgressBar1->setValue(p); }, &error);
  bool stored = true;
  if (table && kind_ == Kind::Web)
    stored = partner_export::StoreWebChoice(db->Connection(), app().session.settings.EXPORTWEBPAR,
                                            &error);
  ProgressBar1->hide();
  QApplication::restoreOverrideCursor();
  if (!table || !stored) {
    app().err.Log(0, error, moduleOf(kind_), QStringLiteral("cmdb_uredu_Click"), moduleOf(kind_));
    return false;
  }
  FormRegistry::Current().Run(
      kWizard, {partner_export::FileName(kind_), QVariant::fromValue<QObject*>(table.get())});
  accept();
  return true;
}

mp_e_part71::mp_e_part71(QWidget* parent, Recordset& prsPART)
    : PartnerExportDialog(parent, Kind::Web, prsPART) {
  const QVector<bool> choice =
      partner_export::ChoiceFromSetting(app().session.settings.EXPORTWEBPAR, columnBoxes.size());
  for (int i = 0; i < columnBoxes.size(); ++i)
    columnBoxes[i]->setChecked(choice[i] && columnBoxes[i]->isEnabled());
  sy_cont::FormStyle(this);
}

void mp_e_part71::Form_Init(Recordset& prsPART) {
  if (!Allowed()) return;
  mp_e_part71 dlg(QApplication::activeWindow(), prsPART);
  dlg.exec();
}

mp_e_part72::mp_e_part72(QWidget* parent, Recordset& prsPART)
    : PartnerExportDialog(parent, Kind::Eracun, prsPART) {}

void mp_e_part72::Form_Init(Recordset& prsPART) {
  if (!Allowed()) return;
  mp_e_part72 dlg(QApplication::activeWindow(), prsPART);
  dlg.exec();
}

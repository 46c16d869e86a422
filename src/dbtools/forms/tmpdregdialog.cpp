#include "dbtools/forms/tmpdregdialog.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/shellhelpers.h"
#include "ui/sy_cont.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  QPushButton* b = form_parts::Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}

}  // namespace

bool dreg::OpenInViewer(const QString& path, Viewer viewer) {
  switch (viewer) {
    case Viewer::Pdf:
      return sy_util::OpenPdf(path);
    case Viewer::Xml:
      return sy_util::OpenXml(path);
    default:
      return sy_util::ShellOtvori(path) > 32;
  }
}

TmpDregDialog::TmpDregDialog(const char* name, const QString& fileButton, QWidget* parent)
    : SyFormDialog(parent), OpenViewer(dreg::OpenInViewer) {
  setObjectName(QLatin1String(name));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  auto* fileRow = new QHBoxLayout;
  tdbt_dreg_file = new TdbText(this);
  tdbt_dreg_file->setObjectName(QStringLiteral("tdbt_dreg_file"));
  cmdb_dreg_file = button(this, "cmdb_dreg_file", fileButton);
  cmdb_dreg_file_open = button(this, "cmdb_dreg_file_open", QStringLiteral("&Prikaži"));
  fileRow->addWidget(tdbt_dreg_file);
  fileRow->addWidget(cmdb_dreg_file);
  fileRow->addWidget(cmdb_dreg_file_open);
  form->addRow(QStringLiteral("Datoteka:"), fileRow);
  tdbn_dreg_order = new TdbNumber(this);
  tdbn_dreg_order->setObjectName(QStringLiteral("tdbn_dreg_order"));
  tdbn_dreg_order->setDisplayFormat(QStringLiteral("#####0"));
  tdbn_dreg_datalen = new TdbNumber(this);
  tdbn_dreg_datalen->setObjectName(QStringLiteral("tdbn_dreg_datalen"));
  tdbn_dreg_datalen->setDisplayFormat(QStringLiteral("#####0"));
  tdbn_dreg_datalen->setReadOnly(true);
  form->addRow(QStringLiteral("Redni broj:"), tdbn_dreg_order);
  form->addRow(QStringLiteral("Veličina (bajtova):"), tdbn_dreg_datalen);
  box->addLayout(form);
  label_napomena = new QLabel(this);
  label_napomena->setObjectName(QStringLiteral("label_napomena"));
  box->addWidget(label_napomena);
  auto* buttons = new QHBoxLayout;
  cmdb_uredu = button(this, "cmdb_uredu", QStringLiteral("U redu"));
  cmdb_odustani = button(this, "cmdb_odustani", QStringLiteral("Odustani"));
  buttons->addStretch();
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  box->addLayout(buttons);
  connect(cmdb_dreg_file_open, &QPushButton::clicked, this, &TmpDregDialog::Prikazi);
  connect(cmdb_uredu, &QPushButton::clicked, this, &TmpDregDialog::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  CtrlArray.Add(tdbt_dreg_file);
  CtrlArray.Add(cmdb_uredu);
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

bool TmpDregDialog::Stavka_Add(Recordset& prsTMPDREG, const QString& pvar_dreg_tip,
                               const QString& pvar_dreg_id) {
  return run(prsTMPDREG, pvar_dreg_tip, pvar_dreg_id, true);
}

bool TmpDregDialog::Stavka_Edit(Recordset& prsTMPDREG, const QString& pvar_dreg_tip,
                                const QString& pvar_dreg_id) {
  if (!prsTMPDREG.IsOpen() || prsTMPDREG.RecordCount() == 0) return false;
  return run(prsTMPDREG, pvar_dreg_tip, pvar_dreg_id, false);
}

bool TmpDregDialog::run(Recordset& rs, const QString& tip, const QString& id, bool adding) {
  rs_ = &rs;
  tip_ = tip;
  id_ = id;
  adding_ = adding;
  label_napomena->clear();
  tdbt_dreg_file->setText(QString());
  tdbn_dreg_order->setValue(0);
  tdbn_dreg_datalen->setValue(0);
  if (adding) {
    auto copy = rs.Clone();
    tdbn_dreg_order->setValue(dreg::NextOrder(*copy));
  } else {
    tdbn_dreg_order->setValue(rs.Fields(QStringLiteral("DREG_ORDER")).Value().toInt());
    tdbt_dreg_file->setText(rs.Fields(QStringLiteral("DREG_FILE")).Value().toString());
    tdbn_dreg_datalen->setValue(rs.Fields(QStringLiteral("DREG_DATALEN")).Value().toInt());
  }
  setWindowTitle(adding ? QStringLiteral("Dodavanje...") : QStringLiteral("Ispravak..."));
  exec();
  return saved_;
}

void TmpDregDialog::firstActivation() {
  if (tdbt_dreg_file->isEnabled()) tdbt_dreg_file->setFocus();
}

void TmpDregDialog::Prikazi() {
  const QString file = tdbt_dreg_file->text();
  const QString path = dreg::FileToShow(tip_, id_, int(tdbn_dreg_order->toDouble()), file,
                                        int(tdbn_dreg_datalen->toDouble()));
  if (!path.isEmpty()) OpenViewer(path, viewerFor(file));
}

void TmpDregDialog::Pohrani() {
  if (!sy_util::CheckPravoUpis(QString(), QString())) return;
  if (!canSave() || tdbt_dreg_file->text().isEmpty()) return;
  const QDateTime now = QDateTime::currentDateTime();
  const QStringList many = chosenFiles();
  int order = int(tdbn_dreg_order->toDouble());
  bool ok = true;
  if (!many.isEmpty()) {
    for (int i = 0; ok && i < many.size(); ++i) {
      if (i > 0) tdbn_dreg_order->setValue(++order);
      tdbt_dreg_file->setText(many[i]);
      tdbn_dreg_datalen->setValue(0);
      ok = dreg::WriteRow(*rs_, adding_, order, many[i], 0, now);
    }
  } else {
    ok = dreg::WriteRow(*rs_, adding_, order, tdbt_dreg_file->text(),
                        int(tdbn_dreg_datalen->toDouble()), now);
  }
  if (!ok) {
    app().err.Log(rs_->LastErrorNumber(), rs_->LastError(), app().appTitle,
                  QStringLiteral("Pohrani"), objectName(), true);
    return;
  }
  saved_ = true;
  accept();
}

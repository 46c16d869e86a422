#include "partners/forms/partnerimportwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

using form_parts::Named;

PartnerImportWindow::PartnerImportWindow(QWidget* parent, const char* module, const QString& title,
                                         const QString& fileCaption)
    : SyFormDialog(parent), module_(QLatin1String(module)) {
  setObjectName(module_);
  setWindowTitle(title);
  auto* box = new QVBoxLayout(this);
  auto* frame = new QGroupBox(this);
  auto* inner = new QVBoxLayout(frame);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(fileCaption));
  tdbt_file = Named<TdbText>(this, "tdbt_file");
  fileRow->addWidget(tdbt_file, 1);
  cmdb_file = Named<QPushButton>(this, "cmdb_file");
  cmdb_file->setText(QStringLiteral("..."));
  fileRow->addWidget(cmdb_file);
  cmdb_file_ucitaj = Named<QPushButton>(this, "cmdb_file_ucitaj");
  cmdb_file_ucitaj->setText(QStringLiteral("&Učitaj"));
  fileRow->addWidget(cmdb_file_ucitaj);
  inner->addLayout(fileRow);
  body_ = new QVBoxLayout;
  inner->addLayout(body_, 1);
  box->addWidget(frame, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  box->addLayout(buttons);
  const auto row = form_parts::ButtonRow(this, buttons,
                                         {{"cmdb_import", QStringLiteral("&Import")},
                                          {"cmdb_zatvori", QStringLiteral("&Zatvori")},
                                          {"cmdb_pomoc", QStringLiteral("&Pomoć")}});
  cmdb_import = row[0];
  cmdb_zatvori = row[1];
  cmdb_pomoc = row[2];
  cmdb_pomoc->setEnabled(false);  // the program has no help to show
  cmdb_import->setEnabled(false);
  ChooseFile = filechoice::OpenFile(this);
  connect(cmdb_file, &QPushButton::clicked, this, [this] {
    const QStringList chosen = ChooseFile(QStringLiteral("Otvaranje datoteke"), app().dataDir,
                                          QString(), QStringLiteral("Excel (*.xlsx)|*.xlsx"));
    if (!chosen.isEmpty()) tdbt_file->setValue(chosen.first());
    tdbt_file->setFocus();
  });
  connect(cmdb_file_ucitaj, &QPushButton::clicked, this, [this] { Ucitaj(); });
  connect(cmdb_import, &QPushButton::clicked, this, [this] { Import(); });
  connect(cmdb_zatvori, &QPushButton::clicked, this, &PartnerImportWindow::reject);
  sy_util::FormSize(this, 11600, 7800, 1);
  sy_cont::FormStyle(this);
}

QString PartnerImportWindow::existingFile(const QString& missing) {
  const QString path = tdbt_file->text().trimmed();
  if (!path.isEmpty() && !QFileInfo(path).isFile()) {
    app().msg.MsgBox(missing, SyLibClsMsg::Exclamation, app().appTitle);
    tdbt_file->setFocus();
    return QString();
  }
  tdbt_file->setFocus();
  return path;
}

void PartnerImportWindow::busy(bool on) {
  busy_ = on;
  cmdb_import->setEnabled(false);
  cmdb_zatvori->setEnabled(!on);
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
    tdbt_file->setValue(QString());
    tdbt_file->setFocus();
  }
}

void PartnerImportWindow::failed(const QString& procedure, const QString& error) {
  app().err.Log(0, error, module_, procedure, module_);
  cmdb_import->setEnabled(false);
  tdbt_file->setFocus();
}

void PartnerImportWindow::tellRows(const QString& heading, const QStringList& rows) {
  constexpr int kShown = 20;
  QStringList lines = QStringList{heading} + rows.mid(0, kShown);
  if (rows.size() > kShown)
    lines << QStringLiteral("... i još %1 redaka.").arg(rows.size() - kShown);
  app().msg.MsgBox(lines.join(QStringLiteral("\r\n")), SyLibClsMsg::Exclamation, app().appTitle);
}

void PartnerImportWindow::reject() {
  if (!busy_) SyFormDialog::reject();
}

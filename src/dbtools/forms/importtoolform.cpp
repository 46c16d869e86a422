#include "dbtools/forms/importtoolform.h"
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

namespace {
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
  QPushButton* b = form_parts::Named<QPushButton>(parent, name);
  b->setText(text);
  return b;
}
}  // namespace

ImportToolForm::ImportToolForm(const char* name, const QString& caption, const char* pathBox,
                               QWidget* list, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(QLatin1String(name));
  setWindowTitle(caption);
  auto* box = new QVBoxLayout(this);
  auto* frame = new QGroupBox(this);
  auto* fb = new QVBoxLayout(frame);
  auto* row = new QHBoxLayout;
  path_ = new TdbText(frame);
  path_->setObjectName(QLatin1String(pathBox));
  cmdb_putanja = button(frame, "cmdb_putanja", QStringLiteral("..."));
  cmdb_ucitaj = button(frame, "cmdb_ucitaj", QStringLiteral("&Učitaj"));
  row->addWidget(path_);
  row->addWidget(cmdb_putanja);
  row->addWidget(cmdb_ucitaj);
  fb->addLayout(row);
  list->setParent(frame);
  fb->addWidget(list);
  box->addWidget(frame, 1);
  pbar_import = new QProgressBar(this);
  pbar_import->setObjectName(QStringLiteral("pbar_import"));
  pbar_import->setRange(0, 100);
  pbar_import->hide();
  label_progress = new QLabel(this);
  label_progress->setObjectName(QStringLiteral("label_progress"));
  label_progress->hide();
  box->addWidget(pbar_import);
  box->addWidget(label_progress);
  auto* buttons = new QHBoxLayout;
  cmdb_import = button(this, "cmdb_import", QStringLiteral("&Import"));
  cmdb_zatvori = button(this, "cmdb_zatvori", QStringLiteral("&Zatvori"));
  cmdb_pomoc = button(this, "cmdb_pomoc", QStringLiteral("&Pomoć"));
  cmdb_import->setEnabled(false);
  buttons->addStretch();
  for (QPushButton* b : {cmdb_import, cmdb_zatvori, cmdb_pomoc}) buttons->addWidget(b);
  box->addLayout(buttons);
  connect(cmdb_zatvori, &QPushButton::clicked, this, &ImportToolForm::reject);
  SetPageDownConfirms(false);
  sy_util::FormSize(this, 11600, 7800, 0);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
}

void ImportToolForm::Cancel() {
  if (!busy_) SyFormDialog::Cancel();
}

void ImportToolForm::closeEvent(QCloseEvent* e) {
  if (busy_) {
    e->ignore();
    return;
  }
  SyFormDialog::closeEvent(e);
}

void ImportToolForm::progress(int percent) {
  pbar_import->setValue(percent);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ImportToolForm::runBusy(const std::function<void()>& work) {
  for (QPushButton* b : {cmdb_import, cmdb_zatvori, cmdb_pomoc}) b->setEnabled(false);
  busy_ = true;
  pbar_import->setValue(0);
  pbar_import->show();
  label_progress->show();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  work();
  QApplication::restoreOverrideCursor();
  pbar_import->hide();
  label_progress->hide();
  busy_ = false;
  cmdb_zatvori->setEnabled(true);
  cmdb_pomoc->setEnabled(true);
  path_->setText(QString());
  path_->setFocus();
}

#include "procurement/forms/proctextdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/appcontext.h"
#include "procurement/documents/proctextfile.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

using form_parts::Named;

namespace {

QByteArray named(const char* prefix, const char* kind, const char* suffix) {
  return QByteArray(prefix) + kind + suffix;
}

}  // namespace

ProcTextDialog::ProcTextDialog(QWidget* parent, const char* name, const QString& title,
                               const char* kind, const QString& caption)
    : SyFormDialog(parent) {
  setObjectName(QLatin1String(name));
  setWindowTitle(title);
  SetPageDownConfirms(false);
  frame = Named<QFrame>(this, "Frame1");
  frame->setFrameShape(QFrame::StyledPanel);
  grid = new QGridLayout(frame);
  tdbt_ascii_file = Named<TdbText>(frame, "tdbt_ascii_file");
  cmdb_ascii_file = Named<QPushButton>(frame, "cmdb_ascii_file");
  cmdb_ascii_file->setText(QStringLiteral("..."));
  format = Named<TdbText>(frame, named("tdbt_", kind, "file_format").constData());
  format->setValue(QStringLiteral("*.TXT"));
  format->setReadOnly(true);
  header = Named<QCheckBox>(frame, named("chkb_", kind, "file_header").constData());
  header->setText(QStringLiteral("Zaglavlje polja:"));
  header->setLayoutDirection(Qt::RightToLeft);
  divider = Named<QComboBox>(frame, named("cbox_", kind, "file_delimiter").constData());
  divider->addItems({QStringLiteral("{Tab}"), QStringLiteral(","), QStringLiteral(";")});
  grid->addWidget(new QLabel(QStringLiteral("Datoteka:"), frame), 0, 0);
  grid->addWidget(tdbt_ascii_file, 0, 1, 1, 3);
  grid->addWidget(cmdb_ascii_file, 0, 4);
  grid->addWidget(new QLabel(QStringLiteral("Format datoteke:"), frame), 1, 0);
  grid->addWidget(format, 1, 1);
  grid->addWidget(header, 2, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("Razdjelnik polja:"), frame), 3, 0);
  grid->addWidget(divider, 3, 1);
  grid->setColumnStretch(3, 1);

  action = Named<QPushButton>(this, named("cmdb_ascii_", kind, "").constData());
  action->setText(caption);
  cmdb_ascii_zatvori = Named<QPushButton>(this, "cmdb_ascii_zatvori");
  cmdb_ascii_zatvori->setText(QStringLiteral("&Zatvori"));
  cmdb_ascii_pomoc = Named<QPushButton>(this, "cmdb_ascii_pomoc");
  cmdb_ascii_pomoc->setText(QStringLiteral("&Pomoć"));
  for (QPushButton* b : {action, cmdb_ascii_zatvori, cmdb_ascii_pomoc}) {
    b->setAutoDefault(false);
    b->resize(sy_twips::ToPixels(this, 1695), sy_twips::ToPixels(this, 400));
  }
  connect(cmdb_ascii_zatvori, &QPushButton::clicked, this, &ProcTextDialog::reject);
  for (QWidget* w : {static_cast<QWidget*>(tdbt_ascii_file), static_cast<QWidget*>(header),
                     static_cast<QWidget*>(divider)})
    CtrlArray.Add(w);
}

void ProcTextDialog::place() {
  sy_util::FormSize(this, 11600, 7800, 1);
  sy_util::FormCenterTop(this);
  sy_cont::FormStyle(this);
  if (const MainWindowHost* host = app().mainWindow)
    sy_util::SetFormHeightTw(this, host->MainHeightTw() - 120);
}

QString ProcTextDialog::tempFolder() {
  const QString dir = QDir(app().dataDir).filePath(QStringLiteral("TEMP"));
  QDir().mkpath(dir);
  return dir;
}

QString ProcTextDialog::separator() const {
  return proctext::Separator(divider->currentText());
}

QString ProcTextDialog::choose(bool save, const QString& title, const QString& dir,
                               const QString& file, const QString& filter) {
  QFileDialog dlg(this, title, dir, filter);
  dlg.setObjectName(QStringLiteral("cdlg_asciifile"));
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!file.isEmpty()) dlg.selectFile(file);
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

void ProcTextDialog::Cancel() {
  if (!running_) SyFormDialog::Cancel();
}

void ProcTextDialog::beginRun() {
  running_ = true;
  for (QPushButton* b : {action, cmdb_ascii_zatvori, cmdb_ascii_pomoc}) b->setEnabled(false);
}

bool ProcTextDialog::underHourglass(const std::function<bool()>& work) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = work();
  QApplication::restoreOverrideCursor();
  return ok;
}

void ProcTextDialog::endRun() {
  running_ = false;
  cmdb_ascii_zatvori->setEnabled(true);
  cmdb_ascii_pomoc->setEnabled(true);
  tdbt_ascii_file->setValue(QString());
  focusPath();
}

void ProcTextDialog::focusPath() {
  tdbt_ascii_file->setFocus();
}

void ProcTextDialog::resizeEvent(QResizeEvent* e) {
  SyFormDialog::resizeEvent(e);
  const auto px = [this](double tw) { return sy_twips::ToPixels(this, tw); };
  const int left = px(60), top = px(60);
  frame->setGeometry(left, top, qMax(width() - px(120), 1), qMax(height() - px(800), 1));
  const int y = frame->geometry().bottom() + 1 + px(60);
  int right = frame->geometry().right() + 1;
  for (QPushButton* b : {cmdb_ascii_pomoc, cmdb_ascii_zatvori, action}) {
    b->move(right - b->width(), y);
    right -= b->width() + px(30);
  }
}

#include "ui/sytextviewdialog.h"
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>
#include "core/sy_util_codepage.h"
#include "core/sy_util_programs.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"

using form_parts::Named;

namespace {

// UTF-8 as the program writes its files, else the Windows code page of older ones.
QString decoded(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return sy_util::CodePageToText(bytes, sy_util::CpWin1250);
}

}  // namespace

SyTextViewDialog::SyTextViewDialog(const QString& title, const QString& text, QWidget* parent)
    : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_textview"));
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* box = new QVBoxLayout(this);
  txt_view = Named<QPlainTextEdit>(this, "txt_view");
  txt_view->setReadOnly(true);
  txt_view->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt_view->setPlainText(text);
  box->addWidget(txt_view, 1);
  cmdb_zatvori =
      form_parts::ButtonRow(this, box, {{"cmdb_zatvori", QStringLiteral("&Zatvori")}}).constFirst();
  connect(cmdb_zatvori, &QPushButton::clicked, this, &SyTextViewDialog::reject);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 10800, 8400, 1);
  sy_util::FormCenter(this);
}

namespace sy_util {

bool ShowTextFile(const QString& file, const QString& title) {
  if (StartTextViewer(file)) return true;
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  auto* w = new SyTextViewDialog(title, decoded(f.readAll()), QApplication::activeWindow());
  w->show();
  return true;
}

}  // namespace sy_util

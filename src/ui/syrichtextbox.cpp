#include "ui/syrichtextbox.h"
#include <QMimeData>
#include <QTextDocumentFragment>

const QString SyRichTextBox::RtfMime = QStringLiteral("text/rtf");

namespace {
const QString kRtfMimeAlt = QStringLiteral("application/rtf");
}

SyRichTextBox::SyRichTextBox(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
}

QString SyRichTextBox::TextRTF() const {
  return sy_rtf::Write(sy_rtf::FromTextDocument(*document()));
}

void SyRichTextBox::setTextRTF(const QString& rtf) {
  if (sy_rtf::IsRtf(rtf)) {
    sy_rtf::ToTextDocument(sy_rtf::Read(rtf), *document());
  } else {
    setPlainText(rtf);
  }
}

QString SyRichTextBox::SelRTF() const {
  return sy_rtf::Write(sy_rtf::FromSelection(textCursor()));
}

void SyRichTextBox::insertDocument(const sy_rtf::Document& doc) {
  QTextDocument tmp;
  tmp.setDefaultFont(document()->defaultFont());
  sy_rtf::ToTextDocument(doc, tmp);
  textCursor().insertFragment(QTextDocumentFragment(&tmp));
}

QMimeData* SyRichTextBox::createMimeDataFromSelection() const {
  auto* m = new QMimeData;
  const QString rtf = SelRTF();
  m->setData(RtfMime, rtf.toLatin1());
  m->setText(textCursor().selection().toPlainText());
  return m;
}

bool SyRichTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasFormat(RtfMime) || source->hasFormat(kRtfMimeAlt) || source->hasText();
}

void SyRichTextBox::insertFromMimeData(const QMimeData* source) {
  QByteArray rtf = source->data(RtfMime);
  if (rtf.isEmpty()) rtf = source->data(kRtfMimeAlt);
  if (!rtf.isEmpty()) {
    // RTF is 7-bit text; anything above is taken as it stands.
    insertDocument(sy_rtf::Read(QString::fromLatin1(rtf)));
  } else if (source->hasText()) {
    textCursor().insertText(source->text());
  }
  ensureCursorVisible();
}

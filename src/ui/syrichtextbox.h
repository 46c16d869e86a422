#pragma once
#include <QTextEdit>
#include "ui/sy_rtf.h"

// The rich text box: formatted text kept as RTF. Copy puts the selection on the
// clipboard as RTF and as plain text; paste takes RTF when the clipboard has
// it, else plain text without formatting.
class SyRichTextBox : public QTextEdit {
  Q_OBJECT
 public:
  explicit SyRichTextBox(QWidget* parent = nullptr);

  QString TextRTF() const;
  // A text that is no RTF is taken as plain text.
  void setTextRTF(const QString& rtf);
  QString SelRTF() const;
  // Replaces the selection by a document.
  void insertDocument(const sy_rtf::Document& doc);

  static const QString RtfMime;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

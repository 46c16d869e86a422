#pragma once
#include "ui/syformdialog.h"

class QPlainTextEdit;
class QPushButton;

// The program's own window for a text file (version history, logs) where no outside text
// viewer is there: the text read-only, "&Zatvori" and Esc close it. It does not block.
class SyTextViewDialog : public SyFormDialog {
  Q_OBJECT
 public:
  SyTextViewDialog(const QString& title, const QString& text, QWidget* parent = nullptr);

  QPlainTextEdit* txt_view;
  QPushButton* cmdb_zatvori;

 protected:
  void Confirm() override {}
};

namespace sy_util {

// Shows a text file in the workstation's text viewer (sy_util::StartTextViewer) when one is
// installed, else in a SyTextViewDialog titled title. False, with nothing shown, when the
// file cannot be read.
bool ShowTextFile(const QString& file, const QString& title);

}  // namespace sy_util

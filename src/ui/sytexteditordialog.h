#pragma once
#include "ui/syformdialog.h"

class QPushButton;

// What the two text editor dialogs share: their size and place (beside the main
// window's side menu, as high as the main window), the confirm and cancel
// buttons under the editor, and the keys PgDn or Shift+F2 to confirm and Esc or
// Shift+F10 to cancel, wherever the focus is.
class SyTextEditorDialog : public SyFormDialog {
  Q_OBJECT
 public:
  explicit SyTextEditorDialog(QWidget* parent = nullptr);

  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  // The editor fills the dialog less widthMargin twips and 1000 twips of
  // height, below top.
  void setEditor(QWidget* editor, int widthMargin, int top = 0);

  void resizeEvent(QResizeEvent* e) override;

 private:
  void placeOnScreen();

  QWidget* editor_ = nullptr;
  int widthMargin_ = 0;
  int top_ = 0;
};

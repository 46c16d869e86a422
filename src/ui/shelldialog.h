#pragma once
#include <QDialog>
#include "ui/sy_ctrla.h"

// What the small dialogs of the shell share: Enter, Down and Up move through the input
// controls of CtrlArray, Shift+F2 confirms and Shift+F10 or Esc cancels wherever the
// focus is (on key release, as the forms see them). Closing the window cancels too.
class ShellDialog : public QDialog, public sy_ctrla_events {
  Q_OBJECT
 public:
  explicit ShellDialog(QWidget* parent = nullptr);

  void reject() override;

 protected:
  virtual void Confirm() = 0;
  // Default: close the dialog as rejected.
  virtual void Cancel();

  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

  sy_ctrla CtrlArray{this};

 private:
  bool handleKey(QKeyEvent* e);

  bool filtered_ = false;
};

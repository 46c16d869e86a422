#pragma once
#include <QDialog>
#include "ui/sy_ctrla.h"

// The base of every dialog and edit form, so all of them keep the keys of the conventions.
// The dialog sees these keys before its controls, wherever the focus is in it, and acts on
// their release: PgDn or Shift+F2 confirm, Esc or Shift+F10 cancel (closing the window
// cancels too). Enter, Down and Up move through the input controls of CtrlArray, and F2 on
// one of them opens its lookup. Enter never presses a button by itself.
class SyFormDialog : public QDialog, public sy_ctrla_events {
  Q_OBJECT
 public:
  explicit SyFormDialog(QWidget* parent = nullptr);
  ~SyFormDialog() override;

  void reject() override;
  // Before the first show, a body taller than the screen goes into a scroll area.
  void setVisible(bool visible) override;

 protected:
  virtual void Confirm() = 0;
  // Default: close the dialog as rejected.
  virtual void Cancel();
  // F2 without Shift on a control of CtrlArray. Default: nothing.
  virtual void LookUp(QWidget* ctrl) {}
  // Once, when the dialog is first shown (after Tab is set to follow CtrlArray).
  virtual void firstActivation() {}

  // The shell's small dialogs leave PgDn to their controls.
  void SetPageDownConfirms(bool on) { pageDownConfirms_ = on; }

  // Enter, Down and Up move through CtrlArray; F2 calls LookUp. A form that handles more
  // keys of its controls overrides this and passes the rest on here.
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

  sy_ctrla CtrlArray{this};

 private:
  enum class Act { None, Confirm, Cancel };
  Act actOf(const QKeyEvent* e) const;
  bool mine(const QObject* watched) const;
  bool released(QKeyEvent* e);

  bool pageDownConfirms_ = true;
  bool shown_ = false;
  // The key whose press this dialog saw; its release acts. A release whose press went
  // elsewhere (a drop-down list that closed on Esc) does nothing.
  int pressedKey_ = 0;
};

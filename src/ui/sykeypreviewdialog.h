#pragma once
#include <QDialog>

// A dialog that sees its keys before its controls (on key release): PgDn or Shift+F2
// confirms, Esc or Shift+F10 cancels, wherever the focus is.
class SyKeyPreviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SyKeyPreviewDialog(QWidget* parent = nullptr);
  ~SyKeyPreviewDialog() override;

 protected:
  virtual void confirm() = 0;
  // Called once the dialog has been shown for the first time.
  virtual void firstActivation() {}

  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool handleKey(QKeyEvent* e);
  bool shown_ = false;
};

#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

// The general wait window: the caller's text over a progress bar, shown without blocking;
// the caller closes it when its work is done.
class sy_anima : public QDialog {
  Q_OBJECT
 public:
  explicit sy_anima(const QString& text, QWidget* parent = nullptr);

  // Shows the window with the text and returns it; it deletes itself when closed.
  static sy_anima* Form_Init(const QString& text);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* label_text;
  QProgressBar* progress;
};

#pragma once
#include "ui/syformdialog.h"

class QLabel;

// The first picture of an article, large, at the right edge of the screen.
class mp_e_art9 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_art9(QWidget* parent = nullptr);
  // Shows the article's picture modally.
  static void Artikl_Slika_Display(const QString& code, int hide);
  void Load(const QString& code);

  QLabel* ElasticOne_Picture;

 protected:
  void Confirm() override {}
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPixmap picture_;
};

#pragma once
#include <QWidget>

class QLabel;

// The splash window of the start: the logo "nostrel.bmp" of the program folder when there
// is one, and the program's title.
class sy_start : public QWidget {
  Q_OBJECT
 public:
  explicit sy_start(QWidget* parent = nullptr);
  // Shows the splash without blocking the caller and lets it paint.
  void Form_Init();

 private:
  QLabel* Image_logo;
  QLabel* Label_title;
};

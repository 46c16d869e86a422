#include <QApplication>
#include "benchsupport.h"

// The list benchmark binds a grid; the application lives in main, before Qt's own objects.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return benchsupport::Main(argc, argv);
}

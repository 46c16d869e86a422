#include <QApplication>
#include "benchsupport.h"

// The widget benchmarks need an application; it lives in main, so it goes before Qt's own
// objects that static destructors would otherwise outlive.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return benchsupport::Main(argc, argv);
}

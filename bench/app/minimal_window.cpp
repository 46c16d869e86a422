// The yardstick of start-up: the least a Qt Widgets program does to show one main window
// (the same platform plugin and its fonts), ending as soon as the window is up.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Korvena"));
  w.setCentralWidget(new QLabel(QStringLiteral("Korvena")));
  w.showMaximized();
  QApplication::processEvents();
  QTimer::singleShot(0, [] { QApplication::exit(0); });
  return QApplication::exec();
}

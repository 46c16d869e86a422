// The yardstick of start-up: the least a Qt Widgets program does to show one main window
// (the same platform plugin and its fonts), ending as soon as the window is drawn. Prints
// that moment in milliseconds since the epoch, as Korvena's timed start does.
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Korvena"));
  w.setCentralWidget(new QLabel(QStringLiteral("Korvena")));
  w.showMaximized();
  QApplication::processEvents();
  std::fprintf(stderr, "reference: main window shown at %lld\n",
               static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
  QTimer::singleShot(0, [] { QApplication::exit(0); });
  return QApplication::exec();
}

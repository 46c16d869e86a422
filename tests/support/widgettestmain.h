#pragma once
// The main of a widget test program: an offscreen QApplication, and a watchdog that turns
// a test stuck in a dialog nobody answers into a failure instead of a hung run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

namespace widgettest {

// While a test runs longer than the limit, every open modal dialog and pop-up is closed,
// once a second, and the test is marked failed; the test then goes on and ends.
class Watchdog : public ::testing::EmptyTestEventListener {
 public:
  explicit Watchdog(int limitMs) : limitMs_(limitMs) {
    timer_.setInterval(1000);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    elapsed_ = 0;
    reported_ = false;
    timer_.start();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { timer_.stop(); }

 private:
  void tick() {
    elapsed_ += timer_.interval();
    if (elapsed_ < limitMs_) return;
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w) return;
    if (!reported_) {
      ADD_FAILURE() << "a dialog stayed open for " << limitMs_ / 1000
                    << " s: " << w->metaObject()->className() << " "
                    << w->objectName().toStdString();
      reported_ = true;
    }
    w->close();
  }

  QTimer timer_;
  int limitMs_;
  int elapsed_ = 0;
  bool reported_ = false;
};

// screen: the size of the offscreen screen (the platform's own when empty).
inline int Main(int argc, char** argv, QSize screen = {}) {
  QTemporaryFile config(QDir::tempPath() + QStringLiteral("/korvena-screen-XXXXXX.json"));
  if (screen.isValid() && config.open()) {
    config.write(
        QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(screen.width())
            .arg(screen.height())
            .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication a(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(60000));
  return RUN_ALL_TESTS();
}

}  // namespace widgettest

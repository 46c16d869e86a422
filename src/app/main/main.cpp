#include <fontconfig/fontconfig.h>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <thread>
#include "app/maintavir.h"
#include "app/qttranslation.h"
#include "app/sy_mtavir.h"
#include "core/appcontext.h"

// The program's file version, found by the update in a downloaded program file.
[[gnu::used]] const char kFileVersion[] = "KORVENA-FILE-VERSION:" KORVENA_FILE_VERSION;

namespace {
// The first button's result of a message-box style.
int firstButton(int buttons) {
  static const int first[] = {SyLibClsMsg::Ok,  SyLibClsMsg::Ok,  SyLibClsMsg::Abort,
                              SyLibClsMsg::Yes, SyLibClsMsg::Yes, SyLibClsMsg::Retry};
  const int kind = buttons & 7;
  return kind < 6 ? first[kind] : SyLibClsMsg::Ok;
}
}  // namespace

// KORVENA_QUIT_WHEN_READY=1 times the start: messages are printed instead of shown (and
// answered with their first button), and the program ends right after the first company
// selection has been drawn, printing how long it took and that moment in
// milliseconds since the epoch (timing from the launch, bench/app/time-start.sh).
int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  PrepareProcess();
  // The first window waits for fontconfig to read its configuration and font caches (some
  // 7-9 ms); read here, beside the database opened ahead and the toolkit's set-up, the
  // splash finds it done. The locale the toolkit sets is set first: fontconfig reads
  // numbers by it.
  std::setlocale(LC_ALL, "");
  std::thread fonts([] { FcInit(); });
  sy_mtavir::OpenAhead();
  QApplication a(argc, argv);
  QApplication::setApplicationName(QStringLiteral("korvena"));
  QApplication::setApplicationVersion(QStringLiteral(KORVENA_VERSION));
  qt_translation::Install(a);

  const bool timed = qEnvironmentVariableIntValue("KORVENA_QUIT_WHEN_READY") == 1;
  if (timed) {
    app().msg.setResponder([](const QString& prompt, int buttons, const QString&) {
      std::fprintf(stderr, "korvena: message: %s\n", qPrintable(prompt));
      return firstButton(buttons);
    });
  }
  fonts.join();
  sy_mtavir::Run run;
  const bool started = sy_mtavir::Main(run, !timed, [&](maintavir& w) {
    if (!timed) return;
    QObject::connect(&w, &maintavir::CompanySelectionDone, [&] {
      QApplication::processEvents();
      std::fprintf(stderr,
                   "korvena: main window with company \"%s\" after %lld ms (shown at %lld)\n",
                   qPrintable(app().company ? app().company->CompanyNaz : QString()),
                   clock.elapsed(), static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
      run.main->Shut_down();
      QTimer::singleShot(0, [] { QApplication::exit(0); });
    });
  });
  if (!started) return 1;
  return QApplication::exec();
}

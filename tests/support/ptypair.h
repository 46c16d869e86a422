#pragma once
// Two pseudo-terminals joined by socat: what a test writes to one end arrives at the other
// as from a device on a serial line.
#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <cerrno>
#include <functional>

namespace pty {

// Runs the event loop until done() holds or the time is up; false on time-out.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
  QDeadlineTimer deadline(ms);
  QTimer tick;
  tick.start(2);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Lets the event loop run for a while.
inline void Pause(int ms) {
  WaitUntil([] { return false; }, ms);
}

class PtyPair {
 public:
  PtyPair() {
    socat_.setProgram(QStringLiteral("socat"));
    socat_.setArguments({QStringLiteral("-d"), QStringLiteral("-d"),
                         QStringLiteral("pty,raw,echo=0"), QStringLiteral("pty,raw,echo=0")});
    socat_.setReadChannel(QProcess::StandardError);
    socat_.start();
    static const QRegularExpression ptyLine(QStringLiteral("PTY is (\\S+)"));
    QByteArray log;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && socat_.state() != QProcess::NotRunning &&
           !log.contains("starting data transfer loop")) {
      socat_.waitForReadyRead(50);
      log += socat_.readAllStandardError();
    }
    auto it = ptyLine.globalMatch(QString::fromLocal8Bit(log));
    while (it.hasNext()) paths_ << it.next().captured(1);
    if (paths_.size() == 2)
      writer_ = ::open(paths_[1].toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  }
  ~PtyPair() {
    if (writer_ >= 0) ::close(writer_);
    Kill();
  }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return writer_ >= 0; }
  // The end the program under test opens, as a serial device.
  QString device() const { return paths_.value(0); }

  // Writes everything, running the event loop while the line is full so that a reader in
  // this thread keeps draining it.
  bool Write(const QByteArray& bytes) {
    qsizetype done = 0;
    QDeadlineTimer deadline(30000);
    while (done < bytes.size()) {
      const ssize_t n = ::write(writer_, bytes.constData() + done, size_t(bytes.size() - done));
      if (n > 0) {
        done += n;
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        return false;
      } else {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      }
    }
    return true;
  }

  // The device vanishes, as when a cable is pulled.
  void Kill() {
    if (socat_.state() == QProcess::NotRunning) return;
    socat_.kill();
    socat_.waitForFinished(3000);
  }

 private:
  QProcess socat_;
  QStringList paths_;
  int writer_ = -1;
};

}  // namespace pty

#include "weighbridge/device/scalereader.h"
#include "core/appcontext.h"
#include "weighbridge/device/serialline.h"

namespace weighbridge {

namespace {

const QString kModule = QStringLiteral("ScaleReader");

QString reason(const QSerialPort& port) {
  switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
      return QStringLiteral("uređaj ne postoji");
    case QSerialPort::PermissionError:
      return QStringLiteral("port je zauzet ili nema dozvole za pristup");
    case QSerialPort::OpenError:
      return QStringLiteral("port je već otvoren");
    // A device that vanishes shows as a failed read on some lines (pseudo-terminals).
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
      return QStringLiteral("uređaj više nije dostupan");
    case QSerialPort::UnsupportedOperationError:
      return QStringLiteral("uređaj ne podržava postavke porta");
    default:
      return port.errorString();
  }
}

}  // namespace

ScaleReader::ScaleReader(QObject* parent) : QObject(parent) {
  staleTimer_.setSingleShot(true);
  staleTimer_.setTimerType(Qt::PreciseTimer);
  staleTimer_.setInterval(StaleAfterMs);
  connect(&staleTimer_, &QTimer::timeout, this, [this] { setStale(true); });
  connect(&port_, &QSerialPort::readyRead, this, &ScaleReader::MSCommVaga_OnComm);
  connect(&port_, &QSerialPort::errorOccurred, this, &ScaleReader::onPortError);
}

ScaleReader::~ScaleReader() {
  port_.disconnect(this);
  port_.close();
}

bool ScaleReader::Open(const FrameRule& rule, const ScalePort& port) {
  Close();
  rule_ = rule;
  scan_ = ScanState();
  reading_ = ScaleReading();
  received_.clear();
  receivedCount_ = 0;
  lastError_.clear();
  portText_ = port.comPort.trimmed();
  device_.clear();
  setStale(true);

  const QString problem = rule.Problem();
  if (!problem.isEmpty()) return fail(0, problem, "Open");
  QString error;
  device_ = SerialDevicePath(port.comPort, &error);
  if (device_.isEmpty()) return fail(0, error, "Open");
  const QString settings =
      SerialLine::SettingsText(port.baudRate, port.parity, port.dataBits, port.stopBits);
  const std::optional<SerialLine> line = SerialLine::FromSettingsText(settings);
  if (!line)
    return fail(0,
                QStringLiteral("Postavke serijskog porta vage \"%1\" nisu ispravne.").arg(settings),
                "Open");

  port_.setPortName(device_);
  port_.setBaudRate(line->baudRate);
  port_.setParity(line->parity);
  port_.setDataBits(line->dataBits);
  port_.setStopBits(line->stopBits);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  opening_ = true;
  const bool opened = port_.open(QIODevice::ReadWrite);
  opening_ = false;
  if (!opened) {
    const int code = port_.error();
    const QString message =
        QStringLiteral("Serijski port %1 nije moguće otvoriti: %2.").arg(portName(), reason(port_));
    port_.clearError();
    return fail(code, message, "Open");
  }
  // Indicators that take their power from the modem lines need both on. A pseudo-terminal
  // has no modem lines, so a refusal here is no failure of the port.
  opening_ = true;
  port_.setDataTerminalReady(true);
  port_.setRequestToSend(true);
  opening_ = false;
  port_.clearError();
  return true;
}

void ScaleReader::Close() {
  if (port_.isOpen()) port_.close();
  staleTimer_.stop();
  setStale(true);
}

std::optional<double> ScaleReader::weight() const {
  if (stale_) return std::nullopt;
  return reading_.weight;
}

void ScaleReader::MSCommVaga_OnComm() {
  const QByteArray chunk = port_.readAll();
  if (chunk.isEmpty()) return;
  receivedCount_ += chunk.size();
  if (received_.size() >= ReceivedLimit) received_.clear();
  received_.append(chunk);
  FrameScan scan = ScanFrames(rule_, scan_, chunk);
  scan_ = std::move(scan.state);
  if (scan.frames.isEmpty()) return;
  reading_ = ReadFrame(rule_, scan.frames.constLast());
  staleTimer_.start();
  setStale(false);
  Q_EMIT readingChanged();
}

void ScaleReader::onPortError(QSerialPort::SerialPortError error) {
  if (opening_ || !port_.isOpen()) return;
  switch (error) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::UnsupportedOperationError:
      return;
    default:
      break;
  }
  const QString message =
      QStringLiteral("Veza s vagom na portu %1 je prekinuta: %2.").arg(portName(), reason(port_));
  // The port reports a vanished device again and again until it is closed.
  port_.close();
  port_.clearError();
  staleTimer_.stop();
  setStale(true);
  fail(error, message, "MSCommVaga_OnComm");
}

bool ScaleReader::fail(int code, const QString& message, const char* procedure) {
  lastError_ = message;
  app().err.Log(code, message, QString(), QString::fromLatin1(procedure), kModule, false);
  Q_EMIT portFailed(message);
  return false;
}

void ScaleReader::setStale(bool stale) {
  if (stale_ == stale) return;
  stale_ = stale;
  Q_EMIT staleChanged(stale);
}

QString ScaleReader::portName() const {
  if (device_.isEmpty() || device_ == portText_) return portText_;
  return portText_ + QStringLiteral(" (") + device_ + QLatin1Char(')');
}

}  // namespace weighbridge

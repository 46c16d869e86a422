#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <optional>
#include "weighbridge/reckoning/framerule.h"
#include "weighbridge/reckoning/framescan.h"
#include "weighbridge/reckoning/scalereading.h"

namespace weighbridge {

// The port fields of a scale's register row, as the weighing-note list holds them.
struct ScalePort {
  QString comPort;  // "COM3", or a device path
  QString baudRate;
  QString dataBits;
  QString parity;
  QString stopBits;
};

// Reads one scale indicator for a weighing dialog: opens the port with the scale's line
// settings (DTR and RTS on, no handshaking), finds the indicator's frames in what arrives
// and keeps the reading of the last complete one. A reading is stale until the first
// frame, from StaleAfterMs after the last frame, and once the port failed; a stale reading
// gives no weight. Failures are written to the error log and reported by portFailed.
class ScaleReader : public QObject {
  Q_OBJECT
 public:
  static constexpr int StaleAfterMs = 2000;
  // The received text restarts when it has reached this many characters.
  static constexpr qsizetype ReceivedLimit = 16000;

  explicit ScaleReader(QObject* parent = nullptr);
  ~ScaleReader() override;

  // Closes a port that is open, starts afresh and opens the scale's port. False when the
  // rule can find no frames, the port text or settings are wrong or the port does not open
  // (lastError() says which; portFailed was emitted).
  bool Open(const FrameRule& rule, const ScalePort& port);
  void Close();
  bool isOpen() const { return port_.isOpen(); }

  const ScaleReading& reading() const { return reading_; }
  bool isStale() const { return stale_; }
  // The weight of the last complete frame while it is fresh and a number.
  std::optional<double> weight() const;
  // Everything received since the port was opened, restarted once it reached
  // ReceivedLimit characters.
  const QByteArray& receivedText() const { return received_; }
  // All bytes received since the port was opened.
  qint64 receivedCount() const { return receivedCount_; }
  const QString& lastError() const { return lastError_; }
  // The device the port text was mapped to by the last Open.
  const QString& devicePath() const { return device_; }

 Q_SIGNALS:
  // A complete frame arrived; reading() holds it.
  void readingChanged();
  void staleChanged(bool stale);
  void portFailed(const QString& message);

 private:
  void MSCommVaga_OnComm();
  void onPortError(QSerialPort::SerialPortError error);
  bool fail(int code, const QString& message, const char* procedure);
  void setStale(bool stale);
  QString portName() const;

  QSerialPort port_;
  QTimer staleTimer_;
  FrameRule rule_;
  ScanState scan_;
  ScaleReading reading_;
  QByteArray received_;
  qint64 receivedCount_ = 0;
  QString portText_;
  QString device_;
  QString lastError_;
  bool stale_ = true;
  bool opening_ = false;
};

}  // namespace weighbridge

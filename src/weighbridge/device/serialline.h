#pragma once
#include <QSerialPort>
#include <QString>
#include <optional>

namespace weighbridge {

// The line settings of a scale's port.
struct SerialLine {
  qint32 baudRate = 9600;
  QSerialPort::Parity parity = QSerialPort::NoParity;
  QSerialPort::DataBits dataBits = QSerialPort::Data8;
  QSerialPort::StopBits stopBits = QSerialPort::OneStop;

  // The settings text of the register's fields: baud rate, the first letter of the parity
  // word, data bits and stop bits, each trimmed, joined by commas ("9600,N,8,1").
  static QString SettingsText(const QString& baudRate, const QString& parity,
                              const QString& dataBits, const QString& stopBits);
  // The settings of such a text. An empty part keeps the port's default (9600, N, 8, 1);
  // a part that is not a setting (parity N, O, E, M or S in either case, data bits 5 to 8,
  // stop bits 1, 1.5 or 2) gives none.
  static std::optional<SerialLine> FromSettingsText(const QString& text);
};

// The device of a port text: "COMn" (any case) is mapped by the workstation option
// SerialPort_Com<n> of section OPTIONS in "Options.dat" (a device path, or a name under
// /dev), else to /dev/ttyS<n-1>; a text that starts with "/" is a device path already.
// Anything else gives an empty text and the reason in error.
QString SerialDevicePath(const QString& port, QString* error);

}  // namespace weighbridge

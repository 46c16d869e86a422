#include "weighbridge/device/serialline.h"
#include <QRegularExpression>
#include "core/sy_util_options.h"

namespace weighbridge {

QString SerialLine::SettingsText(const QString& baudRate, const QString& parity,
                                 const QString& dataBits, const QString& stopBits) {
  return baudRate.trimmed() + QLatin1Char(',') + parity.trimmed().left(1) + QLatin1Char(',') +
         dataBits.trimmed() + QLatin1Char(',') + stopBits.trimmed();
}

std::optional<SerialLine> SerialLine::FromSettingsText(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  SerialLine line;
  const QString baud = parts[0].trimmed();
  if (!baud.isEmpty()) {
    bool ok = false;
    line.baudRate = baud.toInt(&ok);
    if (!ok || line.baudRate <= 0 || baud.startsWith(QLatin1Char('+'))) return std::nullopt;
  }
  const QString parity = parts[1].trimmed().toUpper();
  if (parity == QLatin1String("O"))
    line.parity = QSerialPort::OddParity;
  else if (parity == QLatin1String("E"))
    line.parity = QSerialPort::EvenParity;
  else if (parity == QLatin1String("M"))
    line.parity = QSerialPort::MarkParity;
  else if (parity == QLatin1String("S"))
    line.parity = QSerialPort::SpaceParity;
  else if (!parity.isEmpty() && parity != QLatin1String("N"))
    return std::nullopt;
  const QString data = parts[2].trimmed();
  if (data == QLatin1String("5"))
    line.dataBits = QSerialPort::Data5;
  else if (data == QLatin1String("6"))
    line.dataBits = QSerialPort::Data6;
  else if (data == QLatin1String("7"))
    line.dataBits = QSerialPort::Data7;
  else if (!data.isEmpty() && data != QLatin1String("8"))
    return std::nullopt;
  const QString stop = parts[3].trimmed();
  if (stop == QLatin1String("1.5"))
    line.stopBits = QSerialPort::OneAndHalfStop;
  else if (stop == QLatin1String("2"))
    line.stopBits = QSerialPort::TwoStop;
  else if (!stop.isEmpty() && stop != QLatin1String("1"))
    return std::nullopt;
  return line;
}

QString SerialDevicePath(const QString& port, QString* error) {
  const QString text = port.trimmed();
  if (text.startsWith(QLatin1Char('/'))) return text;
  static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,3})$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(text);
  const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
  if (n < 1) {
    if (error)
      *error = QStringLiteral(
                   "Serijski port \"%1\" nije ispravan: upišite COM i broj porta (na primjer "
                   "COM1) ili putanju uređaja (na primjer /dev/ttyUSB0).")
                   .arg(text);
    return QString();
  }
  const QString mapped =
      sy_util::CitajOpciju(QStringLiteral("SerialPort_Com") + QString::number(n)).trimmed();
  if (mapped.isEmpty()) return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
  return mapped.startsWith(QLatin1Char('/')) ? mapped : QStringLiteral("/dev/") + mapped;
}

}  // namespace weighbridge

#include "scalemonitor/form1_logic.h"
#include <QStringList>
#include <cmath>
#include "scalemonitor/codepage.h"

namespace libran {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kLabel = QStringLiteral("LABEL:");

}  // namespace

QString SettingsText(const QString& baudRate, const QString& parity, const QString& dataBits,
                     const QString& stopBits) {
  return baudRate + QLatin1Char(',') + parity.left(1) + QLatin1Char(',') + dataBits +
         QLatin1Char(',') + stopBits;
}

std::optional<LineSettings> ParseSettings(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 4) return std::nullopt;
  LineSettings s;
  const std::optional<qint64> baud = ReadCount(parts[0]);
  if (!baud || *baud <= 0 || *baud > 0x7FFFFFFF) return std::nullopt;
  s.baudRate = qint32(*baud);
  const QString parity = parts[1].trimmed().toUpper();
  if (parity == QLatin1String("N"))
    s.parity = QSerialPort::NoParity;
  else if (parity == QLatin1String("O"))
    s.parity = QSerialPort::OddParity;
  else if (parity == QLatin1String("E"))
    s.parity = QSerialPort::EvenParity;
  else if (parity == QLatin1String("M"))
    s.parity = QSerialPort::MarkParity;
  else if (parity == QLatin1String("S"))
    s.parity = QSerialPort::SpaceParity;
  else
    return std::nullopt;
  const QString data = parts[2].trimmed();
  if (data.size() != 1 || data[0] < QLatin1Char('5') || data[0] > QLatin1Char('8'))
    return std::nullopt;
  s.dataBits = QSerialPort::DataBits(data.toInt());
  const QString stop = parts[3].trimmed();
  if (stop == QLatin1String("1"))
    s.stopBits = QSerialPort::OneStop;
  else if (stop == QLatin1String("1.5"))
    s.stopBits = QSerialPort::OneAndHalfStop;
  else if (stop == QLatin1String("2"))
    s.stopBits = QSerialPort::TwoStop;
  else
    return std::nullopt;
  return s;
}

std::optional<qint64> ReadCount(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t.size() > 18) return std::nullopt;
  for (QChar c : t) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  return t.toLongLong();
}

std::optional<double> ReadNumber(const QString& text) {
  QString t = text.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

QString LastChars(const QString& text, qint64 n) {
  if (n <= 0) return QString();
  return n >= text.size() ? text : text.right(n);
}

std::optional<QString> CharCodes(const QString& lastChars, const QString& lengthText) {
  qsizetype b = 0, e = lastChars.size();
  while (b < e && lastChars[b] == QLatin1Char(' ')) ++b;
  while (e > b && lastChars[e - 1] == QLatin1Char(' ')) --e;
  if (QString::number(e - b) != lengthText) return std::nullopt;
  QString codes;
  for (QChar c : lastChars) codes += QLatin1Char('|') + QString::number(AnsiCode(c));
  return codes;
}

int HeaderCommas(double columns) {
  // nearbyint rounds half to even in the default rounding mode.
  const double commas = std::nearbyint(columns - 1);
  if (commas < 1) return 0;
  return commas > MaxColumns ? MaxColumns : int(commas);
}

QByteArray ExportCsv(const QString& received, double columns) {
  const QStringList lines = received.isEmpty() ? QStringList() : received.split(kCrLf);
  QString label;
  QStringList written;
  for (const QString& line : lines) {
    if (line.startsWith(kLabel))
      label = QString(line).remove(kLabel);
    else
      written << line;
  }
  QString csv = label + QString(HeaderCommas(columns), QLatin1Char(',')) + kCrLf;
  for (const QString& line : written) csv += line + kCrLf;
  csv += kCrLf;
  return ToAnsi(csv);
}

QString ExportFileName(const QDateTime& when) {
  static const char* const months[] = {"siječanj", "veljača",  "ožujak",  "travanj",
                                       "svibanj",  "lipanj",   "srpanj",  "kolovoz",
                                       "rujan",    "listopad", "studeni", "prosinac"};
  const QDate d = when.date();
  const QTime t = when.time();
  return QString::number(d.day()) + QLatin1Char('-') + QString::fromUtf8(months[d.month() - 1]) +
         QLatin1Char('-') + QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) +
         QLatin1Char(' ') + QString::number(t.hour()) + QLatin1Char('-') +
         QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) + QLatin1Char('-') +
         QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0')) + QStringLiteral(".csv");
}

QString ShownText(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\r') continue;
    if (u == '\n' || u == '\t')
      shown += c;
    else if (u < 0x20)
      shown += QChar(char16_t(0x2400 + u));
    else if (u == 0x7F)
      shown += QChar(char16_t(0x2421));
    else
      shown += c;
  }
  return shown;
}

}  // namespace libran

#include "scalemonitor/datafolder.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "scalemonitor/codepage.h"

namespace libran {

namespace {

bool isBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\v' || u == '\f' || u == 0x1A;
}

QString trimmed(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.sliced(b, e - b).toString();
}

}  // namespace

QString DataDir() {
  QString dir = qEnvironmentVariable("KORVENA_HOME");
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share/korvena");
  QDir().mkpath(dir);
  return QDir::cleanPath(dir);
}

QString ReadOption(const QString& dataDir, const QString& key) {
  QFile file(QDir(dataDir).filePath(QStringLiteral("Options.dat")));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QByteArray bytes = file.readAll();
  const QByteArray bom("\xEF\xBB\xBF", 3);
  const QString text =
      bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size())) : FromAnsi(bytes);
  bool inOptions = false, seenOptions = false;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = trimmed(raw);
    if (line.startsWith(QLatin1Char('['))) {
      const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
      if (close > 0) {
        // Only the first section of the name counts.
        if (inOptions) return QString();
        inOptions =
            !seenOptions && trimmed(QStringView(line).sliced(1, close - 1))
                                    .compare(QLatin1String("OPTIONS"), Qt::CaseInsensitive) == 0;
        seenOptions = seenOptions || inOptions;
        continue;
      }
    }
    if (!inOptions || line.isEmpty()) continue;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString name = eq < 0 ? line : trimmed(QStringView(line).first(eq));
    if (name.compare(key, Qt::CaseInsensitive) != 0) continue;
    QString v = eq < 0 ? QString() : trimmed(QStringView(line).sliced(eq + 1));
    if (v.size() > 1 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front())
      v = v.mid(1, v.size() - 2);
    return v.left(749);
  }
  return QString();
}

QString DevicePath(const QString& port, const QString& dataDir, QString* error) {
  const QString text = port.trimmed();
  if (text.startsWith(QLatin1Char('/'))) return text;
  static const QRegularExpression com(QStringLiteral("^COM([0-9]{1,3})$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(text);
  const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
  if (n < 1) {
    if (error)
      *error = QStringLiteral(
          "Odaberite serijski port s popisa (Com1 do Com16) ili upišite putanju uređaja "
          "(na primjer /dev/ttyUSB0).");
    return QString();
  }
  const QString mapped =
      ReadOption(dataDir, QStringLiteral("SerialPort_Com") + QString::number(n)).trimmed();
  if (mapped.isEmpty()) return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
  return mapped.startsWith(QLatin1Char('/')) ? mapped : QStringLiteral("/dev/") + mapped;
}

}  // namespace libran

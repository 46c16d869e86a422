#include "services/mail/mailmessage.h"
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>

namespace mail {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool hasLineBreakOrControl(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
  return false;
}

bool plainAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// Lines of a text without their breaks, whatever breaks it has.
QStringList lines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// A header word: plain ASCII as it is, anything else as encoded words of at most 75 characters.
QByteArray headerText(const QString& text) {
  if (plainAscii(text)) return text.toLatin1();
  QByteArray out;
  QByteArray chunk;
  const auto flush = [&] {
    if (chunk.isEmpty()) return;
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
    chunk.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    QString one(text[i]);
    if (text[i].isHighSurrogate() && i + 1 < text.size()) one += text[++i];
    const QByteArray bytes = one.toUtf8();
    if (chunk.size() + bytes.size() > 45) flush();
    chunk += bytes;
  }
  flush();
  return out;
}

QByteArray displayName(const QString& name) {
  if (name.isEmpty()) return {};
  if (!plainAscii(name)) return headerText(name) + ' ';
  static const QRegularExpression specials(QStringLiteral("[()<>\\[\\]:;@\\\\,.\"]"));
  if (!name.contains(specials)) return name.toLatin1() + ' ';
  QString quoted = name;
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
      .replace(QLatin1Char('"'), QStringLiteral("\\\""));
  return '"' + quoted.toLatin1() + "\" ";
}

QByteArray quotedPrintable(const QString& text) {
  QByteArray out;
  const QStringList ls = lines(text);
  for (qsizetype li = 0; li < ls.size(); ++li) {
    const QByteArray bytes = ls[li].toUtf8();
    int col = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      const auto b = uchar(bytes[i]);
      const bool last = i + 1 == bytes.size();
      QByteArray piece;
      if ((b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !last))
        piece = QByteArray(1, char(b));
      else
        piece = '=' + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
      if (col + piece.size() > 75) {
        out += "=\r\n";
        col = 0;
      }
      out += piece;
      col += int(piece.size());
    }
    if (li + 1 < ls.size()) out += kCrLf;
  }
  return out;
}

QByteArray bodyText(const QString& text, QByteArray* encoding) {
  bool plain = true;
  for (const QString& l : lines(text))
    if (l.size() > 76 || !plainAscii(l)) plain = false;
  if (!plain) {
    *encoding = "quoted-printable";
    return quotedPrintable(text);
  }
  *encoding = "7bit";
  return lines(text).join(QStringLiteral("\r\n")).toLatin1();
}

}  // namespace

bool ValidAddress(const QString& address) {
  static const QRegularExpression re(QStringLiteral(
      "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
      "@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
  return address.size() <= 254 && re.match(address).hasMatch();
}

QString CheckMessage(const Message& m) {
  const auto bad = [](const QString& a) {
    return QStringLiteral("E-mail adresa \"") +
           QString(a)
               .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
               .replace(QLatin1Char('\n'), QStringLiteral("\\n")) +
           QStringLiteral(
               "\" nije ispravna (jedna adresa oblika ime@domena.hr, bez razmaka i "
               "prijeloma retka).");
  };
  if (!ValidAddress(m.fromAddress)) return bad(m.fromAddress);
  if (m.to.isEmpty()) return QStringLiteral("E-mail adresa primatelja mora biti definirana!");
  for (const QString& a : m.to)
    if (!ValidAddress(a)) return bad(a);
  if (hasLineBreakOrControl(m.subject))
    return QStringLiteral("Predmet poruke ne smije sadržavati prijelom retka.");
  if (hasLineBreakOrControl(m.fromName))
    return QStringLiteral("Naziv pošiljatelja ne smije sadržavati prijelom retka.");
  return {};
}

QString DateHeader(const QDateTime& when) {
  static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDate d = when.date();
  const int offset = when.offsetFromUtc() / 60;
  const int abs = std::abs(offset);
  return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
      .arg(QLatin1String(days[d.dayOfWeek() - 1]))
      .arg(d.day())
      .arg(QLatin1String(months[d.month() - 1]))
      .arg(d.year())
      .arg(when.time().toString(QStringLiteral("HH:mm:ss")))
      .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
      .arg(abs / 60, 2, 10, QLatin1Char('0'))
      .arg(abs % 60, 2, 10, QLatin1Char('0'));
}

QByteArray BuildMessage(const Message& m, const QDateTime& when, const QString& messageId) {
  QByteArray encoding;
  const QByteArray body = bodyText(m.body, &encoding);
  const QString domain = m.fromAddress.mid(m.fromAddress.indexOf(QLatin1Char('@')) + 1);
  QByteArray out;
  out += "Date: " + DateHeader(when).toLatin1() + kCrLf;
  out += "From: " + displayName(m.fromName) + '<' + m.fromAddress.toLatin1() + '>' + kCrLf;
  out += "To: " + m.to.join(QStringLiteral(", ")).toLatin1() + kCrLf;
  out += "Subject: " + headerText(m.subject) + kCrLf;
  out += "Message-ID: <" + messageId.toLatin1() + '@' + domain.toLatin1() + '>' + kCrLf;
  out += "MIME-Version: 1.0" + kCrLf;
  out += "Content-Type: text/plain; charset=utf-8" + kCrLf;
  out += "Content-Transfer-Encoding: " + encoding + kCrLf;
  out += kCrLf + body + kCrLf;
  return out;
}

QByteArray GmailMessage(const Message& m, const QDateTime& when, const QString& messageId) {
  const QString& a = m.fromAddress;
  const qsizetype at = a.indexOf(QLatin1Char('@'));
  const QString name = at >= 0 ? a.left(at) : a;
  const QByteArray boundary = "granica-1";
  QByteArray out;
  out += "Message-Id: <" + messageId.toLatin1() + "@>" + kCrLf;
  out += "Mime-Version: 1.0" + kCrLf;
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + '"' + kCrLf;
  out += "Date: " + DateHeader(when).toLatin1() + kCrLf;
  out += "From: " + name.toLatin1() + " <" + a.toLatin1() + '>' + kCrLf;
  out += "To: " + m.to.join(QStringLiteral(", ")).toLatin1() + kCrLf;
  out += "Subject: " + headerText(m.subject) + kCrLf;
  out += kCrLf;
  out += "--" + boundary + kCrLf;
  out += "Content-Type: text/plain; charset=\"us-ascii\"" + kCrLf;
  out += kCrLf;
  out += lines(m.body).join(QStringLiteral("\r\n")).toLatin1() + kCrLf;
  out += kCrLf;
  out += "--" + boundary + "--" + kCrLf;
  return out;
}

QByteArray GmailBody(const QByteArray& message) {
  return "{ \"raw\" : \"" + EncBase64(message).toLatin1() + "\" }\r\n";
}

QString EncBase64(const QByteArray& bytes) {
  return QString::fromLatin1(bytes.toBase64());
}

qint32 RandomNumber(qint32 minVal, qint32 maxVal) {
  const double span = double(maxVal) - double(minVal);
  for (;;) {
    const double r = std::nearbyint(span * QRandomGenerator::global()->generateDouble() + minVal);
    if (r >= std::min(minVal, maxVal) && r <= std::max(minVal, maxVal)) return qint32(r);
  }
}

QString GenerateRandomString(qint32 n) {
  static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  QString out;
  for (qint32 i = 0; i < n; ++i) out += QLatin1Char(table[RandomNumber(1, 62) - 1]);
  return out;
}

QString NewMessageId() {
  return QStringLiteral("1") + GenerateRandomString(15);
}

}  // namespace mail

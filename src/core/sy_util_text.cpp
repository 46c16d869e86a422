#include "core/sy_util_text.h"
#include <QRandomGenerator>
#include <QUuid>
#include <cmath>
#include "core/sy_util_codepage.h"

namespace sy_util {

namespace {

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Trims blanks only, not tabs or line breaks.
QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
  while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

QString unquote(const QString& piece) {
  const QChar q(34);
  if (piece.size() >= 2 && piece.startsWith(q) && piece.endsWith(q))
    return piece.mid(1, piece.size() - 2);
  return piece;
}

// Adds one to a run of decimal digits, keeping its length unless every digit is 9.
QString incrementDigits(QString digits) {
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    if (digits[i] != QLatin1Char('9')) {
      digits[i] = QChar(digits[i].unicode() + 1);
      return digits;
    }
    digits[i] = QLatin1Char('0');
  }
  return QLatin1Char('1') + digits;
}

}  // namespace

QString FixLen(const QString& text, int width) {
  if (width < 0) return QString();
  return text.left(width).leftJustified(width, QLatin1Char(' '));
}

QString FixLenRight(const QString& text, int width) {
  if (width < 0) return QString();
  return text.left(width).rightJustified(width, QLatin1Char(' '));
}

QString CenterText(const QString& text, int width) {
  const qsizetype d = width - text.size();
  if (d < 0) return QString();
  const qsizetype left = qsizetype(std::nearbyint(double(d) / 2.0));  // half to even
  return QString(left, QLatin1Char(' ')) + text + QString(d - left, QLatin1Char(' '));
}

QString ZnamenkeFixLen(const QString& lastCode, int width) {
  const QString code = lastCode.left(qMax(width, 0));
  qsizetype end = code.size() - 1;
  while (end >= 0 && !isDigit(code.at(end))) --end;
  if (end < 0) return QString();
  qsizetype start = end;
  while (start > 0 && isDigit(code.at(start - 1))) --start;
  const QString next = incrementDigits(code.mid(start, end - start + 1));
  return (code.left(start) + next + code.mid(end + 1)).trimmed();
}

QStringList SplitText(const QString& text, const QString& separator) {
  QStringList pieces;
  QString rest = trimBlanks(text);
  if (rest.isEmpty()) return pieces;
  if (separator.isEmpty()) return {rest};
  const QChar q(34);
  for (;;) {
    const qsizetype at = rest.indexOf(separator);
    if (at < 0) break;
    QString piece = rest.left(at);
    qsizetype next = at + separator.size();
    // A quoted field that holds the separator runs to the following separator.
    if (piece.startsWith(q) && trimBlanks(piece).size() > 1 && !piece.endsWith(q)) {
      const qsizetype at2 = rest.indexOf(separator, next);
      if (at2 < 0) {
        piece = rest;
        next = rest.size();
      } else {
        piece = rest.left(at2);
        next = at2 + separator.size();
      }
    }
    pieces << unquote(piece);
    rest = rest.mid(next);
  }
  if (!rest.isEmpty()) pieces << unquote(rest);
  return pieces;
}

bool HasControlChars(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029) return true;
  }
  return false;
}

bool IsEmail(const QString& text) {
  const qsizetype at = text.indexOf(QLatin1Char('@'));
  if (at < 0) return false;
  if (text.indexOf(QLatin1Char('.'), at + 2) < 0) return false;
  if (text.indexOf(QStringLiteral(".."), at) >= 0) return false;
  return !text.endsWith(QLatin1Char('.'));
}

QString NoviGuid() {
  return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString TekstUBase64(const QString& text) {
  return QString::fromLatin1(TekstUBajtove(text).toBase64());
}

QString Base64UTekst(const QString& base64, bool* ok) {
  QByteArray b = base64.toLatin1();
  b.replace(' ', QByteArray())
      .replace('\r', QByteArray())
      .replace('\n', QByteArray())
      .replace('\t', QByteArray());
  // Whole groups of four, padding only at the end: a cut text would decode to fewer bytes
  // without any error.
  const qsizetype pad = b.endsWith("==") ? 2 : b.endsWith('=') ? 1 : 0;
  const bool whole = b.size() % 4 == 0 && b.indexOf('=') == (pad ? b.size() - pad : -1);
  const auto decoded = QByteArray::fromBase64Encoding(whole ? b : QByteArray("*"),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (ok) *ok = bool(decoded);
  if (!decoded) return QString();
  return BajtoviUTekst(*decoded);
}

qint32 ZnamenkeUBroj(const QString& text) {
  QString digits;
  for (QChar c : text) {
    if (isDigit(c)) digits += c;
  }
  if (digits.isEmpty()) return 1;
  bool ok = false;
  const qint32 n = digits.toInt(&ok);
  return ok ? n : 0;
}

qint32 SlucajniBroj(qint32 a, qint32 b) {
  const double r = QRandomGenerator::global()->generateDouble();
  const double v = std::floor((double(b) - double(a) + 1.0) * r) + double(a);
  if (!std::isfinite(v) || v < double(INT32_MIN) || v > double(INT32_MAX)) return 0;
  return qint32(v);
}

bool DomesticCountry(const QString& code) {
  const QString c = code.trimmed();
  return c.isEmpty() || c.compare(QLatin1String("HR"), Qt::CaseInsensitive) == 0 ||
         c.compare(QLatin1String("HRV"), Qt::CaseInsensitive) == 0;
}

}  // namespace sy_util

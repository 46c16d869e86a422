#include "core/sy_util_iban.h"
#include "core/appcontext.h"

namespace sy_util {
namespace {

bool isDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(const QString& s) {
  for (QChar c : s)
    if (!isDigit(c)) return false;
  return true;
}

// The remainder of a decimal number of any length, digit by digit, so it stays exact.
int mod97(const QString& digits) {
  int r = 0;
  for (QChar c : digits) r = (r * 10 + (c.unicode() - '0')) % 97;
  return r;
}

// ISO 7064 MOD 11,10 over the given characters; a character that is not a digit adds nothing.
QString mod1110(QStringView s) {
  int a = 10;
  for (QChar c : s) {
    int sum = (isDigit(c) ? c.unicode() - '0' : 0) + a;
    if (sum > 10) sum -= 10;
    a = sum < 6 ? 2 * sum : 2 * sum - 11;
  }
  return QString::number(a == 1 ? 0 : 11 - a);
}

// The digits of a source, as a number without leading zeros; 0 gives an empty part.
QString part(const QString& source) {
  QString d;
  for (QChar c : source)
    if (isDigit(c)) d += c;
  while (d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
  return d;
}

}  // namespace

QString IbanKontrolniBroj(const QString& account) {
  if (account.isEmpty() || !allDigits(account)) return QString();
  const int r = mod97(account + QStringLiteral("172700"));
  return QString::number(98 - r).rightJustified(2, QLatin1Char('0'));
}

QString IbanIzRacuna(const QString& account) {
  const QString check = IbanKontrolniBroj(account);
  return check.isEmpty() ? QString() : QStringLiteral("HR") + check + account;
}

QString IbanNumericki(const QString& iban) {
  const QString t = QString(iban).remove(QLatin1Char(' '));
  // Only a text of the Croatian length can pass: a shorter or longer one would otherwise be
  // checked on whatever digits it has, and "HR61" alone leaves the remainder 1.
  if (t.size() != 21) return QString();
  const QString s = t.mid(4, 17) + QStringLiteral("1727") + t.mid(2, 2);
  if (!allDigits(s)) return QString();
  return QString::number(mod97(s));
}

QString KontrolnaZnamenka(const QString& digits) {
  const QStringView body = QStringView(digits).left(std::max<qsizetype>(0, digits.size() - 1));
  for (QChar c : body)
    if (!isDigit(c)) return QString();
  return mod1110(body);
}

QString KontrolnaZnamenkaMod1110(const QString& digits) {
  return mod1110(digits);
}

QString KontrolnaZnamenkaMod11(const QString& digits) {
  if (!allDigits(digits)) return QString();
  int sum = 0;
  int weight = 2;
  for (qsizetype i = digits.size() - 1; i >= 0; --i, ++weight)
    sum += (digits[i].unicode() - '0') * weight;
  const int k = 11 - sum % 11;
  return QString::number(k >= 10 ? 0 : k);
}

QString PozivNaBrojModel(const QString& model, const QString& source1, const QString& source2,
                         const QString& source3) {
  const QString p[3] = {part(source1), part(source2), part(source3)};
  const QString m = model.trimmed();
  QString ref;
  bool before = false;  // a present part stands before this one
  for (int n = 0; n < 3; ++n) {
    if (p[n].isEmpty()) continue;
    if (before) ref += QLatin1Char('-');
    ref += p[n];
    if (m == QLatin1StringView("02") && n > 0 && before) ref += KontrolnaZnamenkaMod11(p[n]);
    if (m == QLatin1StringView("05") && !before) ref += KontrolnaZnamenkaMod11(p[n]);
    before = true;
  }
  if (m == QLatin1StringView("01")) ref += KontrolnaZnamenkaMod11(p[0] + p[1] + p[2]);
  const bool known = m == QLatin1StringView("00") || m == QLatin1StringView("01") ||
                     m == QLatin1StringView("02") || m == QLatin1StringView("05") ||
                     m == QLatin1StringView("67");
  return (known ? m : QStringLiteral("99")) + QLatin1Char(' ') + ref;
}

QString PozivNaBrojDio(int source, const PozivNaBrojIzvori& v) {
  switch (source) {
    case 1:
      return v.jedinica.trimmed();
    case 2:
      return v.broj;
    case 3:
      return v.partner.trimmed();
    case 4:
      return v.partnerOib.trimmed();
    case 5:
      return v.godina;
    default:
      return QString();
  }
}

QStringList PozivNaBrojIsprave(const DobrPnb* row, const PozivNaBrojIzvori& values) {
  if (!row || row->DOBR_PNB.isEmpty()) return {QString(), QString(), QString(), QString()};
  return {row->DOBR_PNB, PozivNaBrojDio(row->DOBR_PNB1, values),
          PozivNaBrojDio(row->DOBR_PNB2, values), PozivNaBrojDio(row->DOBR_PNB3, values)};
}

bool EanProvjera(const QString& ean) {
  const QString e = ean.left(13).trimmed();
  if (e.size() < 8) return true;
  const QString wrong = QStringLiteral("EAN broj artikla ") + e + QStringLiteral(" nije korektan");
  if (!allDigits(e) || part(e).isEmpty()) {
    app().msg.MsgBox(
        wrong + QStringLiteral("\nEAN broj smije imati samo znamenke i ne može biti nula."),
        SyLibClsMsg::Exclamation, app().appTitle);
    return false;
  }
  // Lengths 8, 10 and 12 weigh odd positions 3; lengths 9, 11 and 13 weigh even positions 3.
  const bool oddThree = e.size() % 2 == 0;
  int sum = 0;
  for (qsizetype i = 0; i + 1 < e.size(); ++i) {
    const bool odd = (i + 1) % 2 == 1;
    sum += (e[i].unicode() - '0') * (odd == oddThree ? 3 : 1);
  }
  const QChar check = QLatin1Char(char('0' + (sum % 10 == 0 ? 0 : 10 - sum % 10)));
  if (e.back() == check) return true;
  app().msg.MsgBox(wrong + QStringLiteral("\nKorektan broj je ") + e.left(e.size() - 1) + check,
                   SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

}  // namespace sy_util

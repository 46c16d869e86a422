#include "core/sy_util_money.h"
#include <cmath>
#include <stdexcept>
#include "core/appcontext.h"
#include "core/format.h"

namespace sy_util {
namespace {

const EuroSession& session() {
  return app().euro;
}

QString yearOf(const QString& year) {
  return year.isEmpty() ? session().CompanyGod : year;
}

// The leading number of a text, as Windows' Val reads it; 0 when there is none.
qint64 val(const QString& text) {
  const QString t = text.trimmed();
  qint64 v = 0;
  for (int i = 0;
       i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9') && v < 1000000000000LL;
       ++i)
    v = v * 10 + (t[i].unicode() - '0');
  return v;
}

// Countries 2 to 5 never had the kuna.
bool withoutKuna() {
  return session().DCFG_DRZ >= 2 && session().DCFG_DRZ <= 5;
}

QString changeoverYear() {
  return session().DATUMINDEURO.left(4);
}

bool dualDisplay(const QString& y) {
  return session().PERIODINDEURO == 1 && (IsGodinaPrijeEura(y) || IsGodinaUvodjenjaEura(y));
}

QString rateText(const QString& year, const QString& head, const QString& tail) {
  if (!dualDisplay(yearOf(year))) return QString();
  return head + QStringLiteral("1 EUR") + QStringLiteral(" = ") +
         sy_format::Format(session().FIXTECAJEURO, QStringLiteral("####0.00000")) +
         QStringLiteral(" HRK") + tail;
}

}  // namespace

bool IsGodinaEur(const QString& year) {
  const QString y = yearOf(year);
  if (!session().DATUMINDEURO.isEmpty()) return y >= changeoverYear();
  return !withoutKuna() && y >= QLatin1StringView("2023");
}

bool IsGodinaUvodjenjaEura(const QString& year) {
  const QString y = yearOf(year);
  if (!session().DATUMINDEURO.isEmpty()) return y == changeoverYear();
  return !withoutKuna() && y == QLatin1StringView("2023");
}

bool IsGodinaPrijeEura(const QString& year) {
  const QString y = yearOf(year);
  if (!session().DATUMINDEURO.isEmpty()) return changeoverYear() == QString::number(val(y) + 1);
  return !withoutKuna() && y == QLatin1StringView("2022");
}

bool IsGodinaHrk(const QString& year) {
  const QString y = yearOf(year);
  if (!session().DATUMINDEURO.isEmpty()) return y < changeoverYear();
  return !withoutKuna() && y <= QLatin1StringView("2022");
}

QString ValutaGodine(const QString& year) {
  if (session().PERIODINDEURO != 1) return QString();
  return IsGodinaPrijeEura(yearOf(year)) ? QStringLiteral("EUR") : QStringLiteral("HRK");
}

QString ValutaGodineKrit(const QString& year) {
  if (withoutKuna()) return session().DCFG_VAL;
  return val(yearOf(year)) >= 2023 ? QStringLiteral("EUR") : QStringLiteral("HRK");
}

Currency PretvoriEur(Currency amount, const QString& year) {
  const QString y = yearOf(year);
  const double rate = session().FIXTECAJEURO;
  if (!dualDisplay(y) || rate == 0) return Currency();
  const double v = IsGodinaPrijeEura(y) ? amount.toDouble() / rate : amount.toDouble() * rate;
  return Currency::fromDouble(Round(v, 2));
}

QString IznosSValutom(Currency amount, const QString& year) {
  const QString y = yearOf(year);
  if (!dualDisplay(y)) return QString();
  const QString label = IsGodinaPrijeEura(y) ? QStringLiteral("EUR") : QStringLiteral("HRK");
  return QLatin1Char('(') +
         sy_format::Format(PretvoriEur(amount, y), QStringLiteral("###,###,##0.00")) + label +
         QLatin1Char(')');
}

QString TecajEurTekst(const QString& year) {
  return rateText(year, QStringLiteral("Fiksni tečaj konverzije: "), QString());
}
QString TecajEurTekstEn(const QString& year) {
  return rateText(year, QStringLiteral("Fixed conversion rate: "), QString());
}
QString TecajEurZagrada(const QString& year) {
  return rateText(year, QStringLiteral("("), QStringLiteral(")"));
}
QString TecajEurKratko(const QString& year) {
  return rateText(year, QString(), QString());
}
QString TecajEurNaslov(const QString& year) {
  return dualDisplay(yearOf(year)) ? QStringLiteral("Fiksni tečaj konverzije:") : QString();
}

Currency RoundHalfUp(Currency amount, short decimals) {
  if (decimals < 0) throw std::invalid_argument("RoundHalfUp: negative decimals");
  if (decimals != 0) amount += Currency::fromDouble(std::pow(10.0, -(decimals + 2)));
  return amount.roundTo(decimals);
}

}  // namespace sy_util

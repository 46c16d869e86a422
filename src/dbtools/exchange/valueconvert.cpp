#include "dbtools/exchange/valueconvert.h"
#include <QDateTime>
#include <cmath>
#include "company/dbconnection.h"
#include "company/dbvalue.h"
#include "core/currency.h"
#include "core/format.h"

namespace exchange {

namespace {

QString shortText(const QString& s) {
  return s.size() > 40 ? s.left(40) + QStringLiteral("...") : s;
}

QString numberText(double d) {
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
    return QString::number(qint64(d));
  return QString::number(d, 'g', 15);
}

// A number from text: "12.5", "12,5", "1.234,56", "1234.5678".
bool parseNumber(const QString& text, double* out) {
  const QString t = text.trimmed();
  bool ok = false;
  *out = t.toDouble(&ok);  // the C locale: "." decimals, exponents
  if (ok) return true;
  return sy_format::ParseNumber(t, *out);
}

bool parseCurrency(const QString& text, Currency* out) {
  const QString t = text.trimmed();
  if (dbvalue::currencyFromText(t, out)) return true;
  return sy_format::ParseCurrency(t, *out);
}

bool parseDate(const QString& text, QDateTime* out) {
  const QString t = text.trimmed();
  *out = dbvalue::dateTimeFromText(t);
  if (out->isValid()) return true;
  // "dd.mm.yyyy" with an optional time "hh:mm[:ss]".
  const QString datePart = t.section(u' ', 0, 0, QString::SectionSkipEmpty);
  const QString timePart = t.section(u' ', 1, -1, QString::SectionSkipEmpty);
  QDate d;
  if (!sy_format::ParseDate(datePart, d) || !d.isValid()) return false;
  QTime tm(0, 0);
  if (!timePart.isEmpty()) {
    tm = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
    if (!tm.isValid()) tm = QTime::fromString(timePart, QStringLiteral("H:mm"));
    if (!tm.isValid()) return false;
  }
  *out = dbvalue::wallClock(d, tm);
  return true;
}

}  // namespace

bool ConvertToColumn(const QVariant& in, const DbColumn& col, QVariant* out, QString* what) {
  *out = QVariant();
  if (!in.isValid()) return true;
  const int inType = in.typeId();
  const bool isText = inType == QMetaType::QString;
  const bool isDate = inType == QMetaType::QDateTime;
  const bool isBool = inType == QMetaType::Bool;
  const bool isNumber =
      !isText && !isDate && !isBool && in.canConvert<double>() && inType != QMetaType::QByteArray;
  switch (col.adoType) {
    case AdoType::VarWChar:
    case AdoType::LongVarWChar: {
      QString s;
      if (isText)
        s = in.toString();
      else if (isDate)
        s = sy_format::Format(in.toDateTime(), QStringLiteral("dd.mm.yyyy"));
      else if (isBool)
        s = in.toBool() ? QStringLiteral("1") : QStringLiteral("0");
      else if (dbvalue::isCurrency(in))
        s = in.value<Currency>().toPlainString();
      else if (isNumber)
        s = numberText(in.toDouble());
      else
        s = in.toString();
      s = dbvalue::rightTrimmed(s);
      if (col.adoType == AdoType::VarWChar && s.size() > dbvalue::textSize(col.definedSize)) {
        *what = QStringLiteral("tekst ima %1 znakova, a polje prima najviše %2")
                    .arg(s.size())
                    .arg(dbvalue::textSize(col.definedSize));
        return false;
      }
      *out = s;
      return true;
    }
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::BigInt: {
      double d = 0;
      if (isBool)
        d = in.toBool() ? 1 : 0;
      else if (isText ? !parseNumber(in.toString(), &d) : !isNumber) {
        *what = QStringLiteral("\"%1\" nije broj").arg(shortText(in.toString()));
        return false;
      } else if (!isText)
        d = in.toDouble();
      if (d != std::trunc(d)) {
        *what = QStringLiteral("%1 nije cijeli broj").arg(numberText(d));
        return false;
      }
      const double lim = col.adoType == AdoType::SmallInt  ? 32767.0
                         : col.adoType == AdoType::Integer ? 2147483647.0
                                                           : 9.2e18;
      if (d > lim || d < -lim - 1) {
        *what = QStringLiteral("broj %1 je izvan raspona polja").arg(numberText(d));
        return false;
      }
      if (col.adoType == AdoType::BigInt)
        *out = qint64(d);
      else
        *out = int(d);
      return true;
    }
    case AdoType::Single:
    case AdoType::Double: {
      double d = 0;
      if (isText ? !parseNumber(in.toString(), &d) : !isNumber) {
        *what = QStringLiteral("\"%1\" nije broj").arg(shortText(in.toString()));
        return false;
      } else if (!isText)
        d = in.toDouble();
      if (!std::isfinite(d)) {
        *what = QStringLiteral("broj nije konačan");
        return false;
      }
      if (col.adoType == AdoType::Single)
        *out = float(d);
      else
        *out = d;
      return true;
    }
    case AdoType::Currency: {
      Currency c;
      if (dbvalue::isCurrency(in))
        c = in.value<Currency>();
      else if (isText) {
        if (!parseCurrency(in.toString(), &c)) {
          *what = QStringLiteral("\"%1\" nije iznos").arg(shortText(in.toString()));
          return false;
        }
      } else if (isNumber) {
        const double d = in.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9.2e14) {
          *what = QStringLiteral("iznos je izvan raspona");
          return false;
        }
        c = Currency::fromDouble(d);
      } else {
        *what = QStringLiteral("\"%1\" nije iznos").arg(shortText(in.toString()));
        return false;
      }
      *out = QVariant::fromValue(c);
      return true;
    }
    case AdoType::Date:
    case AdoType::DBTimeStamp: {
      QDateTime dt;
      if (isDate)
        dt = in.toDateTime();
      else if (isText) {
        if (!parseDate(in.toString(), &dt)) {
          *what = QStringLiteral("\"%1\" nije datum").arg(shortText(in.toString()));
          return false;
        }
      } else if (isNumber) {
        dt = dbvalue::wallClock(sy_format::FromDateSerial(in.toDouble()));
      } else {
        *what = QStringLiteral("vrijednost nije datum");
        return false;
      }
      *out = dt;
      return true;
    }
    case AdoType::Boolean: {
      if (isBool)
        *out = in.toBool();
      else if (isNumber)
        *out = in.toDouble() != 0;
      else {
        const QString t = in.toString().trimmed().toLower();
        if (t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true") ||
            t == QLatin1String("da"))
          *out = true;
        else if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("ne"))
          *out = false;
        else {
          *what = QStringLiteral("\"%1\" nije logička vrijednost").arg(shortText(t));
          return false;
        }
      }
      return true;
    }
    case AdoType::LongVarBinary:
      if (inType != QMetaType::QByteArray) {
        *what = QStringLiteral("polje prima samo binarne podatke");
        return false;
      }
      *out = in;
      return true;
    default:
      *out = in;
      return true;
  }
}

}  // namespace exchange

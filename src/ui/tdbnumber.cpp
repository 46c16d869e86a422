#include "ui/tdbnumber.h"
#include <QRegularExpressionValidator>
#include <cmath>
#include "core/format.h"

TdbNumber::TdbNumber(QWidget* parent) : TdbInputBox(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

int TdbNumber::DecimalsOfFormat(const QString& fmt) {
  const QString first = fmt.section(QLatin1Char(';'), 0, 0);
  const int dot = first.indexOf(QLatin1Char('.'));
  if (dot < 0) return 0;
  int n = 0;
  for (int i = dot + 1; i < first.size(); ++i) {
    const QChar c = first.at(i);
    if (c == QLatin1Char('0') || c == QLatin1Char('#'))
      ++n;
    else
      break;
  }
  return n;
}

void TdbNumber::formatChanged() {
  decimals_ = DecimalsOfFormat(displayFormat());
  const QString re = decimals_ == 0 ? QStringLiteral("-?[0-9.]*") : QStringLiteral("-?[0-9.,]*");
  setValidator(new QRegularExpressionValidator(QRegularExpression(re), this));
}

Currency TdbNumber::toCurrency() const {
  return Currency::fromDouble(toDouble());
}

bool TdbNumber::parse(const QString& text, QVariant& out) const {
  double d = 0;
  if (!sy_format::ParseNumber(text, d)) return false;
  if (decimals_ == 0) {
    if (d != std::floor(d) || std::fabs(d) > 9.0e15) return false;
    out = QVariant(qlonglong(d));
  } else {
    out = QVariant(d);
  }
  return true;
}

QVariant TdbNumber::normalized(const QVariant& v) const {
  if (v.isNull() || !v.isValid()) return QVariant();
  if (v.metaType() == QMetaType::fromType<Currency>()) {
    const double d = v.value<Currency>().toDouble();
    return decimals_ == 0 ? QVariant(qlonglong(Round(d))) : QVariant(d);
  }
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) return QVariant();
  return decimals_ == 0 ? QVariant(qlonglong(Round(d))) : QVariant(d);
}

QString TdbNumber::displayText(const QVariant& v) const {
  if (v.isNull()) return QString();
  return sy_format::Format(v.toDouble(), displayFormat());
}

QString TdbNumber::editText(const QVariant& v) const {
  if (v.isNull()) return QString();
  if (decimals_ == 0) return QString::number(v.toLongLong());
  return sy_format::Format(v.toDouble(),
                           QStringLiteral("0.") + QString(decimals_, QLatin1Char('0')));
}

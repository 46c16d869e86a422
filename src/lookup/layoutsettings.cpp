#include "lookup/layoutsettings.h"

#include <QRegularExpression>

qint64 LayoutSettings::Number(const QString& name) const {
  const QVariant v = values_.value(name);
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toLongLong();
  return v.toLongLong();
}

QString LayoutSettings::Text(const QString& name) const {
  return values_.value(name).toString();
}

bool LayoutSettings::Holds(const QString& condition, bool* ok) const {
  static const QRegularExpression term(
      QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(<>|<=|>=|=|<|>)\\s*(-?\\d+)\\s*$"));
  if (ok) *ok = true;
  bool any = false;
  for (const QString& alternative : condition.split(QLatin1Char('|'))) {
    bool all = true;
    for (const QString& part : alternative.split(QLatin1Char('&'))) {
      const QRegularExpressionMatch m = term.match(part);
      if (!m.hasMatch()) {
        if (ok) *ok = false;
        return false;
      }
      const qint64 v = Number(m.captured(1)), n = m.captured(3).toLongLong();
      const QString op = m.captured(2);
      const bool holds = op == QLatin1String("=")    ? v == n
                         : op == QLatin1String("<>") ? v != n
                         : op == QLatin1String("<")  ? v < n
                         : op == QLatin1String(">")  ? v > n
                         : op == QLatin1String("<=") ? v <= n
                                                     : v >= n;
      all = all && holds;
    }
    any = any || all;
  }
  return any;
}

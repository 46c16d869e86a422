#include "ui/tdbtime.h"
#include <QRegularExpressionValidator>
#include "core/format.h"

TdbTime::TdbTime(QWidget* parent) : TdbInputBox(parent) {
  setDisplayFormat(QStringLiteral("hh:nn"));
  setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:.]{0,8}")), this));
}

bool TdbTime::ParseTime(const QString& text, QTime& out) {
  QStringList parts = text.trimmed().split(QRegularExpression(QStringLiteral("[:.]")));
  if (parts.size() == 1) {
    // Digits only: hh, hhmm or hhmmss.
    const QString d = parts.first();
    if (d.size() == 4 || d.size() == 6) {
      parts.clear();
      for (int i = 0; i < d.size(); i += 2) parts << d.mid(i, 2);
    }
  }
  if (parts.isEmpty() || parts.size() > 3) return false;
  int v[3] = {0, 0, 0};
  for (int i = 0; i < parts.size(); ++i) {
    bool ok = false;
    v[i] = parts.at(i).toInt(&ok);
    if (!ok || parts.at(i).size() > 2) return false;
  }
  const QTime t(v[0], v[1], v[2]);
  if (!t.isValid()) return false;
  out = t;
  return true;
}

bool TdbTime::parse(const QString& text, QVariant& out) const {
  QTime t;
  if (!ParseTime(text, t)) return false;
  out = t;
  return true;
}

QVariant TdbTime::normalized(const QVariant& v) const {
  if (v.isNull() || !v.isValid()) return QVariant();
  const QTime t =
      v.metaType() == QMetaType::fromType<QDateTime>() ? v.toDateTime().time() : v.toTime();
  return t.isValid() ? QVariant(t) : QVariant();
}

QString TdbTime::displayText(const QVariant& v) const {
  if (v.isNull()) return QString();
  return sy_format::Format(QDateTime(EmptyDate(), v.toTime()), displayFormat());
}

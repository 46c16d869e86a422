#include "ui/tdbdate.h"
#include <QRegularExpressionValidator>
#include "core/format.h"

TdbDate::TdbDate(QWidget* parent) : TdbInputBox(parent) {
  setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
  setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), this));
}

bool TdbDate::parse(const QString& text, QVariant& out) const {
  QDate d;
  if (!sy_format::ParseDate(text, d)) return false;
  out = d;
  return true;
}

QVariant TdbDate::normalized(const QVariant& v) const {
  if (v.isNull() || !v.isValid()) return QVariant();
  const QDate d =
      v.metaType() == QMetaType::fromType<QDateTime>() ? v.toDateTime().date() : v.toDate();
  return d.isValid() ? QVariant(d) : QVariant();
}

QString TdbDate::displayText(const QVariant& v) const {
  return v.isNull() ? QString() : sy_format::Format(v.toDate(), displayFormat());
}

#pragma once
#include <QDate>
#include "ui/tdbinputbox.h"

// The date box: "dd.mm.yyyy" (or "dd.mm.yy" when the workstation asks for it,
// see sy_cont::FormStyle); the value is Null or a QDate. Typing takes
// dd.mm.yyyy, dd.mm.yy and dd.mm.
class TdbDate : public TdbInputBox {
  Q_OBJECT
 public:
  explicit TdbDate(QWidget* parent = nullptr);
  QDate date() const { return value().toDate(); }

 protected:
  bool parse(const QString& text, QVariant& out) const override;
  QVariant normalized(const QVariant& v) const override;
  QString displayText(const QVariant& v) const override;
};

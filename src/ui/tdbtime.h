#pragma once
#include <QTime>
#include "ui/tdbinputbox.h"

// The time box: "hh:nn" by default (or any time format such as "hh:nn:ss"); the
// value is Null or a QTime. Typing takes "8", "8:5", "08:05:30", "0805" and
// "080530".
class TdbTime : public TdbInputBox {
  Q_OBJECT
 public:
  explicit TdbTime(QWidget* parent = nullptr);
  QTime time() const { return value().toTime(); }

  static bool ParseTime(const QString& text, QTime& out);

 protected:
  bool parse(const QString& text, QVariant& out) const override;
  QVariant normalized(const QVariant& v) const override;
  QString displayText(const QVariant& v) const override;
};

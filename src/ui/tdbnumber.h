#pragma once
#include "core/currency.h"
#include "ui/tdbinputbox.h"

// The number box. The number of decimals comes from the display format
// ("###,###,##0.00" gives 2, "#####0" gives a whole-number box). The value is
// Null, a whole number (qlonglong) or a double; typing takes the Croatian
// separators.
class TdbNumber : public TdbInputBox {
  Q_OBJECT
 public:
  explicit TdbNumber(QWidget* parent = nullptr);

  int decimals() const { return decimals_; }
  bool isWhole() const { return decimals_ == 0; }

  // The value as a number; Null gives 0.
  double toDouble() const { return value().toDouble(); }
  // Rounded half to even to four decimals, as the currency type converts.
  Currency toCurrency() const;

  // Counts the decimal places of a format's first section.
  static int DecimalsOfFormat(const QString& fmt);

  // The values the box can hold (its column or setting). A number typed outside them is
  // refused when the box is left: the previous value stays, the message says what fits and
  // the focus comes back.
  void setRange(double min, double max);
  // The refusal of a typed number outside the range.
  QString rangeMessage() const;

 protected:
  bool parse(const QString& text, QVariant& out) const override;
  QVariant normalized(const QVariant& v) const override;
  QString displayText(const QVariant& v) const override;
  QString editText(const QVariant& v) const override;

  void formatChanged() override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool outOfRange(const QString& text) const;

  int decimals_ = 2;
  bool ranged_ = false;
  double min_ = 0;
  double max_ = 0;
};

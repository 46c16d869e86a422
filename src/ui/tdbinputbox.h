#pragma once
#include <QLineEdit>
#include <QVariant>

// The common part of the number, date and time boxes: a value (Null apart from
// 0 and the empty text) shown through a Windows format string while the box is
// idle, and as plain edit text while it has the focus. What is typed is read
// when the value is asked for and when the focus leaves; a text that does not
// read keeps the previous value.
class TdbInputBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TdbInputBox(QWidget* parent = nullptr);

  QVariant value() const;
  void setValue(const QVariant& v);
  bool isNull() const { return value().isNull(); }

  const QString& displayFormat() const { return format_; }
  void setDisplayFormat(const QString& fmt);

 Q_SIGNALS:
  // The text was typed or the value set; switching between shown and edit text is no change.
  void changed();

 protected:
  // The value of a typed text; false when it does not read. Called only for
  // non-empty text.
  virtual bool parse(const QString& text, QVariant& out) const = 0;
  // The value in the box's own type (Null stays Null).
  virtual QVariant normalized(const QVariant& v) const = 0;
  virtual QString displayText(const QVariant& v) const = 0;
  virtual QString editText(const QVariant& v) const { return displayText(v); }
  // Called when the display format changes, before the box shows the value
  // again.
  virtual void formatChanged() {}
  void refresh();

  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void showText(const QString& t);
  void commit();

  QVariant value_;
  QString format_;
  bool edited_ = false;
  bool updating_ = false;
};

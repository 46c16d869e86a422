#pragma once
#include <QLineEdit>
#include <QVariant>

// The one-line text input box. It holds Null apart from the empty text: a Null
// value shows as an empty box and stays Null until something is typed or set.
class TdbText : public QLineEdit {
  Q_OBJECT
 public:
  explicit TdbText(QWidget* parent = nullptr);

  QVariant value() const;
  void setValue(const QVariant& v);
  bool isNull() const { return null_; }

 private:
  bool null_ = true;
  bool setting_ = false;
};

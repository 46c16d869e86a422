#pragma once
#include <QPlainTextEdit>
#include <QVariant>

// The multi-line text input box: Enter and the arrows belong to the text. Holds
// Null apart from the empty text like TdbText; a maximum length above 0 limits
// what can be typed or pasted.
class TdbTextMulti : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TdbTextMulti(QWidget* parent = nullptr);

  QString text() const { return toPlainText(); }
  void setText(const QString& t);
  QVariant value() const;
  void setValue(const QVariant& v);
  bool isNull() const { return null_; }

  // 0 means no limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n);

 private:
  void enforceMaxLength();

  bool null_ = true;
  bool setting_ = false;
  int maxLength_ = 0;
};

#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The find dialog of the lookup windows: a field, an operator, the value sought
// and which match to go to. The caller fills lstFields, sets FindCancel to
// false, runs exec() and reads the answer from the Find* members. It keeps the
// dialog between searches of one window, so the last choices remain.
class sy_find : public QDialog {
  Q_OBJECT
 public:
  explicit sy_find(QWidget* parent = nullptr);

  bool FindCancel = false;
  int FindType = 0;  // 0 first, 1 next, 2 previous, 3 last match
  QString FindField;
  QString FindOperator;
  QString FindExpression;

  QListWidget* lstFields;
  QListWidget* lstOperators;
  QLineEdit* txtExpression;
  QRadioButton* optFindType[4];
  QPushButton* cmdURedu;
  QPushButton* cmdOdustani;

  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void checkReady();
  void confirm();
};

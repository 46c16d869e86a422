#pragma once
#include <QHash>
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

// A price row of one business unit: prices kept consistent with the tax rate as typed.
class mp_e_art4 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_art4(QWidget* parent = nullptr);
  static bool Stavka_Add(const QString& code, const QString& taxGroup,
                         QList<article::Record>& rows);
  static bool Stavka_Edit(const QString& code, QList<article::Record>& rows, int row);

 protected:
  void Confirm() override;

 private:
  void open(const QString& code, const QString& taxGroup);
  void load(const article::Record& r);
  void recompute(const QString& field);
  void readTax();
  void compositePrice();
  QWidget* field(const QString& column) const;
  QList<article::Record>* rows_ = nullptr;
  int row_ = -1;
  bool saved_ = false;
  QHash<QString, QVariant> snapshot_;
};

#pragma once
#include <QDate>
#include "stock/forms/stockgeneratorform.h"

// "Obnova knjižnih stanja inventure": the book side of every line of an inventory computed
// again from the ledger, counted quantities kept.
class inv_r_inv : public StockGeneratorForm {
  Q_OBJECT
 public:
  static void Form_Init(int callMode, const QString& jed, qint32 rbr, const QDate& dat,
                        const QString& txt);
  inv_r_inv(int callMode, const QString& jed, qint32 rbr, const QDate& dat, const QString& txt,
            QWidget* parent = nullptr);

 protected:
  void Start() override;
  void firstActivation() override;

 private:
  int callMode_;
};

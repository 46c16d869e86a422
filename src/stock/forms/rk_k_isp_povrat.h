#pragma once
#include <QDate>
#include "stock/forms/stockgeneratorform.h"

// "Kreiranje isprave za povrat": one input (or storno-of-input) document that returns the whole
// stock of the articles marked for return in a unit on a date.
class rk_k_isp_povrat : public StockGeneratorForm {
  Q_OBJECT
 public:
  // The list's call mode, unit, kind, number and date; the list's recordsets are not needed,
  // it is read again when the form closes.
  static void Form_Init(int mode, const QString& jed, const QString& isp, float rbr,
                        const QDate& dat);

  rk_k_isp_povrat(const QString& jed, const QString& isp, float rbr, const QDate& dat,
                  QWidget* parent = nullptr);

  void cmdb_krit_ok_Click() { Start(); }

 protected:
  void Start() override;
  void firstActivation() override;
};

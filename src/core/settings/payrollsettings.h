#pragma once
#include <QString>
#include <QtGlobal>

// The company settings of payroll, travel orders, service orders and payment orders. One member per
// SCFG key or DCFG field, named like it; SessionSettings holds every part and puts their defaults
// (Reset).
struct PayrollSettings {
  // SCFG: payroll and travel orders
  qint16 ODOPUDZ{}, ODUBPRJ{}, ODUPPRJ{}, ODTRVD{}, ODJONNIRNP{}, ODPPDJOPPD{}, ODDJESORT{},
      ODNAKNON{};
  qint16 PNOSTTUZINO{};
  // DCFG: payroll, travel orders, service orders, payments
  qint16 DCFG_OD_NOP{}, DCFG_OD_ERV{}, DCFG_OD_AMR{}, DCFG_OD_UBP{}, DCFG_OD_NIRSNLP{};
  qint16 DCFG_PN_OBRAZAC{}, DCFG_PN_RELACIJA{}, DCFG_PN_IRB{};
  qint16 DCFG_SER_VNS{};
  qint16 DCFG_NZP_IBAN{};
};

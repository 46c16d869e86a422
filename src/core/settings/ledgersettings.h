#pragma once
#include <QString>
#include <QtGlobal>
#include "core/currency.h"

// The company settings of the general ledger, the VAT books and the income-and-expenditure
// book.
// One member per SCFG key or DCFG field, named like it; SessionSettings holds every part
// and puts the defaults (Reset), so a part made alone is all zero and empty.
struct LedgerSettings {
  // SCFG: general ledger and VAT
  qint16 FINFKP{}, FINURNL{}, FINFKON16{}, FINPDVPREOIBPDVK{}, FINPDVPPOM{}, FINKPIRACONOPIS{};
  qint16 FINIRAFINKPR{}, FINAKPII{}, PDVDATUMKNJIZENJA{};
  // DCFG: general ledger, VAT, income-and-expenditure book
  qint16 DCFG_FIN_RAV{}, DCFG_FIN_CURAC{}, DCFG_FIN_APDVK{}, DCFG_FIN_FOST_SORT{};
  qint16 DCFG_FIN_UKOM{}, DCFG_FIN_UMJT{}, DCFG_FIN_UKAL{}, DCFG_FIN_UDEV{}, DCFG_FIN_CUKON{},
      DCFG_FIN_POKSR{};
  Currency DCFG_PDV_STOPA{};
  qint16 DCFG_PDV_APRAC{}, DCFG_PDV_RACFINPDV{}, DCFG_PDV_AKPII{};
  qint16 DCFG_KPI_BRBI{}, DCFG_KPI_UKON{}, DCFG_KPI_KPID{};
  qint16 PDV_BRBI{};  // loaded from DCFG_KPI_BRBI
};

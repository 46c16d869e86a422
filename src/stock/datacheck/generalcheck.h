#pragma once
#include "stock/yearend/runlog.h"

// The general check of the data check: derived and copied values repaired in their places
// (components' tax, the default unit, settlement links of weighing notes, depot items,
// delivery dates of invoice lines, additional article texts, partner names on vehicles, norm
// coefficients, families of auxiliary documents), each repair with a row in the audit log.
// Invoices without a fiscal number are reported: a fiscal number is issued by the fiscal
// service and is never made up here.
namespace datacheck {

struct GeneralSettings {
  bool prices = false;     // "kontrola cijena" ticked as well
  QString defaultUnit;     // DCFG_TRG_MAL_DEFJED
  bool depot = false;      // DCFG_TRG_MAT_MNUVIS 1
  bool catalogue = false;  // DCFG_TRG_ADDKAT 1
  static GeneralSettings FromSession(bool prices);
};

// True when every pass ran; false after a failed statement (reported once).
bool Provjera_OPCE(stock::yearend::RunLog& log, int year, const GeneralSettings& s);

}  // namespace datacheck

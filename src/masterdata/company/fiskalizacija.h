#pragma once
#include <QString>
#include <optional>

#include "masterdata/company/settingsrow.h"
#include "masterdata/reckoning/codelist.h"

class DbConnection;
class SyLibClsDataBase;

// The fiscalisation settings of the company: the two services (receipts, and the second
// generation for e-invoices), each switched on or off with its address, and the certificate
// each signs with (the CERT_FPC_ and CERT_FPC20_ blocks). Switching receipt fiscalisation on
// makes the point of sale a Croatian fiscal one that numbers receipts by year.
namespace fiskalizacija {

using Values = settings_row::Values;

// The addresses the form proposes for the receipt service.
QString ProductionAddress();
QString TestAddress();

// DCFG, SCFG and CERT made ready.
bool Tables(SyLibClsDataBase& db);

// The settings as stored: the DCFG_FIS_ columns and both certificate blocks of CERT (the
// file passwords left out).
bool Load(DbConnection& conn, Values* values, QString* error);

// Passwords typed for the two certificates; an untouched box keeps the stored one.
struct Passwords {
  std::optional<QString> fpc, fpc20;
};

// The save, one unit of work: the addresses must be web addresses, a chosen certificate file
// must open with its password; then the DCFG columns (with the point-of-sale kind and the
// receipt numbering) and the two certificate blocks are written together, and the session
// takes the new values.
codelist::Result Save(DbConnection& conn, const Values& form, const Passwords& passwords);

}  // namespace fiskalizacija

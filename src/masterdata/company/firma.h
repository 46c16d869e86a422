#pragma once
#include <QStringList>

#include "masterdata/company/settingsrow.h"
#include "masterdata/reckoning/codelist.h"

class DbConnection;
class SyLibClsCompany;
class SyLibClsDataBase;

// The company's own data: its identity, address, bank and tax data, the taxpayer's data for
// the tax forms, the contact person, the business entity and the tax representative (the
// DCFG columns of those groups), and its entry in the court register that e-invoices carry
// (the SCFG keys "FIRMASUDREG..."). The identity is also the open company's, kept in its file
// "Details.stf".
namespace firma {

using Values = settings_row::Values;

// The DCFG columns the form edits; DCFG_FIRMA_ORAC and DCFG_FIRMA_PDV as their codes.
const QStringList& Columns();
// The SCFG keys of the court register: court, registration number, share capital, board.
const QStringList& RegisterKeys();

// DCFG, SCFG and CERT made ready.
bool Tables(SyLibClsDataBase& db);

// The columns and keys as stored; DCFG_FIRMA_ORAC and DCFG_FIRMA_PDV as numbers (empty reads
// as 1).
bool Load(DbConnection& conn, Values* values, QString* error);

// The first thing wrong with the data, none when nothing is: the name filled, each OIB eleven
// digits with its check digit, the IBAN a valid Croatian one, every text within its column.
std::optional<codelist::Refusal> Check(const Values& form);

// The save, one unit of work: the checks, then the columns written into the settings row
// (when the company has it), the register keys (a key the company does not have is not made
// for an empty value) and the company's identity into its file, and the session takes the
// new values. A failure of any leaves all as they were.
codelist::Result Save(DbConnection& conn, SyLibClsCompany* company, const Values& form);

}  // namespace firma

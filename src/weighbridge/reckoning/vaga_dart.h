#pragma once
#include <optional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;
class SyLibClsDataBase;

// The reckoning of the weighed goods (table VAGADART): the checks of goods and the save of
// their dialog.
namespace vaga_dart {

using Record = codelist::Record;

inline constexpr const char* Right = codelist::Right;

// Codes in numeric order on the embedded database, in text order on the server.
QString ListSql(DbConnection& conn);
// DPOR, DJMJ and VAGADART (a new VAGADART gets the eight goods).
bool Tables(SyLibClsDataBase& db);

// A tax group as the dialog finds it when its field is left.
struct TaxGroup {
  bool found = false;
  QString code;  // as stored
  bool inactive = false;
};
TaxGroup TaxGroupOf(DbConnection& conn, const QString& code);

// The refusal of the first thing wrong with goods, none when nothing is: the code filled,
// the tax group found, active, valid today and with its rates (those checks tell the user
// themselves), every text within its column.
std::optional<codelist::Refusal> Check(const Record& goods);

// The save of the dialog, one unit of work (codelist::Write); a code the table has already is
// refused ("Šifra postoji u evidenciji!") with the focus on the code.
codelist::Result Save(Recordset& list, Record goods, bool adding);

}  // namespace vaga_dart

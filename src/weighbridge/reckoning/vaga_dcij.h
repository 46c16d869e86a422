#pragma once
#include <QString>
#include <QVector>
#include <optional>
#include <utility>

#include "masterdata/reckoning/codelist.h"
#include "weighbridge/reckoning/purchasestandard.h"

class DbConnection;
class Recordset;
class SyLibClsDataBase;

// The register of purchase standards (table VAGADCIJ): a standard as a row of its columns
// and back, its reading by unit and goods, the units the register offers and the save of its
// editor. A settlement header keeps the same columns under its own prefix (VAGAZOBR).
namespace vaga_dcij {

using Record = codelist::Record;
using vaga_standard::PurchaseStandard;

// The right of the register (read, write, delete).
inline constexpr const char* Right = "920835";

// The open company's business year, which decides the unit of the prices.
int BusinessYear();

// The standards of one unit with the goods' name and unit of measure; the unit is bound.
QString ListSql();
// VAGADCIJ, VAGADART, and PJED and VAGADVAG for the units offered.
bool Tables(SyLibClsDataBase& db);

// The units of the scales, each once, in code order: the code and the text of the unit box
// (the code padded to 4, " - " and the unit's name, or the scale's name when the unit is not
// in PJED).
QVector<std::pair<QString, QString>> Units(DbConnection& conn);

// The names the editor shows beside the unit and the goods; empty for a code not found.
struct Names {
  QString unit;       // PJED_NAZ
  QString goods;      // VAGADART_NAZ
  QString goodsUnit;  // VAGADART_JM
};
Names NamesOf(DbConnection& conn, const QString& unit, const QString& goods);

// The columns of a standard under a prefix ("VAGADCIJ"), and back. False when a stored or
// typed amount lies outside what the currency type holds (error and field say which).
bool FromRecord(const Record& row, const QString& prefix, PurchaseStandard& out, QString* error,
                QString* field);
Record ToRecord(const PurchaseStandard& s, const QString& prefix);

enum class Found { Yes, No, Failed };
// The standard of a unit and goods.
Found Read(DbConnection& conn, const QString& unit, const QString& goods, PurchaseStandard& out,
           QString* error);

// A row whose prices are written in the other unit than the year's (kn/kg before 2023, EUR/t
// from 2023); a row saved before the unit was kept counts as the year's.
bool PricesInOtherUnit(const Record& row, int year);
// What the editor tells when it opens such a row, whose prices, costs and tables it empties
// (ClearPrices) so that they are written again in the year's unit.
QString OtherUnitText(const Record& row, int year);
void ClearPrices(Record& row);

// The save of the editor, one unit of work (codelist::Write): the unit one of the user's,
// the goods found (both checks tell the user themselves), the values a settlement can
// compute with and both tables readable (CheckStandard); the drying table is stored in
// ascending order, the prices with the unit of the year. A standard the unit has for the
// goods already is refused ("Cijena za artikla postoji u cjeniku."). A failure stores
// nothing and says which field.
codelist::Result Save(Recordset& list, const Record& standard, bool adding, int year);

}  // namespace vaga_dcij

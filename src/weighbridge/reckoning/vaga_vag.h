#pragma once
#include <QStringList>
#include <optional>

#include "masterdata/reckoning/codelist.h"

class DbConnection;
class Recordset;
class SyLibClsDataBase;

// The reckoning of the scale register (table VAGADVAG): the choices of its dialog, the checks
// of a scale and the save. A scale is keyed by its business unit and its code within it.
namespace vaga_vag {

using Record = codelist::Record;

// The right of the register (read, write, delete): the code lists'.
inline constexpr const char* Right = codelist::Right;

QString ListSql();
// PJED, RISP and VAGADVAG.
bool Tables(SyLibClsDataBase& db);

// The fixed lists of the dialog, as the indicator reading compares them.
const QStringList& IndicatorTypes();  // "IND100", "MJ100", "ZM510"
const QStringList& BaudRates();
const QStringList& DataBits();
const QStringList& Parities();  // "None", "Odd", "Even", "Mark", "Space"
const QStringList& StopBits();
// "COM1" to "COM16", then the device of every serial port the workstation has.
QStringList PortChoices();

// The name of the scale of that unit and code, empty when there is none.
QString NameOf(DbConnection& conn, const QString& unit, const QString& code);

// The refusal of the first thing wrong with a scale, none when nothing is: the unit one of
// the user's (that check tells the user itself), code and name filled, the port "COMn" or a
// device path, prefix and suffix lists of character codes, no negative frame length, and for a
// connected indicator a frame rule that can find frames; every text within its column.
std::optional<codelist::Refusal> Check(const Record& scale);

// The save of the dialog, one unit of work (codelist::Write). A unit and code the table has
// already is refused ("Šifra postoji u evidenciji!") on the unit field, which is to be
// emptied with the code: IsDuplicate tells that refusal.
codelist::Result Save(Recordset& list, Record scale, bool adding);
bool IsDuplicate(const codelist::Result& result);

}  // namespace vaga_vag

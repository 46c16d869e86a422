#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class DbConnection;
class SyLibClsDataBase;

// The system settings of the open company without their window: the values by setting
// name, the checks of a save, and the writing of SCFG and DCFG.
namespace sy_optsys_logic {

// The settings the dialog edits, by their SCFG key or DCFG column: whole numbers as int,
// texts as QString, DCFG_PDV_STOPA and DCFG_POS_DPS as Currency, DCFG_DRZ the country
// code 1 to 6, DCFG_VAL the currency label. The save also reads "FINFKON16_ON", whether
// the new chart of accounts is switched on (FINFKON16 then holds its first year).
using Values = QHash<QString, QVariant>;

// The SCFG keys in the order they are written (75), and the DCFG columns (141).
const QStringList& ScfgWriteOrder();
const QStringList& DcfgWriteOrder();

// Every setting of both lists as the session holds it (settings, euro values,
// CHECKTABLEEXIST).
Values FromSession();

// The refusal of a save, or an empty text when the values may be saved: the two kinds of
// additional article data, the country against the point-of-sale kind and numbering, and
// the first year of the new chart of accounts.
QString Check(const Values& v);

// The point-of-sale kind against the fiscalisation switch DCFG_FIS_FIS: kind 1 turns it
// off, kind 2 turns it on, kind 0 with the switch on becomes kind 2.
void ApplyFiscalRule(Values& v);

// The SCFG text of a setting: decimal whole numbers, the two paths as they are,
// DATUMINDEURO trimmed, FIXTECAJEURO the rate times 100000 rounded.
QString ScfgText(const QString& key, const Values& v);

// Writes one key: inserts a missing row (the key in upper case), updates a row whose
// value differs, leaves an equal one alone. False when a statement failed.
bool ScfgWrite(DbConnection& conn, const QString& key, const QString& value);

// Writes every key and column in one transaction; a settings row is added first when the
// table has none. False when anything failed: nothing is then changed.
bool Write(SyLibClsDataBase& db, const Values& v);

// Puts the values into the session (settings, euro values, CHECKTABLEEXIST).
void ToSession(const Values& v);

// Sets up the picture ("DIMG") or registry ("DREG") database beside the company
// database and opens it; it stays open for the session.
bool OpenSideDatabase(SyLibClsDataBase& side, const SyLibClsDataBase& company,
                      const QString& suffix);
// The first year of the new chart of accounts proposed when it is switched on.
int ChartYearProposal(const QString& businessYear);

// The currency a chosen country proposes (1 to 6).
QString CountryCurrency(int country);

// The help text of the "?" buttons 1 to 13.
QString HelpText(int index);

}  // namespace sy_optsys_logic

#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

#include "company/recordset.h"
#include "masterdata/reckoning/codelist.h"
#include "weighbridge/reckoning/purchasestandard.h"

class DbConnection;
class SyLibClsDataBase;

// The weighing notes of the business year (VAGADODV and the year): one row per truck, keyed
// by business unit, scale and number, with its weighing state, lock and settlement mark. The
// reckoning the list, the header form, the analysis dialog and the weighing dialogs share:
// the guards of every command, the net weight, the numbering and the saves.
namespace vaga_odv {

using Record = codelist::Record;

// The right of the weighing notes (read, write, delete) and the module of their audit lines.
inline constexpr const char* Right = "920832";
inline constexpr const char* AuditModule = "VAGAODV";

// "VAGADODV" and the open company's business year; empty without a valid year.
QString Table();
// What the list needs: SYSL, SUSRJED, DOBR, the scales, the notes and settlements of the
// year, the standards, the unloading places and the goods (with the partners and units the
// header reads).
bool Tables(SyLibClsDataBase& db);
// The scales and the notes of the year, all that the ticket reads besides master data.
bool TicketTables(SyLibClsDataBase& db);

// Weighing state.
enum State : short { NotWeighed = 0, FirstWeighed = 1, SecondWeighed = 2 };

// The net weight: the absolute difference of the two weights, rounded to whole kilograms.
double NetWeight(double first, double second);

// The analysis columns in the order of the quality properties (VAGADODV_ANAVLA ...).
QString AnalysisColumn(vaga_standard::Property p);
// Which analysis values the goods need in the unit: the properties its standard leaves
// open, or all ten when the unit has no standard for the goods.
std::array<bool, vaga_standard::kProperties> OpenProperties(DbConnection& conn, const QString& unit,
                                                            const QString& goods);

// One item of the scale chooser: the unit padded or cut to 4, "/", the code to 3, " - " and
// the scale's name; the unit and the code read back from it trimmed.
QString ScaleItem(const QString& unit, const QString& code, const QString& name);
QString UnitOfItem(const QString& item);
QString ScaleOfItem(const QString& item);
// The chooser's items: the scales of the user's units (every scale for a user without
// units), inactive ones too, ordered by unit and code.
QStringList ScaleItems(DbConnection& conn, const QString& login);
// The item of the default scale of the form settings "VAGAODV" (DOBR_DEFJED, DOBR_DEFISP);
// -1 when none of the items is that scale.
int DefaultScaleIndex(DbConnection& conn, const QStringList& items);

// The list's tabs: open, locked, all, in (the first weight at least the second), out.
enum class Tab { Open = 0, Locked = 1, All = 2, In = 3, Out = 4 };
// The notes of a scale under a tab, newest last (first when descending); unit and scale bound.
QString ListSql(Tab tab, bool descending);
// The whole note of that AUTOID as stored, one row (autoId 0: none, for adding one); false
// with the reason when it cannot be read or is gone.
bool ReadNote(DbConnection& conn, qint64 autoId, Recordset& note, QString* error);
// The sum of the net weights of the visible rows.
double NetTotal(Recordset& list);

// The identity of one note, taken when a command starts, so that what it writes goes to that
// note whatever the list's current row is by then.
struct NoteKey {
  qint64 autoId = 0;
  QString unit;
  QString scale;
  int number = 0;
  RsBookmark bookmark = 0;
};
// The list's current note; none when there is no current row.
std::optional<NoteKey> KeyOf(Recordset& list);
// Makes the note current; false when it is no longer among the list's rows.
bool GoTo(Recordset& list, const NoteKey& key);
// "VAGAODV:" unit "/" scale "/" number " - " action, as the audit line notes it.
QString AuditText(const NoteKey& key, const QString& action);
void Audit(const NoteKey& key, const QString& action);

// The messages of the guards.
QString LockedText();  // "Operacija nije dozvoljena! Slog je zaključan."
// A note taken by a purchase settlement: the settlement named.
QString SettledText(const QString& mark);

// The guards of the list's commands on the current note, in the order the list asks them;
// each tells its own refusal and answers false. None of them changes anything.
enum class Command {
  Edit,
  Correction,
  Delete,
  FirstWeighing,
  SecondWeighing,
  Lock,
  Unlock,
  Analysis
};
bool Allowed(Recordset& list, Command command);

// Lock (1) or unlock (0) the note; false, after telling why, when it could not be written.
bool SetLock(Recordset& list, const NoteKey& key, bool locked);

// Deletes the note with its audit line, in one unit of work; false with the reason.
bool Delete(Recordset& list, const NoteKey& key, QString* error);

// The weighings the weighing dialogs write, each one unit of work on the note of the key:
// the first sets state 1 and the net weight to the first weight; the second stores the
// unloading place and the analysis values given (Null for not analysed), sets state 2, the
// net weight and locks the note. Either writes the stamp and an audit line. A weight must be
// above 0.
struct Weighing {
  double weight = 0;
  QDateTime at;
};
codelist::Result FirstWeighing(Recordset& list, const NoteKey& key, const Weighing& w);
codelist::Result SecondWeighing(Recordset& list, const NoteKey& key, const Weighing& w,
                                const QString& unloadingPlace, const Record& analysis);

// The header form's modes.
enum class Mode { Add, Edit, Correction, View };

// The number proposed for a new note of the unit and scale: the last one plus 1, or 1.
int ProposedNumber(DbConnection& conn, const QString& unit, const QString& scale);
// The code of the partner whose OIB is the company's own (the receiver proposed), or empty.
QString OwnPartner(DbConnection& conn);

// Names the header form shows beside the codes; empty for a code not found.
QString PartnerName(DbConnection& conn, const QString& code);
QString PlaceName(DbConnection& conn, const QString& code);
struct Goods {
  bool found = false;
  QString name;
  bool grain = false;
};
Goods GoodsOf(DbConnection& conn, const QString& code);

// The save of the header form, one unit of work. The checks in their order (unit among the
// user's, number above 0, date given and in the business year and booking period, goods,
// the four partners, vehicle, trailer and driver; the code and period checks tell the user
// themselves). Adding takes the first free number from the one typed upward inside the
// transaction, under the lock of the scale's numbers (a failure is asked about and logged by
// the unit of work, and answered as a refusal already told), and writes the new note with
// its state 0 and lock 0. Edit writes the header of the note of the key, correction also its
// weighings and net weight; a settled note keeps its weighings and analysis. The note is
// written by its AUTOID and the list's row read again. Stamp, user and an audit line.
// number: the note's number as stored.
codelist::Result SaveHeader(Recordset& list, Record note, Mode mode,
                            const std::optional<NoteKey>& key, int* number = nullptr);

// The analysis dialog's save: moisture, impurities, defective, broken and burnt grains of the
// note (Null where not analysed), with the audit line "analiza".
codelist::Result SaveAnalysis(Recordset& list, const NoteKey& key, const Record& values);

}  // namespace vaga_odv

#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "company/recordset.h"
#include "masterdata/reckoning/codelist.h"
#include "weighbridge/reckoning/purchasestandard.h"
#include "weighbridge/reckoning/settlementcalc.h"

class DbConnection;
class SyLibClsDataBase;

// The purchase settlements of the business year: a header in VAGAZOBR and one row per
// weighing note in VAGAPOBR, keyed by business unit, document kind ("1" in, "2" out) and
// number. The editor keeps the header as a record of VAGAZOBR columns and the rows in an
// in-memory recordset (TmpRs991); this is what it does with them apart from its widgets.
namespace vaga_obr {

using Record = codelist::Record;
using vaga_standard::PurchaseStandard;

// The right of the list (read, write, delete), the right of the editor's save and the module
// of the audit lines and of the form settings.
inline constexpr const char* Right = "920833";
inline constexpr const char* SaveRight = "620833";
inline constexpr const char* AuditModule = "VAGAOBR";
inline constexpr int kMaxNumber = 999999;

// "VAGAZOBR" and "VAGAPOBR" with the open company's business year; empty without a year.
QString HeaderTable();
QString RowsTable();
// What the list needs: SYSL, SUSRJED, DTXT, DOBR, the scales, notes, settlements, standards,
// unloading places and goods (with the units, kinds, partners and tax groups the editor reads).
bool Tables(SyLibClsDataBase& db);

// The mark a settled note carries: unit and kind trimmed and the number, joined by "/".
QString Mark(const QString& unit, const QString& kind, qint64 number);

// The settlements of one unit (bound, 4 characters) and kind (3), with the goods (25) as a
// third parameter when withGoods; by number, the newest first when descending.
QString ListSql(bool withGoods, bool descending);

// The unit box of the list: the user's units (every unit for a user without units), each the
// code padded to 4, " - " and the name; and the entry of the form settings' default unit
// (DOBR "VAGAOBR"), -1 when none is.
QStringList UnitItems(DbConnection& conn, const QString& login);
int DefaultUnitIndex(DbConnection& conn, const QStringList& items,
                     const QString& form = QLatin1String(AuditModule));

// The editor's rows: the note's key, date, weights, the ten analysis values and the price.
std::unique_ptr<Recordset> TmpRs991();
// The highest position plus one (1 without rows), whatever order the rows are shown in.
int NextPosition(Recordset& rows, const QString& field = QStringLiteral("VAGAPOBR_POZ"));
// The rows as the calculation reads them (Null analysis values stay empty).
std::vector<vaga_obracun::Row> RowsOf(Recordset& rows);
// The totals pass over the rows as they stand.
vaga_obracun::Totals ObracunUkupno(Recordset& rows);

// The price of a note's row from the settlement's price table, or the header price when the
// table is not in use. The moisture layout takes the last range holding the moisture; the
// class layout the highest class whose hectolitre weight and protein the note reaches (each
// only when the standard has a value for it), the lowest class's price below all of them.
// A note without a moisture matches no range (price 0).
Currency RowPrice(const PurchaseStandard& s, const QString& goods, int year,
                  std::optional<float> moisture, std::optional<float> hek,
                  std::optional<float> pro);

// The settlement's header copy of the standard (the VAGAZOBR columns of the record).
bool StandardOf(const Record& header, PurchaseStandard& out, QString* error = nullptr);
// The goods' standard written into the header (every value 0 without one); the copy the
// editor makes when the goods change. False with the reason when it cannot be read.
bool ApplyStandard(DbConnection& conn, Record& header, int year,
                   std::optional<PurchaseStandard>* found, QString* error);

// The notes of a unit (bound, 4), and of a goods (25) when withGoods, for the row editors'
// note lookup: either direction, settled or not.
QString NoteLookupSql(bool withGoods);

// The weighing-note picker.
struct Criteria {
  QString unit, kind, goods, owner, supplier, receiver;
  QString mark;  // the settlement's own mark, empty for a new one
};
enum class Status { Unsettled = 0, Settled = 1, All = 2 };
// The picker's recordset: TMP_SEL, the note's date, key, net weight, analysis and mark.
std::unique_ptr<Recordset> PickerRs();
// The notes of the unit, goods and partners given (each partner given must match), in the
// direction of the kind, under the status, into out. A note another settlement holds is
// never offered, nor one that is among the rows already; "settled" thus lists the notes of
// this settlement that were taken out of its rows.
bool UcitajOdvage(DbConnection& conn, const Criteria& c, Status status, Recordset& rows,
                  Recordset& out, QString* error);
// The ticked notes appended as rows after the last position, in the picker's order, with
// their shrinkage and price; a note that is a row already is passed over. The count added.
int AppendNotes(Recordset& picked, Recordset& rows, const PurchaseStandard& s, const QString& goods,
                int year);

// A stored settlement: its header row of the list as a record, and its rows into the
// editor's recordset (emptied first).
Record HeaderOf(Recordset& list);
bool UcitajStavke(DbConnection& conn, const QString& unit, const QString& kind, qint64 number,
                  Recordset& rows, QString* error);
// The same over any rows table whose columns are prefix + "JED", "ISP", "RBR" and "POZ": the
// stored columns that the recordset has, text trimmed.
bool ReadRows(DbConnection& conn, const QString& table, const QString& prefix, const QString& unit,
              const QString& kind, qint64 number, Recordset& rows, QString* error);
// The picker's recordset filled from a query of the year's notes, passing over the notes of
// the keys given ("UNIT/KIND/NUMBER", upper case).
bool FillPicker(DbConnection& conn, const QString& sql, const QVariantList& params,
                const QSet<QString>& passOver, Recordset& out, QString* error);

// The full calculation over the header and the rows: reads the owner's VAT kind, the goods'
// tax group and its rates, writes every computed column into the header and the entry
// shrinkage into the rows. False with the reason, nothing changed, when the header's values
// cannot be settled. result (when given) gets everything.
bool ObracunIzracun(DbConnection& conn, Record& header, Recordset& rows,
                    vaga_obracun::Result* result, QString* error);

// The sum of the two rates of a tax group (DPOR); 0 for a group that does not exist.
float TaxRate(const QString& code);

}  // namespace vaga_obr

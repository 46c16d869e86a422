#pragma once
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "company/recordset.h"
#include "masterdata/reckoning/codelist.h"

class DbConnection;
class SyLibClsDataBase;

// The drying settlements of the business year: grain of the weighing notes issued from one
// warehouse and goods (VAGAZOBS_IJED/IART) and received into another (UJED/UART), a header in
// VAGAZOBS and one row per note in VAGAPOBS. Nothing here reads or writes a weighing note's
// state: one note may stand in any number of drying settlements.
namespace vaga_obs {

using Record = codelist::Record;

inline constexpr const char* Right = "920833";
inline constexpr const char* SaveRight = "620838";
inline constexpr const char* AuditModule = "VAGAOBS";
// Every drying settlement has this kind.
inline constexpr const char* Kind = "1";

enum class Mode { View = 0, Edit = 1, Add = 2 };

// "VAGAZOBS" and "VAGAPOBS" with the business year; empty without a year.
QString HeaderTable();
QString RowsTable();
// What the list and the editor need: the purchase settlements' tables and the drying ones.
bool Tables(SyLibClsDataBase& db);

// The settlements of one unit (bound, 4 characters) and kind (3), with the issued goods (25)
// as a third parameter when withGoods; by number, the newest first when descending.
QString ListSql(bool withGoods, bool descending);

// The editor's rows: position, the note's key and date, quantity and moisture.
std::unique_ptr<Recordset> TmpRs991();

// The total quantity and the quantity-weighted moisture, rounded to 2 decimals half to even
// (0 without quantity). A row without moisture brings no water.
struct Totals {
  double quantity = 0;
  double moisture = 0;
};
Totals Ukupno(Recordset& rows);

// The incoming notes of the issuing unit and goods for the picker: "unsettled" and "settled"
// ask whether a purchase settlement holds the note.
enum class Status { Unsettled = 0, Settled = 1, All = 2 };
bool UcitajOdvage(DbConnection& conn, const QString& unit, const QString& goods, Status status,
                  Recordset& out, QString* error);
// The ticked notes appended as rows after the last position, in the picker's order (a note
// ticked twice becomes two rows). The count added.
int AppendNotes(Recordset& picked, Recordset& rows);

// A stored settlement's rows into the editor's recordset (emptied first).
bool UcitajStavke(DbConnection& conn, const QString& unit, qint64 number, Recordset& rows,
                  QString* error);

// The checks of the save in their order, each telling the user itself: the write right,
// unit, number, date, issuing warehouse, issued goods, receiving warehouse, received goods.
// Codes are trimmed in the header. The column refused (empty for the right), or nullopt.
std::optional<QString> Provjera(Record& header);

struct Pohrana {
  Mode mode = Mode::Add;
  Record header;              // VAGAZOBS columns as typed
  Recordset* rows = nullptr;  // the editor's rows
  Recordset* list = nullptr;  // the list's headers; in edit mode on the settlement
};
// Writes header and rows as one unit of work: a new settlement takes the first free number
// from the typed one upward under the series' lock (p.header then holds it); the rows are
// rewritten in place in position order and the rest deleted. False with everything rolled
// back and the list read again.
bool Pohrani(Pohrana& p, QString* error = nullptr);

// Deletes the list's current settlement with its rows as one unit of work.
bool Obrisi(Recordset& list, QString* error = nullptr);

// Lock (1) or unlock (0) the selected settlements, or the current one.
bool Zakljucaj(Recordset& list, const QList<RsBookmark>& selected, bool locked,
               QString* error = nullptr);

// The last number of the unit plus one (1 for none); whether a number is taken.
int SljedeciBroj(DbConnection& conn, const QString& unit);
bool Postoji(DbConnection& conn, const QString& unit, qint64 number);

}  // namespace vaga_obs

#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "company/recordset.h"
#include "weighbridge/reckoning/settlement.h"

class DbConnection;
struct DocSeries;
namespace unitofwork {
struct Failure;
}

// The save, the delete and the lock of a purchase settlement, each one unit of work
// (unitofwork::Run): header, rows and the marks of the weighing notes are all stored or none.
namespace vaga_obr {

enum class Mode { View = 0, Edit = 1, Add = 2 };

// The last stored number of the unit and kind plus one (1 for none); 0 when it cannot be read.
int SljedeciBroj(DbConnection& conn, const QString& unit, const QString& kind);
bool Postoji(DbConnection& conn, const QString& unit, const QString& kind, qint64 number);

// The connection of a list's recordset (the company's when it has none); the list read again
// and put back on the row of that AUTOID; an audit line "MODULE:unit/kind/number - action".
DbConnection* ListConnection(Recordset& list);
void RequeryAt(Recordset& list, const QVariant& id);
void Audit(const QString& module, const QString& unit, const QString& kind, qint64 number,
           const QString& action);

// The first checks of a settlement's save, each telling the user itself: unit (of the
// user's units), number above 0, date given and in the period. The column refused
// (prefix + "JED", "RBR" or "DAT"), or nullopt.
std::optional<QString> ProvjeraZaglavlja(const Record& header, const QString& prefix);

// A save or delete through a list's recordset as one unit of work (unitofwork::Run under the
// module and procedure): after a rolled-back run the list is read again and put back on its
// row. False with the last failure's description.
bool RunOnList(Recordset& list, const QString& module, const QString& procedure,
               const std::function<bool(DbConnection&, unitofwork::Failure&)>& work,
               QString* error);

// The stored rows of a settlement (columns prefix + "JED", "ISP", "RBR" equal to key) rewritten
// in place in position order: the k-th stored row gets the k-th values of the columns, further
// values are inserted, stored rows left over deleted.
bool RewriteRows(DbConnection& c, const QString& table, const QString& prefix,
                 const QVariantList& key, const QStringList& columns,
                 const QList<QVariantList>& values, QString* error);

// The header row the save writes into the list's recordset: a new row with the defaults of
// its types, or the list's current row, which must still be this settlement (prefix + "JED",
// "ISP", "RBR" as in the header). False with the reason.
bool HeaderRow(Recordset& list, const Record& header, const QString& prefix, bool adding,
               QString* why);

// A new settlement's number, inside the save's transaction under the series' lock: the first
// free one from the header's typed number (prefix + "RBR") upward, with insert writing the
// header under each candidate; the header then holds the number taken. False with the
// failure described (final when no number is left).
bool NumberAndInsert(DbConnection& c, const DocSeries& s, Record& header,
                     const std::function<bool()>& insert, unitofwork::Failure& failure);

// A header table of settlements and its column prefix ("VAGAZOBR_"): what the number check
// and the lock share between purchase and drying settlements.
struct HeaderSeries {
  QString table, prefix;
};
bool Postoji(DbConnection& conn, const HeaderSeries& s, const QString& unit, const QString& kind,
             qint64 number);
bool Zakljucaj(Recordset& list, const HeaderSeries& s, const QList<RsBookmark>& selected,
               bool locked, QString* error = nullptr);

// The checks of the editor's save in their order, each telling the user itself: the write
// right, unit (of the user's units), number, date, goods, a partner, each partner given.
// Codes are trimmed in the header. The column of the field refused ("VAGAZOBR_RBR"; empty
// for a refusal without a field), or nullopt when the settlement may be saved.
std::optional<QString> Provjera(Record& header);

// Whether a settlement's header may take a row (unit of the user's units, number, date),
// telling the user what is missing: nullopt when it may, else the column suffix of the field
// refused ("JED", "RBR", "DAT").
std::optional<QString> ZaglavljeZaStavke(const QString& unit, qint64 number, const QDate& date);

struct Pohrana {
  Mode mode = Mode::Add;
  Record header;              // after the calculation: every column as it is to be stored
  Recordset* rows = nullptr;  // the editor's rows
  Recordset* list = nullptr;  // the list's headers; in edit mode on the settlement
};

// Runs the full calculation and writes the settlement: a new one takes the first free
// number from the typed one upward (p.header then holds it); the header through the list's
// recordset, the rows rewritten in place in position order, the marks of the notes this
// settlement held emptied and every note of the rows marked. A note that another settlement
// took meanwhile, or one that is twice among the rows, refuses the save naming the note.
// True when stored; false with everything rolled back and the list read again.
bool Pohrani(Pohrana& p, QString* error = nullptr);

// Deletes the list's current settlement: its rows, its header, and the marks of the notes
// that name it (a note that another settlement took keeps that mark). True when deleted.
bool Obrisi(Recordset& list, QString* error = nullptr);

// Lock (1) or unlock (0) the settlements of the bookmarks, or of the current row when none
// are given, through the list's recordset. False when the current settlement is no longer
// stored (nothing written) or a write failed (nothing written).
bool Zakljucaj(Recordset& list, const QList<RsBookmark>& selected, bool locked,
               QString* error = nullptr);

}  // namespace vaga_obr

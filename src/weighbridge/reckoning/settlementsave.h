#pragma once
#include <QList>
#include <QString>
#include <optional>

#include "company/recordset.h"
#include "weighbridge/reckoning/settlement.h"

class DbConnection;

// The save, the delete and the lock of a purchase settlement, each one unit of work
// (unitofwork::Run): header, rows and the marks of the weighing notes are all stored or none.
namespace vaga_obr {

enum class Mode { View = 0, Edit = 1, Add = 2 };

// The last stored number of the unit and kind plus one (1 for none); 0 when it cannot be read.
int SljedeciBroj(DbConnection& conn, const QString& unit, const QString& kind);
bool Postoji(DbConnection& conn, const QString& unit, const QString& kind, qint64 number);

// The checks of the editor's save in their order, each telling the user itself: the write
// right, unit (of the user's units), number, date, goods, a partner, each partner given.
// Codes are trimmed in the header. The column of the field refused ("VAGAZOBR_RBR"; empty
// for a refusal without a field), or nullopt when the settlement may be saved.
std::optional<QString> Provjera(Record& header);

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

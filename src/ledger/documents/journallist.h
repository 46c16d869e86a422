#pragma once
#include <QString>
#include <QStringList>

#include "docfamily/documents/family.h"

class DbConnection;

// What the journal-entry list reads beside its recordset: the entries of its kind filter
// and the filter text of its kind and status choices.
namespace journallist {

// The journal entries as a document family keyed by kind and number only; every right of
// the ledger has the empty right code.
inline constexpr docfamily::Family Family{"FZGP", "FPGP", ""};

// "<Sve>" and one "code - name" entry per active kind (FISP_AKT not 1) in FISP_ORD order,
// the code padded to 3; with counts, a kind with entries in the year ends in " (7)".
QStringList Vrste(DbConnection& c, bool sBrojem);

// The status options of the list: "sve", "zaklj." and "u obradi".
enum class Status { Sve = 0, Zakljucane = 1, UObradi = 2 };
// The recordset filter for the kind combo's text ("<Sve>": no kind) and the status; empty
// removes every filter.
QString Filter(const QString& vrsta, Status status);

}  // namespace journallist

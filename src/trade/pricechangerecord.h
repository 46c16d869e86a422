#pragma once
#include <QDate>
#include <QString>

// The automatic price-change record of retail and catering units.
namespace sy_utrg {

// After a stock-moving document (unit, kind, number, date) is saved: for every article line
// of it whose price with tax differs from the article's last incoming price with tax, while
// the unit held stock of it just before the document, the stock is revalued at the new
// prices. The record (ZZAP, PZAP) and its value-only stock document (ZDOK, PDOK) are written
// under the unit, the record kind (RISP_APC of the source kind) and a number; saving the
// source again rewrites them, and removes them when no line qualifies any more. The record
// belongs to its source by unit, source kind and number (its text "KAL:unit/kind/number"): it
// takes the source's number unless another source kind already holds a record of that number,
// then the next free one. Only units of type 5 or 6 with automatic records switched on, and
// source kinds that name a record kind, get one. Writes inside the caller's transaction;
// false, with the reason, when the database refuses a statement.
bool ZapisnikPromjeneCijenaAuto(const QString& jed, const QString& isp, qint32 broj,
                                const QDate& datum, QString* error = nullptr);

}  // namespace sy_utrg

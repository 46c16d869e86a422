#pragma once
#include <QDate>
#include <QString>
#include <functional>

// The date up to which a business unit's purchase values are calculated (PJED_ONV) and the
// document that last moved it (PJED_ONV2).
namespace sy_utrg {

// The mark as the purchase-value run reads it when it starts.
struct OznakaObracunaNV {
  bool postoji = false;  // the unit exists
  QDate onv;             // invalid when no calculation is recorded
  QString onv2;
};
OznakaObracunaNV PjedOznakaObracunaNV(const QString& jedinica);

// A stock-moving document of that date was saved, deleted or made by a tool: when the date is
// on or before the mark, the mark moves back to the day before it (with the document's
// reference), so the next run, which starts the day after the mark, values the document; an
// empty mark stays empty. Every document writer calls this one. One conditional statement,
// so two saves never undo each other. False only when the database refused it.
bool PjedDatumObracunaNV(const QString& jedinica, const QDate& datum, const QString& veza,
                         QString* error = nullptr);
// The purchase-value run's own lowering: the mark becomes the date (with the reference) when
// it is later; an empty mark stays empty.
bool PjedDatumObracunaNV_Najvise(const QString& jedinica, const QDate& datum, const QString& veza,
                                 QString* error = nullptr);
// The end of a purchase-value run over the whole unit: the mark becomes the run's end date
// only when it is still what the run read at its start. A save that moved it meanwhile makes
// the run's values stale, so the mark keeps that save's date and the answer is false.
bool PjedDatumObracunaNV_Obracun(const QString& jedinica, const QDate& datum, const QString& veza,
                                 const OznakaObracunaNV& naPocetku, QString* error = nullptr);

// Opens the purchase-value calculation: call mode, scope (1 the whole unit), unit, document
// kind, number, end date, and whether it first asks for confirmation.
using ObracunNV =
    std::function<void(int nacin, int opseg, const QString& jedinica, const QString& isprava,
                       qint32 broj, const QDate& doDatuma, bool pitaj)>;
// True only when the unit's purchase values are calculated up to the date. Otherwise the
// user is told (or asked whether to run the calculation, which then runs) and the answer
// is false.
bool KontrolaObracunaNV(const QString& jedinica, const QDate& datum, const ObracunNV& obracun);

}  // namespace sy_utrg

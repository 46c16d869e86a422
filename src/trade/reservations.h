#pragma once
#include <QDate>
#include <QString>

// Quantities the price list keeps from other documents: reserved and ordered on auxiliary
// sales documents, and deliveries on supplier orders.
namespace sy_utrg {

// Refreshes DCIJ_REZ (when TRGVREZCIJ is 1 and the kind reserves) and DCIJ_NAR (when
// TRGVNARCIJ is 1 and the kind orders) of the articles of one auxiliary document, each
// recomputed from all auxiliary documents; in the transfer's issuing unit for a kind with an
// automatic transfer. A missing price-list row is not made. False, with the reason, when a
// statement fails.
bool PisRezervacija_Azuriraj(const QString& jed, const QString& isp, qint32 broj,
                             QString* error = nullptr);

// Enters the lines of a procurement document that point at a supplier order into that
// order's lines as deliveries (up to five per line; an earlier entry of the same document is
// removed first) and closes an order whose lines are all fully delivered. A free delivery
// slot is claimed by a conditional statement, so two saves never take the same one. False,
// with the reason, when a statement fails.
bool NarudzbaDobavljacu_Zatvori(const QString& jed, const QString& isp, qint32 broj,
                                QString* error = nullptr);

// Takes the deliveries of a procurement document (unit, kind, number, date) out of the supplier
// orders' lines again, whatever lines the document has now: its delete, and a save that
// removed a line pointing at an order. False, with the reason, when a statement fails.
bool NarudzbaDobavljacu_Ponisti(const QString& jed, const QString& isp, qint32 broj,
                                const QDate& datum, QString* error = nullptr);

}  // namespace sy_utrg

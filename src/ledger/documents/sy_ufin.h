#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "core/currency.h"

class DbConnection;

// The VAT book's payments and what follows them: the income-and-expenditure rows (KPII) and
// turnover rows (KPRO) of a VAT-book record by its payment slots 901 to 913, their deletion,
// and the slots filled from the journal's payment lines. Every statement is checked: inside a
// save any failure fails the save. A record is read by its AUTOID; the year's tables are those
// of the open company.
namespace sy_ufin {

// One KPI row as the payment of one slot gives it (the amounts only).
struct KpiIznosi {
  Currency p_g, p_z, p_n, p_p, p_u;       // receipts
  Currency i_g, i_z, i_n, i_p, i_c, i_u;  // expenditures
  Currency pri[10], izd[10], ukPri, ukIzd;
};
// The amounts of slot n (1..13) of a record (columns by name, as read from PDVK); the
// Boolean of the callers is always false and not taken.
KpiIznosi KpiIzSlota(const QVariantMap& pdvk, int slot);

// Rebuilds the record's KPI rows from its paid slots, reusing stored rows in key order,
// and writes PDVK_KPII.
bool KpiStavkeIzPdvk(DbConnection& c, qint64 pdvkId, QString* why);
// Rebuilds the record's turnover rows (issued invoices only).
bool KproStavkeIzPdvk(DbConnection& c, qint64 pdvkId, QString* why);
// Deletes the KPI rows of the record's key (TISP, TRBR, TPOZ).
bool KpiStavkeBrisi(DbConnection& c, qint64 pdvkId, QString* why);
// Deletes the turnover rows of an issued invoice's record.
bool KproStavkeBrisi(DbConnection& c, qint64 pdvkId, QString* why);
// Deletes the KPI rows a journal line wrote: from KPID when its marker is "D", else KPII.
bool KpiStavkeFinBrisi(DbConnection& c, const QString& isp, qint32 rbr, qint32 poz,
                       const QString& kpi, QString* why);

// An invoice of a partner as journal lines name it (FPGP_ANS, FPGP_RAC).
struct Racun {
  QString ans, rac;
};
// Clears the slots 901 to 912 of every record that point into the entry (kind, number) and
// recomputes PDVK_9UKI. *ids gets the records changed. With racuni only the records of those
// invoices are looked at (the invoices the entry's lines named, found by the invoice number's
// index), without, every record of the year.
bool PdvkNaplateBrisiTemeljnicu(DbConnection& c, const QString& isp, qint32 rbr, QString* why,
                                QList<qint64>* ids = nullptr, const QList<Racun>* racuni = nullptr);
// The invoices (kinds 1 to 4) the stored lines of an entry name.
bool RacuniTemeljnice(DbConnection& c, const QString& isp, qint32 rbr, QList<Racun>* racuni,
                      QString* why);
// Refills slots 901 to 912 of the partner's invoice record (book 1 for kinds 1 and 3, else
// 2) from the year's payment lines in date order, then rebuilds its KPI rows (DCFG_PDV_AKPII)
// and turnover rows (FINIRAFINKPR). A 13th payment is not recorded and goes to *preko (the
// link of the first one left out). *id the record refilled (0: none).
bool PdvkNaplateIzFin(DbConnection& c, const QString& ans, const QString& rac, int vpr,
                      QString* why, qint64* id = nullptr, QString* preko = nullptr);
// The same for many invoices at once, each refilled as above: their records and payment lines
// read together. *out gets the record refilled of each invoice that has one, in the order
// asked, and the link of a thirteenth payment left out.
struct Naplata {
  QString ans, rac;
  int vpr = 0;
};
struct Ishod {
  qint64 id = 0;
  QString preko;
};
bool PdvkNaplateIzFinSvi(DbConnection& c, const QList<Naplata>& racuni, QList<Ishod>* out,
                         QString* why);
// The KPI and turnover rows of a record rebuilt as the settings say.
bool KnjigeIzPdvk(DbConnection& c, qint64 pdvkId, QString* why);

// The link of a slot and of a record: kind trimmed, "/", number, "/", position.
QString Veza(const QString& isp, qint32 rbr, qint32 poz);

}  // namespace sy_ufin

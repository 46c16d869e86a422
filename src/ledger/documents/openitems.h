#pragma once
#include <QDate>
#include <QString>

#include "core/currency.h"

class DbConnection;
class Recordset;

// The open items of a partner on a ledger account and the partner balances the document
// forms ask for. The one builder of open items: every screen, print and matching that needs
// them calls OtvoreneStavke1. Account, analytic code, invoice number and salesman are bound,
// never written into the statement. Nothing is written to the database.
namespace sy_ufin {

// Fills rsItems (an open-items recordset of sy_tmprs::TmpRsFOST, open and empty) with one row
// per open item of the partner on the account, netted, filtered and sorted, left on its first
// row. itemsMode 1 all open items, 2 only those due by toDate, 3 gross (no netting); kindsMode
// 2 leaves out items opened by a payment; previousYearMode 0 reads last year too, 2 only when
// this year holds no opening balance, any other value this year only. With entryKind given,
// the stored lines of that entry are replaced by rsEntryLines (the editor's own lines).
// On a failure rsItems is left empty, *why says why and the result is false: a caller shows
// the error and matches nothing.
bool OtvoreneStavke1(DbConnection& c, Recordset& rsItems, const QString& partner,
                     const QString& account, const QDate& toDate, const QString& invoiceFilter,
                     const QString& salesmanFilter, int itemsMode, int kindsMode,
                     int previousYearMode, const QString& entryKind = QString(),
                     double entryNumber = 0, Recordset* rsEntryLines = nullptr,
                     QString* why = nullptr);

// The business year's journal holds a line of an opening-balance kind (FISP_TIP 0). A query
// that cannot run answers true, so that the previous year is then never read twice.
bool PostojiFinKnjigovodstvo(DbConnection& c, int year);
bool PostojiFinKnjigovodstvo(DbConnection& c);

// The size of the partner's ledger balance (a credit balance positive too); account empty for
// every account. Last year's sums are added, converted, in the changeover year only.
Currency StanjePartnera(DbConnection& c, const QString& partner, const QString& account,
                        int previousYearMode);
// Open debit less open credit of the partner's items at toDate on the account, or on every
// analytic account (FKON_ANA 1) when account is empty.
Currency StanjeKupca(DbConnection& c, const QString& partner, const QString& account,
                     const QDate& toDate, int itemsMode, int previousYearMode);
// The overdue debt on account "1200" today; under customer profile 14 an invoice is overdue
// only four days after its due date.
Currency StanjePartneraDospjeloDugovanje(DbConnection& c, const QString& partner,
                                         const QString& unused, int previousYearMode,
                                         const QDate& today = QDate::currentDate());
// Advance payments (PPRO_VP "Z") not yet used, this year and up to five earlier years whose
// invoice tables follow without a gap; kuna years converted into euro.
Currency StanjePartneraOtvoreniPredujmovi(DbConnection& c, const QString& partner);

}  // namespace sy_ufin

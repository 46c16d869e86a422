#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <memory>

class DbConnection;
class Recordset;

// The position of one partner in the books, as the status view shows it: the ledger
// balance per account, the open items per account, and the partner's trade lines
// (procurement, sales, auxiliary documents, advances) over chosen business years. Every
// function reads with bound parameters and fills a new in-memory recordset.
namespace partner_status {

// The work recordsets, empty and open; every field nullable.
std::unique_ptr<Recordset> crTMPT901();
std::unique_ptr<Recordset> crTMPT902();
std::unique_ptr<Recordset> crTMPT903();
std::unique_ptr<Recordset> crTMPT904(const QString& prefix = QStringLiteral("T904"));
std::unique_ptr<Recordset> crTMPT906();
std::unique_ptr<Recordset> crTMPT907();

// Balances per account. Without an opening balance in the year, the previous year's
// totals stand in as the opening amounts. fkonSuffix: the chart of accounts' suffix.
bool Balances(DbConnection& conn, const QString& code, int year, const QString& fkonSuffix,
              bool opening, Recordset& t901, QString* error);

// Open items of every account of the balances, each account's items followed by a
// "UKUPNO:" row. An item is a document number (FPGP_RAC) of the account whose lines up
// to the cut-off date do not net to zero; its amount stands on the side that remains.
bool OpenItems(DbConnection& conn, const QString& code, int year, bool opening, const QDate& cutOff,
               Recordset& t901, Recordset& t902, QString* error);

// The trade lines of the partner in the given years (oldest first; a year without its
// table is passed over), sorted by article and date. dcfgKor 2: procurement of kind "PR "
// only.
bool Procurement(DbConnection& conn, const QString& code, const QVector<int>& years, int dcfgKor,
                 Recordset& t903, QString* error);
// Delivery-note lines not yet invoiced, then invoice lines.
bool Sales(DbConnection& conn, const QString& code, const QVector<int>& years, Recordset& t904,
           QString* error);
bool Auxiliary(DbConnection& conn, const QString& code, const QVector<int>& years, Recordset& t907,
               QString* error);
// Advance lines (PPRO_VP "Z") with their running balance in the order read, then by date.
bool Advances(DbConnection& conn, const QString& code, const QVector<int>& years, Recordset& t906,
              QString* error);

}  // namespace partner_status

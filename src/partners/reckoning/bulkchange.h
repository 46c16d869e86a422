#pragma once
#include <QDate>
#include <QString>

class DbConnection;

// The bulk changes of the partner list: the collection status of a range of partners and the
// partner kind derived from the ledger. Each is one transaction: all partners or none.
namespace partner_bulk {

// Partners with a code from..to (text order) whose status is oldStatus ("" for none stored as
// empty) get newStatus and the date. The count of partners changed, -1 on a failure (error).
int ChangeStatus(DbConnection& conn, const QString& from, const QString& to,
                 const QString& oldStatus, const QString& newStatus, const QDate& date,
                 QString* error);

// The kind of every partner from its journal lines of the business year and the years before
// it (years back, 0 to 100): lines on accounts "120..." make a customer (1), on "220..." a
// supplier (2), on both either (0). Partners without such lines keep their kind. The count of
// partners changed, -1 on a failure.
int ChangeKind(DbConnection& conn, int businessYear, int years, QString* error);

}  // namespace partner_bulk

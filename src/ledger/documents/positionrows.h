#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "core/currency.h"
#include "docfamily/documents/docsave.h"

class DbConnection;

// The stored child rows of an entry (lines, VAT-book rows, KPI rows) brought in line with
// the working set by position: the n-th new row overwrites the n-th stored row, but only when
// a written column differs, new rows are added at the end, surplus stored rows deleted.
namespace ledger {

// Money of a value as read or held: a Currency as it is, a number to the ten-thousandth,
// Null 0.
Currency Iznos(const QVariant& v);
// The reason of a refusal into *why (when given); false.
bool Odbij(QString* why, const QString& text);

struct PoPoziciji {
  QString table;
  QString where;  // the rows of the entry: "FPGP_ISP = ? AND FPGP_RBR = ?"
  QVariantList whereParams;
  QString order;                    // "FPGP_POZ, AUTOID"
  QStringList columns;              // the written columns
  QVector<QVector<QVariant>> rows;  // new values in the order of columns
  docsave::Values onInsert;         // further values of a new row (the key)
  // The stored rows are all deleted first when there are more of them than new rows.
  bool deleteAllWhenFewer = false;
  // A whole-number column of a unique index: a stored row whose key columns change is first
  // moved out of the way (the column set to -AUTOID), so that two rows trading places never
  // meet in the index.
  QString park;
  QStringList uniqueColumns;
};

struct Zapis {
  int updated = 0, inserted = 0, deleted = 0;
};

bool Uskladi(DbConnection& c, const PoPoziciji& p, Zapis* z, QString* why);

// Whether the table exists, asked inside a save: a statement of the save still on its way to
// the server (PostgreSQL sends them ahead) that failed is reported here, not taken for a
// missing table. False, with the reason, on a failure.
bool Postoji(DbConnection& c, const QString& table, bool* exists, QString* why);

// True when a stored value equals the value a row would write, by the column's type: texts
// as texts (a missing value is the empty text), money to the ten-thousandth, dates by day,
// numbers by value; any other missing value differs.
bool IstaVrijednost(int adoType, const QVariant& stored, const QVariant& written);

}  // namespace ledger

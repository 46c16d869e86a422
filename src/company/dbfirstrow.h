#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include "company/dbconnection.h"

// The first row of a query: what a read of one value or one record needs, in one place.
struct DbFirstRow {
  enum Status { Failed, NoRow, Found };
  Status status = Failed;
  QVector<DbColumn> columns;
  QVector<QVariant> values;

  // The query ran (with or without a row); when not, the connection's lastError() says why.
  bool ok() const { return status != Failed; }
  bool found() const { return status == Found; }
  // A value of the row by position or by column name (letter case ignored); Null when
  // there is no row or no such column.
  QVariant value(int column) const;
  QVariant value(const QString& name) const;
  // The position of a column by name (letter case ignored); -1 when there is none.
  int column(const QString& name) const;

 private:
  // The columns by their case-folded names (the first of a name), made at the first look-up
  // (again when the count of columns changed): a settings row is read by a few hundred names.
  mutable QHash<QString, int> byName_;
  mutable qsizetype indexed_ = -1;
};

DbFirstRow QueryFirstRow(DbConnection& conn, const QString& sql, const QVariantList& params = {});

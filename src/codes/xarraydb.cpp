#include "codes/xarraydb.h"

#include <algorithm>

void XArrayDB::ReDim(int lowerRow, int upperRow, int lowerColumn, int upperColumn) {
  lowerRow_ = lowerRow;
  upperRow_ = std::max(upperRow, lowerRow - 1);
  lowerColumn_ = lowerColumn;
  upperColumn_ = std::max(upperColumn, lowerColumn - 1);
  cells_ = QVector<QVariant>(qsizetype(Count(1)) * Count(2));
}

int XArrayDB::LowerBound(int dimension) const {
  return dimension == 1 ? lowerRow_ : dimension == 2 ? lowerColumn_ : 0;
}

int XArrayDB::UpperBound(int dimension) const {
  return dimension == 1 ? upperRow_ : dimension == 2 ? upperColumn_ : -1;
}

int XArrayDB::Count(int dimension) const {
  return UpperBound(dimension) - LowerBound(dimension) + 1;
}

int XArrayDB::index(int row, int column) const {
  if (row < lowerRow_ || row > upperRow_ || column < lowerColumn_ || column > upperColumn_)
    return -1;
  return (row - lowerRow_) * Count(2) + (column - lowerColumn_);
}

QVariant XArrayDB::Value(int row, int column) const {
  const int i = index(row, column);
  return i < 0 ? QVariant() : cells_.at(i);
}

bool XArrayDB::SetValue(int row, int column, const QVariant& value) {
  const int i = index(row, column);
  if (i < 0) return false;
  cells_[i] = value;
  return true;
}

QString XArrayDB::Text(int row, int column) const {
  const QVariant v = Value(row, column);
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

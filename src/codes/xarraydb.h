#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// A two-dimensional array of variant cells in which each dimension has its own lower and
// upper bound: the list object of the fixed code lists (sy_array). Dimension 1 holds the
// rows, dimension 2 the columns. A copy is a separate array.
class XArrayDB {
 public:
  XArrayDB() = default;

  // Sets both dimensions' bounds and empties every cell; an upper bound below its lower
  // bound gives no cells in that dimension.
  void ReDim(int lowerRow, int upperRow, int lowerColumn, int upperColumn);

  // dimension 1 (rows) or 2 (columns); other dimensions give 0 and -1.
  int LowerBound(int dimension) const;
  int UpperBound(int dimension) const;
  int Count(int dimension) const;

  // A cell outside the bounds reads as Null and is not written (false).
  QVariant Value(int row, int column) const;
  bool SetValue(int row, int column, const QVariant& value);
  // The cell as text; Null is the empty text.
  QString Text(int row, int column) const;

 private:
  int index(int row, int column) const;  // -1 outside the bounds

  int lowerRow_ = 0, upperRow_ = -1, lowerColumn_ = 0, upperColumn_ = -1;
  QVector<QVariant> cells_;
};

#pragma once
#include "dbtools/exchange/rowsource.h"

namespace exchange {

// The first sheet of an older .xls workbook, read with libfreexl. The first row with a
// value names the fields; blank rows are skipped.
class XlsSource : public RowSource {
 public:
  XlsSource(const QString& path, const SourceOptions& options);
  ~XlsSource() override;
  bool open() override;
  bool next(QVector<QVariant>& values) override;
  int progress() const override;
  QString columnName(int index) const override { return ColumnLetters(index); }

 private:
  void closeBook();
  bool readRow(unsigned row, QVector<QVariant>& cells, bool* any);
  SourceOptions options_;
  const void* book_ = nullptr;
  unsigned rows_ = 0;
  unsigned short columns_ = 0;
  unsigned next_ = 0;
};

}  // namespace exchange

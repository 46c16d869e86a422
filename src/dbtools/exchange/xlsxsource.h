#pragma once
#include <QSet>
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/safexml.h"
#include "dbtools/exchange/ziparchive.h"

namespace exchange {

// The first sheet of an .xlsx workbook: shared and inline strings, numbers, booleans,
// dates (numbers in a date format) and the stored results of formulas. The first row
// names the fields; blank rows are skipped.
class XlsxSource : public RowSource {
 public:
  XlsxSource(const QString& path, const SourceOptions& options);
  bool open() override;
  bool next(QVector<QVariant>& values) override;
  int progress() const override;
  QString columnName(int index) const override { return ColumnLetters(index); }

 private:
  bool readSheetName(QString* sheetPath);
  bool readSharedStrings();
  bool readStyles();
  bool readRow(QVector<QVariant>& cells, bool* got);
  bool cellValue(const QString& type, const QString& style, const QString& v, bool hasV,
                 bool hasFormula, const QString& inl, int column, QVariant* out);
  bool checkMerged();
  SourceOptions options_;
  ZipArchive zip_;
  SafeXmlReader xml_;
  QStringList shared_;
  QVector<bool> dateStyle_;
  bool sheetDone_ = false;
};

}  // namespace exchange

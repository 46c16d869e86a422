#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The spreadsheet side table of a list print: one sheet with a caption row of column
// names and one row per printed line, written as .xlsx. Cells keep their types: a number
// is a number, a date a date ("dd.mm.yyyy"), a text a text.
class ReportSheet {
 public:
  ReportSheet() = default;
  ~ReportSheet();
  ReportSheet(const ReportSheet&) = delete;
  ReportSheet& operator=(const ReportSheet&) = delete;

  // Deletes an existing file of the path first.
  bool create(const QString& path, const QString& sheetName, const QStringList& columns);
  // False when the row could not be written; the sheet goes on.
  bool addRow(const QVariantList& values);
  bool close();
  bool isOpen() const { return book_ != nullptr; }
  int rowCount() const { return rows_; }
  QString path() const { return path_; }

 private:
  lxw_workbook* book_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  lxw_format* dateFormat_ = nullptr;
  QByteArray pathBytes_;
  QString path_;
  int columns_ = 0;
  int rows_ = 0;
};

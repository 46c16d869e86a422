#include "report/reportsheet.h"
#include <xlsxwriter.h>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

ReportSheet::~ReportSheet() {
  close();
}

bool ReportSheet::create(const QString& path, const QString& sheetName,
                         const QStringList& columns) {
  close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (QFile::exists(path) && !QFile::remove(path)) return false;
  path_ = path;
  pathBytes_ = QFile::encodeName(path);
  book_ = workbook_new(pathBytes_.constData());
  if (!book_) return false;
  sheet_ = workbook_add_worksheet(book_, sheetName.toUtf8().constData());
  if (!sheet_) {
    workbook_close(book_);
    book_ = nullptr;
    return false;
  }
  dateFormat_ = workbook_add_format(book_);
  format_set_num_format(dateFormat_, "dd.mm.yyyy");
  columns_ = int(columns.size());
  rows_ = 0;
  for (int c = 0; c < columns.size(); ++c)
    worksheet_write_string(sheet_, 0, lxw_col_t(c), columns[c].toUtf8().constData(), nullptr);
  return true;
}

bool ReportSheet::addRow(const QVariantList& values) {
  if (!sheet_) return false;
  const lxw_row_t r = lxw_row_t(rows_ + 1);
  bool ok = true;
  for (int c = 0; c < values.size() && c < columns_; ++c) {
    const QVariant& v = values[c];
    lxw_error e = LXW_NO_ERROR;
    if (v.isNull()) continue;
    switch (v.metaType().id()) {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::Double:
      case QMetaType::Float:
        e = worksheet_write_number(sheet_, r, lxw_col_t(c), v.toDouble(), nullptr);
        break;
      case QMetaType::QDate:
      case QMetaType::QDateTime: {
        const QDate d = v.toDate();
        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
        e = worksheet_write_datetime(sheet_, r, lxw_col_t(c), &dt, dateFormat_);
        break;
      }
      default:
        e = worksheet_write_string(sheet_, r, lxw_col_t(c), v.toString().toUtf8().constData(),
                                   nullptr);
    }
    if (e != LXW_NO_ERROR) ok = false;
  }
  ++rows_;
  return ok;
}

bool ReportSheet::close() {
  if (!book_) return true;
  const lxw_error e = workbook_close(book_);
  book_ = nullptr;
  sheet_ = nullptr;
  dateFormat_ = nullptr;
  return e == LXW_NO_ERROR;
}

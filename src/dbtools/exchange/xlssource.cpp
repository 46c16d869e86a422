#include "dbtools/exchange/xlssource.h"
#include <freexl.h>
#include <QFile>
#include "company/dbvalue.h"

namespace exchange {

XlsSource::XlsSource(const QString& path, const SourceOptions& options)
    : RowSource(path), options_(options) {}

XlsSource::~XlsSource() {
  closeBook();
}

void XlsSource::closeBook() {
  if (book_) freexl_close(book_);
  book_ = nullptr;
}

bool XlsSource::open() {
  error_.clear();
  fields_.clear();
  row_ = 0;
  closeBook();
  const QByteArray native = QFile::encodeName(path_);
  if (freexl_open(native.constData(), &book_) != FREEXL_OK) {
    closeBook();
    return fail(
        messageFile(QStringLiteral("nije ispravna radna knjiga .xls (oštećena, "
                                   "nepotpuna ili zaštićena lozinkom)")));
  }
  if (freexl_select_active_worksheet(book_, 0) != FREEXL_OK ||
      freexl_worksheet_dimensions(book_, &rows_, &columns_) != FREEXL_OK)
    return fail(messageFile(QStringLiteral("prvi list radne knjige ne može se pročitati")));
  next_ = 0;
  QVector<QVariant> header;
  bool any = false;
  while (next_ < rows_ && !any)
    if (!readRow(next_++, header, &any)) return false;
  if (!any) return fail(messageFile(QStringLiteral("prvi list je prazan")));
  int last = int(header.size());
  while (last > 0 && !header[last - 1].isValid()) --last;
  for (int i = 0; i < last; ++i) {
    const QVariant& v = header[i];
    fields_ << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15)
                                                : v.toString().trimmed());
  }
  while (fields_.size() < options_.minColumns) fields_ << QString();
  return true;
}

bool XlsSource::readRow(unsigned row, QVector<QVariant>& cells, bool* any) {
  row_ = int(row) + 1;
  *any = false;
  cells.fill(QVariant(), columns_);
  for (unsigned short c = 0; c < columns_; ++c) {
    FreeXL_CellValue v;
    if (freexl_get_cell_value(book_, row, c, &v) != FREEXL_OK)
      return failAt(c, QStringLiteral("ćelija se ne može pročitati"));
    QVariant out;
    switch (v.type) {
      case FREEXL_CELL_INT:
        out = double(v.value.int_value);
        break;
      case FREEXL_CELL_DOUBLE:
        out = v.value.double_value;
        break;
      case FREEXL_CELL_TEXT:
      case FREEXL_CELL_SST_TEXT: {
        const QString s = QString::fromUtf8(v.value.text_value);
        if (!s.isEmpty()) out = s;
        break;
      }
      case FREEXL_CELL_DATE:
      case FREEXL_CELL_DATETIME: {
        const QDateTime dt = dbvalue::dateTimeFromText(QString::fromLatin1(v.value.text_value));
        if (!dt.isValid()) return failAt(c, QStringLiteral("neispravan datum"));
        out = dt;
        break;
      }
      case FREEXL_CELL_TIME:
        out = QString::fromLatin1(v.value.text_value);
        break;
      default:
        break;
    }
    if (out.isValid()) {
      cells[c] = out;
      *any = true;
    }
  }
  return true;
}

bool XlsSource::next(QVector<QVariant>& values) {
  if (!book_) return false;
  while (next_ < rows_) {
    bool any = false;
    if (!readRow(next_++, values, &any)) return false;
    if (!any) continue;
    for (int i = int(fields_.size()); i < values.size(); ++i)
      if (values[i].isValid())
        return failAt(i, QStringLiteral("vrijednost u stupcu bez naziva polja"));
    values.resize(fields_.size());
    return true;
  }
  return false;
}

int XlsSource::progress() const {
  return rows_ ? int(qint64(next_) * 100 / rows_) : 100;
}

}  // namespace exchange

#include "dbtools/exchange/rowsource.h"
#include <QFileInfo>
#include <cmath>
#include "core/appcontext.h"
#include "dbtools/exchange/adoxml.h"
#include "dbtools/exchange/textsource.h"
#include "dbtools/exchange/xlssource.h"
#include "dbtools/exchange/xlsxsource.h"

namespace exchange {

QString RowSource::messageAt(int row, int column, const QString& what) const {
  QString col = columnName(column);
  if (column >= 0 && column < fields_.size() && !fields_[column].isEmpty())
    col += QStringLiteral(" (%1)").arg(fields_[column]);
  return QStringLiteral("Datoteka \"%1\", redak %2, stupac %3: %4")
      .arg(QFileInfo(path_).fileName())
      .arg(row)
      .arg(col, what);
}

QString RowSource::messageFile(const QString& what) const {
  return QStringLiteral("Datoteka \"%1\": %2").arg(QFileInfo(path_).fileName(), what);
}

void LogDetail(const RowSource& source, const QString& module) {
  if (source.detail().isEmpty()) return;
  app().err.Log(0, source.messageFile(source.detail()), module, QStringLiteral("Uvoz"), module,
                false);
}

QString ColumnLetters(int index) {
  QString s;
  for (int n = index + 1; n > 0; n = (n - 1) / 26) s.prepend(QChar(u'A' + (n - 1) % 26));
  return s;
}

int CellColumn(QStringView ref) {
  int col = 0;
  qsizetype i = 0;
  for (; i < ref.size(); ++i) {
    const char16_t c = ref[i].unicode();
    int letter = 0;
    if (c >= u'A' && c <= u'Z')
      letter = c - u'A' + 1;
    else if (c >= u'a' && c <= u'z')
      letter = c - u'a' + 1;
    else
      break;
    col = col * 26 + letter;
    if (col > kLastSheetColumn + 1) return -1;
  }
  if (i == 0) return -1;
  for (qsizetype j = i; j < ref.size(); ++j)
    if (ref[j] < u'0' || ref[j] > u'9') return -1;
  return col - 1;
}

QString CellText(const QVariant& v) {
  if (!v.isValid()) return QString();
  if (v.typeId() == QMetaType::Double) {
    const double d = v.toDouble();
    // Only a whole number within qint64 converts; past it the conversion is undefined.
    if (std::fabs(d) < 9.2e18 && d == std::trunc(d)) return QString::number(qint64(d));
  }
  return v.toString().trimmed();
}

std::unique_ptr<RowSource> OpenSource(const QString& path, const SourceOptions& options) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == QLatin1String("xml")) return std::make_unique<AdoXmlSource>(path);
  if (ext == QLatin1String("xlsx")) return std::make_unique<XlsxSource>(path, options);
  if (ext == QLatin1String("xls")) return std::make_unique<XlsSource>(path, options);
  return std::make_unique<TextSource>(path, options);
}

}  // namespace exchange

#include "dbtools/exchange/recordsetexport.h"
#include <xlsxwriter.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cmath>
#include "company/recordset.h"
#include "core/currency.h"
#include "core/format.h"
#include "core/sy_json.h"
#include "core/sy_util_codepage.h"
#include "dbtools/exchange/adoxml.h"

namespace exchange {

namespace {

constexpr int kMaxCellText = 32767;

QString dateText(const QDateTime& dt) {
  return dt.time() == QTime(0, 0) ? sy_format::Format(dt, QStringLiteral("dd.mm.yyyy"))
                                  : sy_format::Format(dt, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
}

QString floatText(const QVariant& v, int adoType) {
  return adoType == AdoType::Single ? QString::number(v.toFloat(), 'g', 7)
                                    : QString::number(v.toDouble(), 'g', 15);
}

// Indexes of the named fields in the given order; an unknown name is an error.
bool fieldIndexes(Recordset& rs, const QStringList& names, QVector<int>* out, QString* error) {
  for (const QString& n : names) {
    const int i = rs.FieldIndex(n);
    if (i < 0) {
      *error = QStringLiteral("Skup zapisa nema polje %1.").arg(n);
      return false;
    }
    *out << i;
  }
  return true;
}

class Progress {
 public:
  Progress(const std::function<void(int)>& f, int total) : f_(f), total_(total) {}
  void step(int done) {
    if (!f_) return;
    const int p = total_ ? int(std::lround(done * 100.0 / total_)) : 100;
    if (p != last_) f_(last_ = p);
  }

 private:
  const std::function<void(int)>& f_;
  int total_;
  int last_ = -1;
};

// One member's value: the system's JSON writer escapes texts and writes numbers with ".".
QString jsonValue(const QVariant& v, int adoType) {
  using sy_json::Value;
  const bool text = adoType == AdoType::VarWChar || adoType == AdoType::LongVarWChar;
  if (!v.isValid()) return sy_json::ToJson(text ? Value(QString()) : Value::null());
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::BigInt:
      return sy_json::ToJson(Value(v.toLongLong()));
    case AdoType::Single:
      return sy_json::ToJson(Value(v.toFloat()));
    case AdoType::Double:
      return sy_json::ToJson(Value(v.toDouble()));
    case AdoType::Currency:
      return sy_json::ToJson(Value(v.value<Currency>()));
    case AdoType::Boolean:
      return sy_json::ToJson(Value(v.toBool()));
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return sy_json::ToJson(Value(v.toDateTime()));
    case AdoType::LongVarBinary:
      return sy_json::ToJson(Value(QString::fromLatin1(v.toByteArray().toBase64())));
    default:
      return sy_json::ToJson(Value(v.toString()));
  }
}

bool writeJson(Recordset& rs, const QVector<int>& cols, QIODevice& out, Progress& p,
               QString* error) {
  QStringList names;
  QVector<int> types;
  for (const int c : cols) {
    names << sy_json::ToJson(sy_json::Value(rs.FieldName(c)));
    types << rs.Fields(c).Type();
  }
  const int rows = rs.VisibleRowCount();
  QString chunk = QStringLiteral("[\r\n");
  for (int r = 0; r < rows; ++r) {
    chunk += QLatin1String("{\r\n");
    for (int i = 0; i < cols.size(); ++i) {
      chunk += names[i] + QLatin1String(" : ") + jsonValue(rs.ValueAt(r, cols[i]), types[i]);
      chunk += i + 1 < cols.size() ? QLatin1String(",\r\n") : QLatin1String("\r\n");
    }
    chunk += r + 1 < rows ? QLatin1String("},\r\n") : QLatin1String("}\r\n");
    if (chunk.size() > 65536) {
      if (out.write(chunk.toUtf8()) < 0) break;
      chunk.clear();
    }
    p.step(r + 1);
  }
  chunk += QLatin1String("]\r\n");
  if (out.write(chunk.toUtf8()) < 0) {
    *error = QStringLiteral("Datoteka se ne može zapisati.");
    return false;
  }
  return true;
}

QString quoted(const QString& s) {
  if (!s.contains(u'\t') && !s.contains(u'\n') && !s.contains(u'\r') && !s.startsWith(u'"'))
    return s;
  QString q = s;
  q.replace(u'"', QLatin1String("\"\""));
  return u'"' + q + u'"';
}

bool writeText(Recordset& rs, const QVector<int>& cols, QIODevice& out, Progress& p,
               QString* error) {
  const int rows = rs.VisibleRowCount();
  QVector<int> types;
  QStringList header;
  for (const int c : cols) {
    types << rs.Fields(c).Type();
    header << quoted(rs.FieldName(c));
  }
  QString chunk;
  if (rows > 0) chunk = header.join(u'\t') + QLatin1String("\r\n");
  QStringList line;
  for (int r = 0; r < rows; ++r) {
    line.clear();
    for (int i = 0; i < cols.size(); ++i)
      line << quoted(TextExportValue(rs.ValueAt(r, cols[i]), types[i]));
    chunk += line.join(u'\t') + QLatin1String("\r\n");
    if (chunk.size() > 65536 || r + 1 == rows) {
      if (out.write(sy_util::TextToCodePage(chunk, sy_util::CpWin1250)) < 0) {
        *error = QStringLiteral("Datoteka se ne može zapisati.");
        return false;
      }
      chunk.clear();
    }
    p.step(r + 1);
  }
  return true;
}

QString sheetName(const QString& base) {
  QString s = base;
  for (const QChar c : QStringLiteral("[]:*?/\\")) s.remove(c);
  s = s.left(31).trimmed();
  return s.isEmpty() ? QStringLiteral("List1") : s;
}

bool writeXlsx(Recordset& rs, const ExportOptions& options, const QString& path, Progress& p,
               QString* error) {
  // Fields in the recordset's order that are chosen and have a spreadsheet type.
  QVector<int> cols, types;
  const int rows = rs.VisibleRowCount();
  if (rows > 0) {
    for (int i = 0; i < rs.FieldCount(); ++i) {
      const QString name = rs.FieldName(i);
      if (name.contains(QLatin1String("AUTOID"), Qt::CaseInsensitive)) continue;
      if (!options.fields.contains(name, Qt::CaseInsensitive)) continue;
      const int t = rs.Fields(i).Type();
      switch (t) {
        case AdoType::SmallInt:
        case AdoType::Integer:
        case AdoType::BigInt:
        case AdoType::Single:
        case AdoType::Double:
        case AdoType::Currency:
        case AdoType::Date:
        case AdoType::DBTimeStamp:
        case AdoType::VarWChar:
        case AdoType::LongVarWChar:
          break;
        default:
          continue;
      }
      cols << i;
      types << t;
    }
  }
  lxw_workbook_options bookOptions{};
  bookOptions.constant_memory = LXW_TRUE;
  const QByteArray tmpDir = QFile::encodeName(QDir::tempPath());
  bookOptions.tmpdir = const_cast<char*>(tmpDir.constData());
  const QByteArray native = QFile::encodeName(path);
  lxw_workbook* book = workbook_new_opt(native.constData(), &bookOptions);
  if (!book) {
    *error = QStringLiteral("Radna knjiga se ne može stvoriti.");
    return false;
  }
  const QByteArray sname = sheetName(options.sheetName).toUtf8();
  lxw_worksheet* sheet = workbook_add_worksheet(book, sname.constData());
  bool ok = sheet != nullptr;
  for (int i = 0; ok && i < cols.size(); ++i)
    ok = worksheet_write_string(sheet, 0, lxw_col_t(i), rs.FieldName(cols[i]).toUtf8().constData(),
                                nullptr) == LXW_NO_ERROR;
  for (int r = 0; ok && r < rows; ++r) {
    for (int i = 0; ok && i < cols.size(); ++i) {
      const QVariant v = rs.ValueAt(r, cols[i]);
      if (!v.isValid()) continue;
      const auto row = lxw_row_t(r + 1);
      const auto col = lxw_col_t(i);
      switch (types[i]) {
        case AdoType::Date:
        case AdoType::DBTimeStamp:
          ok = worksheet_write_string(sheet, row, col,
                                      dateText(v.toDateTime()).left(10).toUtf8().constData(),
                                      nullptr) == LXW_NO_ERROR;
          break;
        case AdoType::VarWChar:
        case AdoType::LongVarWChar: {
          const QString s = v.toString();
          if (s.isEmpty()) break;
          if (s.size() > kMaxCellText) {
            *error = QStringLiteral(
                         "Slog %1, polje %2: tekst ima %3 znakova, a ćelija tablice "
                         "prima najviše %4.")
                         .arg(r + 1)
                         .arg(rs.FieldName(cols[i]))
                         .arg(s.size())
                         .arg(kMaxCellText);
            ok = false;
            break;
          }
          ok = worksheet_write_string(sheet, row, col, s.toUtf8().constData(), nullptr) ==
               LXW_NO_ERROR;
          break;
        }
        case AdoType::Currency:
          ok = worksheet_write_number(sheet, row, col, v.toDouble(), nullptr) == LXW_NO_ERROR;
          break;
        case AdoType::Single:
          ok = worksheet_write_number(sheet, row, col, floatText(v, types[i]).toDouble(),
                                      nullptr) == LXW_NO_ERROR;
          break;
        default:
          ok = worksheet_write_number(sheet, row, col, v.toDouble(), nullptr) == LXW_NO_ERROR;
      }
    }
    p.step(r + 1);
  }
  const lxw_error closed = workbook_close(book);
  if (ok && closed != LXW_NO_ERROR) {
    *error = QStringLiteral("Radna knjiga se ne može zapisati: %1")
                 .arg(QString::fromUtf8(lxw_strerror(closed)));
    ok = false;
  }
  if (!ok && error->isEmpty()) *error = QStringLiteral("Radna knjiga se ne može zapisati.");
  return ok;
}

}  // namespace

QString TextExportValue(const QVariant& v, int adoType) {
  if (!v.isValid()) return QString();
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
    case AdoType::BigInt:
      return QString::number(v.toLongLong());
    case AdoType::Single:
    case AdoType::Double:
      return floatText(v, adoType).replace(u'.', u',');
    case AdoType::Currency:
      return v.value<Currency>().toPlainString().replace(u'.', u',');
    case AdoType::Date:
    case AdoType::DBTimeStamp:
      return dateText(v.toDateTime());
    case AdoType::Boolean:
      return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case AdoType::LongVarBinary:
      return QString::fromLatin1(v.toByteArray().toBase64());
    default:
      return v.toString();
  }
}

ExportResult ExportRecordset(Recordset& rs, const ExportOptions& options,
                             const std::function<void(int)>& progress) {
  ExportResult res;
  if (!rs.IsOpen()) {
    res.error = QStringLiteral("Skup zapisa nije otvoren.");
    return res;
  }
  QVector<int> cols;
  if (options.format != ExportFormat::Xml && !fieldIndexes(rs, options.fields, &cols, &res.error))
    return res;
  const int rows = rs.VisibleRowCount();
  Progress p(progress, rows);
  if (options.format == ExportFormat::Xlsx) {
    // The workbook is written beside the target and moved over it when complete.
    QTemporaryFile tmp(QFileInfo(options.path).absolutePath() +
                       QStringLiteral("/.korvena-XXXXXX.xlsx"));
    if (!tmp.open()) {
      res.error = QStringLiteral("Datoteka %1 se ne može zapisati: %2")
                      .arg(options.path, tmp.errorString());
      return res;
    }
    tmp.close();
    if (!writeXlsx(rs, options, tmp.fileName(), p, &res.error)) return res;
    QFile::remove(options.path);
    if (!tmp.rename(options.path)) {
      res.error = QStringLiteral("Datoteka %1 se ne može zapisati: %2")
                      .arg(options.path, tmp.errorString());
      return res;
    }
    tmp.setAutoRemove(false);
  } else {
    QSaveFile file(options.path);
    if (!file.open(QIODevice::WriteOnly)) {
      res.error = QStringLiteral("Datoteka %1 se ne može zapisati: %2")
                      .arg(options.path, file.errorString());
      return res;
    }
    bool ok = false;
    switch (options.format) {
      case ExportFormat::Xml:
        ok = WriteAdoXml(
            rs, file,
            [&](int done) {
              p.step(done);
              return true;
            },
            &res.error);
        break;
      case ExportFormat::Txt:
        ok = writeText(rs, cols, file, p, &res.error);
        break;
      default:
        ok = writeJson(rs, cols, file, p, &res.error);
        break;
    }
    if (!ok) {
      file.cancelWriting();
      return res;
    }
    if (!file.commit()) {
      res.error = QStringLiteral("Datoteka %1 se ne može zapisati: %2")
                      .arg(options.path, file.errorString());
      return res;
    }
  }
  if (progress) progress(100);
  res.ok = true;
  res.rows = rows;
  return res;
}

}  // namespace exchange

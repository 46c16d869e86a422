#include "dbtools/exchange/xlsxsource.h"
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include "company/dbvalue.h"
#include "core/format.h"

namespace exchange {

namespace {

constexpr qint64 kMaxPartBytes = qint64(512) << 20;

// The row of a cell reference whose column CellColumn read.
int rowOf(const QString& ref) {
  qsizetype i = 0;
  while (i < ref.size() && (ref[i] < u'0' || ref[i] > u'9')) ++i;
  return QStringView(ref).mid(i).toInt();
}

bool isDateFormat(int id, const QString& code) {
  if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) ||
      (id >= 50 && id <= 58))
    return true;
  if (code.isEmpty()) return false;
  // Letters of a date format outside quoted text, brackets and escapes.
  bool quoted = false;
  for (int i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == u'"')
      quoted = !quoted;
    else if (quoted)
      continue;
    else if (c == u'\\' || c == u'_' || c == u'*')
      ++i;
    else if (c == u'[') {
      const int end = code.indexOf(u']', i);
      if (end < 0) break;
      i = end;
    } else if (QStringLiteral("dDmMyYhHsS").contains(c))
      return true;
  }
  return false;
}

// Characters XML cannot carry are written as "_xHHHH_" in workbook texts.
QString unescapeText(const QString& s) {
  if (!s.contains(QLatin1String("_x"))) return s;
  QString o;
  o.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'_' && i + 6 < s.size() && s[i + 1] == u'x' && s[i + 6] == u'_') {
      bool ok = false;
      const ushort code = QStringView(s).mid(i + 2, 4).toUShort(&ok, 16);
      if (ok) {
        o += QChar(code);
        i += 6;
        continue;
      }
    }
    o += s[i];
  }
  return o;
}

}  // namespace

XlsxSource::XlsxSource(const QString& path, const SourceOptions& options)
    : RowSource(path), options_(options) {}

bool XlsxSource::open() {
  error_.clear();
  fields_.clear();
  row_ = 0;
  sheetDone_ = false;
  if (!zip_.open(path_)) return fail(messageFile(zip_.error()));
  QString sheet;
  if (!readSheetName(&sheet) || !readSharedStrings() || !readStyles()) return false;
  if (!zip_.openEntry(sheet)) return fail(messageFile(zip_.error()));
  xml_.openInput([this](char* b, int n) { return zip_.read(b, n); });
  QVector<QVariant> header;
  bool got = false;
  if (!readRow(header, &got)) return false;
  if (!got) return fail(messageFile(QStringLiteral("prvi list je prazan")));
  for (const QVariant& v : header) {
    if (v.typeId() == QMetaType::Double)
      fields_ << QString::number(v.toDouble(), 'g', 15);
    else
      fields_ << v.toString().trimmed();
  }
  while (fields_.size() < options_.minColumns) fields_ << QString();
  return true;
}

bool XlsxSource::readSheetName(QString* sheetPath) {
  QByteArray bytes;
  if (!zip_.readAll(QStringLiteral("xl/workbook.xml"), bytes, kMaxPartBytes))
    return fail(messageFile(QStringLiteral("nije radna knjiga .xlsx: %1").arg(zip_.error())));
  SafeXmlReader x;
  x.openMemory(bytes);
  QString rid;
  while (x.read())
    if (x.nodeType() == SafeXmlReader::Element && x.nameIs("sheet")) {
      x.attribute("r:id", &rid);
      break;
    }
  if (!x.error().isEmpty()) return fail(messageFile(x.error()), x.detail());
  if (rid.isEmpty()) return fail(messageFile(QStringLiteral("radna knjiga nema listova")));
  if (!zip_.readAll(QStringLiteral("xl/_rels/workbook.xml.rels"), bytes, kMaxPartBytes))
    return fail(messageFile(zip_.error()));
  x.openMemory(bytes);
  QString target;
  while (x.read()) {
    QString id;
    if (x.nodeType() == SafeXmlReader::Element && x.nameIs("Relationship") &&
        x.attribute("Id", &id) && id == rid) {
      x.attribute("Target", &target);
      break;
    }
  }
  if (!x.error().isEmpty()) return fail(messageFile(x.error()), x.detail());
  if (target.isEmpty()) return fail(messageFile(QStringLiteral("list radne knjige nije pronađen")));
  *sheetPath =
      target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(QStringLiteral("xl/") + target);
  return true;
}

bool XlsxSource::readSharedStrings() {
  shared_.clear();
  const QString name = QStringLiteral("xl/sharedStrings.xml");
  if (!zip_.has(name)) return true;
  QByteArray bytes;
  if (!zip_.readAll(name, bytes, kMaxPartBytes)) return fail(messageFile(zip_.error()));
  SafeXmlReader x;
  x.openMemory(bytes);
  QString cur;
  bool inSi = false;
  int skipDepth = -1;  // inside phonetic runs, whose text is no part of the value
  while (x.read()) {
    const int t = x.nodeType();
    if (t == SafeXmlReader::Element) {
      if (x.nameIs("si")) {
        inSi = true;
        cur.clear();
        if (x.isEmptyElement()) {
          shared_ << QString();
          inSi = false;
        }
      } else if (x.nameIs("rPh") && !x.isEmptyElement())
        skipDepth = x.depth();
      else if (inSi && skipDepth < 0 && x.nameIs("t")) {
        QString s;
        if (!x.readElementText(&s)) break;
        cur += s;
      }
    } else if (t == SafeXmlReader::EndElement) {
      if (x.nameIs("rPh") && x.depth() == skipDepth)
        skipDepth = -1;
      else if (x.nameIs("si")) {
        shared_ << cur;
        inSi = false;
      }
    }
  }
  if (!x.error().isEmpty()) return fail(messageFile(x.error()), x.detail());
  return true;
}

bool XlsxSource::readStyles() {
  dateStyle_.clear();
  const QString name = QStringLiteral("xl/styles.xml");
  if (!zip_.has(name)) return true;
  QByteArray bytes;
  if (!zip_.readAll(name, bytes, kMaxPartBytes)) return fail(messageFile(zip_.error()));
  SafeXmlReader x;
  x.openMemory(bytes);
  QHash<int, QString> formats;
  bool inXfs = false;
  while (x.read()) {
    const int t = x.nodeType();
    if (t == SafeXmlReader::Element) {
      if (x.nameIs("numFmt")) {
        QString id, code;
        x.attribute("numFmtId", &id);
        x.attribute("formatCode", &code);
        formats.insert(id.toInt(), code);
      } else if (x.nameIs("cellXfs")) {
        inXfs = !x.isEmptyElement();
      } else if (inXfs && x.nameIs("xf")) {
        QString id;
        x.attribute("numFmtId", &id);
        dateStyle_ << isDateFormat(id.toInt(), formats.value(id.toInt()));
      }
    } else if (t == SafeXmlReader::EndElement && x.nameIs("cellXfs")) {
      inXfs = false;
    }
  }
  if (!x.error().isEmpty()) return fail(messageFile(x.error()), x.detail());
  return true;
}

bool XlsxSource::cellValue(const QString& type, const QString& style, const QString& v, bool hasV,
                           bool hasFormula, const QString& inl, int column, QVariant* out) {
  *out = QVariant();
  if (type == QLatin1String("inlineStr")) {
    *out = unescapeText(inl);
    return true;
  }
  if (!hasV) {
    if (hasFormula)
      return failAt(column, QStringLiteral("formula nema izračunatu vrijednost (pohranite "
                                           "datoteku u programu za tablice)"));
    return true;
  }
  if (type == QLatin1String("s")) {
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok || i < 0 || i >= shared_.size())
      return failAt(column, QStringLiteral("neispravna oznaka zajedničkog teksta"));
    *out = shared_[i];
  } else if (type == QLatin1String("str")) {
    *out = unescapeText(v);
  } else if (type == QLatin1String("b")) {
    *out = v.trimmed() == QLatin1String("1");
  } else if (type == QLatin1String("e")) {
    return failAt(column, QStringLiteral("ćelija sadrži pogrešku %1").arg(v));
  } else if (type == QLatin1String("d")) {
    const QDateTime dt = dbvalue::dateTimeFromText(v);
    if (!dt.isValid()) return failAt(column, QStringLiteral("neispravan datum \"%1\"").arg(v));
    *out = dt;
  } else {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return failAt(column, QStringLiteral("neispravan broj \"%1\"").arg(v));
    const int s = style.toInt();
    if (s >= 0 && s < dateStyle_.size() && dateStyle_[s])
      *out = dbvalue::wallClock(sy_format::FromDateSerial(d));
    else
      *out = d;
  }
  return true;
}

// Reads up to the next row with a value; got is false at the end of the sheet data.
bool XlsxSource::readRow(QVector<QVariant>& cells, bool* got) {
  *got = false;
  while (!sheetDone_) {
    if (!xml_.read()) {
      sheetDone_ = true;
      if (!xml_.error().isEmpty() || !zip_.error().isEmpty())
        return zip_.error().isEmpty() ? fail(messageFile(xml_.error()), xml_.detail())
                                      : fail(messageFile(zip_.error()));
      return true;
    }
    const int t = xml_.nodeType();
    if (t == SafeXmlReader::EndElement && xml_.nameIs("sheetData")) {
      sheetDone_ = true;
      return checkMerged();
    }
    if (t != SafeXmlReader::Element || !xml_.nameIs("row")) continue;
    QString r;
    row_ = xml_.attribute("r", &r) ? r.toInt() : row_ + 1;
    cells.clear();
    bool any = false;
    if (xml_.isEmptyElement()) continue;
    int nextCol = 0;
    // The cells of the row.
    while (xml_.read()) {
      const int ct = xml_.nodeType();
      if (ct == SafeXmlReader::EndElement && xml_.nameIs("row")) break;
      if (ct != SafeXmlReader::Element || !xml_.nameIs("c")) continue;
      QString ref, type, style, v, inl;
      xml_.attribute("r", &ref);
      xml_.attribute("t", &type);
      xml_.attribute("s", &style);
      const int col = ref.isEmpty() ? nextCol : CellColumn(ref);
      if (col < 0 || col > kLastSheetColumn)
        return failAt(nextCol, QStringLiteral("neispravna ćelija \"%1\"").arg(ref.left(20)));
      nextCol = col + 1;
      bool hasV = false, hasF = false;
      if (!xml_.isEmptyElement()) {
        const int d = xml_.depth();
        while (xml_.read()) {
          const int et = xml_.nodeType();
          if (et == SafeXmlReader::EndElement && xml_.depth() == d) break;
          if (et != SafeXmlReader::Element) continue;
          if (xml_.nameIs("v")) {
            hasV = true;
            if (!xml_.readElementText(&v)) return fail(messageFile(xml_.error()), xml_.detail());
          } else if (xml_.nameIs("f")) {
            hasF = true;
          } else if (xml_.nameIs("t")) {
            QString s;
            if (!xml_.readElementText(&s)) return fail(messageFile(xml_.error()), xml_.detail());
            inl += s;
          } else if (xml_.nameIs("rPh") && !xml_.isEmptyElement()) {
            QString skip;
            xml_.readElementText(&skip);
          }
        }
      }
      QVariant value;
      if (!cellValue(type, style, v, hasV, hasF, inl, col, &value)) return false;
      if (!value.isValid()) continue;
      if (value.typeId() == QMetaType::QString && value.toString().isEmpty()) continue;
      if (cells.size() <= col) cells.resize(col + 1);
      cells[col] = value;
      any = true;
    }
    if (!xml_.error().isEmpty()) return fail(messageFile(xml_.error()), xml_.detail());
    if (any) {
      *got = true;
      return true;
    }
  }
  return true;
}

bool XlsxSource::checkMerged() {
  if (options_.allowMergedCells) return true;
  while (xml_.read()) {
    if (xml_.nodeType() == SafeXmlReader::Element && xml_.nameIs("mergeCell")) {
      QString ref;
      xml_.attribute("ref", &ref);
      const QString first = ref.section(u':', 0, 0);
      row_ = rowOf(first);
      return failAt(CellColumn(first), QStringLiteral("spojene ćelije %1 nisu podržane; razdvojite "
                                                      "ih i upišite vrijednost u svaki redak")
                                           .arg(ref));
    }
  }
  if (!xml_.error().isEmpty() || !zip_.error().isEmpty())
    return zip_.error().isEmpty() ? fail(messageFile(xml_.error()), xml_.detail())
                                  : fail(messageFile(zip_.error()));
  return true;
}

bool XlsxSource::next(QVector<QVariant>& values) {
  bool got = false;
  if (!readRow(values, &got) || !got) return false;
  if (values.size() > fields_.size()) {
    for (int i = int(fields_.size()); i < values.size(); ++i)
      if (values[i].isValid())
        return failAt(i, QStringLiteral("vrijednost u stupcu bez naziva polja"));
  }
  values.resize(fields_.size());
  return true;
}

int XlsxSource::progress() const {
  return zip_.entryProgress();
}

}  // namespace exchange

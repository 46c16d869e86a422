#include "dbtools/exchange/adoxml.h"
#include <QHash>
#include <QXmlStreamWriter>
#include <cmath>
#include "company/dbvalue.h"
#include "company/recordset.h"
#include "core/currency.h"

namespace exchange {

namespace {

constexpr const char* kNsS = "uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882";
constexpr const char* kNsDt = "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882";
constexpr const char* kNsRs = "urn:schemas-microsoft-com:rowset";

bool isXmlName(const QString& s) {
  if (s.isEmpty() || !(s[0].isLetter() || s[0] == u'_')) return false;
  for (const QChar c : s)
    if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.')) return false;
  return !s.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

// A character XML 1.0 cannot carry, not even as a reference.
bool hasNonXmlChar(const QString& s) {
  for (const QChar c : s) {
    const ushort u = c.unicode();
    if ((u < 0x20 && u != 0x9 && u != 0xA && u != 0xD) || u == 0xFFFE || u == 0xFFFF) return true;
  }
  return false;
}

struct TypeWords {
  const char* dt;
  const char* dbtype;
  int maxLength;
};

TypeWords typeWords(int adoType, int size) {
  switch (adoType) {
    case AdoType::SmallInt:
      return {"i2", nullptr, 2};
    case AdoType::Integer:
      return {"int", nullptr, 4};
    case AdoType::Single:
      return {"r4", nullptr, 4};
    case AdoType::Double:
      return {"float", nullptr, 8};
    case AdoType::Currency:
      return {"i8", "currency", 8};
    case AdoType::Date:
      return {"dateTime", "variantdate", 16};
    case AdoType::DBTimeStamp:
      return {"dateTime", "timestamp", 16};
    case AdoType::Boolean:
      return {"boolean", nullptr, 2};
    case AdoType::BigInt:
      return {"i8", nullptr, 8};
    case AdoType::LongVarBinary:
      return {"bin.hex", nullptr, 2147483647};
    case AdoType::LongVarWChar:
      return {"string", nullptr, 1073741823};
    default:
      return {"string", nullptr, size > 0 ? size : 255};
  }
}

QString valueText(const QVariant& v, int adoType) {
  switch (adoType) {
    case AdoType::Single:
      return QString::number(v.toFloat(), 'g', 7);
    case AdoType::Double:
      return QString::number(v.toDouble(), 'g', 17);
    case AdoType::Currency:
      return v.value<Currency>().toPlainString();
    case AdoType::Date:
    case AdoType::DBTimeStamp: {
      const QDateTime dt = v.toDateTime();
      return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")
                                          : QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    case AdoType::Boolean:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case AdoType::LongVarBinary:
      return QString::fromLatin1(v.toByteArray().toHex());
    default:
      return v.toString();
  }
}

}  // namespace

bool WriteAdoXml(Recordset& rs, QIODevice& out, const std::function<bool(int)>& progress,
                 QString* error) {
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeStartDocument();
  w.writeNamespace(QString::fromLatin1(kNsS), QStringLiteral("s"));
  w.writeNamespace(QString::fromLatin1(kNsDt), QStringLiteral("dt"));
  w.writeNamespace(QString::fromLatin1(kNsRs), QStringLiteral("rs"));
  w.writeNamespace(QStringLiteral("#RowsetSchema"), QStringLiteral("z"));
  w.writeStartElement(QStringLiteral("xml"));
  w.writeStartElement(QString::fromLatin1(kNsS), QStringLiteral("Schema"));
  w.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
  w.writeStartElement(QString::fromLatin1(kNsS), QStringLiteral("ElementType"));
  w.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
  w.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
  const int n = rs.FieldCount();
  QStringList attrs;
  QVector<int> types;
  for (int i = 0; i < n; ++i) {
    RsField f = rs.Fields(i);
    const QString name = f.Name();
    const QString attr = isXmlName(name) ? name : QStringLiteral("c%1").arg(i);
    attrs << attr;
    types << f.Type();
    const TypeWords t = typeWords(f.Type(), f.DefinedSize());
    w.writeStartElement(QString::fromLatin1(kNsS), QStringLiteral("AttributeType"));
    w.writeAttribute(QStringLiteral("name"), attr);
    if (attr != name) w.writeAttribute(QString::fromLatin1(kNsRs), QStringLiteral("name"), name);
    w.writeAttribute(QString::fromLatin1(kNsRs), QStringLiteral("number"), QString::number(i + 1));
    if (f.Nullable())
      w.writeAttribute(QString::fromLatin1(kNsRs), QStringLiteral("nullable"),
                       QStringLiteral("true"));
    w.writeAttribute(QString::fromLatin1(kNsRs), QStringLiteral("writeunknown"),
                     QStringLiteral("true"));
    w.writeEmptyElement(QString::fromLatin1(kNsS), QStringLiteral("datatype"));
    w.writeAttribute(QString::fromLatin1(kNsDt), QStringLiteral("type"), QString::fromLatin1(t.dt));
    if (t.dbtype)
      w.writeAttribute(QString::fromLatin1(kNsRs), QStringLiteral("dbtype"),
                       QString::fromLatin1(t.dbtype));
    w.writeAttribute(QString::fromLatin1(kNsDt), QStringLiteral("maxLength"),
                     QString::number(t.maxLength));
    if (f.Type() == AdoType::LongVarWChar || f.Type() == AdoType::LongVarBinary)
      w.writeAttribute(QString::fromLatin1(kNsRs), QStringLiteral("long"), QStringLiteral("true"));
    w.writeEndElement();
  }
  w.writeEmptyElement(QString::fromLatin1(kNsS), QStringLiteral("extends"));
  w.writeAttribute(QStringLiteral("type"), QStringLiteral("rs:rowbase"));
  w.writeEndElement();  // ElementType
  w.writeEndElement();  // Schema
  w.writeStartElement(QString::fromLatin1(kNsRs), QStringLiteral("data"));
  const int rows = rs.VisibleRowCount();
  for (int r = 0; r < rows; ++r) {
    w.writeEmptyElement(QStringLiteral("#RowsetSchema"), QStringLiteral("row"));
    for (int i = 0; i < n; ++i) {
      const QVariant v = rs.ValueAt(r, i);
      if (!v.isValid()) continue;
      const QString text = valueText(v, types[i]);
      if (hasNonXmlChar(text)) {
        *error = QStringLiteral(
                     "Slog %1, polje %2: vrijednost sadrži kontrolni znak koji XML "
                     "ne može zapisati.")
                     .arg(r + 1)
                     .arg(rs.FieldName(i));
        return false;
      }
      w.writeAttribute(attrs[i], text);
    }
    if (progress && !progress(r + 1)) return false;
  }
  w.writeEndElement();  // data
  w.writeEndElement();  // xml
  w.writeEndDocument();
  if (w.hasError()) {
    *error = QStringLiteral("Datoteka se ne može zapisati.");
    return false;
  }
  return true;
}

AdoXmlSource::AdoXmlSource(const QString& path) : RowSource(path) {}

bool AdoXmlSource::open() {
  error_.clear();
  fields_.clear();
  types_.clear();
  attrNames_.clear();
  byAttr_.clear();
  inData_ = done_ = false;
  row_ = 0;
  file_.close();
  file_.setFileName(path_);
  if (!file_.open(QIODevice::ReadOnly))
    return fail(messageFile(QStringLiteral("ne može se otvoriti (%1)").arg(file_.errorString())));
  xml_.openInput([this](char* b, int n) { return int(file_.read(b, n)); });
  return readSchema();
}

bool AdoXmlSource::readSchema() {
  QString attr;
  while (xml_.read()) {
    if (xml_.nodeType() != SafeXmlReader::Element) continue;
    if (xml_.nameIs("AttributeType")) {
      QString name, rsName;
      xml_.attribute("name", &name);
      if (xml_.attribute("rs:name", &rsName) && !rsName.isEmpty())
        attr = rsName;
      else
        attr = name;
      attrNames_ << name;
      byAttr_.insert(name, int(fields_.size()));
      fields_ << attr;
      types_ << AdoType::VarWChar;
    } else if (xml_.nameIs("datatype") && !types_.isEmpty()) {
      QString dt, dbtype, lng;
      xml_.attribute("dt:type", &dt);
      xml_.attribute("rs:dbtype", &dbtype);
      xml_.attribute("rs:long", &lng);
      int t = AdoType::VarWChar;
      if (dt == QLatin1String("i2") || dt == QLatin1String("ui1") || dt == QLatin1String("i1"))
        t = AdoType::SmallInt;
      else if (dt == QLatin1String("int") || dt == QLatin1String("i4") ||
               dt == QLatin1String("ui2"))
        t = AdoType::Integer;
      else if (dt == QLatin1String("r4"))
        t = AdoType::Single;
      else if (dt == QLatin1String("float") || dt == QLatin1String("r8"))
        t = AdoType::Double;
      else if (dbtype == QLatin1String("currency"))
        t = AdoType::Currency;
      else if (dt == QLatin1String("number") || dt == QLatin1String("fixed.14.4"))
        t = dbtype == QLatin1String("currency") ? AdoType::Currency : AdoType::Double;
      else if (dt == QLatin1String("i8") || dt == QLatin1String("ui4") ||
               dt == QLatin1String("ui8"))
        t = AdoType::BigInt;
      else if (dt.startsWith(QLatin1String("date")))
        t = dbtype == QLatin1String("variantdate") ? AdoType::Date : AdoType::DBTimeStamp;
      else if (dt == QLatin1String("boolean"))
        t = AdoType::Boolean;
      else if (dt.startsWith(QLatin1String("bin.")))
        t = AdoType::LongVarBinary;
      else if (lng == QLatin1String("true"))
        t = AdoType::LongVarWChar;
      types_.back() = t;
    } else if (xml_.nameIs("data")) {
      inData_ = true;
      if (fields_.isEmpty())
        return fail(messageFile(QStringLiteral("XML nema opisa polja (nije izvoz skupa zapisa)")));
      return true;
    }
  }
  if (!xml_.error().isEmpty()) return fail(messageFile(xml_.error()), xml_.detail());
  return fail(messageFile(QStringLiteral("XML nije izvoz skupa zapisa (nema rs:data)")));
}

bool AdoXmlSource::convert(int field, const QString& text, QVariant* out) {
  bool ok = true;
  switch (types_[field]) {
    case AdoType::SmallInt:
    case AdoType::Integer:
      *out = text.toInt(&ok);
      break;
    case AdoType::BigInt:
      *out = text.toLongLong(&ok);
      break;
    case AdoType::Single:
      *out = text.toFloat(&ok);
      break;
    case AdoType::Double:
      *out = text.toDouble(&ok);
      break;
    case AdoType::Currency: {
      Currency c;
      ok = dbvalue::currencyFromText(text, &c);
      *out = QVariant::fromValue(c);
      break;
    }
    case AdoType::Date:
    case AdoType::DBTimeStamp: {
      const QDateTime dt = dbvalue::dateTimeFromText(text);
      ok = dt.isValid();
      *out = dt;
      break;
    }
    case AdoType::Boolean:
      if (text == QLatin1String("1") ||
          text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        *out = true;
      else if (text == QLatin1String("0") ||
               text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        *out = false;
      else
        ok = false;
      break;
    case AdoType::LongVarBinary: {
      const QByteArray b = QByteArray::fromHex(text.toLatin1());
      ok = b.size() * 2 == text.size();
      *out = b;
      break;
    }
    default:
      *out = text;
  }
  if (!ok)
    return failAt(field,
                  QStringLiteral("vrijednost \"%1\" ne odgovara tipu polja").arg(text.left(40)));
  return true;
}

bool AdoXmlSource::next(QVector<QVariant>& values) {
  if (done_) return false;
  while (xml_.read()) {
    const int t = xml_.nodeType();
    if (t == SafeXmlReader::EndElement && xml_.nameIs("data")) break;
    if (t != SafeXmlReader::Element || !xml_.nameIs("row")) continue;
    row_ = xml_.line();
    values.fill(QVariant(), fields_.size());
    bool ok = true;
    xml_.forEachAttribute([&](const char* qname, const char* value) {
      if (!ok) return;
      const auto it = byAttr_.constFind(QString::fromUtf8(qname));
      if (it == byAttr_.constEnd()) return;
      ok = convert(*it, QString::fromUtf8(value), &values[*it]);
    });
    return ok;
  }
  done_ = true;
  if (!xml_.error().isEmpty()) return fail(messageFile(xml_.error()), xml_.detail());
  return false;
}

int AdoXmlSource::progress() const {
  const qint64 size = file_.size();
  return size > 0 ? int(file_.pos() * 100 / size) : 100;
}

}  // namespace exchange

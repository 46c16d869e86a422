#pragma once
#include <QFile>
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/safexml.h"

class Recordset;
struct DbColumn;

namespace exchange {

// The XML format in which recordsets were persisted: a schema (one AttributeType with
// its datatype per field) and one z:row element per row with a field's value as an
// attribute (a Null field has none). Numbers and dates are written invariantly
// ("12.5", "2024-01-31T00:00:00"), binary data as hex.
bool WriteAdoXml(Recordset& rs, QIODevice& out, const std::function<bool(int)>& progress,
                 QString* error);

// Reads such a file: the fields and their types from the schema, typed values per row.
class AdoXmlSource : public RowSource {
 public:
  explicit AdoXmlSource(const QString& path);
  bool open() override;
  bool next(QVector<QVariant>& values) override;
  int progress() const override;

 private:
  bool readSchema();
  bool convert(int field, const QString& text, QVariant* out);
  QFile file_;
  SafeXmlReader xml_;
  QStringList attrNames_;  // XML attribute name per field
  QHash<QString, int> byAttr_;
  bool inData_ = false;
  bool done_ = false;
};

}  // namespace exchange

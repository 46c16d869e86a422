#include "masterdata/reckoning/txt.h"

namespace txt {

codelist::Result Save(Recordset& list, Record text, bool adding) {
  const QString table = QStringLiteral("DTXT");
  if (auto r = codelist::CodeAndName(table, text)) return codelist::Result::Refuse(*r);
  QString error;
  const codelist::Written written =
      codelist::Write(list, {table, {QStringLiteral("DTXT_SIF")}}, text, adding, &error);
  return codelist::ResultOf(written, QStringLiteral("DTXT_SIF"), error);
}

}  // namespace txt

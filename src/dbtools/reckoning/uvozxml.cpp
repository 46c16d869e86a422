#include "dbtools/reckoning/uvozxml.h"
#include "company/recordset.h"
#include "dbtools/exchange/adoxml.h"
#include "dbtools/exchange/tableimport.h"

namespace sy_util {

bool UvozXmlUTabeluDatoteka(const QString& path, Recordset& rs, QString* error) {
  QString table;
  DbConnection* conn = rs.ActiveConnection();
  // The structure tool opens "SELECT * FROM" the table; the name is checked against the
  // catalogue before anything is written.
  if (rs.IsOpen() && conn) {
    const QString src = rs.Source().simplified();
    const int from = src.indexOf(QLatin1String(" FROM "), 0, Qt::CaseInsensitive);
    if (from >= 0) table = src.mid(from + 6).section(u' ', 0, 0);
  }
  if (!conn || table.isEmpty()) {
    *error = QStringLiteral("Skup zapisa ne čita tabelu u koju bi se podaci dodali.");
    return false;
  }
  exchange::TableImport imp(*conn);
  if (!imp.prepare(table)) {
    *error = imp.error();
    return false;
  }
  exchange::AdoXmlSource source(path);
  exchange::ImportOptions o;
  o.skipExisting = false;
  const exchange::ImportResult r = imp.run(source, o);
  exchange::LogDetail(source, QStringLiteral("sy_util"));
  if (!r.ok) {
    *error = r.errors.join(QStringLiteral("\r\n"));
    return false;
  }
  rs.Requery();
  return true;
}

}  // namespace sy_util

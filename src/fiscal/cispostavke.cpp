#include "fiscal/cispostavke.h"

#include <QDir>
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"

namespace cis_postavke {

QString Scfg(DbConnection& conn, const char* key) {
  const DbFirstRow row = QueryFirstRow(
      conn, QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ? ORDER BY SCFG_VALUE"),
      {QLatin1String(key)});
  return row.found() ? row.value(0).toString().trimmed() : QString();
}

CisPostavke Procitaj(DbConnection* conn) {
  CisPostavke p;
  const auto& s = app().session.settings;
  p.url = s.DCFG_FIS_CIS_PURL.trimmed().isEmpty() ? QLatin1String(kProductionUrl)
                                                  : s.DCFG_FIS_CIS_PURL.trimmed();
  p.saveXml = s.FIS_CIS_SAVEXML == 1;
  if (app().company && !app().company->CompanyPath.isEmpty())
    p.copyFolder = QDir(app().company->CompanyPath).filePath(QStringLiteral("TMP"));
  if (conn) {
    p.caFile = Scfg(*conn, kCaFileKey);
    p.serviceCert = Scfg(*conn, kServiceCertKey);
    bool ok = false;
    const int t = Scfg(*conn, kTimeoutKey).toInt(&ok);
    if (ok && t > 0) p.timeout = t;
  }
  return p;
}

}  // namespace cis_postavke

#include "schema/sy_util_settings.h"

#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"

namespace sy_util {

int ScfgNumber(const QString& key) {
  SyLibClsDataBase* db = app().dbCompany;
  // A missing table is not queried: PostgreSQL would abort the caller's transaction.
  if (!db || !db->DatabaseTable_Exist(QStringLiteral("SCFG"))) return 0;
  DbConnection& c = db->Connection();
  DbResult r;
  const QString sql = QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?");
  if (!c.query(c.dialect().limit(sql, 1), {key}, r) || r.rows.isEmpty()) return 0;
  return r.rows.front().front().toString().trimmed().toInt();
}

QString FkonSufiks(const QString& year) {
  const int first = ScfgNumber(QStringLiteral("FINFKON16"));
  if (first <= 2016) return QString();
  const QString y = year.isEmpty() && app().company ? app().company->CompanyGod : year;
  return y.trimmed().toInt() >= first ? QStringLiteral("%1").arg(first, 4, 10, QLatin1Char('0'))
                                      : QString();
}

}  // namespace sy_util

#include "schema/sy_util_settings.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"

namespace sy_util {

QString FkonSufiks(const QString& year) {
  const int first = app().session.settings.FINFKON16;
  if (first <= 2016) return QString();
  const QString y = year.isEmpty() && app().company ? app().company->CompanyGod : year;
  return y.trimmed().toInt() >= first ? QStringLiteral("%1").arg(first, 4, 10, QLatin1Char('0'))
                                      : QString();
}

}  // namespace sy_util

#include "company/sy_util_companydate.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"

namespace sy_util {

namespace {
QString businessYear() {
  return app().company ? app().company->CompanyGod : QString();
}
}  // namespace

QString SqlDate(const QDate& date) {
  return SqlDateProvider(date, app().company ? app().company->CompanyProvider : QString());
}

QString DopuniDatum(const QString& typed) {
  return DopuniDatum(typed, QDate::currentDate(), businessYear());
}

QDate DefaultDatum() {
  return DefaultDatum(QDate::currentDate(), businessYear());
}

}  // namespace sy_util

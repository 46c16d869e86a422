#include "codes/sy_util_usertype.h"
#include "codes/sy_admin.h"
#include "core/appcontext.h"

namespace sy_util {

bool IsUserOperator() {
  return app().session.user.SUSR_TYP == 1;
}
bool IsUserCashier() {
  return app().session.user.SUSR_TYP == 2;
}
bool IsUserService() {
  return app().session.user.SUSR_TYP == 3;
}
bool IsUserWeigher() {
  return app().session.user.SUSR_TYP == 4;
}

bool IsSuperUser() {
  const SessionUser& u = app().session.user;
  return u.SUSR_LOG == QLatin1String("admin") || sy_admin::IsAdministratorPassword(u.SUSR_PAS);
}

}  // namespace sy_util

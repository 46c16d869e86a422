#include "stock/valuation/valuationmark.h"
#include <QDateTime>
#include "core/appcontext.h"
#include "core/format.h"

namespace stock {

RunMark::RunMark(int callMode, const QString& unit, const QDate& periodTo, const QString& reference)
    : callMode_(callMode), unit_(unit), periodTo_(periodTo), reference_(reference) {}

bool RunMark::Begin() {
  if (callMode_ == 2) return true;
  // A save dated on the end day moves the claim back too.
  claimed_.postoji = true;
  claimed_.onv = periodTo_;
  claimed_.onv2 = QStringLiteral("OBRAČUN ") + app().session.user.SUSR_LOG.trimmed() +
                  QLatin1Char(' ') +
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
  // A save between the read and the claim moves the mark: read it again.
  for (int attempt = 0; attempt < 5 && !claimedOk_; ++attempt) {
    before_ = sy_utrg::PjedOznakaObracunaNV(unit_);
    if (!before_.postoji) return true;
    QString error;
    claimedOk_ =
        sy_utrg::PjedDatumObracunaNV_Obracun(unit_, claimed_.onv, claimed_.onv2, before_, &error);
    if (!error.isEmpty()) return false;
  }
  return true;
}

bool RunMark::Finish(bool completed) {
  declared_ = false;
  QString error;
  if (callMode_ == 2)
    return !completed || sy_utrg::PjedDatumObracunaNV_Najvise(unit_, periodTo_, reference_, &error);
  if (!claimedOk_) {
    // The claim did not take (the unit is missing, or saves kept moving the mark): declare
    // only over what the run read at its start.
    if (!completed || !before_.postoji) return true;
    declared_ = sy_utrg::PjedDatumObracunaNV_Obracun(unit_, periodTo_, QString(), before_, &error);
    return error.isEmpty();
  }
  if (completed) {
    declared_ = sy_utrg::PjedDatumObracunaNV_Obracun(unit_, periodTo_, QString(), claimed_, &error);
    return error.isEmpty();
  }
  return sy_utrg::PjedDatumObracunaNV_Najvise(
      unit_, before_.onv.isValid() ? before_.onv : EmptyDate(), before_.onv2, &error);
}

}  // namespace stock

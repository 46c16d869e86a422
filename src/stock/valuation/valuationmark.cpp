#include "stock/valuation/valuationmark.h"
#include <QDateTime>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"

namespace stock {
namespace {

QVariant day(const QDate& d) {
  return QDateTime(d, QTime(0, 0));
}

}  // namespace

MarkState ReadMark(DbConnection& conn, const QString& unit) {
  MarkState m;
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT PJED_ONV, PJED_ONV2 FROM PJED WHERE PJED_SIF = ?"),
                  {sy_util::FixLen(unit, 4)}, r) ||
      r.rows.isEmpty())
    return m;
  m.exists = true;
  const QDate onv = r.rows[0][0].toDateTime().date();
  if (!IsEmptyDate(onv)) m.onv = onv;
  m.onv2 = r.rows[0][1].toString();
  return m;
}

bool SetMarkIfUnchanged(DbConnection& conn, const QString& unit, const QDate& date,
                        const QString& reference, const MarkState& expected, bool* failed) {
  const QDate was = expected.onv.isValid() ? expected.onv : EmptyDate();
  qint64 rows = 0;
  const bool ok = conn.exec(
      QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = ? WHERE PJED_SIF = ? AND "
                     "COALESCE(PJED_ONV, ?) = ? AND COALESCE(PJED_ONV2, '') = ?"),
      {day(date), reference, sy_util::FixLen(unit, 4), day(EmptyDate()), day(was), expected.onv2},
      &rows);
  if (failed) *failed = !ok;
  return ok && rows > 0;
}

bool LowerMark(DbConnection& conn, const QString& unit, const QDate& date,
               const QString& reference) {
  return conn.exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = ? WHERE PJED_SIF = ? "
                                  "AND PJED_ONV > ?"),
                   {day(date), reference, sy_util::FixLen(unit, 4), day(date)});
}

RunMark::RunMark(DbConnection& conn, int callMode, const QString& unit, const QDate& periodTo,
                 const QString& reference)
    : conn_(conn), callMode_(callMode), unit_(unit), periodTo_(periodTo), reference_(reference) {}

bool RunMark::Begin() {
  if (callMode_ == 2) return true;
  // The claim lies a day past the end, so a save dated on the end day moves it back too.
  claimed_.exists = true;
  claimed_.onv = periodTo_.addDays(1);
  claimed_.onv2 = QStringLiteral("OBRAČUN ") + app().session.user.SUSR_LOG.trimmed() +
                  QLatin1Char(' ') +
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
  for (int attempt = 0; attempt < 5; ++attempt) {
    before_ = ReadMark(conn_, unit_);
    if (!before_.exists) return true;
    bool failed = false;
    claimedOk_ = SetMarkIfUnchanged(conn_, unit_, claimed_.onv, claimed_.onv2, before_, &failed);
    if (failed) return false;
    if (claimedOk_) return true;
  }
  return true;
}

bool RunMark::Finish(bool completed) {
  declared_ = false;
  if (callMode_ == 2) return !completed || LowerMark(conn_, unit_, periodTo_, reference_);
  if (!claimedOk_) {
    // The claim did not take (the unit is missing, or saves kept moving the mark): declare
    // only over what the run read at its start.
    if (!completed || !before_.exists) return true;
    bool failed = false;
    declared_ = SetMarkIfUnchanged(conn_, unit_, periodTo_, QString(), before_, &failed);
    return !failed;
  }
  if (completed) {
    bool failed = false;
    declared_ = SetMarkIfUnchanged(conn_, unit_, periodTo_, QString(), claimed_, &failed);
    return !failed;
  }
  return LowerMark(conn_, unit_, before_.onv.isValid() ? before_.onv : EmptyDate(), before_.onv2);
}

}  // namespace stock

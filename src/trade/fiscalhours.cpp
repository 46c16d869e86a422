#include "trade/fiscalhours.h"

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/sy_util_holidays.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

// The day's columns, Monday first, then the holidays.
const char* const kDays[] = {"PON", "UTO", "SRI", "CET", "PET", "SUB", "NED", "BLA"};

void refuse(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

bool within(const QString& from, const QString& to, const QString& time) {
  return from <= time && time <= to;
}

}  // namespace

bool FiskalRadnoVrijeme(const QString& jed, const QDate& datum, const QString& vrijeme) {
  DbConnection* c = tradedb::connection();
  QStringList cols = {QStringLiteral("PJED_FISRVRDEF"), QStringLiteral("PJED_FISRVRTIP")};
  for (const char* d : kDays)
    for (const char* suffix : {"", "2"})
      cols << QStringLiteral("PJED_FISRVR%1OD%2").arg(QLatin1String(d), QLatin1String(suffix))
           << QStringLiteral("PJED_FISRVR%1DO%2").arg(QLatin1String(d), QLatin1String(suffix));
  QVector<QVariant> row;
  const tradedb::Found found =
      c ? tradedb::firstRow(*c, cols.join(QLatin1Char(',')), QStringLiteral("PJED"),
                            QStringLiteral("PJED_SIF = ?"), {tradedb::key(jed.trimmed(), 4)}, &row)
        : tradedb::Found::Failed;
  if (found == tradedb::Found::Failed) {
    refuse(
        QStringLiteral("Fiskalno radno vrijeme poslovne jedinice nije moguće pročitati. "
                       "Fiskalizacija nije dozvoljena."));
    return false;
  }
  if (found == tradedb::Found::NoRow || tradedb::whole(row[0]) != 1) return true;
  const bool twoIntervals = tradedb::whole(row[1]) == 1;
  // Columns of day d (0 Monday .. 7 holidays): from, to, from2, to2.
  const auto bound = [&](int d, int k) { return tradedb::text(row[2 + d * 4 + k]).trimmed(); };
  const auto inDay = [&](int d) {
    return within(bound(d, 0), bound(d, 1), vrijeme) ||
           (twoIntervals && within(bound(d, 2), bound(d, 3), vrijeme));
  };

  const int year = datum.isValid() ? datum.year() : 0;
  if (!sy_util::EasterSunday(year).isValid()) {
    refuse(QStringLiteral("Državni praznici za datum %1 nisu poznati. Fiskalizacija nije "
                          "dozvoljena.")
               .arg(datum.toString(QStringLiteral("dd.MM.yyyy"))));
    return false;
  }
  sy_util::HolidayCalendar calendar = sy_util::DrzavniPraznici(year);
  calendar.ClearNonWorkingDays();
  bool allowed = inDay(datum.dayOfWeek() - 1);
  if (calendar.IsHoliday(datum)) allowed = allowed || inDay(7);
  return allowed;
}

bool Fiskal48Sati(const QDate& datum, const QString& vrijeme, const QDateTime& sada) {
  const QString t = vrijeme.trimmed();
  const QTime izdano =
      QTime::fromString(t, t.size() > 5 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
  if (!datum.isValid() || !izdano.isValid()) return false;
  // Whole clock hours on either side, counted in local wall-clock time as the registers
  // store it; a changed daylight-saving hour does not move the limit.
  const qint64 od = datum.toJulianDay() * 24 + izdano.hour();
  const qint64 doSada = sada.date().toJulianDay() * 24 + sada.time().hour();
  const qint64 promjene = doSada - od;
  return promjene < 49;
}

}  // namespace sy_utrg

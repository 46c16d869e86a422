#include "core/sy_util_holidays.h"

namespace sy_util {

QDate EasterSunday(int year) {
  if (year < 1583) return {};
  // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return QDate(year, month, day);
}

void HolidayCalendar::SetNonWorkingDay(int weekday, bool nonWorking) {
  if (weekday >= 1 && weekday <= 7) nonWorking_[size_t(weekday)] = nonWorking;
}

bool HolidayCalendar::NonWorkingDay(int weekday) const {
  return weekday >= 1 && weekday <= 7 && nonWorking_[size_t(weekday)];
}

void HolidayCalendar::ClearNonWorkingDays() {
  nonWorking_.fill(false);
}

const Holiday* HolidayCalendar::HolidayOn(const QDate& date) const {
  for (const Holiday& h : entries)
    if (h.date == date) return &h;
  return nullptr;
}

bool HolidayCalendar::IsNonWorking(const QDate& date) const {
  return date.isValid() && (IsHoliday(date) || NonWorkingDay(Weekday(date)));
}

int HolidayCalendar::Weekday(const QDate& date) {
  return date.dayOfWeek() % 7 + 1;
}

HolidayCalendar DrzavniPraznici(int year) {
  HolidayCalendar cal;
  cal.groupKey = QStringLiteral("DP");
  cal.groupName = QStringLiteral("Državni praznici");
  const auto add = [&](const QDate& date, const QString& name) {
    if (!date.isValid()) return;
    cal.entries.push_back(
        {QString::number(date.day()) + QLatin1Char('.') + QString::number(date.month()), name,
         date});
  };
  const auto on = [year](int month, int day) { return QDate(year, month, day); };
  add(on(1, 1), QStringLiteral("Nova Godina"));
  add(on(1, 6), QStringLiteral("Tri kralja"));
  add(on(5, 1), QStringLiteral("Praznik rada"));
  add(on(6, 22), QStringLiteral("Dan antifašističke borbe"));
  add(on(8, 5), QStringLiteral("Dan pobjede i domovinske zahvalnosti"));
  add(on(8, 15), QStringLiteral("Velika Gospa"));
  add(on(11, 1), QStringLiteral("Svi Sveti"));
  add(on(12, 25), QStringLiteral("Božić"));
  add(on(12, 26), QStringLiteral("Drugi dan Božića"));
  // Easter Sunday is a holiday too: a caller that clears the weekend flags must still see it.
  const QDate easter = EasterSunday(year);
  if (easter.isValid()) {
    add(easter, QStringLiteral("Uskrs"));
    add(easter.addDays(1), QStringLiteral("Uskrsni ponedjeljak"));
    add(easter.addDays(60), QStringLiteral("Tijelovo"));
  }
  if (year < 2020) {
    add(on(6, 25), QStringLiteral("Dan državnosti"));
    add(on(10, 8), QStringLiteral("Dan neovisnosti"));
  } else {
    add(on(5, 30), QStringLiteral("Dan državnosti"));
    add(on(11, 18), QStringLiteral("Dan sjećanja na žrtve Domovinskog rata i Dan sjećanja na "
                                   "žrtvu Vukovara i Škabrnje"));
  }
  cal.SetNonWorkingDay(HolidayCalendar::Sunday, true);
  cal.SetNonWorkingDay(HolidayCalendar::Saturday, true);
  return cal;
}

}  // namespace sy_util

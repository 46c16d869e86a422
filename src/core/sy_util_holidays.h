#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <array>

// The Croatian public holidays of a year, as the fiscal working hours, the documents and
// the calendar window ask for them.
namespace sy_util {

// Easter Sunday of a year of the Gregorian calendar (the computus); an invalid date before
// 1583, when that calendar did not yet exist.
QDate EasterSunday(int year);

// One public holiday: key "d.m" without leading zeros ("1.1", "22.6"), name and date.
struct Holiday {
  QString key;
  QString name;
  QDate date;
};

// The holidays of one year in one group, and the weekdays that do not count as working
// days. Weekdays are numbered 1 = Sunday to 7 = Saturday.
class HolidayCalendar {
 public:
  static constexpr int Sunday = 1;
  static constexpr int Saturday = 7;

  QString groupKey;
  QString groupName;
  QVector<Holiday> entries;

  void SetNonWorkingDay(int weekday, bool nonWorking);
  bool NonWorkingDay(int weekday) const;
  // No weekday marked: only the holidays count (the fiscal working hours do this).
  void ClearNonWorkingDays();

  // The first holiday of the group on that date, or nullptr.
  const Holiday* HolidayOn(const QDate& date) const;
  bool IsHoliday(const QDate& date) const { return HolidayOn(date) != nullptr; }
  // A holiday, or a day whose weekday is marked non-working.
  bool IsNonWorking(const QDate& date) const;

  // 1 = Sunday ... 7 = Saturday of a date.
  static int Weekday(const QDate& date);

 private:
  std::array<bool, 8> nonWorking_{};
};

// The public holidays of a year, group "DP" "Državni praznici", Sunday and Saturday
// marked non-working. Order: the nine fixed holidays; Easter Sunday, Easter Monday and
// Corpus Christi (Easter + 60 days); "Dan državnosti"; then 18 November from 2020, or
// "Dan neovisnosti" before 2020. The Easter holidays are computed for any Gregorian year.
HolidayCalendar DrzavniPraznici(int year);

}  // namespace sy_util

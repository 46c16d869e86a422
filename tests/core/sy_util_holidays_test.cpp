#include "core/sy_util_holidays.h"
#include <gtest/gtest.h>
#include <QStringList>
#include <set>

using sy_util::DrzavniPraznici;
using sy_util::EasterSunday;
using sy_util::HolidayCalendar;

namespace {

// Easter Sunday of 1900 to 2100, "day.month", ten years a line, from the published tables
// of Western Easter dates.
const char* const kEaster[] = {
    "15.4 7.4 30.3 12.4 3.4 23.4 15.4 31.3 19.4 11.4",   // 1900
    "27.3 16.4 7.4 23.3 12.4 4.4 23.4 8.4 31.3 20.4",    // 1910
    "4.4 27.3 16.4 1.4 20.4 12.4 4.4 17.4 8.4 31.3",     // 1920
    "20.4 5.4 27.3 16.4 1.4 21.4 12.4 28.3 17.4 9.4",    // 1930
    "24.3 13.4 5.4 25.4 9.4 1.4 21.4 6.4 28.3 17.4",     // 1940
    "9.4 25.3 13.4 5.4 18.4 10.4 1.4 21.4 6.4 29.3",     // 1950
    "17.4 2.4 22.4 14.4 29.3 18.4 10.4 26.3 14.4 6.4",   // 1960
    "29.3 11.4 2.4 22.4 14.4 30.3 18.4 10.4 26.3 15.4",  // 1970
    "6.4 19.4 11.4 3.4 22.4 7.4 30.3 19.4 3.4 26.3",     // 1980
    "15.4 31.3 19.4 11.4 3.4 16.4 7.4 30.3 12.4 4.4",    // 1990
    "23.4 15.4 31.3 20.4 11.4 27.3 16.4 8.4 23.3 12.4",  // 2000
    "4.4 24.4 8.4 31.3 20.4 5.4 27.3 16.4 1.4 21.4",     // 2010
    "12.4 4.4 17.4 9.4 31.3 20.4 5.4 28.3 16.4 1.4",     // 2020
    "21.4 13.4 28.3 17.4 9.4 25.3 13.4 5.4 25.4 10.4",   // 2030
    "1.4 21.4 6.4 29.3 17.4 9.4 25.3 14.4 5.4 18.4",     // 2040
    "10.4 2.4 21.4 6.4 29.3 18.4 2.4 22.4 14.4 30.3",    // 2050
    "18.4 10.4 26.3 15.4 6.4 29.3 11.4 3.4 22.4 14.4",   // 2060
    "30.3 19.4 10.4 26.3 15.4 7.4 19.4 11.4 3.4 23.4",   // 2070
    "7.4 30.3 19.4 4.4 26.3 15.4 31.3 20.4 11.4 3.4",    // 2080
    "16.4 8.4 30.3 12.4 4.4 24.4 15.4 31.3 20.4 12.4",   // 2090
    "28.3",                                              // 2100
};

QString text(const QDate& d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

std::set<QString> dates(const HolidayCalendar& cal) {
  std::set<QString> out;
  for (const auto& h : cal.entries) out.insert(text(h.date));
  return out;
}

}  // namespace

TEST(Holidays, EasterAgainstThePublishedTable) {
  int year = 1900;
  for (const char* line : kEaster) {
    for (const QString& dm : QString::fromLatin1(line).split(QLatin1Char(' '))) {
      const QStringList p = dm.split(QLatin1Char('.'));
      EXPECT_EQ(text(EasterSunday(year)), text(QDate(year, p[1].toInt(), p[0].toInt()))) << year;
      ++year;
    }
  }
  EXPECT_EQ(year, 2101);
  // Before the Gregorian calendar there is no Gregorian Easter; the year keeps its other holidays.
  EXPECT_FALSE(EasterSunday(1582).isValid());
  EXPECT_EQ(DrzavniPraznici(1582).entries.size(), 11);
}

// The public holidays of the law (Zakon o blagdanima, NN 110/2019, from 2020; the law in
// force before it for 2019), as dates of the year.
TEST(Holidays, YearsAgainstTheLaw) {
  struct Case {
    int year;
    std::set<QString> law;
  };
  const Case cases[] = {
      {2019,
       {"01.01.2019", "06.01.2019", "21.04.2019", "22.04.2019", "01.05.2019", "20.06.2019",
        "22.06.2019", "25.06.2019", "05.08.2019", "15.08.2019", "08.10.2019", "01.11.2019",
        "25.12.2019", "26.12.2019"}},
      {2020,
       {"01.01.2020", "06.01.2020", "12.04.2020", "13.04.2020", "01.05.2020", "30.05.2020",
        "11.06.2020", "22.06.2020", "05.08.2020", "15.08.2020", "01.11.2020", "18.11.2020",
        "25.12.2020", "26.12.2020"}},
      // Corpus Christi falls on Statehood Day: thirteen days, one of them twice.
      {2024,
       {"01.01.2024", "06.01.2024", "31.03.2024", "01.04.2024", "01.05.2024", "30.05.2024",
        "22.06.2024", "05.08.2024", "15.08.2024", "01.11.2024", "18.11.2024", "25.12.2024",
        "26.12.2024"}},
      {2025,
       {"01.01.2025", "06.01.2025", "20.04.2025", "21.04.2025", "01.05.2025", "30.05.2025",
        "19.06.2025", "22.06.2025", "05.08.2025", "15.08.2025", "01.11.2025", "18.11.2025",
        "25.12.2025", "26.12.2025"}},
      // Past the years the old tables knew.
      {2031,
       {"01.01.2031", "06.01.2031", "13.04.2031", "14.04.2031", "01.05.2031", "30.05.2031",
        "12.06.2031", "22.06.2031", "05.08.2031", "15.08.2031", "01.11.2031", "18.11.2031",
        "25.12.2031", "26.12.2031"}},
      {2007,
       {"01.01.2007", "06.01.2007", "08.04.2007", "09.04.2007", "01.05.2007", "07.06.2007",
        "22.06.2007", "25.06.2007", "05.08.2007", "15.08.2007", "08.10.2007", "01.11.2007",
        "25.12.2007", "26.12.2007"}},
  };
  for (const auto& c : cases) {
    const HolidayCalendar cal = DrzavniPraznici(c.year);
    EXPECT_EQ(dates(cal), c.law) << c.year;
    EXPECT_EQ(cal.entries.size(), 14) << c.year;
    for (const auto& h : cal.entries) EXPECT_EQ(h.date.year(), c.year);
  }
}

TEST(Holidays, OrderKeysAndNames) {
  const HolidayCalendar cal = DrzavniPraznici(2024);
  EXPECT_EQ(cal.groupKey, "DP");
  EXPECT_EQ(cal.groupName, "Državni praznici");
  QStringList keys, names;
  for (const auto& h : cal.entries) {
    keys << h.key;
    names << h.name;
  }
  EXPECT_EQ(keys.join(QLatin1Char(' ')),
            "1.1 6.1 1.5 22.6 5.8 15.8 1.11 25.12 26.12 31.3 1.4 30.5 30.5 18.11");
  EXPECT_EQ(names[9], "Uskrs");
  EXPECT_EQ(names[10], "Uskrsni ponedjeljak");
  EXPECT_EQ(names[11], "Tijelovo");  // before "Dan državnosti" on the same day
  EXPECT_EQ(names[12], "Dan državnosti");
  EXPECT_EQ(cal.HolidayOn(QDate(2024, 5, 30))->name, "Tijelovo");
  EXPECT_EQ(names[13],
            "Dan sjećanja na žrtve Domovinskog rata i Dan sjećanja na žrtvu Vukovara i Škabrnje");

  const HolidayCalendar old = DrzavniPraznici(2019);
  EXPECT_EQ(old.entries.back().name, "Dan neovisnosti");
  EXPECT_EQ(old.entries.back().key, "8.10");
  EXPECT_EQ(old.HolidayOn(QDate(2019, 6, 25))->key, "25.6");
}

TEST(Holidays, WeekendsAndClearedWeekdays) {
  HolidayCalendar cal = DrzavniPraznici(2025);
  EXPECT_TRUE(cal.NonWorkingDay(HolidayCalendar::Sunday));
  EXPECT_TRUE(cal.NonWorkingDay(HolidayCalendar::Saturday));
  for (int d = 2; d <= 6; ++d) EXPECT_FALSE(cal.NonWorkingDay(d)) << d;
  EXPECT_TRUE(cal.IsNonWorking(QDate(2025, 3, 15)));  // a Saturday
  EXPECT_FALSE(cal.IsNonWorking(QDate(2025, 3, 17)));
  EXPECT_TRUE(cal.IsNonWorking(QDate(2025, 6, 19)));  // Corpus Christi, a Thursday

  // With the weekdays cleared only holidays count, Easter Sunday among them.
  cal.ClearNonWorkingDays();
  EXPECT_FALSE(cal.IsNonWorking(QDate(2025, 3, 15)));
  EXPECT_FALSE(cal.IsNonWorking(QDate(2025, 4, 13)));
  EXPECT_TRUE(cal.IsNonWorking(QDate(2025, 4, 20)));
  EXPECT_FALSE(cal.IsNonWorking(QDate()));
  EXPECT_EQ(HolidayCalendar::Weekday(QDate(2025, 4, 20)), HolidayCalendar::Sunday);
  EXPECT_EQ(HolidayCalendar::Weekday(QDate(2025, 4, 19)), HolidayCalendar::Saturday);
}

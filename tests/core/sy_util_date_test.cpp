#include "core/sy_util_date.h"
#include <gtest/gtest.h>
#include "core/format.h"

using namespace sy_util;

TEST(SyUtilDate, SqlLiterals) {
  struct Case {
    QDate date;
    const char* provider;
    const char* literal;
  };
  const Case cases[] = {
      {QDate(2023, 12, 31), "ACCESS", "#12/31/2023#"},
      {QDate(2023, 12, 31), "MSSQL", "'12/31/2023'"},
      {QDate(2023, 3, 5), "MSSQL", "'3/5/2023'"},
      {QDate(2023, 3, 5), "mssql", "#3/5/2023#"},
      {QDate(2023, 3, 5), "", "#3/5/2023#"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SqlDateProvider(c.date, c.provider), c.literal) << c.provider;
  EXPECT_EQ(SqlDateText(QDate(2024, 2, 1)), "'2024-2-1'");
  // A date that is not set is the empty date, never a literal no engine reads.
  EXPECT_EQ(SqlDateProvider(QDate(), "ACCESS"), "#12/30/1899#");
  EXPECT_EQ(SqlDateProvider(QDate(), "MSSQL"), "'12/30/1899'");
  EXPECT_EQ(SqlDateText(QDate()), "'1899-12-30'");
}

TEST(SyUtilDate, MonthLengthAndLeapYears) {
  struct Case {
    QDate date;
    int days;
    bool leap;
  };
  const Case cases[] = {
      {QDate(2024, 2, 10), 29, true},
      {QDate(2023, 2, 1), 28, false},
      {QDate(2000, 2, 28), 29, true},
      {QDate(2100, 2, 1), 28, false},
      {QDate(2023, 4, 30), 30, false},
      {QDate(2024, 12, 1), 31, true},
      {QDate(), 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DaysInMonth(c.date), c.days) << c.date.toString().toStdString();
    EXPECT_EQ(IsPrijestupna(c.date), c.leap) << c.date.toString().toStdString();
  }
}

TEST(SyUtilDate, CompletesTypedDate) {
  const QDate today(2026, 5, 16);
  struct Case {
    const char* typed;
    const char* year;
    const char* out;
  };
  const Case cases[] = {
      {"07", "2024", "07.05.2024"},         {"07.03", "2024", "07.03.2024"},
      {"07.03.2022", "2024", "07.03.2022"}, {"45", "2024", "16.05.2024"},
      {"07.13", "2024", "07.05.2024"},      {"07.03.1850", "2024", "07.03.2024"},
      {"", "2024", "16.05.2024"},           {"7.3.", "2024", "07.05.2024"},
      {"7.", "2024", "07.05.2024"},         {" 7", "2024", "07.05.2024"},
      {"31.02", "2024", "31.02.2024"},      {"ab.cd.efgh", "2024", "16.05.2024"},
      {"07", "abcd", "07.05.0000"},         {"01.01.9999", "2024", "01.01.9999"},
  };
  for (const auto& c : cases) EXPECT_EQ(DopuniDatum(c.typed, today, c.year), c.out) << c.typed;
}

TEST(SyUtilDate, DefaultDateOfBusinessYear) {
  const QDate today(2024, 5, 16);
  EXPECT_EQ(DefaultDatum(today, "2024"), today);
  EXPECT_EQ(DefaultDatum(today, "2022"), QDate(2022, 12, 31));
  EXPECT_EQ(DefaultDatum(today, "2025"), QDate(2025, 1, 1));
  EXPECT_EQ(DefaultDatum(today, ""), EmptyDate());
}

TEST(SyUtilDate, NumberWithYear) {
  const QDate d(2024, 3, 5);
  struct Case {
    const char* number;
    const char* sep;
    int digits;
    const char* with;
    const char* without;
  };
  const Case cases[] = {
      {"15", "/", 4, "15/2024", "15"},
      {"15/2024", "/", 4, "15/2024", "15"},
      {"15", "-", 2, "15-24", "15"},
      {"15-24", "-", 2, "15-24", "15"},
      {"", "/", 4, "", ""},
      {"/2024", "/", 4, "/2024", "/2024"},
      {"15", "/", 3, "15/", "15"},
      {"15/2023", "/", 4, "15/2023/2024", "15/2023"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BrojSGodinom(c.number, d, c.sep, c.digits), c.with) << c.number;
    EXPECT_EQ(BrojBezGodine(c.number, d, c.sep, c.digits), c.without) << c.number;
  }
}

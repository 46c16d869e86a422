#include "core/sy_util_calc.h"
#include <gtest/gtest.h>
#include <limits>
#include "core/format.h"

using namespace sy_util;

namespace {

TEST(Calc, IntToBinary) {
  EXPECT_EQ(IntToBinary(0), "");
  EXPECT_EQ(IntToBinary(5), "101");
  EXPECT_EQ(IntToBinary(-5), "101");
  EXPECT_EQ(IntToBinary(std::numeric_limits<qint32>::max()), QString(31, '1'));
  EXPECT_EQ(IntToBinary(std::numeric_limits<qint32>::min()), "1" + QString(31, '0'));
}

TEST(Calc, IsLastDayOfYear) {
  EXPECT_TRUE(IsLastDayOfYear(QDate(2024, 12, 31)));
  EXPECT_TRUE(IsLastDayOfYear(QDateTime(QDate(2023, 12, 31), QTime(0, 0))));
  EXPECT_FALSE(IsLastDayOfYear(QDateTime(QDate(2023, 12, 31), QTime(10, 0))));
  EXPECT_FALSE(IsLastDayOfYear(QDate(2024, 12, 30)));
  EXPECT_FALSE(IsLastDayOfYear(QDate()));
}

TEST(Calc, PadToWidth) {
  // A surface where every character is 100 twips wide.
  const auto width = [](const QString& s) { return int(s.size()) * 100; };
  EXPECT_EQ(PadToWidth(width, "ab", 750), "ab     ");
  EXPECT_EQ(PadToWidth(width, "ab", 200), "ab");
  EXPECT_EQ(PadToWidth(width, "abc", 200), "");
  EXPECT_EQ(PadToWidth([](const QString& s) { return s == " " ? 0 : 100; }, "ab", 750), "");
}

TEST(Calc, GrupaKruhaBrasna) {
  EXPECT_EQ(GrupaKruhaBrasna("11"), "1-Bijeli kruh");
  EXPECT_EQ(GrupaKruhaBrasna("110"), "10-Proizvodi iz gotove smjese");
  EXPECT_EQ(GrupaKruhaBrasna("24"), "4-Raženo brašno");
  EXPECT_EQ(GrupaKruhaBrasna("27"), "7-Koncentrat");
  EXPECT_EQ(GrupaKruhaBrasna("28"), "");
  EXPECT_EQ(GrupaKruhaBrasna(""), "");
}

TEST(Calc, SplitTextPlain) {
  struct Case {
    const char* text;
    const char* sep;
    QStringList want;
  };
  const Case cases[] = {
      {"a;;b;", ";", {"a", "", "b"}},
      {"  a;b  ", ";", {"a", "b"}},
      {"a--b--c", "--", {"a", "b", "c"}},
      {";a", ";", {"", "a"}},
      {"", ";", {}},
      {"a;b", "", {"a;b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextPlain(c.text, c.sep), c.want) << c.text;
}

TEST(Calc, DateDifferences) {
  using Ymd = std::array<float, 3>;
  struct Case {
    QDate from, to;
    Ymd ymd, ymd2;
  };
  const Case cases[] = {
      {QDate(2024, 3, 15), QDate(2024, 4, 14), {0, 0, 30}, {0, 1, 0}},
      {QDate(2024, 1, 1), QDate(2024, 12, 31), {0, 11, 31}, {1, 0, 0}},
      {QDate(2020, 6, 10), QDate(2024, 2, 5), {3, 7, 26}, {3, 7, 26}},
      {QDate(2024, 3, 5), QDate(2024, 3, 20), {0, 0, 16}, {0, 0, 16}},
      {QDate(2024, 4, 14), QDate(2024, 3, 15), {0, 0, 0}, {0, 0, 0}},
      {EmptyDate(), QDate(2024, 3, 15), {0, 0, 0}, {0, 0, 0}},
      {QDate(2024, 3, 15), QDate(), {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateDiffYmd(c.from, c.to), c.ymd) << c.from.toString().toStdString();
    EXPECT_EQ(DateDiffYmd2(c.from, c.to), c.ymd2) << c.from.toString().toStdString();
  }
}

}  // namespace

#include "core/format.h"
#include <gtest/gtest.h>
#include <QVariant>
#include <stdexcept>

using sy_format::Format;

namespace {

struct NumCase {
  double v;
  const char* fmt;
  const char* want;
};

TEST(Format, NumbersWithCroatianSeparators) {
  const NumCase cases[] = {
      {1234567.891, "###,###,##0.00;;#;#", "1.234.567,89"},
      {-1234.5, "###,###,##0.00;;#;#", "-1.234,50"},
      {0, "###,###,##0.00;;#;#", ""},
      {0.001, "###,###,##0.00;;#;#", "0,00"},  // the zero section is for zero itself
      {0, "###,###,##0.00", "0,00"},
      {0.5, "###,###,##0.00", "0,50"},
      {999.995, "###,###,##0.00", "1.000,00"},
      {123456789012.0, "###,###,##0.00", "123.456.789.012,00"},  // more digits than placeholders
      {42, "#####0", "42"},
      {0, "#####0", "0"},
      {2.5, "#####0", "3"},  // Format rounds halves away from zero, unlike Round
      {-2.5, "#####0", "-3"},
      {1234567, "######", "1234567"},
      {0, "######", ""},
      {0.4, "#", ""},
      {7.5345, "####0.00000", "7,53450"},
      {0.125, "0.00", "0,13"},
      {1.005, "0.00", "1,01"},  // 15 significant digits first, then the half
      {1234.5, "###,###,##0.00##", "1.234,50"},
      {1234.56789, "###,###,##0.00##", "1.234,5679"},
      {1234.5, "###,###,##0.00##;;#;#", "1.234,50"},
      {1234.5, "###,###,##0.000;;#;#", "1.234,500"},
      {12.3456789, "###,###,##0.000000", "12,345679"},
      {1234.5, "###,###,##0.", "1.235,"},
      {1234567, "#,##0,", "1.235"},  // a comma before the end divides by 1000
      {5, "00000", "00005"},
      {0.075, "0%", "8%"},
      {0.25, "###,###,##0.00%", "25,00%"},
      {0.12345, "##0.00####%", "12,345%"},
      {-5, "0;(0)", "(5)"},
      {-5, "0;;\"nula\"", "-5"},
      {0, "0;(0);\"nula\"", "nula"},
      {12, "0 \"kg\"", "12 kg"},
      {12, "\\#0", "#12"},
      {-5, "\"EUR \"0", "-EUR 5"},
      {123456789, "###-##-####", "123-45-6789"},
      {1234.5, "", "1234,5"},
      {1e20, "", "1E+20"},
      {0.00001, "", "1E-05"},
      {-0.25, "General Number", "-0,25"},
      {1234.5, "Standard", "1.234,50"},
      {1234.5, "Fixed", "1234,50"},
      {0.5, "Percent", "50,00%"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.v, c.fmt), c.want) << c.v << " " << c.fmt;
}

TEST(Format, CurrencyIsExact) {
  struct Case {
    Currency v;
    const char* fmt;
    const char* want;
  };
  const Case cases[] = {
      {Currency::fromRaw(12345678), "###,###,##0.00", "1.234,57"},
      {Currency::fromRaw(1250), "0.00", "0,13"},
      {Currency::fromRaw(-12345678), "###,###,##0.00;;#;#", "-1.234,57"},
      {Currency(), "###,###,##0.00;;#;#", ""},
      {Currency::fromRaw(12345678), "", "1234,5678"},
      {Currency::max(), "###,###,##0.0000", "922.337.203.685.477,5807"},
      {Currency::min(), "###,###,##0.0000", "-922.337.203.685.477,5808"},
      {Currency::max(), "0", "922337203685478"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.v, c.fmt), c.want) << c.v.toPlainString().toStdString();
}

TEST(Format, WholeNumbersFloatsAndPointSeparators) {
  EXPECT_EQ(Format(1234567, "###,###,##0"), "1.234.567");
  EXPECT_EQ(Format(int64_t(9223372036854775807LL), "#"), "9223372036854775807");
  EXPECT_EQ(Format(std::numeric_limits<int64_t>::min(), "#,##0"), "-9.223.372.036.854.775.808");
  EXPECT_EQ(Format(true, "0"), "-1");
  // A single keeps seven significant digits, so no binary noise shows.
  EXPECT_EQ(Format(1.1f, "0.0000000000"), "1,1000000000");
  EXPECT_EQ(Format(double(1.1f), "0.0000000000"), "1,1000000238");
  // Written where doubles are read, a single stands for its shortest decimal.
  EXPECT_EQ(Format(sy_format::DecimalOfSingle(15.2f), "General Number"), "15,2");
  EXPECT_EQ(sy_format::DecimalOfSingle(15.2f), 15.2);
  EXPECT_EQ(sy_format::DecimalOfSingle(-0.1f), -0.1);
  EXPECT_EQ(sy_format::DecimalOfSingle(16777217.0f), 16777216.0);
  EXPECT_EQ(sy_format::FormatPoint(1234.5, "0.00"), "1234.50");
  EXPECT_EQ(sy_format::FormatPoint(1234.5, "#,##0.00"), "1,234.50");
  EXPECT_EQ(sy_format::FormatPoint(Currency::fromRaw(-5), "0.0000"), "-0.0005");
}

TEST(Format, VariantDispatch) {
  EXPECT_EQ(Format(QVariant(), "###,###,##0.00;;#;#"), "");
  EXPECT_EQ(Format(QVariant(), "0;0;0;\"-\""), "-");
  EXPECT_EQ(Format(QVariant(QStringLiteral("12,5")), "0.00"), "12,50");
  EXPECT_EQ(Format(QVariant(QStringLiteral("abc")), "0.00"), "abc");
  EXPECT_EQ(Format(QVariant(QStringLiteral("5.1.2024")), "yyyymmdd"), "20240105");
  EXPECT_EQ(Format(QVariant::fromValue(Currency::fromRaw(15000)), "0.00"), "1,50");
  EXPECT_EQ(Format(QVariant(3), "000"), "003");
  EXPECT_EQ(Format(QVariant(2.5f), "0.0"), "2,5");
  EXPECT_EQ(Format(QVariant(QDate(2024, 1, 5)), "dd.mm.yyyy"), "05.01.2024");
}

TEST(Format, DatesAndTimes) {
  const QDateTime t(QDate(2024, 1, 5), QTime(7, 8, 9));  // a Friday
  struct Case {
    const char* fmt;
    const char* want;
  };
  const Case cases[] = {
      {"dd.mm.yyyy", "05.01.2024"},
      {"hh:nn:ss", "07:08:09"},
      {"hh:mm:ss", "07:08:09"},
      {"hh:mm", "07:08"},
      {"YYYYMMDD", "20240105"},
      {"HHMMSS", "070809"},
      {"yymmdd", "240105"},
      {"yyyymmddhhmm", "202401050708"},
      {"YYYYMMDDHHMMSS", "20240105070809"},
      {"hhnnss", "070809"},
      {"dd.mm.yyyy hh:mm:ss", "05.01.2024 07:08:09"},
      {"d.m.yy", "5.1.24"},
      {"DD.MM.YY", "05.01.24"},
      {"dd mm yyyy hh:nn:ss", "05 01 2024 07:08:09"},
      {"dd.mm.yyyy hh:mm", "05.01.2024 07:08"},
      {"hh:mm:ss:ms", "07:08:09:89"},  // the last "m" is a minute again
      {"dddd, d mmm yyyy hh:mm:ss", "petak, 5 sij 2024 07:08:09"},
      {"ddd", "pet"},
      {"mmmm yyyy", "siječanj 2024"},
      {"YYYY-MM-DD", "2024-01-05"},
      {"dd/mm/yyyy", "05.01.2024"},
      {"\"Datum: \"dd.mm.yyyy", "Datum: 05.01.2024"},
      {"h:nn AM/PM", "7:08 AM"},
      {"q", "1"},
      {"y", "5"},
      {"c", "05.01.2024 07:08:09"},
      {"", "05.01.2024 07:08:09"},
      {"Short Date", "05.01.2024"},
      {"Long Date", "5. siječnja 2024."},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(t, c.fmt), c.want) << c.fmt;

  EXPECT_EQ(Format(QDateTime(QDate(2024, 1, 5), QTime(19, 5)), "h:nn am/pm"), "7:05 pm");
  EXPECT_EQ(Format(QDate(2024, 1, 7), "w ww"), "1 2");  // Sunday opens the second week
  EXPECT_EQ(Format(QDate(2024, 1, 5), ""), "05.01.2024");
  EXPECT_EQ(Format(EmptyDate(), "dd.mm.yyyy"), "30.12.1899");
  EXPECT_EQ(Format(QDate(), "dd.mm.yyyy"), "");
  EXPECT_EQ(Format(QDateTime(), "dd.mm.yyyy"), "");
}

TEST(Format, DateSerials) {
  EXPECT_EQ(sy_format::DateSerial(QDateTime(QDate(2024, 1, 5), QTime(12, 0))), 45296.5);
  EXPECT_EQ(Format(45296.5, "dd.mm.yyyy hh:nn"), "05.01.2024 12:00");
  EXPECT_EQ(Format(QDate(2024, 1, 5), "0"), "45296");
  // Before the empty date the days count down while the time counts up.
  EXPECT_EQ(sy_format::FromDateSerial(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
  EXPECT_EQ(sy_format::DateSerial(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
  EXPECT_EQ(sy_format::FromDateSerial(0.99999999), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
  EXPECT_FALSE(sy_format::FromDateSerial(1e300).isValid());
}

TEST(Round, HalfToEvenOnTheComputedValue) {
  struct Case {
    double v;
    int d;
    double want;
  };
  const Case cases[] = {
      {2.5, 0, 2},
      {3.5, 0, 4},
      {-2.5, 0, -2},
      {0.5, 0, 0},
      {1.5, 0, 2},
      {2.4999, 0, 2},
      {0.125, 2, 0.12},
      {0.375, 2, 0.38},
      // As computed: 2.675 * 100 gives 267.5 (a half, to even), 0.285 * 100 gives
      // 28.499999999999996, 8.345 * 100 gives 834.5000000000001.
      {2.675, 2, 2.68},
      {0.285, 2, 0.28},
      {8.345, 2, 8.35},
      {1.005, 2, 1.0},
      {1234.5678, 2, 1234.57},
      {-0.125, 2, -0.12},
      {1e300, 2, 1e300},
  };
  for (const auto& c : cases) EXPECT_EQ(Round(c.v, c.d), c.want) << c.v << " " << c.d;
  EXPECT_THROW(Round(1.5, -1), std::invalid_argument);
  EXPECT_EQ(Round(Currency::fromRaw(21250), 2), Currency::fromRaw(21200));
}

TEST(Parse, NumbersTypedTheCroatianWay) {
  struct Case {
    const char* text;
    bool ok;
    double want;
  };
  const Case cases[] = {
      {"1.234,56", true, 1234.56},
      {"-12,5", true, -12.5},
      {"12.5", true, 12.5},
      {"12.50", true, 12.5},
      {"1.234", true, 1234},
      {"1.234.567", true, 1234567},
      {"0.500", true, 0.5},
      {",5", true, 0.5},
      {"+3", true, 3},
      {" 7 ", true, 7},
      {"1.23,5", false, 0},
      {"1,2,3", false, 0},
      {"1.2.3", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"12a", false, 0},
      {"1 234", false, 0},
  };
  for (const auto& c : cases) {
    double d = -99;
    EXPECT_EQ(sy_format::ParseNumber(c.text, d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(d, c.want) << c.text;
    }
  }
  Currency m;
  ASSERT_TRUE(sy_format::ParseCurrency("1.234,5678", m));
  EXPECT_EQ(m.raw(), 12345678);
  ASSERT_TRUE(sy_format::ParseCurrency("-0,00015", m));
  EXPECT_EQ(m.raw(), -2);
  EXPECT_FALSE(sy_format::ParseCurrency("1.000.000.000.000.000,00", m));
  EXPECT_FALSE(sy_format::ParseCurrency("x", m));
}

TEST(Parse, Dates) {
  const int thisYear = QDate::currentDate().year();
  struct Case {
    const char* text;
    QDate want;  // invalid: refused
  };
  const Case cases[] = {
      {"05.01.2024", QDate(2024, 1, 5)},
      {"5.1.24", QDate(2024, 1, 5)},
      {"5.1.45", QDate(1945, 1, 5)},
      {"05.01.2024.", QDate(2024, 1, 5)},
      {"05.01.", QDate(thisYear, 1, 5)},
      {"5.1", QDate(thisYear, 1, 5)},
      {"31.02.2024", QDate()},
      {"05.01..", QDate()},
      {"abc", QDate()},
      {"05.01.202", QDate()},
  };
  for (const auto& c : cases) {
    QDate d;
    EXPECT_EQ(sy_format::ParseDate(c.text, d), c.want.isValid()) << c.text;
    if (c.want.isValid()) {
      EXPECT_EQ(d, c.want) << c.text;
    }
  }
}

}  // namespace

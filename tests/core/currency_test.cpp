#include "core/currency.h"
#include <gtest/gtest.h>
#include <QVariant>
#include <cmath>
#include <stdexcept>

namespace {

TEST(Currency, FromDoubleRoundsHalfToEven) {
  EXPECT_EQ(Currency::fromDouble(0.03125).raw(), 312);  // 312.5 ten-thousandths
  EXPECT_EQ(Currency::fromDouble(0.09375).raw(), 938);
  EXPECT_EQ(Currency::fromDouble(-0.03125).raw(), -312);
  EXPECT_EQ(Currency::fromDouble(12.34).raw(), 123400);
  EXPECT_EQ(Currency::fromDouble(-123.45678).raw(), -1234568);
  EXPECT_EQ(Currency::fromDouble(922337203685477.0).raw(),
            9223372036854769664LL);  // the double nearest
}

TEST(Currency, EveryWayOutOfRangeThrows) {
  const Currency one = Currency::fromRaw(1);
  EXPECT_THROW(Currency::fromDouble(1e15), std::overflow_error);
  EXPECT_THROW(Currency::fromDouble(-1e15), std::overflow_error);
  EXPECT_THROW(Currency::fromDouble(NAN), std::overflow_error);
  EXPECT_THROW(Currency::fromDouble(INFINITY), std::overflow_error);
  EXPECT_THROW(Currency::fromInt(1000000000000000LL), std::overflow_error);
  EXPECT_NO_THROW(Currency::fromInt(922337203685477LL));
  EXPECT_THROW(Currency::max() + one, std::overflow_error);
  EXPECT_THROW(Currency::min() - one, std::overflow_error);
  EXPECT_THROW(-Currency::min(), std::overflow_error);
  EXPECT_THROW(Currency::max() * 2, std::overflow_error);
  EXPECT_THROW(one * (uint64_t(1) << 63), std::overflow_error);
  EXPECT_THROW(Currency::fromInt(1000000000) * Currency::fromInt(1000000000), std::overflow_error);
  EXPECT_THROW(Currency::max().roundTo(0), std::overflow_error);
  EXPECT_THROW(Currency::min().abs(), std::overflow_error);
}

// As Windows does, instead of an infinity or NaN that later reads as a valid amount.
TEST(Currency, DivisionByZeroThrows) {
  const Currency a = Currency::fromRaw(12345);
  EXPECT_THROW(a / Currency(), std::domain_error);
  EXPECT_THROW(Currency() / Currency(), std::domain_error);
  EXPECT_THROW(a / 0.0, std::domain_error);
  EXPECT_THROW(a / 0, std::domain_error);
  EXPECT_DOUBLE_EQ(Currency() / a, 0.0);
}

TEST(Currency, ArithmeticFollowsTheWindowsTypes) {
  const Currency a = Currency::fromRaw(12345);  // 1.2345
  EXPECT_EQ(a * 3, Currency::fromRaw(37035));
  EXPECT_EQ(3 * a, Currency::fromRaw(37035));
  EXPECT_EQ(a * qint64(2), Currency::fromRaw(24690));
  EXPECT_DOUBLE_EQ(a * 0.5, 0.61725);  // with a double the result is a double
  EXPECT_DOUBLE_EQ(a / 2, 0.61725);
  EXPECT_DOUBLE_EQ(Currency::fromInt(1) / Currency::fromInt(4), 0.25);
  // Currency times currency rounds half to even at four decimals.
  EXPECT_EQ(Currency::fromRaw(1) * Currency::fromRaw(5000), Currency::fromRaw(0));
  EXPECT_EQ(Currency::fromRaw(3) * Currency::fromRaw(5000), Currency::fromRaw(2));
  EXPECT_EQ(Currency::fromRaw(-3) * Currency::fromRaw(5000), Currency::fromRaw(-2));
  Currency s;
  s += a;
  s -= Currency::fromRaw(5);
  EXPECT_EQ(s.raw(), 12340);
  EXPECT_EQ(Currency::fromRaw(-7).abs().raw(), 7);
  EXPECT_LT(Currency::fromRaw(-1), Currency());
}

TEST(Currency, RoundToIsExactHalfEven) {
  struct Case {
    int64_t raw;
    int d;
    int64_t want;
  };
  const Case cases[] = {{21250, 2, 21200}, {21350, 2, 21400}, {-21250, 2, -21200},
                        {25000, 0, 20000}, {35000, 0, 40000}, {12345, 4, 12345},
                        {12345, 3, 12340}, {12355, 3, 12360}, {12351, 2, 12400}};
  for (const auto& c : cases)
    EXPECT_EQ(Currency::fromRaw(c.raw).roundTo(c.d).raw(), c.want) << c.raw;
  EXPECT_THROW(Currency().roundTo(-1), std::invalid_argument);
}

TEST(Currency, PlainTextBothWays) {
  struct Case {
    const char* text;
    bool ok;
    int64_t raw;
  };
  const Case cases[] = {
      {"12.5", true, 125000},
      {"-0.0001", true, -1},
      {"3", true, 30000},
      {" 3 ", true, 30000},
      {"+.5", true, 5000},
      {"0.00005", true, 0},  // beyond four decimals: half to even
      {"0.00015", true, 2},
      {"0.000051", true, 1},
      {"922337203685477.5807", true, std::numeric_limits<int64_t>::max()},
      {"-922337203685477.5808", true, std::numeric_limits<int64_t>::min()},
      {"922337203685477.5808", false, 0},
      {"99999999999999999999999", false, 0},
      {"1,5", false, 0},
      {"1e5", false, 0},
      {"abc", false, 0},
      {".", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    Currency v;
    EXPECT_EQ(Currency::fromPlainString(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v.raw(), c.raw) << c.text;
    }
  }
  for (int64_t raw :
       {int64_t(0), int64_t(125000), int64_t(-1), std::numeric_limits<int64_t>::min()}) {
    Currency back;
    ASSERT_TRUE(Currency::fromPlainString(Currency::fromRaw(raw).toPlainString(), back));
    EXPECT_EQ(back.raw(), raw);
  }
}

}  // namespace

TEST(Currency, AVariantConvertsToANumber) {
  bool ok = false;
  EXPECT_DOUBLE_EQ(QVariant::fromValue(Currency::fromRaw(-123455)).toDouble(&ok), -12.3455);
  EXPECT_TRUE(ok);
}

#include "core/sy_util_words.h"
#include <gtest/gtest.h>

using sy_util::IznosSlovima;

namespace {

TEST(IznosSlovima, CroatianWordsWrittenTogether) {
  struct Case {
    double amount;
    const char* want;
  };
  const Case cases[] = {
      {0, "0"},
      {0.5, ""},
      {1, "jedan"},
      {10, "deset"},
      {19, "devetnaest"},
      {20, "dvadeset"},
      {21, "dvadesetjedan"},
      {101, "stojedan"},
      {110, "stodeset"},
      {1234, "jednatisućadvijestotridesetčetiri"},
      {1234.99, "jednatisućadvijestotridesetčetiri"},
      {-1234, "jednatisućadvijestotridesetčetiri"},
      {1001, "jednatisućajedan"},
      {2000, "dvijetisuće"},
      {5000, "pettisuća"},
      {11000, "jedanaesttisuća"},
      {20000, "dvadesettisuća"},
      {21000, "dvadesetjednatisuća"},
      {100000, "stotisuća"},
      {1000000, "jedanmilijun"},
      {1000001, "jedanmilijunjedan"},
      {2500000, "dvamilijunapetstotisuća"},
      {15000000, "petnaestmilijuna"},
      {1000000000, "jednamilijarda"},
      {3000000000, "trimilijarde"},
      {12000000000, "dvanaestmilijardi"},
      {999999999999,
       "devetstodevedesetdevetmilijardidevetstodevedesetdevetmilijunadevetstodevedesetdevettisuća"
       "devetstodevedesetdevet"},
      {1e12, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IznosSlovima(c.amount), QString::fromUtf8(c.want)) << c.amount;
}

TEST(IznosSlovima, CurrencyAndVariant) {
  EXPECT_EQ(IznosSlovima(Currency::fromRaw(12349999)), "jednatisućadvijestotridesetčetiri");
  EXPECT_EQ(IznosSlovima(Currency::fromRaw(-20000)), "dva");
  EXPECT_EQ(IznosSlovima(Currency::fromRaw(5000)), "");
  EXPECT_EQ(IznosSlovima(Currency()), "0");
  EXPECT_EQ(IznosSlovima(Currency::min()), "");  // beyond the words
  EXPECT_EQ(IznosSlovima(QVariant()), "");
  EXPECT_EQ(IznosSlovima(QVariant(0)), "0");
  EXPECT_EQ(IznosSlovima(QVariant(21)), "dvadesetjedan");
  EXPECT_EQ(IznosSlovima(QVariant::fromValue(Currency::fromInt(3))), "tri");
  EXPECT_EQ(IznosSlovima(QVariant(QStringLiteral("1.001,50"))), "jednatisućajedan");
  EXPECT_EQ(IznosSlovima(QVariant(QStringLiteral("abc"))), "");
}

}  // namespace

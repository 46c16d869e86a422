#include <gtest/gtest.h>

#include "articles/reckoning/articlecode.h"

using namespace article_code;

TEST(ArticleCode, PrefixRuleKeepsLeadingZerosAndRollsOver) {
  struct Case {
    const char* typed;
    const char* highest;
    const char* next;
  };
  const Case cases[] = {
      {"AB***", "", "AB001"},
      {"AB***", "AB002", "AB003"},
      {"AB***", "AB007", "AB008"},
      {"AB***", "AB099", "AB100"},
      {"AB***", "AB999", "AB000"},
      {"AB005", "AB005", "AB005001"},
      {"AB***", "AB", "AB001"},
      {"AB***", "ABX", "AB001"},
      {"X***", "X0000000000000000000009", "X0000000000000000000010"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        NextAfterPrefix(PrefixOf(QString::fromLatin1(c.typed)), QString::fromLatin1(c.highest)),
        QString::fromLatin1(c.next))
        << c.typed << " " << c.highest;
}

TEST(ArticleCode, GroupAndGeneralRules) {
  EXPECT_EQ(NextInGroup(QStringLiteral("12"), 10), QStringLiteral("120011"));
  EXPECT_EQ(NextInGroup(QStringLiteral("12"), std::nullopt), QStringLiteral("120001"));
  EXPECT_EQ(NextInGroup(QStringLiteral("12"), 9998), QStringLiteral("129999"));
  EXPECT_EQ(NextInGroup(QStringLiteral("12"), 9999), QStringLiteral("1210000"));
  EXPECT_EQ(NextGeneral(QStringLiteral("123"), true), QStringLiteral("124"));
  EXPECT_EQ(NextGeneral(QStringLiteral("0099"), false), QStringLiteral("0100"));
  EXPECT_EQ(NextGeneral(QString(), true), QStringLiteral("1"));
  EXPECT_EQ(NextGeneral(QString(), false), QStringLiteral("0001"));
  EXPECT_EQ(NextGeneral(QStringLiteral("ABC"), false), QStringLiteral("0001"));
}

#include "codes/sy_password.h"
#include <gtest/gtest.h>

// One rule for setting and checking: blanks at either end do not count.
TEST(PasswordTest, HashAndCheckTrimAlike) {
  const QString hash = sy_password::Hash(QStringLiteral(" tajna "));
  ASSERT_TRUE(sy_password::IsHash(hash));
  for (const char* typed : {" tajna ", "tajna", "tajna  "})
    EXPECT_TRUE(sy_password::Matches(QString::fromLatin1(typed), hash)) << typed;
  EXPECT_FALSE(sy_password::Matches(QStringLiteral("taj na"), hash));
  EXPECT_TRUE(sy_password::Matches(QStringLiteral("stara "), QStringLiteral(" stara")));
  EXPECT_FALSE(sy_password::Matches(QStringLiteral("Stara"), QStringLiteral("stara")));
}

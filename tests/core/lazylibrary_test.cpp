#include "core/lazylibrary.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Stand in for the library's functions of the same type, as the forwarding functions do.
double cos_(double x) {
  return x;
}
double sin_(double x) {
  return x;
}

}  // namespace

TEST(LazyLibrary, ResolvesFunctionsOfALibraryOpenedOnFirstUse) {
  LazyLibrary m("libm.so.6");
  auto* c = reinterpret_cast<double (*)(double)>(m.resolve("cos"));
  ASSERT_NE(c, nullptr);
  EXPECT_DOUBLE_EQ(c(0.0), 1.0);
  EXPECT_EQ(m.resolve("no_such_function_here"), nullptr);
  EXPECT_TRUE(m.errorString().isEmpty());
  // Each forwarding function looks its target up once and keeps it.
  const auto first = LazyTarget<&sin_>(m, "sin");
  ASSERT_NE(first, nullptr);
  EXPECT_DOUBLE_EQ(first(0.0), 0.0);
  EXPECT_EQ(LazyTarget<&sin_>(m, "sin"), first);
}

TEST(LazyLibrary, AMissingLibraryGivesNoFunctionsAndSaysWhy) {
  LazyLibrary gone("libkorvena-none.so.7");
  EXPECT_FALSE(gone.load());
  EXPECT_EQ(gone.resolve("cos"), nullptr);
  EXPECT_EQ(LazyTarget<&cos_>(gone, "cos"), nullptr);
  EXPECT_TRUE(gone.errorString().contains(QStringLiteral("libkorvena-none.so.7")))
      << gone.errorString().toStdString();
}

#include "core/appcontext.h"
#include "support/testcontext.h"
#include <QFile>
#include <gtest/gtest.h>

TEST(ErrorHandler, WritesFiveLinesAndShowsReport) {
  TestContext t;
  QString desc, appText, src, proc, mod;
  EXPECT_TRUE(t.ctx.err.Log(-2147217900, desc, appText, src, proc, mod, true));
  EXPECT_EQ(appText, "App Unknown");
  EXPECT_EQ(mod, "Module Unknown");
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].title, "App Unknown");
  EXPECT_EQ(t.messages[0].buttons, 48);
  EXPECT_TRUE(t.messages[0].prompt.endsWith("The Reported Error Code was '-2147217900'; defined as ''"));
  QFile f(t.ctx.err.LogFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_EQ(text.count("\r\n"), 5);
  EXPECT_TRUE(text.contains("\tAn unexpected error occured.\r\nCalling application: App Unknown.\r\n"));
}

TEST(ErrorHandler, UnwritableLogStillShowsBox) {
  TestContext t;
  t.ctx.err.LogFile = t.path("missing/dir/ERRORLOG.TXT");
  EXPECT_TRUE(t.ctx.err.Log(5, "x", "s", "p", "m", true));
  EXPECT_EQ(t.messages.size(), 1u);
}

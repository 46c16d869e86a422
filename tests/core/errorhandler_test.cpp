#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "core/appcontext.h"
#include "support/testcontext.h"

TEST(ErrorHandler, WritesFiveLinesAndShowsReport) {
  TestContext t;
  QString desc, appText, src, proc, mod;
  EXPECT_TRUE(t.ctx.err.Log(-2147217900, desc, appText, src, proc, mod, true));
  EXPECT_EQ(appText, "App Unknown");
  EXPECT_EQ(mod, "Module Unknown");
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].title, "App Unknown");
  EXPECT_EQ(t.messages[0].buttons, 48);
  EXPECT_TRUE(
      t.messages[0].prompt.endsWith("The Reported Error Code was '-2147217900'; defined as ''"));
  QFile f(t.ctx.err.LogFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_EQ(text.count("\r\n"), 5);
  EXPECT_TRUE(
      text.contains("\tAn unexpected error occured.\r\nCalling application: App Unknown.\r\n"));
}

TEST(ErrorHandler, UnwritableLogStillShowsBox) {
  TestContext t;
  t.ctx.err.LogFile = t.path("missing/dir/ERRORLOG.TXT");
  EXPECT_TRUE(t.ctx.err.Log(5, "x", "s", "p", "m", true));
  EXPECT_EQ(t.messages.size(), 1u);
}

TEST(ErrorHandler, EntryIsFiveLinesWithStampAndGivenTexts) {
  TestContext t;
  QString desc = "Tablica ne postoji\r\nDrugi red", appText = "Korvena", src = "SyLibClsDataBase",
          proc = "Form_Init", mod = "pr_e_rac0";
  EXPECT_TRUE(t.ctx.err.Log(3265, desc, appText, src, proc, mod, false));
  EXPECT_TRUE(t.messages.empty());
  EXPECT_EQ(src, "SyLibClsDataBase");
  QFile f(t.ctx.err.LogFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  const QRegularExpression entry(
      "^\\d\\d \\d\\d \\d{4} \\d\\d:\\d\\d:\\d\\d\tAn unexpected error occured.\r\n"
      "Calling application: Korvena.\r\n"
      "The call tree was as follows: SyLibClsDataBase.\r\n"
      "The executing procedure was Form_Init in pr_e_rac0.\r\n"
      "The Reported Error Code was '3265'; defined as 'Tablica ne postoji\r\nDrugi red'\r\n$");
  EXPECT_TRUE(entry.match(text).hasMatch()) << text.toStdString();
  const QDateTime stamp = QDateTime::fromString(text.left(19), "dd MM yyyy HH:mm:ss");
  EXPECT_LE(qAbs(stamp.secsTo(QDateTime::currentDateTime())), 5);
}

TEST(ErrorHandler, EntriesAppendAndCreateMakesTheFile) {
  TestContext t;
  t.ctx.err.Create(t.path("ERRORLOG2.TXT"));
  EXPECT_TRUE(QFile::exists(t.path("ERRORLOG2.TXT")));
  EXPECT_EQ(QFileInfo(t.path("ERRORLOG2.TXT")).size(), 0);
  t.ctx.err.Log(1, "a", "s", "p", "m", false);
  t.ctx.err.Log(2, "b", "s", "p", "m", true);
  QFile f(t.path("ERRORLOG2.TXT"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_EQ(text.count("An unexpected error occured."), 2);
  EXPECT_LT(text.indexOf("'1'; defined as 'a'"), text.indexOf("'2'; defined as 'b'"));
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].title, "Korvena");
  EXPECT_FALSE(t.messages[0].prompt.contains('\t'));  // the box shows the report without the stamp
  EXPECT_TRUE(t.messages[0].prompt.startsWith("An unexpected error occured.\r\n"));
}

// A failure the user can act on is told in Croatian, with what to do; the log keeps the
// engine's own text. Any other failure shows the report as before.
TEST(ErrorHandler, KnownEngineFailuresAreToldInCroatian) {
  struct Case {
    const char* description;
    const char* shownStart;  // empty: the report itself is shown
  };
  const Case cases[] = {
      {"database is locked", "Baza podataka je zauzeta: druga radna stanica upravo sprema"},
      {"The transaction was rolled back: database is locked", "Baza podataka je zauzeta"},
      {"ERROR:  deadlock detected", "Baza podataka je zauzeta"},
      {"database disk image is malformed", "Baza podataka je oštećena"},
      {"Cannot open the database file /f/KVDAT.db: file is not a database",
       "Baza podataka je oštećena"},
      {"database or disk is full", "Na disku nema mjesta"},
      {"attempt to write a readonly database", "Baza podataka se može samo čitati"},
      {"no such table: PART", ""},
  };
  for (const Case& c : cases) {
    TestContext t;
    t.ctx.err.Log(5, QString::fromUtf8(c.description), "sy_test", "Spremi", "sy_test", true);
    ASSERT_EQ(t.messages.size(), 1u) << c.description;
    const QString shown = t.messages[0].prompt;
    if (*c.shownStart) {
      EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.shownStart))) << shown.toStdString();
      EXPECT_FALSE(shown.contains(QStringLiteral("unexpected"))) << c.description;
      EXPECT_TRUE(shown.contains(QStringLiteral("ERRORLOG.TXT")));
    } else {
      EXPECT_TRUE(shown.startsWith(QStringLiteral("An unexpected error occured.")))
          << c.description;
    }
    EXPECT_EQ(t.messages[0].buttons, 48);
    EXPECT_TRUE(t.errorLog().contains(QString::fromUtf8(c.description))) << c.description;
  }
}

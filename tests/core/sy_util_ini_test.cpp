#include "core/sy_util_ini.h"
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <csignal>
#include "support/testcontext.h"

using namespace sy_util;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// A file edited by hand: mixed case, blanks, quotes, comments, windows-1250 letters.
TEST(SyUtilIni, ReadsHandWrittenWindows1250File) {
  TestContext t;
  const QString file = t.path("Options.dat");
  writeBytes(file, QByteArray("; workstation options\r\n"
                              "[Options]\r\n"
                              "  Ispis_Font =  Courier New  \r\n"
                              "ISPIS_CODEPAGE=3\r\n"
                              "Quoted=\"  a b  \"\r\n"
                              "Single='x'\r\n"
                              "HalfQuote=\"abc\r\n"
                              "Mixed='abc\"\r\n"
                              "Empty=\r\n"
                              "NoValue\r\n"
                              "Eq=a=b\r\n"
                              "Name=\xC8"
                              "a\x9A"
                              "a \x9E"
                              "ute boje\r\n"
                              "[ email ]\n"
                              "Email_User_Name=Ivo\n"
                              "[OPTIONS]\r\n"
                              "Later=not seen\r\n"));
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  const Case cases[] = {
      {"OPTIONS", "ispis_font", "Courier New"},
      {"options", "Ispis_Codepage", "3"},
      {"OPTIONS", "quoted", "  a b  "},
      {"OPTIONS", "single", "x"},
      {"OPTIONS", "halfquote", "\"abc"},
      {"OPTIONS", "mixed", "'abc\""},
      {"OPTIONS", "empty", ""},
      {"OPTIONS", "novalue", ""},
      {"OPTIONS", "eq", "a=b"},
      {"OPTIONS", "name", "Čaša žute boje"},
      {"EMAIL", "email_user_name", "Ivo"},
      {"OPTIONS", "later", ""},  // only the first section of a name is read
      {"OPTIONS", "missing", ""},
      {"NOSUCH", "ispis_font", ""},
      {"OPTIONS", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadIni(c.section, c.key, file), QString::fromUtf8(c.value))
        << c.section << "/" << c.key;
}

// The reader takes 749 characters of a value, so a longer one is refused when written, as
// is a value with a line break or another control character (it would add keys); the file
// then stays as it was. A longer value written by hand is still read cut.
TEST(SyUtilIni, ValuesTheReaderWouldNotGiveBackAreRefused) {
  TestContext t;
  const QString file = t.path("Details.stf");
  ASSERT_TRUE(WriteIni("FIRMA", "Naziv", QString(749, QLatin1Char('x')), file));
  const QByteArray before = readBytes(file);
  for (const QString& refused :
       {QString(750, QLatin1Char('x')), QStringLiteral("a\r\nFIRMA_PATH=/drugdje"),
        QStringLiteral("a\nb"), QStringLiteral("a\tb"), QStringLiteral("a\x1A"),
        QStringLiteral("a\u2028b")}) {
    EXPECT_FALSE(WriteIni("FIRMA", "Naziv", refused, file)) << refused.size();
    EXPECT_FALSE(ChangeIni(file, [&](IniFile& ini) {
      ini.setValue("FIRMA", "OIB", "1");
      ini.setValue("FIRMA", "Naziv", refused);
    }));
  }
  EXPECT_EQ(readBytes(file), before);
  EXPECT_EQ(ReadIni("FIRMA", "naziv", file), QString(749, QLatin1Char('x')));

  writeBytes(file, "[FIRMA]\r\nNAZIV=" + QByteArray(800, 'y') + "\r\n");
  EXPECT_EQ(ReadIni("FIRMA", "naziv", file), QString(749, QLatin1Char('y')));
}

TEST(SyUtilIni, BadFiles) {
  TestContext t;
  const QString missing = t.path("missing.dat");
  EXPECT_EQ(ReadIni("OPTIONS", "style", missing), "");
  EXPECT_FALSE(QFile::exists(missing));

  writeBytes(t.path("empty.dat"), QByteArray());
  EXPECT_EQ(ReadIni("OPTIONS", "style", t.path("empty.dat")), "");

  // A folder in the file's place reads as nothing and is not replaced.
  QDir(t.dataDir()).mkdir("folder.dat");
  EXPECT_EQ(ReadIni("OPTIONS", "style", t.path("folder.dat")), "");
  EXPECT_FALSE(WriteIni("OPTIONS", "style", "1", t.path("folder.dat")));

  // Binary rubbish, no section headers, NUL bytes: nothing found, nothing crashes.
  static const char junk[] = "\x00\xFF\x81[\x00]=\r\r\n[OPTIONS\nStyle=2\n";
  writeBytes(t.path("junk.dat"), QByteArray(junk, sizeof junk - 1));
  EXPECT_EQ(ReadIni("OPTIONS", "style", t.path("junk.dat")), "");

  // A file written by a UTF-8 editor without a mark is read as windows-1250, as the
  // workstation programs read it.
  writeBytes(t.path("utf8.dat"), QStringLiteral("[A]\nK=Čaj\n").toUtf8());
  EXPECT_EQ(ReadIni("A", "k", t.path("utf8.dat")), QStringLiteral("ÄŚaj"));

  EXPECT_FALSE(WriteIni("OPTIONS", "style", "1", t.path("no/such/folder/Options.dat")));
}

TEST(SyUtilIni, FilesWithByteOrderMarkKeepTheirEncoding) {
  TestContext t;
  const QString u8 = t.path("u8.dat");
  writeBytes(u8, QByteArray("\xEF\xBB\xBF") + QStringLiteral("[A]\r\nK=Čaj\r\n").toUtf8());
  EXPECT_EQ(ReadIni("a", "k", u8), QStringLiteral("Čaj"));
  ASSERT_TRUE(WriteIni("A", "L", QStringLiteral("Đak"), u8));
  EXPECT_EQ(readBytes(u8),
            QByteArray("\xEF\xBB\xBF") + QStringLiteral("[A]\r\nK=Čaj\r\nL=Đak\r\n").toUtf8());

  const QString u16 = t.path("u16.dat");
  const QString text = QStringLiteral("[A]\r\nK=Čaj\r\n");
  writeBytes(u16, QByteArray("\xFF\xFE") +
                      QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
  EXPECT_EQ(ReadIni("A", "K", u16), QStringLiteral("Čaj"));
}

TEST(SyUtilIni, WriteCreatesAndChangesOnlyItsLine) {
  TestContext t;
  const QString file = t.path("Options.dat");
  ASSERT_TRUE(WriteIni("OPTIONS", "Ispis_Font", QStringLiteral("Čaša"), file));
  EXPECT_EQ(readBytes(file), QByteArray("[OPTIONS]\r\nISPIS_FONT=\xC8"
                                        "a\x9A"
                                        "a\r\n"));

  // Section and key names in any case meet the existing ones; a key written in lower
  // case by hand keeps its name.
  writeBytes(file, QByteArray("; comment\r\n[Options]\r\nstyle = 1 \r\n\r\n[Email]\r\nX=1\r\n"));
  ASSERT_TRUE(WriteIni("OPTIONS", "Style", "2", file));
  ASSERT_TRUE(WriteIni("options", "Tbar", "0", file));
  ASSERT_TRUE(WriteIni("EMAIL", "Email_User_Name", "", file));
  ASSERT_TRUE(WriteIni("BACKUP", "Datum", "01.02.2024", file));
  EXPECT_EQ(readBytes(file), QByteArray("; comment\r\n[Options]\r\nstyle=2\r\nTBAR=0\r\n\r\n"
                                        "[Email]\r\nX=1\r\nEMAIL_USER_NAME=\r\n"
                                        "[BACKUP]\r\nDATUM=01.02.2024\r\n"));
  EXPECT_EQ(ReadIni("options", "tbar", file), "0");
  EXPECT_EQ(ReadIni("OPTIONS", "TBAR", file), "0");
  EXPECT_EQ(ReadIni("OPTIONS", "Style", file), "2");
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(QDir(t.dataDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Options.dat"});
}

TEST(SyUtilIni, ValueWithBlanksAroundIsReadWithout) {
  TestContext t;
  const QString file = t.path("Options.dat");
  ASSERT_TRUE(WriteIni("OPTIONS", "CurDir", "  /srv/korvena  ", file));
  EXPECT_EQ(ReadIni("OPTIONS", "curdir", file), "/srv/korvena");
}

TEST(SyUtilIni, FailedWriteKeepsTheOldFile) {
  TestContext t;
  const QString file = t.path("Options.dat");
  ASSERT_TRUE(WriteIni("OPTIONS", "Style", "1", file));
  // A file-size limit makes the rewrite fail half-way, as a full disk would.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool wrote = WriteIni("OPTIONS", "Style", QString(10000, QLatin1Char('2')), file);
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(wrote);
  EXPECT_EQ(ReadIni("OPTIONS", "Style", file), "1");
  EXPECT_EQ(QDir(t.dataDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Options.dat"});
}

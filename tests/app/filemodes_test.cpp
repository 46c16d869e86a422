#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include "app/forms/sylibfrmcompanycreate_logic.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "shellfixture.h"

namespace {

int modeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
  return int(st.st_mode & 07777);
}

}  // namespace

using FileModesTest = ShellFixture;

// What the program makes for the user (the data folder, Options.dat, Recents.dat, the error
// log, the temporary database) and a company made in the data folder are the user's own;
// a file the user opened to others keeps that when rewritten.
TEST_F(FileModesTest, TheUsersFilesAndANewCompanyAreTheUsersOwn) {
  PrepareProcess();
  qputenv("KORVENA_HOME", QFile::encodeName(t.path(QStringLiteral("home/korvena"))));
  const QString home = AppContext::defaultDataDir();
  qunsetenv("KORVENA_HOME");
  EXPECT_EQ(modeOf(home), 0700);
  EXPECT_EQ(modeOf(t.path(QStringLiteral("home"))), 0700);

  ASSERT_NE(start(), nullptr);
  ASSERT_TRUE(sy_util::ZapisiOpcije(app().options));
  company_create::NewCompany c;
  c.naz = QStringLiteral("Žitar d.o.o.");
  c.path = t.dataDir();
  c.folder = QStringLiteral("ZITAR");
  ASSERT_EQ(company_create::Create(c, t.dataDir()), c.naz);
  ASSERT_TRUE(QDir().mkpath(t.path(QStringLiteral("TEMP"))));

  const QString company = t.path(QStringLiteral("ZITAR"));
  for (const QString& file :
       {t.path("ERRORLOG.TXT"), t.path("KVTMP.db"), t.path("Options.dat"), t.path("Recents.dat"),
        t.path("Details.stf"), company + "/KVDAT.db", company + "/Details.stf"})
    EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
  for (const QString& folder : {t.path("TEMP"), company, company + "/IN", company + "/ERACUN"})
    EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();

  // Rewrites keep the rights a file has.
  for (const QString& file :
       {t.path("Options.dat"), t.path("Recents.dat"), company + "/Details.stf"})
    ASSERT_TRUE(QFile::setPermissions(
        file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
  ASSERT_TRUE(sy_util::ZapisiOpciju(QStringLiteral("Tbar"), QStringLiteral("0")));
  SyLibClsCompany co;
  co.ReadRecentFile(t.dataDir());
  ASSERT_TRUE(co.WriteRecentFile(t.dataDir()));
  ASSERT_TRUE(co.GetFirma(company, c.naz));
  ASSERT_TRUE(co.WriteFirma(company));
  for (const QString& file :
       {t.path("Options.dat"), t.path("Recents.dat"), company + "/Details.stf"})
    EXPECT_EQ(modeOf(file), 0644) << file.toStdString();
}

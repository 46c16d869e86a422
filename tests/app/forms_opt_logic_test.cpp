#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/forms/sy_opt_logic.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "support/testcontext.h"
#include "ui/fakemainwindow.h"

namespace {

using namespace sy_opt_logic;

TEST(OptLogic, ValuesAndResets) {
  WorkstationOptions o;
  o.Ispis_Font = QStringLiteral("DejaVu Sans");
  o.ColorSheme = 3;
  Values v = FromOptions(o);
  EXPECT_EQ(v.size(), 53);
  EXPECT_EQ(v[QStringLiteral("Ispis_Font")], QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(v[QStringLiteral("ColorSheme")], 3);

  v[QStringLiteral("Email_Server_Port")] = 70000;  // does not fit: the option keeps its value
  v[QStringLiteral("ColorSheme")] = -1;            // a list without a choice
  ApplyReset(Reset::Margins, v);
  ApplyReset(Reset::Grid, v);
  WorkstationOptions after = o;
  ToOptions(v, after);
  EXPECT_EQ(after.Email_Server_Port, 25);
  EXPECT_EQ(after.ColorSheme, -1);
  EXPECT_EQ(after.Ispis_MarginLeft, 580);
  EXPECT_EQ(after.Ispis_MarginRight, 280);
  EXPECT_EQ(after.Ispis_MarginTop, 1200);
  EXPECT_EQ(after.Ispis_MarginBottom, 900);
  EXPECT_EQ(after.TDBGRID_ROWHEIGHT, 360);
  EXPECT_EQ(after.Ispis_Font, QStringLiteral("DejaVu Sans"));
}

TEST(OptLogic, Naps2Profiles) {
  TestContext t;
  const QString file = t.path(QStringLiteral("profiles.xml"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "<?xml version=\"1.0\"?>\n<ArrayOfScanProfile>"
      "<ScanProfile><DisplayName>Ured</DisplayName><DriverName>sane</DriverName></ScanProfile>"
      "<ScanProfile><DisplayName>Skladište</DisplayName><DriverName>escl</DriverName></ScanProfile>"
      "</ArrayOfScanProfile>");
  f.close();
  Naps2Profiles p = ReadNaps2Profiles(file, QStringLiteral("Skladište"));
  EXPECT_EQ(p.names, (QStringList{QStringLiteral("Ured"), QStringLiteral("Skladište")}));
  EXPECT_EQ(p.drivers, (QStringList{QStringLiteral("sane"), QStringLiteral("escl")}));
  EXPECT_EQ(p.selected, 1);
  EXPECT_EQ(ReadNaps2Profiles(file, QStringLiteral("skladište")).selected, -1);  // case counts

  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("<ArrayOfScanProfile><ScanProfile><DisplayName>Ured");
  f.close();
  EXPECT_TRUE(ReadNaps2Profiles(file, QString()).names.isEmpty());
  EXPECT_TRUE(ReadNaps2Profiles(t.path(QStringLiteral("nema.xml")), QString()).names.isEmpty());
}

TEST(OptLogic, SaveWritesTheFileAndAppliesTheToolbar) {
  TestContext t;
  FakeMainWindow main(t.ctx);
  sy_util::UcitajOpcije();
  Values v = FromOptions(t.ctx.options);
  v[QStringLiteral("Tbar")] = 0;
  v[QStringLiteral("Email_User_Signature")] = QStringLiteral("Pozdrav\nAna");
  v[QStringLiteral("Email_Server_Password")] = QStringLiteral("tajna");
  v[QStringLiteral("Ispis_Spacing")] = 150;
  ASSERT_TRUE(Save(v));
  EXPECT_FALSE(main.toolbarVisible);
  const QString file = sy_util::OptionsFile();
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("OPTIONS"), QStringLiteral("curdir"), file), QString());
  EXPECT_EQ(sy_util::ReadIni(QStringLiteral("EMAIL"), QStringLiteral("email_user_signature"), file),
            QStringLiteral("Pozdrav|Ana"));
  EXPECT_NE(
      sy_util::ReadIni(QStringLiteral("EMAIL"), QStringLiteral("email_server_password"), file),
      QStringLiteral("tajna"));
  const WorkstationOptions back = sy_util::UcitajOpcije(file);
  EXPECT_EQ(back.Tbar, 0);
  EXPECT_EQ(back.Ispis_Spacing, 150);
  EXPECT_EQ(back.Email_Server_Password, QStringLiteral("tajna"));
  EXPECT_EQ(FromOptions(back), FromOptions(t.ctx.options));
}

// Options.dat that cannot be written (a folder holds its name) is told in Croatian.
TEST(OptLogic, AFailedSaveIsToldInCroatian) {
  TestContext t;
  FakeMainWindow main(t.ctx);
  sy_util::UcitajOpcije();
  ASSERT_TRUE(QDir().mkpath(sy_util::OptionsFile()));
  EXPECT_FALSE(Save(FromOptions(t.ctx.options)));
  const QString text =
      QStringLiteral("Korisničke postavke nisu zapisane u datoteku ") + sy_util::OptionsFile();
  EXPECT_EQ(t.prompts(), QStringList{text + QStringLiteral(".\nProvjerite smije li se pisati u "
                                                           "tu mapu.")});
  EXPECT_TRUE(t.errorLog().contains(text));
}

}  // namespace

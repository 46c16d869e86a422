#include "core/sy_util_options.h"
#include <gtest/gtest.h>
#include <QFile>
#include <functional>
#include "core/sy_secret.h"
#include "core/sy_util_ini.h"
#include "support/testcontext.h"

using namespace sy_util;

namespace {

void writeOptions(const QByteArray& bytes) {
  QFile f(OptionsFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray readOptions() {
  QFile f(OptionsFile());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void expectDefaults(const WorkstationOptions& o, const QString& dataDir) {
  EXPECT_EQ(o.CurDir, dataDir);
  EXPECT_EQ(o.Ispis_Font, "Arial");
  EXPECT_EQ(o.Style, 1);
  EXPECT_EQ(o.Unos_Backcolor, 11862015);
  EXPECT_EQ(o.TDBGRID_ROWHEIGHT, 380);
  EXPECT_EQ(o.Ispis_MarginLeft, 580);
  EXPECT_EQ(o.Ispis_MarginRight, 380);
  EXPECT_EQ(o.Ispis_MarginTop, 1100);
  EXPECT_EQ(o.Ispis_MarginBottom, 900);
  EXPECT_EQ(o.Ispis_BorderHeader, 8);
  EXPECT_EQ(o.Ispis_Codepage, 1);
  EXPECT_EQ(o.Ispis_Spacing, 100);
  EXPECT_EQ(o.Ispis_Zoom, 100);
  EXPECT_EQ(o.Ispis_XlsVerzija, 12);
  EXPECT_EQ(o.Srn_BKopija, 1);
  EXPECT_EQ(o.Trg_DefArtFind, 22);
  EXPECT_EQ(o.Bcx_w, 300);
  EXPECT_EQ(o.Bcx_h, 100);
  EXPECT_EQ(o.Bcx_f, 2.0f);
  EXPECT_EQ(o.Bcx_fld, 0);
  EXPECT_EQ(o.Email_Server_Port, 25);
  EXPECT_EQ(o.Table_Exist, 1);
  EXPECT_EQ(o.ShowStyle, 1);
  EXPECT_EQ(o.Lbar, 1);
  EXPECT_EQ(o.Email_Server_Password, "");
}

}  // namespace

TEST(WorkstationOptions, MissingOrEmptyFileGivesDefaults) {
  TestContext t;
  UcitajOpcije();
  expectDefaults(t.ctx.options, t.dataDir());
  EXPECT_FALSE(QFile::exists(OptionsFile()));  // loading never writes
  writeOptions("");
  UcitajOpcije();
  expectDefaults(t.ctx.options, t.dataDir());
  writeOptions(
      "[OPTIONS]\r\nStyle=\r\nIspis_Font=\r\nCurDir=\r\n[EMAIL]\r\nEmail_Server_Port=\r\n");
  UcitajOpcije();
  expectDefaults(t.ctx.options, t.dataDir());
}

TEST(WorkstationOptions, ConversionsAndCorrections) {
  TestContext t;
  struct Case {
    const char* line;  // of section OPTIONS or EMAIL
    std::function<QString(const WorkstationOptions&)> field;
    const char* loaded;
  };
  const auto num = [](auto member) {
    return [member](const WorkstationOptions& o) { return QString::number(o.*member); };
  };
  const Case cases[] = {
      {"TDBGRID_ROWHEIGHT=100", num(&WorkstationOptions::TDBGRID_ROWHEIGHT), "360"},
      {"TDBGRID_ROWHEIGHT=101", num(&WorkstationOptions::TDBGRID_ROWHEIGHT), "101"},
      {"Ispis_Codepage=0", num(&WorkstationOptions::Ispis_Codepage), "1"},
      {"Ispis_Codepage=x", num(&WorkstationOptions::Ispis_Codepage), "1"},
      {"Ispis_Codepage=3", num(&WorkstationOptions::Ispis_Codepage), "3"},
      {"Bcx_fld=2", num(&WorkstationOptions::Bcx_fld), "0"},
      {"Bcx_fld=-1", num(&WorkstationOptions::Bcx_fld), "0"},
      {"Bcx_fld=0.6", num(&WorkstationOptions::Bcx_fld), "1"},
      {"Bcx_f=0.5", num(&WorkstationOptions::Bcx_f), "0.5"},
      {"Bcx_f=0,75", num(&WorkstationOptions::Bcx_f), "0.75"},
      {"Bcx_f=0", num(&WorkstationOptions::Bcx_f), "2"},
      {"Bcx_w=1", num(&WorkstationOptions::Bcx_w), "300"},
      {"Bcx_h=-5", num(&WorkstationOptions::Bcx_h), "100"},
      {"Style=2.5", num(&WorkstationOptions::Style), "2"},  // half to even
      {"Style=3.5", num(&WorkstationOptions::Style), "4"},
      {"Style=40000", num(&WorkstationOptions::Style), "1"},
      {"Unos_Backcolor=70000", num(&WorkstationOptions::Unos_Backcolor), "70000"},
      {"Ispis_MarginLeft=-1", num(&WorkstationOptions::Ispis_MarginLeft), "-1"},
      {"Ispis_Font=Courier", [](const WorkstationOptions& o) { return o.Ispis_Font; }, "Courier"},
      {"Trg_LabPri=Zebra", [](const WorkstationOptions& o) { return o.Trg_LabPri; }, "Zebra"},
  };
  for (const auto& c : cases) {
    writeOptions(QByteArray("[OPTIONS]\r\n") + c.line + "\r\n");
    UcitajOpcije();
    EXPECT_EQ(c.field(t.ctx.options), c.loaded) << c.line;
  }
  writeOptions(
      "[EMAIL]\r\nEMAIL_SERVER_PORT=70000\r\nEmail_User_Signature=Ivo Ivi\xE6|Korvena d.o.o.\r\n");
  UcitajOpcije();
  EXPECT_EQ(t.ctx.options.Email_Server_Port, 25);
  EXPECT_EQ(t.ctx.options.Email_User_Signature, QStringLiteral("Ivo Ivić\nKorvena d.o.o."));
}

TEST(WorkstationOptions, CurDirPlaceholder) {
  TestContext t;
  struct Case {
    const char* stored;
    QString loaded;
  };
  const Case cases[] = {
      {"{App.Path}/Firme", t.dataDir() + "/Firme"},
      {"{app.path}/Firme", "{app.path}/Firme"},
      {"/srv/korvena", "/srv/korvena"},
      {"", t.dataDir()},
  };
  for (const auto& c : cases) {
    writeOptions(QByteArray("[OPTIONS]\r\nCurDir=") + c.stored + "\r\n");
    UcitajOpcije();
    EXPECT_EQ(t.ctx.options.CurDir, c.loaded) << c.stored;
  }
}

TEST(WorkstationOptions, SaveWritesDialogKeysAndReadsBack) {
  TestContext t;
  writeOptions(
      "[OPTIONS]\r\nRac_Ispis=2\r\nNzp_MarginTop=15\r\nbcx_w=500\r\n[EMAIL]\r\nEmail_Server_"
      "Password=staro\r\n");
  UcitajOpcije();
  EXPECT_EQ(t.ctx.options.Email_Server_Password, "staro");  // a plain password of an older file
  WorkstationOptions o = t.ctx.options;
  o.Style = 2;
  o.Ispis_Font = QStringLiteral("Čaša Mono");
  o.Email_User_Signature = QStringLiteral("Prvi red\r\nDrugi red\nTreći");
  o.Email_Server_Password = QStringLiteral("tajna lozinka");
  o.Bcx_w = 999;         // a remembered value: its form writes it, the dialog does not
  o.Nzp_MarginTop = 77;  // no dialog edits it
  ASSERT_TRUE(ZapisiOpcije(o));

  const QByteArray file = readOptions();
  EXPECT_FALSE(file.contains("tajna")) << file.constData();
  EXPECT_TRUE(file.contains("\r\nEmail_Server_Password=KVS1:"));  // the key keeps its name
  EXPECT_TRUE(file.contains("Rac_Ispis=2\r\n"));                  // other forms' keys stay
  EXPECT_TRUE(file.contains("Nzp_MarginTop=15\r\n"));
  EXPECT_TRUE(file.contains("bcx_w=500\r\n"));
  EXPECT_TRUE(file.contains("CURDIR=\r\n"));  // the data folder is written empty
  EXPECT_TRUE(
      file.contains("ISPIS_FONT=\xC8"
                    "a\x9A"
                    "a Mono\r\n"));
  EXPECT_TRUE(
      file.contains("EMAIL_USER_SIGNATURE=Prvi red|Drugi red|Tre\xE6"
                    "i\r\n"));
  int written = 0;
  for (const QByteArray& line : file.split('\n')) written += line.contains('=') ? 1 : 0;
  EXPECT_EQ(written, 53 + 3);  // the 53 dialog keys and the 3 other keys

  UcitajOpcije();
  const WorkstationOptions& back = t.ctx.options;
  EXPECT_EQ(back.Style, 2);
  EXPECT_EQ(back.Ispis_Font, QStringLiteral("Čaša Mono"));
  EXPECT_EQ(back.Email_User_Signature, QStringLiteral("Prvi red\nDrugi red\nTreći"));
  EXPECT_EQ(back.Email_Server_Password, "tajna lozinka");
  EXPECT_EQ(back.Bcx_w, 500);
  EXPECT_EQ(back.Nzp_MarginTop, 15);
  EXPECT_EQ(back.CurDir, t.dataDir());

  ASSERT_TRUE(ZapisiOpciju("Srn_Bkopija", "3"));
  EXPECT_EQ(CitajOpciju("srn_bkopija"), "3");
  UcitajOpcije();
  EXPECT_EQ(t.ctx.options.Srn_BKopija, 3);
}

TEST(WorkstationOptions, ProtectedPasswordNeedsThisInstallationsKey) {
  TestContext t;
  QString stored;
  ASSERT_TRUE(sy_secret::Protect("lozinka", &stored));
  EXPECT_TRUE(sy_secret::IsProtected(stored));
  EXPECT_EQ(Revealed(stored), "lozinka");
  QString again;
  ASSERT_TRUE(sy_secret::Protect("lozinka", &again));
  EXPECT_NE(stored, again);                                          // a fresh nonce each time
  EXPECT_EQ(QFile::permissions(t.path("korvena.key")) & 0x0077, 0);  // owner only

  TestContext other;  // another installation: another key, and a refusal rather than ""
  for (const QString& unreadable : {stored, QStringLiteral("KVS1:bm90IGEgYm94")}) {
    QString plain = QStringLiteral("x"), why;
    EXPECT_FALSE(sy_secret::Unprotect(unreadable, &plain, &why));
    EXPECT_TRUE(plain.isEmpty());
    EXPECT_TRUE(why.contains(QStringLiteral("upišite ga ponovno"))) << why.toStdString();
  }
  EXPECT_EQ(Revealed("plain"), "plain");

  // A stored mail password that cannot be read here is not taken as empty: the options say
  // why, and writing them back keeps it as stored.
  ASSERT_TRUE(ChangeIni(OptionsFile(), [&](IniFile& ini) {
    ini.setValue("EMAIL", "EMAIL_SERVER_PASSWORD", stored);
  }));
  const WorkstationOptions read = UcitajOpcije(OptionsFile());
  EXPECT_TRUE(read.Email_Server_Password.isEmpty());
  EXPECT_TRUE(read.Email_Server_PasswordUnreadable.contains(QStringLiteral("e-pošte")));
  ASSERT_TRUE(ZapisiOpcije(read));
  EXPECT_EQ(ReadIni("EMAIL", "EMAIL_SERVER_PASSWORD", OptionsFile()), stored);
  ASSERT_TRUE(sy_secret::Protect("", &stored));
  EXPECT_EQ(stored, "");
}

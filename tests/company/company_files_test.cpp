#include <gtest/gtest.h>
#include <sys/resource.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <csignal>
#include "company/sylibclscompany.h"
#include "core/sy_secret.h"
#include "core/sy_util_codepage.h"
#include "support/testcontext.h"

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Hand-written files are windows-1250 text.
void writeText(const QString& path, const QString& text) {
  writeBytes(path, sy_util::TekstUBajtove(text));
}

QString today() {
  return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// Every text property, each a distinct value.
void fillCompany(SyLibClsCompany& c) {
  c.CompanyProvider = QStringLiteral("MSSQL");
  c.CompanyDriver = QStringLiteral("MSOLEDBSQL");
  c.CompanyDataSource = QStringLiteral("{App.Path}\\srv");
  c.CompanyInitCatalog = QStringLiteral("KVDAT");
  c.CompanyUserName = QStringLiteral("sa");
  c.CompanyPassword = QStringLiteral("Tajna=lozinka;1");
  c.CompanyNaz = QStringLiteral("Žitar d.o.o.");
  c.CompanyOpi = QStringLiteral("Otkup žitarica");
  c.CompanyUli = QStringLiteral("Šetalište 5");
  c.CompanyDrz = QStringLiteral("Hrvatska");
  c.CompanyPtt = QStringLiteral("31000");
  c.CompanyMje = QStringLiteral("Osijek");
  c.CompanyOib = QStringLiteral("12345678903");
  c.CompanyMbr = QStringLiteral("0123456");
  c.CompanyPdvId = QStringLiteral("HR12345678903");
  c.CompanySdj = QStringLiteral("46.21");
  c.CompanyTel = QStringLiteral("031 111 222");
  c.CompanyFax = QStringLiteral("031 111 223");
  c.CompanyBan = QStringLiteral("Banka d.d.");
  c.CompanyRac = QStringLiteral("2500009-1101234567");
  c.CompanyBic = QStringLiteral("BANKHR2X");
  c.CompanyIban = QStringLiteral("HR1210010051863000160");
  c.CompanyMail = QStringLiteral("ured@zitar.hr");
  c.CompanyWeb = QStringLiteral("www.zitar.hr");
  c.CompanyOrac = QStringLiteral("1");
  c.CompanyPdv = QStringLiteral("2");
  c.CompanyNpu = QStringLiteral("Osijek");
  c.CompanyGod = QStringLiteral("2024");
  c.CompanyGodROd = QStringLiteral("01.01.2024");
  c.CompanyGodRDo = QStringLiteral("31.12.2024");
  c.CompanyROd = QStringLiteral("01.03.2024");
  c.CompanyRDo = QStringLiteral("31.03.2024");
  c.CompanyVer = QStringLiteral("6.1.0");
  c.CompanySslMode = QStringLiteral("verify-full");
  c.CompanySslRootCert = QStringLiteral("/etc/korvena/root.crt");
  c.CompanyBckDate = QStringLiteral("05.04.2024");
  c.CompanyBckFile = QStringLiteral("/backup/KVDAT.zip");
}

// Every property that "Details.stf" stores and reads back.
void expectSameCompany(const SyLibClsCompany& a, const SyLibClsCompany& b) {
  using C = SyLibClsCompany;
  for (auto m :
       {&C::CompanyProvider,   &C::CompanyDriver,   &C::CompanyDataSource, &C::CompanyInitCatalog,
        &C::CompanyUserName,   &C::CompanyPassword, &C::CompanyNaz,        &C::CompanyOpi,
        &C::CompanyUli,        &C::CompanyDrz,      &C::CompanyPtt,        &C::CompanyMje,
        &C::CompanyOib,        &C::CompanyMbr,      &C::CompanyPdvId,      &C::CompanySdj,
        &C::CompanyTel,        &C::CompanyFax,      &C::CompanyBan,        &C::CompanyRac,
        &C::CompanyBic,        &C::CompanyIban,     &C::CompanyMail,       &C::CompanyWeb,
        &C::CompanyOrac,       &C::CompanyPdv,      &C::CompanyNpu,        &C::CompanyGod,
        &C::CompanyGodROd,     &C::CompanyGodRDo,   &C::CompanyROd,        &C::CompanyRDo,
        &C::CompanyVer,        &C::CompanyBckDate,  &C::CompanyBckFile,    &C::CompanySslMode,
        &C::CompanySslRootCert})
    EXPECT_EQ(a.*m, b.*m);
}

}  // namespace

TEST(CompanyDetailsTest, RoundTripWritesEveryKeyInOrderWithThePasswordProtected) {
  TestContext t;
  const QString folder = t.dataDir();
  SyLibClsCompany a;
  fillCompany(a);
  ASSERT_TRUE(a.WriteFirma(folder));

  const QString text = sy_util::BajtoviUTekst(readBytes(folder + "/Details.stf"));
  EXPECT_FALSE(text.contains(QStringLiteral("Tajna")));
  EXPECT_TRUE(text.contains(QStringLiteral("FIRMA_PASSWORD=KVS1:")));
  QStringList keys;
  for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    keys << line.section(QLatin1Char('='), 0, 0);
  EXPECT_EQ(keys.join(QLatin1Char(' ')),
            QStringLiteral(
                "[FIRMA] FIRMA_NAZ FIRMA_PATH FIRMA_PROVIDER FIRMA_DRIVER FIRMA_DATASOURCE "
                "FIRMA_INITCATALOG FIRMA_USERNAME FIRMA_PASSWORD FIRMA_SSLMODE FIRMA_SSLROOTCERT "
                "FIRMA_ARHIVA FIRMA_OPI FIRMA_ULI "
                "FIRMA_DRZ FIRMA_PTT FIRMA_MJE FIRMA_TEL FIRMA_FAX FIRMA_BAN FIRMA_RAC FIRMA_BIC "
                "FIRMA_IBAN FIRMA_OIB FIRMA_MBR FIRMA_PDVID FIRMA_SDJ FIRMA_MAIL FIRMA_WEB "
                "FIRMA_ORAC FIRMA_PDV FIRMA_NPU [GODINA] GODINA GODINARAZDOBLJEOD "
                "GODINARAZDOBLJEDO [RAZDOBLJEKNJIZENJA] RAZDOBLJEOD RAZDOBLJEDO [VERSION] NUMBER "
                "[BACKUP] BCKDATE BCKFILE"));

  SyLibClsCompany b;
  ASSERT_TRUE(b.GetFirma(folder, QStringLiteral("Žitar")));
  expectSameCompany(a, b);
  EXPECT_EQ(b.CompanyPath, folder);
  EXPECT_EQ(b.CompanyRecentNazOpen, QStringLiteral("Žitar"));
}

TEST(CompanyDetailsTest, MissingFileIsCreatedWithTheCurrentYear) {
  TestContext t;
  SyLibClsCompany c;
  c.CompanyOib = QStringLiteral("12345678903");
  ASSERT_TRUE(c.GetFirma(t.dataDir(), QStringLiteral("Nova")));
  const QString year = QString::number(QDate::currentDate().year());
  EXPECT_EQ(c.CompanyNaz, QStringLiteral("Nova"));
  EXPECT_EQ(c.CompanyGod, year);
  EXPECT_EQ(c.CompanyGodROd, "01.01." + year);
  EXPECT_EQ(c.CompanyRDo, "31.12." + year);
  EXPECT_EQ(c.CompanyProvider, QStringLiteral("ACCESS"));
  SyLibClsCompany again;
  ASSERT_TRUE(again.GetFirma(t.dataDir(), QStringLiteral("x")));
  EXPECT_EQ(again.CompanyOib, QStringLiteral("12345678903"));
  EXPECT_EQ(again.CompanyROd, "01.01." + year);
}

// A server entry may have no folder: nothing may land in the working folder of the process.
TEST(CompanyDetailsTest, EmptyFolderIsNoCompanyFolder) {
  TestContext t;
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(t.dataDir()));
  // A Details.stf of the working folder is no company's.
  writeText(t.path(QStringLiteral("Details.stf")), QStringLiteral("[FIRMA]\r\nFirma_Naz=Tuđa\r\n"));
  const QByteArray foreign = readBytes(t.path(QStringLiteral("Details.stf")));
  SyLibClsCompany c;
  fillCompany(c);
  EXPECT_FALSE(c.GetFirma(QString(), QStringLiteral("Server")));
  EXPECT_EQ(c.CompanyNaz, QStringLiteral("Server"));
  EXPECT_EQ(c.CompanyGod, QString::number(QDate::currentDate().year()));
  EXPECT_TRUE(c.CompanyPath.isEmpty());
  EXPECT_FALSE(c.WriteFirma(QStringLiteral(" ")));
  EXPECT_FALSE(c.WriteFirmaGodina(QString()));
  EXPECT_FALSE(c.WriteFirmaRazdoblje(QString()));
  EXPECT_FALSE(c.WriteFirmaBackup(QString()));
  const QStringList written = QDir(t.dataDir()).entryList(QDir::Files | QDir::Hidden);
  const QByteArray details = readBytes(t.path(QStringLiteral("Details.stf")));
  QDir::setCurrent(before);
  EXPECT_EQ(written, QStringList{QStringLiteral("Details.stf")});
  EXPECT_EQ(details, foreign);
}

// A file edited by hand: windows-1250, keys in any case, a duplicate section (the first
// counts), an unknown key, a plain password of an older version, cut off in the middle.
TEST(CompanyDetailsTest, HandWrittenFileIsReadAndRewrittenWithoutLosingAnything) {
  TestContext t;
  const QString folder = t.dataDir();
  writeText(
      folder + "/details.stf",
      QStringLiteral("[Firma]\r\nfirma_naz=Mlin Čakovec\r\nFirma_Password=staraLozinka\r\n"
                     "Firma_Arhiva=1\r\nMOJ_KLJUC=ostaje\r\n[GODINA]\r\nGodina=2023\r\n"
                     "[FIRMA]\r\nFIRMA_NAZ=drugi\r\nFIRMA_OPI=drugi\r\n[RAZDOBLJEKNJIZENJA]\r\n"
                     "RazdobljeOd=01.02.2023\r\nRazdobljeD"));
  SyLibClsCompany c;
  ASSERT_TRUE(c.GetFirma(folder, QStringLiteral("Mlin")));
  EXPECT_EQ(c.CompanyNaz, QStringLiteral("Mlin Čakovec"));
  EXPECT_EQ(c.CompanyPassword, QStringLiteral("staraLozinka"));
  EXPECT_EQ(c.CompanyOpi, QString());
  EXPECT_EQ(c.CompanyGod, QStringLiteral("2023"));
  EXPECT_EQ(c.CompanyROd, QStringLiteral("01.02.2023"));
  EXPECT_EQ(c.CompanyRDo, QString());

  c.CompanyGod = QStringLiteral("2024");
  ASSERT_TRUE(c.WriteFirmaGodina(folder));
  QString text = sy_util::BajtoviUTekst(readBytes(folder + "/details.stf"));
  EXPECT_TRUE(text.contains(QStringLiteral("Firma_Password=staraLozinka")));  // untouched section

  ASSERT_TRUE(c.WriteFirma(folder));
  text = sy_util::BajtoviUTekst(readBytes(folder + "/details.stf"));
  EXPECT_FALSE(text.contains(QStringLiteral("staraLozinka")));
  EXPECT_TRUE(text.contains(QStringLiteral("MOJ_KLJUC=ostaje")));
  EXPECT_FALSE(QFile::exists(folder + "/Details.stf"));  // the file keeps its own name
  SyLibClsCompany back;
  ASSERT_TRUE(back.GetFirma(folder, QStringLiteral("Mlin")));
  EXPECT_EQ(back.CompanyPassword, QStringLiteral("staraLozinka"));
  EXPECT_EQ(back.CompanyGod, QStringLiteral("2024"));
  // The archive mark has no property but survives the rewrite.
  EXPECT_TRUE(text.contains(QStringLiteral("Firma_Arhiva=1")));
}

TEST(CompanyDetailsTest, PartialWritersTouchOnlyTheirSection) {
  TestContext t;
  const QString folder = t.dataDir();
  SyLibClsCompany c;
  fillCompany(c);
  ASSERT_TRUE(c.WriteFirma(folder));
  SyLibClsCompany d = c;
  d.CompanyNaz = d.CompanyGod = d.CompanyROd = d.CompanyBckFile = QStringLiteral("novo");
  d.CompanyGodROd = QStringLiteral("02.01.2024");
  ASSERT_TRUE(d.WriteFirmaRazdoblje(folder));
  ASSERT_TRUE(d.WriteFirmaBackup(folder));
  SyLibClsCompany back;
  ASSERT_TRUE(back.GetFirma(folder, QString()));
  EXPECT_EQ(back.CompanyNaz, c.CompanyNaz);
  EXPECT_EQ(back.CompanyGod, c.CompanyGod);
  EXPECT_EQ(back.CompanyGodROd, c.CompanyGodROd);
  EXPECT_EQ(back.CompanyROd, QStringLiteral("novo"));
  EXPECT_EQ(back.CompanyBckFile, QStringLiteral("novo"));
}

TEST(CompanyRecentsTest, MissingFileIsTheEmptyList) {
  TestContext t;
  SyLibClsCompany c;
  c.CompanyRecentNaz = {QString(), QStringLiteral("stara"), QStringLiteral("lista")};
  ASSERT_TRUE(c.ReadRecentFile(t.dataDir()));
  EXPECT_EQ(c.RecentCount(), 1);
  EXPECT_EQ(c.CompanyRecentNaz.value(1), QString());
  EXPECT_EQ(c.CompanyRecentDef.size(), 2);
  EXPECT_EQ(c.Company_Recent_Default(t.dataDir()), QString());
}

TEST(CompanyRecentsTest, RoundTripInWindows1250WithProtectedPasswords) {
  TestContext t;
  const QString folder = t.dataDir();
  SyLibClsCompany c;
  fillCompany(c);
  c.AddRecentFile();
  EXPECT_EQ(c.RecentCount(), 1);
  c.CompanyNaz = QStringLiteral("Ćevap d.o.o.");
  c.CompanyPassword.clear();
  c.CompanySslMode.clear();
  c.CompanySslRootCert.clear();
  c.AddRecentFile();
  ASSERT_EQ(c.RecentCount(), 2);
  c.CompanyRecentDef[2] = QStringLiteral("1");
  ASSERT_TRUE(c.WriteRecentFile(folder));

  const QByteArray bytes = readBytes(folder + "/Recents.dat");
  EXPECT_TRUE(bytes.startsWith("[RECENT1]\r\nCOMPANYNAZ=\x8Eitar d.o.o.\r\nCOMPANYPATH="));
  EXPECT_TRUE(
      bytes.contains("[RECENT2]\r\nCOMPANYNAZ=\xC6"
                     "evap d.o.o.\r\n"));
  EXPECT_TRUE(bytes.contains("COMPANYPASSWORD=KVS1:"));
  // The TLS keys of a server entry only where they hold a value.
  EXPECT_TRUE(bytes.contains(
      "\r\nCOMPANYSSLMODE=verify-full\r\nCOMPANYSSLROOTCERT=/etc/korvena/root.crt\r\n"
      "COMPANYARHIVA=\r\nCOMPANYDEF=\r\n[RECENT2]"));
  EXPECT_TRUE(bytes.contains("COMPANYPASSWORD=\r\nCOMPANYARHIVA=\r\nCOMPANYDEF=1\r\n"));
  EXPECT_FALSE(bytes.contains("Tajna"));
  EXPECT_EQ(bytes.count("\r\n"), 24);

  SyLibClsCompany back;
  ASSERT_TRUE(back.ReadRecentFile(folder));
  EXPECT_EQ(back.CompanyRecentNaz, c.CompanyRecentNaz);
  EXPECT_EQ(back.CompanyRecentPassword, c.CompanyRecentPassword);
  EXPECT_EQ(back.CompanyRecentDataSource, c.CompanyRecentDataSource);
  EXPECT_EQ(back.CompanyRecentSslMode, c.CompanyRecentSslMode);
  EXPECT_EQ(back.CompanyRecentSslRootCert, c.CompanyRecentSslRootCert);
  EXPECT_EQ(back.CompanyRecentPassword.value(1), QStringLiteral("Tajna=lozinka;1"));
  EXPECT_EQ(back.Company_Recent_Default(folder), QStringLiteral("Ćevap d.o.o."));
  EXPECT_TRUE(back.Company_Recent_Naz_Found(folder, QStringLiteral("Žitar d.o.o.")));
  EXPECT_FALSE(back.Company_Recent_Naz_Found(folder, QStringLiteral("žitar d.o.o.")));
}

TEST(CompanyRecentsTest, HandWrittenBlocks) {
  TestContext t;
  const QString folder = t.dataDir();
  writeText(
      folder + "/Recents.dat",
      QStringLiteral(
          "[RECENT1]\r\nCOMPANYNAZ=   Prva   \r\nCOMPANYPATH=C:\\prva\r\ncompanypath=izgubljeno\r\n"
          "COMPANYPROVIDER=ACCESS\r\nCOMPANYPASSWORD=plain1\r\nCOMPANYDEF=\r\n"
          "[RECENT2]\r\nCOMPANYPATH=bez imena\r\nNEPOZNATO=x\r\nCOMPANYDEF=1\r\n"
          "[RECENT3]\r\nCOMPANYNAZ=Druga\r\nCOMPANYNAZ=Druga Ž\r\nCOMPANYDEF=1\r\n"
          "[RECENT3]\r\nCOMPANYNAZ=Treća\r\nCOMPANYDEF=1\r\n"
          "[RECENT4]\nCOMPANYNAZ=Zadnja\nCOMPANYPATH=/srv/zad"));
  SyLibClsCompany c;
  ASSERT_TRUE(c.ReadRecentFile(folder));
  EXPECT_EQ(c.CompanyRecentNaz, QStringList({QString(), "Prva", "Druga Ž", "Treća", "Zadnja"}));
  EXPECT_EQ(c.CompanyRecentPath.value(1), QStringLiteral("C:\\prva"));
  EXPECT_EQ(c.CompanyRecentPath.value(4), QStringLiteral("/srv/zad"));
  EXPECT_EQ(c.CompanyRecentDef.value(4), QString());
  EXPECT_EQ(c.CompanyRecentPassword.value(1), QStringLiteral("plain1"));
  for (const QStringList* l :
       {&c.CompanyRecentPath, &c.CompanyRecentDriver, &c.CompanyRecentArhiva})
    EXPECT_EQ(l->size(), 5);
  EXPECT_EQ(c.Company_Recent_Default(folder), QStringLiteral("Druga Ž"));

  // The plain password of the older file is written protected.
  ASSERT_TRUE(c.WriteRecentFile(folder));
  const QByteArray bytes = readBytes(folder + "/Recents.dat");
  EXPECT_FALSE(bytes.contains("plain1"));
  SyLibClsCompany back;
  back.ReadRecentFile(folder);
  EXPECT_EQ(back.CompanyRecentPassword.value(1), QStringLiteral("plain1"));
}

TEST(CompanyRecentsTest, EmptyListIsOneEmptyBlock) {
  TestContext t;
  SyLibClsCompany c;
  ASSERT_TRUE(c.WriteRecentFile(t.dataDir()));
  EXPECT_EQ(
      readBytes(t.dataDir() + "/Recents.dat"),
      QByteArray("[RECENT1]\r\nCOMPANYNAZ=\r\nCOMPANYPATH=\r\nCOMPANYPROVIDER=\r\n"
                 "COMPANYDRIVER=\r\nCOMPANYDATASOURCE=\r\nCOMPANYINITCATALOG=\r\n"
                 "COMPANYUSERNAME=\r\nCOMPANYPASSWORD=\r\nCOMPANYARHIVA=\r\nCOMPANYDEF=\r\n"));
  c.CompanyRecentNaz[1] = QStringLiteral("x");
  ASSERT_TRUE(c.ReadRecentFile(t.dataDir()));
  EXPECT_EQ(c.RecentCount(), 1);
  EXPECT_EQ(c.CompanyRecentNaz.value(1), QString());
}

TEST(CompanyRecentsTest, TwoRewritesOnOneDayKeepTheFirstList) {
  TestContext t;
  const QString folder = t.dataDir();
  writeText(folder + "/Recents.dat",
            QStringLiteral("[RECENT1]\r\nCOMPANYNAZ=Jutarnja\r\nCOMPANYDEF=\r\n"));
  SyLibClsCompany c;
  c.ReadRecentFile(folder);
  c.CompanyNaz = QStringLiteral("Podnevna");
  c.AddRecentFile();
  c.WriteRecentFile(folder);
  c.CompanyNaz = QStringLiteral("Večernja");
  c.AddRecentFile();
  c.WriteRecentFile(folder);

  SyLibClsCompany dated;
  QDir().mkpath(folder + "/copy");
  ASSERT_TRUE(QFile::copy(folder + "/Recents" + today() + ".dat", folder + "/copy/Recents.dat"));
  dated.ReadRecentFile(folder + "/copy");
  EXPECT_EQ(dated.CompanyRecentNaz, QStringList({QString(), "Jutarnja"}));
  SyLibClsCompany now;
  now.ReadRecentFile(folder);
  EXPECT_EQ(now.CompanyRecentNaz, QStringList({QString(), "Jutarnja", "Podnevna", "Večernja"}));
  EXPECT_EQ(QDir(folder).entryList({"Recents*.dat"}).size(), 2);
}

// A list that cannot be written completely leaves the old file as it was, and says so.
TEST(CompanyRecentsTest, FailedWriteKeepsTheOldList) {
  TestContext t;
  const QString folder = t.dataDir();
  const QByteArray old("[RECENT1]\r\nCOMPANYNAZ=Stara\r\nCOMPANYDEF=1\r\n");
  writeBytes(folder + "/Recents.dat", old);
  SyLibClsCompany c;
  c.ReadRecentFile(folder);
  for (int i = 0; i < 200; ++i) {
    c.CompanyNaz = QStringLiteral("Tvrtka %1 s dugim nazivom koji ne stane").arg(i);
    c.AddRecentFile();
  }
  // Writes past 4 KiB fail (root ignores permissions, not the file size limit).
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool result = c.WriteRecentFile(folder);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(result);
  EXPECT_EQ(readBytes(folder + "/Recents.dat"), old);
  SyLibClsCompany back;
  back.ReadRecentFile(folder);
  EXPECT_EQ(back.Company_Recent_Default(folder), QStringLiteral("Stara"));
}

// A value with a line break would add keys and entries to the list (here one marked default,
// pointing at another folder): such a list is not written, and the failure is reported.
TEST(CompanyRecentsTest, ValuesThatWouldChangeTheListAreRefused) {
  TestContext t;
  const QString folder = t.dataDir();
  const QByteArray old("[RECENT1]\r\nCOMPANYNAZ=Stara\r\nCOMPANYDEF=1\r\n");
  const QString injected = QStringLiteral(
      "Zla\r\nCOMPANYDEF=\r\n[RECENT2]\r\nCOMPANYNAZ=Lažna\r\n"
      "COMPANYPATH=/tmp/tuđe\r\nCOMPANYDEF=1");
  struct Case {
    const char* what;
    QString SyLibClsCompany::*member;
    QString value;
  };
  const Case cases[] = {
      {"name with line breaks", &SyLibClsCompany::CompanyNaz, injected},
      {"path with a line break", &SyLibClsCompany::CompanyPath, QStringLiteral("/a\nb")},
      {"catalog with a tab", &SyLibClsCompany::CompanyInitCatalog, QStringLiteral("a\tb")},
      {"a letter windows-1250 has not", &SyLibClsCompany::CompanyNaz, QStringLiteral("Firma ☃")},
      {"750 characters", &SyLibClsCompany::CompanyUserName, QString(750, QLatin1Char('u'))},
  };
  for (const Case& c : cases) {
    writeBytes(folder + "/Recents.dat", old);
    SyLibClsCompany co;
    co.ReadRecentFile(folder);
    co.CompanyNaz = QStringLiteral("Nova");
    co.*c.member = c.value;
    co.AddRecentFile();
    QString error;
    EXPECT_FALSE(co.WriteRecentFile(folder, &error)) << c.what;
    EXPECT_TRUE(error.startsWith(QStringLiteral("Popis firmi nije zapisan"))) << c.what;
    EXPECT_EQ(readBytes(folder + "/Recents.dat"), old) << c.what;
  }
  SyLibClsCompany back;
  back.ReadRecentFile(folder);
  EXPECT_EQ(back.CompanyRecentNaz, QStringList({QString(), "Stara"}));
}

// A password protected with another installation's key is kept as stored, not lost.
TEST(CompanyRecentsTest, ForeignProtectedPasswordSurvivesARewrite) {
  TestContext t;
  const QString folder = t.dataDir();
  QString foreign;
  ASSERT_TRUE(sy_secret::Protect(QStringLiteral("tuđa"), &foreign));
  QFile::remove(t.dataDir() + "/korvena.key");  // now a different installation
  writeText(folder + "/Recents.dat",
            "[RECENT1]\r\nCOMPANYNAZ=Tuđa\r\nCOMPANYPASSWORD=" + foreign + "\r\nCOMPANYDEF=\r\n");
  SyLibClsCompany c;
  c.ReadRecentFile(folder);
  c.CompanyNaz = QStringLiteral("Naša");
  c.CompanyPassword = QStringLiteral("naša");
  c.AddRecentFile();
  ASSERT_TRUE(c.WriteRecentFile(folder));
  const QString text = sy_util::BajtoviUTekst(readBytes(folder + "/Recents.dat"));
  EXPECT_TRUE(text.contains("COMPANYPASSWORD=" + foreign + "\r\n"));
  SyLibClsCompany back;
  back.ReadRecentFile(folder);
  EXPECT_EQ(back.CompanyRecentPassword.value(2), QStringLiteral("naša"));
}

TEST(CompanyRecentsTest, AddAndClose) {
  TestContext t;
  SyLibClsCompany c;
  fillCompany(c);
  c.CompanyRecentNazOpen = QStringLiteral("otvorena");
  c.AddRecentFile();
  c.AddRecentFile();  // a name already in the list is added again
  EXPECT_EQ(c.CompanyRecentNaz, QStringList({QString(), c.CompanyNaz, c.CompanyNaz}));
  EXPECT_EQ(c.CompanyRecentProvider.value(2), QStringLiteral("MSSQL"));
  EXPECT_EQ(c.CompanyRecentDef.value(2), QString());
  EXPECT_TRUE(c.CloseFirma());
  EXPECT_EQ(c.CompanyProvider, QString());
  EXPECT_EQ(c.CompanyNaz, QString());
  EXPECT_EQ(c.CompanyRecentNazOpen, QStringLiteral("otvorena"));
  EXPECT_EQ(c.CompanyRecentNaz, QStringList({QString(), QString()}));
  EXPECT_EQ(c.CompanyRecentPassword.size(), 2);
}

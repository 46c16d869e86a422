#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include "app/companyopening.h"
#include "app/mdistatusbar.h"
#include "app/sy_menu_tavir.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "shellfixture.h"
#include "support/pgrefusingserver.h"
#include "ui/sylibfrmmsg.h"
#include "ui/uitest.h"

namespace {

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void chooser(maintavir& w, const QString& name) {
  w.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"),
                   [name](const QVariantList&) { return QVariant(name); });
}

// A local port nothing listens on: bound once to learn a free one, then closed.
int freePort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = -1;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

const QString kVersionNote = QStringLiteral("Napomena!");

}  // namespace

using CompanyOpenTest = ShellFixture;

TEST_F(CompanyOpenTest, FirstStartCreatesTheRunFilesAndOpensNoCompany) {
  maintavir* w = start();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(QFile::exists(t.path("ERRORLOG.TXT")));
  EXPECT_TRUE(QFile::exists(t.path("KVTMP.db")));
  EXPECT_TRUE(app().dbTemp->Connection().isOpen());
  EXPECT_FALSE(app().dbCompany->Connection().isOpen());
  EXPECT_EQ(app().session.user.SUSR_LOG, QStringLiteral("admin"));
  EXPECT_EQ(app().session.user.SUSR_TYP, 0);
  EXPECT_EQ(app().options.CurDir, t.dataDir());
  EXPECT_FALSE(companyOpen());
  EXPECT_TRUE(t.messages.empty()) << t.prompts().join(" | ").toStdString();
  EXPECT_EQ(w->OpenForms().value(0), w);
  EXPECT_GT(w->MainHeightTw(), 0);
}

TEST_F(CompanyOpenTest, DefaultCompanyOpensWithoutTheChooserThenTheChooserDecides) {
  addCompany(QStringLiteral("Prva"), false);
  addCompany(QStringLiteral("Druga"), true);
  int chooserCalls = 0;
  maintavir* w = start([&](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"), [&](const QVariantList& a) {
      ++chooserCalls;
      EXPECT_EQ(a.value(0).toString(), t.dataDir());
      return QVariant(QStringLiteral("Prva"));
    });
  });
  ASSERT_TRUE(companyOpen());
  EXPECT_EQ(app().company->CompanyNaz, QStringLiteral("Druga"));
  EXPECT_EQ(chooserCalls, 0);
  EXPECT_TRUE(app().dbCompany->Connection().isOpen());
  EXPECT_TRUE(QFile::exists(t.path("firme/Druga/KVDAT.db")));
  EXPECT_TRUE(QFile::exists(t.path("firme/Druga/Details.stf")));
  // A new company has no users: the built-in administrator works, and the settings row
  // stamped with the program's version when the database was made gives no version note.
  EXPECT_TRUE(t.prompts().filter(kVersionNote).isEmpty()) << t.prompts().join(" | ").toStdString();

  t.messages.clear();
  t.answers = {SyLibClsMsg::Cancel};
  select([w] { w->mnuFirma_Izbor(); });
  EXPECT_EQ(app().company->CompanyNaz, QStringLiteral("Druga")) << "cancelled: the company stays";
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].prompt,
            QStringLiteral("Ova operacija će zatvoriti trenutno otvorenu firmu!"));
  EXPECT_EQ(t.messages[0].buttons, 33);

  t.answers = {SyLibClsMsg::Ok};
  select([w] { w->mnuFirma_Izbor(); });
  EXPECT_EQ(chooserCalls, 1);
  EXPECT_EQ(app().company->CompanyNaz, QStringLiteral("Prva"));
  EXPECT_EQ(w->StatusBar()->PanelText("nf"), QStringLiteral("[Prva]"));
}

TEST_F(CompanyOpenTest, SelectionRefusedWhileAFormIsOpen) {
  addCompany(QStringLiteral("Prva"), true);
  maintavir* w = start([](maintavir& m) { chooser(m, QStringLiteral("Prva")); });
  ASSERT_TRUE(companyOpen());
  auto* form = new QWidget;
  form->setObjectName(QStringLiteral("mp_e_part0"));
  QMdiSubWindow* sub = w->MdiArea()->addSubWindow(form);
  sub->show();
  t.messages.clear();
  select([w] { w->mnuFirma_Izbor(); });
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].prompt,
            QStringLiteral("Prije pokretanje ove operacije sve forme moraju biti zatvorene!\n"
                           "Zatvorite otvorene forme i ponovo pokrenite ovu operaciju!"));
  EXPECT_EQ(t.messages[0].buttons, 48);
  EXPECT_TRUE(companyOpen());
  // "Zatvori trenutni prozor" hides it; it stays loaded, so it still counts.
  w->MdiArea()->setActiveSubWindow(sub);
  w->RunCommand(QStringLiteral("@Zatvori"));
  EXPECT_FALSE(sub->isVisible());
  EXPECT_TRUE(w->OpenForms().contains(form));
}

TEST_F(CompanyOpenTest, BadCompaniesLeaveNoCompanyOpenAndNothingChanged) {
  const QString gone = addCompany(QStringLiteral("Obrisana"), false);
  QDir(gone).removeRecursively();
  // Databases that are no company: random bytes, an empty file, a missing file, a database
  // without tables. None of them may come back as a new, empty company.
  const QString junk = addCompany(QStringLiteral("Smeće"), false);
  {
    QFile f(junk + QStringLiteral("/KVDAT.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  const QString empty = addCompany(QStringLiteral("Prazna"), false);
  QFile(empty + QStringLiteral("/KVDAT.db")).resize(0);
  const QString missing = addCompany(QStringLiteral("Bez baze"), false);
  QFile::remove(missing + QStringLiteral("/KVDAT.db"));
  const QString noTables = addCompany(QStringLiteral("Bez tabela"), false);
  QFile::remove(noTables + QStringLiteral("/KVDAT.db"));
  {
    SyLibClsDataBase bare;
    bare.DatabasePath = noTables;
    bare.DatabaseName = QStringLiteral("KVDAT.db");
    ASSERT_TRUE(bare.Connection_Open());
  }
  // A server that refuses the connection at once.
  const int port = freePort();
  ASSERT_GT(port, 0);
  addServerCompany(QStringLiteral("Server"), QStringLiteral("127.0.0.1:%1").arg(port),
                   QStringLiteral("kv"), QStringLiteral("kv"), false);
  // Server entries without a folder and with one that is gone: their company files have
  // no place, so nothing is written (the working folder is watched) and nothing is made.
  addEntry(QStringLiteral("Bez foldera"), QString(), QStringLiteral("MSSQL"),
           QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("kv"), QStringLiteral("kv"),
           false);
  const QString serverGone = t.path(QStringLiteral("firme/Nestao"));
  addEntry(QStringLiteral("Nestao"), serverGone, QStringLiteral("MSSQL"),
           QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("kv"), QStringLiteral("kv"),
           false);
  QDir(serverGone).removeRecursively();
  const QString cwd = t.path(QStringLiteral("cwd"));
  ASSERT_TRUE(QDir().mkpath(cwd));
  const QString cwdBefore = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(cwd));
  const QByteArray recents = fileBytes(t.path("Recents.dat"));
  QString next;
  maintavir* w = start([&](maintavir& m) {
    m.Registry().Add(QStringLiteral("SyLibFrmCompanyRecent"),
                     [&](const QVariantList&) { return QVariant(next); });
  });

  struct Case {
    const char* name;
    const char* firstLine;
    QString detail;
  };
  const QString failed = QStringLiteral("OTVARANJE BAZE PODATAKA NIJE USPJELO!!!");
  const Case cases[] = {
      {"Obrisana", "Folder firme ne postoji!", gone},
      {"Smeće", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!",
       "Datoteka nije baza podataka ili je oštećena: " + junk + "/KVDAT.db"},
      {"Prazna", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!",
       "Datoteka baze podataka je prazna: " + empty + "/KVDAT.db"},
      {"Bez baze", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!",
       "Datoteka baze podataka ne postoji: " + missing + "/KVDAT.db"},
      {"Bez tabela", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!",
       "Baza podataka nema nijednu tabelu: " + noTables + "/KVDAT.db"},
      {"Server", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!", QString()},
      {"Bez foldera", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!", QString()},
      {"Nestao", "OTVARANJE BAZE PODATAKA NIJE USPJELO!!!", QString()},
  };
  for (const Case& c : cases) {
    next = QString::fromUtf8(c.name);
    t.messages.clear();
    select([w] { w->mnuFirma_Izbor(); });
    EXPECT_FALSE(companyOpen()) << c.name;
    ASSERT_EQ(t.messages.size(), 1u) << c.name;
    EXPECT_TRUE(t.messages[0].prompt.startsWith(QString::fromUtf8(c.firstLine)))
        << t.messages[0].prompt.toStdString();
    EXPECT_TRUE(t.messages[0].prompt.contains(c.detail)) << t.messages[0].prompt.toStdString();
    // The engine's English stays in the error log.
    EXPECT_FALSE(t.messages[0].prompt.contains(QStringLiteral("not a database")))
        << t.messages[0].prompt.toStdString();
    EXPECT_EQ(t.messages[0].buttons, 48);
    EXPECT_EQ(w->StatusBar()->PanelText("nf"), QStringLiteral("[????????????????????]"));
    if (next == QStringLiteral("Server")) {
      EXPECT_TRUE(
          t.messages[0].prompt.contains(QStringLiteral("Database: poslužitelj (PostgreSQL)")));
    }
  }
  const QStringList written = QDir(cwd).entryList(QDir::Files | QDir::Hidden);
  QDir::setCurrent(cwdBefore);
  EXPECT_TRUE(written.isEmpty()) << written.join(' ').toStdString();
  EXPECT_FALSE(QDir(gone).exists()) << "a deleted company must not come back empty";
  EXPECT_FALSE(QDir(serverGone).exists());
  EXPECT_EQ(fileBytes(junk + QStringLiteral("/KVDAT.db")), QByteArray(4096, 'x'));
  EXPECT_EQ(QFileInfo(empty + QStringLiteral("/KVDAT.db")).size(), 0);
  EXPECT_FALSE(QFileInfo::exists(missing + QStringLiteral("/KVDAT.db")));
  // The database is checked before the company file is written.
  for (const QString& folder : {junk, empty, missing, noTables})
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Details.stf")))
        << folder.toStdString();
  EXPECT_EQ(fileBytes(t.path("Recents.dat")), recents);
}

TEST_F(CompanyOpenTest, CompanyOnPostgreSql) {
  TestPgDatabase pg;
  if (!pg.ok()) GTEST_SKIP() << "no PostgreSQL server (KORVENA_TEST_PG)";
  addServerCompany(QStringLiteral("Na poslužitelju"), pg.host() + ":" + pg.port(), pg.name(),
                   pg.user(), true);
  buildServerDatabase(QStringLiteral("Na poslužitelju"), pg.host() + ":" + pg.port(), pg.name(),
                      pg.user());
  maintavir* w = start();
  ASSERT_TRUE(companyOpen()) << t.prompts().join(" | ").toStdString();
  EXPECT_TRUE(app().dbCompany->IsServer());
  EXPECT_TRUE(app().dbCompany->DatabaseTable_Exist(QStringLiteral("SUSR")));
  EXPECT_TRUE(app().dbCompany->DatabaseTable_Exist(QStringLiteral("DCFG")));
  EXPECT_EQ(w->StatusBar()->PanelText("nf"), QStringLiteral("[Na poslužitelju]"));
  EXPECT_TRUE(w->SideMenu() != nullptr);
}

TEST_F(CompanyOpenTest, ReopeningKeepsTheCompanyData) {
  addCompany(QStringLiteral("Prva"), true);
  maintavir* w = start([](maintavir& m) { chooser(m, QStringLiteral("Prva")); });
  ASSERT_TRUE(companyOpen());
  app().company->CompanyGod = QStringLiteral("2024");
  app().company->CompanyGodROd = QStringLiteral("01.07.2024");
  app().company->CompanyGodRDo = QStringLiteral("30.06.2025");
  ASSERT_TRUE(app().company->WriteFirmaGodina(app().company->CompanyPath));
  ASSERT_TRUE(app().dbCompany->Connection().exec(
      QStringLiteral("UPDATE DCFG SET DCFG_FIRMA_GOD = ?"), {"2024"}));
  t.answers = {SyLibClsMsg::Ok};
  select([w] { w->mnuFirma_Izbor(); });
  ASSERT_TRUE(companyOpen());
  EXPECT_EQ(app().company->CompanyGod, QStringLiteral("2024"));
  EXPECT_EQ(w->StatusBar()->PanelText("tg"), QStringLiteral("[2024][01.07.2024-30.06.2025]"));
}

TEST_F(CompanyOpenTest, PictureAndRegistryDatabasesWhenTheCompanyUsesThem) {
  const QString folder = addCompany(QStringLiteral("Prva"), true);
  maintavir* w = start([](maintavir& m) { chooser(m, QStringLiteral("Prva")); });
  ASSERT_TRUE(companyOpen());
  EXPECT_FALSE(app().dbPicture->Connection().isOpen());
  for (const char* key : {"KVDATDIMG", "KVDATDREG"})
    ASSERT_TRUE(app().dbCompany->Connection().exec(
        QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, '1')"),
        {QString::fromLatin1(key)}));
  t.answers = {SyLibClsMsg::Ok};
  select([w] { w->mnuFirma_Izbor(); });
  ASSERT_TRUE(companyOpen());
  EXPECT_TRUE(app().dbPicture->Connection().isOpen());
  EXPECT_TRUE(app().dbRegistry->Connection().isOpen());
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/KVDATDIMG.db")));
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/KVDATDREG.db")));
  shell_company::CloseCompany();
  EXPECT_FALSE(app().dbPicture->Connection().isOpen());
  EXPECT_FALSE(app().dbRegistry->Connection().isOpen());
  EXPECT_FALSE(app().dbCompany->Connection().isOpen());
}

TEST(CompanyOpeningLogic, DatabaseSetUpFromTheListEntry) {
  TestContext t;
  SyLibClsCompany list;
  list.CompanyRecentNaz = {QString(), QStringLiteral("A")};
  list.CompanyRecentPath = {QString(), QStringLiteral("{App.Path}/firme/A")};
  list.CompanyRecentProvider = {QString(), QStringLiteral("ACCESS")};
  list.CompanyRecentDriver = {QString(), QString()};
  list.CompanyRecentDataSource = {QString(), QStringLiteral("{app.path}\\firme\\A\\firma1.db")};
  list.CompanyRecentInitCatalog = {QString(), QStringLiteral("kat")};
  list.CompanyRecentUserName = {QString(), QString()};
  list.CompanyRecentPassword = {QString(), QString()};
  SyLibClsDataBase db;
  shell_company::SetUpCompanyDatabase(db, list, 1, QStringLiteral("/prog"), QStringLiteral("pw"));
  EXPECT_EQ(db.DatabasePath, QStringLiteral("/prog/firme/A"));
  EXPECT_EQ(db.DatabaseDataSource, QStringLiteral("{app.path}\\firme\\A\\firma1.db"))
      << "only that exact case";
  EXPECT_EQ(db.DatabaseName, QStringLiteral("firma1.db"));
  EXPECT_EQ(db.DatabaseUser, QStringLiteral("admin"));
  SyLibClsDataBase pic;
  shell_company::SetUpSideDatabase(pic, db, QStringLiteral("DIMG"));
  EXPECT_EQ(pic.DatabaseName, QStringLiteral("firma1DIMG.db"));
  EXPECT_EQ(pic.DatabaseInitCatalog, QStringLiteral("katDIMG"));
  EXPECT_EQ(shell_company::SideDatabaseName(QStringLiteral("KVDAT.MDB"), QStringLiteral("DREG")),
            QStringLiteral("KVDATDREG.MDB"));

  list.CompanyRecentProvider[1] = QStringLiteral("MSSQL");
  shell_company::SetUpCompanyDatabase(db, list, 1, QStringLiteral("/prog"), QStringLiteral("pw"));
  EXPECT_EQ(db.DatabaseUser, QStringLiteral("sa"));
  EXPECT_EQ(db.DatabasePass, QString());
  list.CompanyRecentUserName[1] = QStringLiteral("kv");
  list.CompanyRecentPassword[1] = QStringLiteral("tajna");
  list.CompanyRecentSslMode = {QString(), QStringLiteral("verify-full")};
  list.CompanyRecentSslRootCert = {QString(), QStringLiteral("{App.Path}/root.crt")};
  shell_company::SetUpCompanyDatabase(db, list, 1, QStringLiteral("/prog"), QStringLiteral("pw"));
  EXPECT_EQ(db.DatabaseUser, QStringLiteral("kv"));
  EXPECT_EQ(db.DatabasePass, QStringLiteral("tajna"));
  EXPECT_EQ(db.DatabaseSslMode, QStringLiteral("verify-full"));
  EXPECT_EQ(db.DatabaseSslRootCert, QStringLiteral("/prog/root.crt"));
  shell_company::SetUpSideDatabase(pic, db, QStringLiteral("DIMG"));
  EXPECT_EQ(pic.DatabaseSslMode, QStringLiteral("verify-full"));
  EXPECT_EQ(pic.DatabaseSslRootCert, QStringLiteral("/prog/root.crt"));
}

TEST(CompanyOpeningLogic, YearWarning) {
  struct Case {
    const char *god, *from, *to, *today;
    bool warn;
  };
  const Case cases[] = {
      {"2024", "01.01.2024", "31.12.2024", "15.01.2025", true},
      {"2024", "01.07.2024", "30.06.2025", "15.01.2025", false},
      {"2025", "01.01.2025", "31.12.2025", "15.01.2025", false},
      {"2023", "01.07.2023", "30.06.2024", "15.01.2025", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        shell_company::YearWarning(c.god, c.from, c.to, QDate::fromString(c.today, "dd.MM.yyyy")),
        c.warn)
        << c.god << " " << c.from;
}

// The server refusing the password: the box says so in Croatian, no wider than a small
// screen; the server's own text is in the error log only.
TEST(CompanyOpeningLogic, WrongServerPasswordIsToldInCroatianInABoxThatFits) {
  TestContext t;
  PasswordRefusingServer refusing;
  SyLibClsDataBase db;
  db.DatabaseProvider = QStringLiteral("MSSQL");
  db.DatabaseDataSource = QStringLiteral("127.0.0.1:%1").arg(refusing.port);
  db.DatabaseInitCatalog = QStringLiteral("silos_dakovo_2026_glavna_baza");
  db.DatabaseUser = QStringLiteral("knjigovodstvo_silos_dakovo");
  db.DatabasePass = QStringLiteral("pogresna-lozinka");
  ASSERT_FALSE(db.Connection_OpenExisting());
  const QString shown = shell_company::OpenFailureMessage(
      QStringLiteral("OTVARANJE BAZE PODATAKA NIJE USPJELO!!!"), db);
  EXPECT_TRUE(shown.contains(QStringLiteral("korisničko ime ili lozinka nisu ispravni")))
      << shown.toStdString();
  for (const char* english : {"password", "authentication", "FATAL", "failed", "connection to"})
    EXPECT_FALSE(shown.contains(QLatin1String(english), Qt::CaseInsensitive)) << english;
  EXPECT_TRUE(t.errorLog().contains(QStringLiteral("password authentication failed")));

  SyLibFrmMsg box;
  box.prepare(shown, SyLibClsMsg::Exclamation, QStringLiteral("Korvena"));
  EXPECT_LT(box.width(), 1366);
  EXPECT_LT(box.sizeHint().width(), 1366);
  // A long line of any message wraps rather than widening the box.
  const QString longLine = QStringLiteral("Veza s bazom podataka nije uspjela ").repeated(12);
  SyLibFrmMsg wide;
  wide.prepare(longLine, SyLibClsMsg::Exclamation, QStringLiteral("Korvena"));
  EXPECT_LT(wide.width(), 1366);
  auto* label = wide.findChild<QLabel*>(QStringLiteral("lbText"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), longLine);
  EXPECT_GT(label->height(), 2 * QFontMetrics(label->font()).height());
}

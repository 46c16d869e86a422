#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUuid>

#include "app/forms/sylibfrmcompanycreate_logic.h"
#include "app/forms/sylibfrmcompanyopen_logic.h"
#include "app/forms/sylibfrmcompanyrecent_logic.h"
#include "app/session/companydatabase.h"
#include "company/recordset.h"
#include "company/sqliteconnection.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/sy_util_iban.h"
#include "core/sy_util_ini.h"
#include "support/testcontext.h"

namespace {

QString validOib() {
  const QString ten = QStringLiteral("1234567890");
  return ten + sy_util::KontrolnaZnamenka(ten + QLatin1Char('0'));
}

company_create::NewCompany newCompany(const QString& path, const QString& name) {
  company_create::NewCompany c;
  c.naz = name;
  c.path = path;
  c.folder = company_create::ProposedFolder(c);
  return c;
}

TEST(CompanyCreate, ChecksOfTheSteps) {
  TestContext t;
  using company_create::Step1;
  const QString oib = validOib();
  const QString wrong = oib.left(10) + QString::number((oib.right(1).toInt() + 1) % 10);
  ASSERT_FALSE(
      company_create::Create(newCompany(t.dataDir(), QStringLiteral("Postojeća")), t.dataDir())
          .isEmpty());
  struct Case {
    const char* naz;
    QString oib;
    int country;
    Step1 result;
  } cases[] = {
      {"   ", QString(), 1, Step1::EmptyName},
      {"Postojeća", QString(), 1, Step1::NameTaken},
      {" Postojeća ", QString(), 1, Step1::NameTaken},
      {"Nova", QStringLiteral("1234567890"), 1, Step1::OibLength},
      {"Nova", wrong, 1, Step1::OibDigit},
      {"Nova", oib, 1, Step1::Ok},
      {"Nova", QString(), 1, Step1::Ok},
      {"Nova", QStringLiteral("12"), 3, Step1::Ok},
  };
  for (const auto& c : cases) {
    company_create::NewCompany n;
    n.naz = QString::fromUtf8(c.naz);
    n.oib = c.oib;
    EXPECT_EQ(int(company_create::CheckStep1(n, t.dataDir(), c.country)), int(c.result)) << c.naz;
  }
  EXPECT_EQ(company_create::Step1Message(Step1::OibDigit),
            QStringLiteral("OIB nije točno upisan!"));

  company_create::NewCompany n;
  n.naz = QStringLiteral(" Žitar d.o.o. ");
  EXPECT_EQ(company_create::ProposedFolder(n), QStringLiteral("Žitar"));
  n.oib = oib;
  EXPECT_EQ(company_create::ProposedFolder(n), QStringLiteral("POD") + oib);
  n.folder = QStringLiteral("moja firma");
  EXPECT_EQ(company_create::ProposedFolder(n), QStringLiteral("moja_firma"));
  n.server = true;
  EXPECT_EQ(company_create::ProposedFolder(n), QStringLiteral("moja firma"));

  n.path = t.dataDir();
  n.folder = QStringLiteral("SYSTEM");
  EXPECT_EQ(company_create::CheckStep3(n, t.dataDir()),
            QStringLiteral("Naziv foldera SYSTEM i INSTALL su rezervirani?"));
  n.folder = QStringLiteral("Postojeća");
  EXPECT_EQ(company_create::CheckStep3(n, t.dataDir()),
            QStringLiteral("Firma s tim nazivom postoji. Molimo vas pokušajte ponovo?"));
  n.folder = QStringLiteral("Nova");
  EXPECT_EQ(company_create::CheckStep3(n, t.dataDir()),
            QStringLiteral("Za bazu podataka na poslužitelju upišite poslužitelj i naziv baze "
                           "podataka. Molimo vas pokušajte ponovo?"));
  n.server_ = QStringLiteral("localhost");
  n.catalog = QStringLiteral("nova");
  EXPECT_EQ(company_create::CheckStep3(n, t.dataDir()), QString());
}

// Names and folders that would change the company list or land outside the chosen folder
// are refused before anything is made.
TEST(CompanyCreate, NamesAndFoldersThatAreNoPlainNames) {
  TestContext t;
  using company_create::Step1;
  struct NameCase {
    QString naz;
    Step1 result;
  };
  const NameCase names[] = {
      {QStringLiteral("Zla\nCOMPANYDEF=1"), Step1::BadName},
      {QStringLiteral("Zla\r\n[RECENT9]"), Step1::BadName},
      {QStringLiteral("Tab\tfirma"), Step1::BadName},
      {QStringLiteral(" \n "), Step1::EmptyName},
      {QString(300, QLatin1Char('n')), Step1::LongName},
      {QString(41, QLatin1Char('n')), Step1::LongName},
      {QString(40, QLatin1Char('n')), Step1::Ok},
  };
  for (const NameCase& c : names) {
    company_create::NewCompany n;
    n.naz = c.naz;
    EXPECT_EQ(int(company_create::CheckStep1(n, t.dataDir(), 1)), int(c.result)) << c.naz.size();
  }
  EXPECT_TRUE(company_create::Step1Message(Step1::BadName).startsWith("Naziv firme ne smije"));
  EXPECT_EQ(
      company_create::Step1Message(Step1::LongName),
      QStringLiteral("Naziv firme može imati najviše 40 znakova. Molimo vas pokušajte ponovo?"));

  const QString companies = t.path(QStringLiteral("firme"));
  ASSERT_TRUE(QDir().mkdir(companies));
  const QString refusedName = QStringLiteral(
      "Naziv foldera nije ispravan: upišite naziv jednog foldera, bez znakova / i \\, bez "
      "razmaka na početku i kraju. Molimo vas pokušajte ponovo?");
  struct FolderCase {
    QString folder;
    bool server;
    bool refused;
  };
  const FolderCase folders[] = {
      {QStringLiteral("../../x"), false, true},
      {QStringLiteral(".."), false, true},
      {QStringLiteral("."), false, true},
      {QStringLiteral(" "), false, true},
      {QString(), false, true},
      {QStringLiteral("a/b"), false, true},
      {QStringLiteral("a\\b"), false, true},
      {QStringLiteral("a\nb"), false, true},
      {QStringLiteral(" x"), true, true},
      {QStringLiteral("x "), true, true},
      {QString(300, QLatin1Char('f')), false, true},
      {QStringLiteral("Žitar_2024"), false, false},
      {QStringLiteral("Žitar 2024"), true, false},
  };
  for (const FolderCase& c : folders) {
    company_create::NewCompany n = newCompany(companies, QStringLiteral("Nova"));
    n.folder = c.folder;
    n.server = c.server;
    n.server_ = QStringLiteral("localhost");
    n.catalog = QStringLiteral("nova");
    const QString refusal = company_create::CheckStep3(n, t.dataDir());
    EXPECT_EQ(!refusal.isEmpty(), c.refused) << c.folder.toStdString();
    if (c.folder.size() == 300)
      EXPECT_TRUE(refusal.startsWith("Naziv foldera je predug"));
    else if (c.refused)
      EXPECT_EQ(refusal, refusedName) << c.folder.toStdString();
  }
  // The whole path of the database must fit the list.
  company_create::NewCompany deep = newCompany(companies + "/" + QString(100, 'd'), "Nova");
  deep.folder = QString(20, QLatin1Char('f'));
  EXPECT_TRUE(company_create::CheckStep3(deep, t.dataDir()).startsWith("Naziv foldera je predug"));

  // Create checks again: "../../x" makes nothing outside the chosen folder, and no entry.
  company_create::NewCompany escape = newCompany(companies, QStringLiteral("Bijeg"));
  // A name of its own, so a folder some other program left in /tmp cannot fail the check.
  const QString outside = QStringLiteral("x-") + QUuid::createUuid().toString(QUuid::Id128);
  escape.folder = QStringLiteral("../../") + outside;
  EXPECT_EQ(company_create::Create(escape, t.dataDir()), QString());
  EXPECT_EQ(t.prompts(), QStringList{refusedName});
  EXPECT_FALSE(QFileInfo::exists(t.path(outside)));
  EXPECT_FALSE(QFileInfo::exists(QDir(t.dataDir()).filePath(QStringLiteral("../") + outside)));
  company_create::NewCompany badName = newCompany(companies, QStringLiteral("Zla\nCOMPANYDEF=1"));
  badName.folder = QStringLiteral("zla");
  EXPECT_EQ(company_create::Create(badName, t.dataDir()), QString());
  EXPECT_FALSE(QFileInfo::exists(companies + QStringLiteral("/zla")));
  EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("Recents.dat"))));
}

TEST(CompanyCreate, CreatesTheFolderTheFilesAndTheListEntry) {
  TestContext t;
  QFile rep(t.path(QStringLiteral("KVREP.xml")));
  ASSERT_TRUE(rep.open(QIODevice::WriteOnly));
  rep.write("<izvjestaji/>");
  rep.close();
  const QString companies = t.path(QStringLiteral("firme"));
  ASSERT_TRUE(QDir().mkdir(companies));
  company_create::NewCompany c = newCompany(companies, QStringLiteral("Žitar d.o.o."));
  c.oib = validOib();
  c.iban = QStringLiteral("HR1210010051863000160");
  c.orac = 2;
  c.pdv = 2;
  c.folder = QStringLiteral("ZITAR");
  ASSERT_EQ(company_create::Create(c, t.dataDir()), QStringLiteral("Žitar d.o.o."));
  EXPECT_TRUE(t.messages.empty()) << t.prompts().join(" | ").toStdString();

  const QString folder = companies + QStringLiteral("/ZITAR");
  for (const char* sub : {"IN", "OUT", "TMP", "ERACUN", "IMAGE"})
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + QLatin1String(sub)).isDir()) << sub;
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/KVREP.xml")));
  SyLibClsCompany co;
  ASSERT_TRUE(co.GetFirma(folder, QString()));
  EXPECT_EQ(co.CompanyNaz, QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(co.CompanyProvider, QStringLiteral("ACCESS"));
  EXPECT_EQ(co.CompanyDataSource, folder + QStringLiteral("/KVDAT.db"));
  EXPECT_EQ(co.CompanyIban, QStringLiteral("HR1210010051863000160"));
  EXPECT_EQ(co.CompanyOrac, QStringLiteral("2"));
  EXPECT_EQ(co.CompanyGod, QString::number(QDate::currentDate().year()));

  // The database with the company's tables, its settings row stamped with the version.
  SyLibClsDataBase db;
  db.DatabasePath = folder;
  db.DatabaseName = QStringLiteral("KVDAT.db");
  ASSERT_TRUE(db.Connection_OpenExisting()) << db.lastError().toStdString();
  EXPECT_TRUE(db.DatabaseTable_Exist(QStringLiteral("SUSR")));
  EXPECT_TRUE(db.DatabaseTable_Exist(QStringLiteral("SYSL") + co.CompanyGod));
  DbResult dcfg;
  ASSERT_TRUE(
      db.Connection().query(QStringLiteral("SELECT DCFG_VER, DCFG_FIRMA_NAZ FROM DCFG"), {}, dcfg));
  ASSERT_EQ(dcfg.rows.size(), 1);
  EXPECT_EQ(dcfg.rows[0][0].toString(), company_database::ProgramVersion());
  EXPECT_EQ(dcfg.rows[0][1].toString(), QStringLiteral("Žitar d.o.o."));
  db.Connection().close();

  co.ReadRecentFile(t.dataDir());
  ASSERT_EQ(co.RecentCount(), 1);
  EXPECT_EQ(co.CompanyRecentNaz[1], QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(co.CompanyRecentPath[1], folder);
  EXPECT_EQ(co.CompanyRecentArhiva[1], QString());

  // The folder of companies keeps a creation log, so it can be searched for companies.
  EXPECT_EQ(company_open::CompanyFolders(companies), QStringList{QStringLiteral("ZITAR")});
  EXPECT_TRUE(company_open::CompanyFolders(folder).isEmpty());
  const QString other = t.path(QStringLiteral("drugi"));
  ASSERT_TRUE(QDir().mkdir(other));
  EXPECT_EQ(company_open::AddCompany(folder, other), QStringLiteral("Žitar d.o.o."));
  EXPECT_EQ(SyLibClsCompany().Company_Recent_Naz_Found(other, QStringLiteral("Žitar d.o.o.")),
            true);
  EXPECT_EQ(company_open::AddCompany(companies + QStringLiteral("/NEMA"), other), QString());
}

TEST(CompanyCreate, AMissingPathIsReported) {
  TestContext t;
  company_create::NewCompany c =
      newCompany(t.path(QStringLiteral("nema")), QStringLiteral("Firma"));
  EXPECT_EQ(company_create::Create(c, t.dataDir()), QString());
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_TRUE(t.messages[0].prompt.startsWith(QStringLiteral("Putanja ne postoji: ")));
  EXPECT_FALSE(SyLibClsCompany().Company_Recent_Naz_Found(t.dataDir(), QStringLiteral("Firma")));

  // A company folder that cannot be made (a file is in its place) is told in Croatian, with
  // what to do; the log keeps it too.
  c.path = t.dataDir();
  c.folder = QStringLiteral("zauzeto");
  QFile blocker(t.path(QStringLiteral("zauzeto")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  t.messages.clear();
  EXPECT_EQ(company_create::Create(c, t.dataDir()), QString());
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_TRUE(t.messages[0].prompt.startsWith(
      QStringLiteral("Folder firme nije moguće napraviti: ") + t.path(QStringLiteral("zauzeto"))))
      << t.messages[0].prompt.toStdString();
  EXPECT_TRUE(t.errorLog().contains(QStringLiteral("Folder firme nije moguće napraviti")));
  EXPECT_FALSE(SyLibClsCompany().Company_Recent_Naz_Found(t.dataDir(), QStringLiteral("Firma")));
}

// What the company data step refuses, each with the input it names.
TEST(CompanyCreate, CompanyDataThatCannotBeKept) {
  struct Case {
    const char* field;
    QString value;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"txtFirma_Tel", QStringLiteral("+385 (31) 555-123"), nullptr},
      {"txtFirma_Tel", QStringLiteral("nazovi Ivu"),
       "Telefon smije sadržavati samo znamenke, razmake i znakove + / - ( ) ."},
      {"txtFirma_Fax", QStringLiteral("---"),
       "Fax smije sadržavati samo znamenke, razmake i znakove + / - ( ) ."},
      {"txtFirma_Mbr", QStringLiteral("0123456"), nullptr},
      {"txtFirma_Mbr", QStringLiteral("12A45"), "Matični broj smije sadržavati samo znamenke."},
      {"txtFirma_Mail", QStringLiteral("ured@zitar.hr"), nullptr},
      {"txtFirma_Mail", QStringLiteral("ured zitar"), "E-mail adresa nije ispravno upisana!"},
      {"txtFirma_Iban", QStringLiteral("HR12 1001 0051 8630 0016 0"), nullptr},
      {"txtFirma_Iban", QStringLiteral("HR1210010051863000161"), "IBAN nije ispravno upisan!"},
      {"txtFirma_Iban", QStringLiteral("HR12"), "IBAN nije ispravno upisan!"},
      {"txtFirma_Iban", QStringLiteral("DE89370400440532013000"), nullptr},
      {"txtFirma_Uli", QString(40, QLatin1Char('u')), nullptr},
      {"txtFirma_Uli", QString(41, QLatin1Char('u')), "Ulica može imati najviše 40 znakova."},
  };
  for (const Case& c : cases) {
    company_create::NewCompany n;
    n.naz = QStringLiteral("Nova");
    const QString field = QLatin1String(c.field);
    if (field == QLatin1String("txtFirma_Tel")) n.tel = c.value;
    if (field == QLatin1String("txtFirma_Fax")) n.fax = c.value;
    if (field == QLatin1String("txtFirma_Mbr")) n.mbr = c.value;
    if (field == QLatin1String("txtFirma_Mail")) n.mail = c.value;
    if (field == QLatin1String("txtFirma_Iban")) n.iban = c.value;
    if (field == QLatin1String("txtFirma_Uli")) n.uli = c.value;
    const auto r = company_create::CheckFields(n, QStringLiteral("Matični broj:"));
    if (!c.refusal) {
      EXPECT_FALSE(r.refused()) << c.field << " " << c.value.toStdString();
      continue;
    }
    EXPECT_EQ(r.field, field) << c.value.toStdString();
    EXPECT_TRUE(r.message.startsWith(QString::fromUtf8(c.refusal))) << r.message.toStdString();
  }
  company_create::NewCompany n;
  n.mbr = QStringLiteral("x");
  EXPECT_TRUE(company_create::CheckFields(n, QStringLiteral("MB/ID broj:"))
                  .message.startsWith(QStringLiteral("MB/ID broj smije")));
}

// A server that may not make the database, or a name that is no plain one, leaves nothing
// behind: no folder, no database, no log line, no list entry.
TEST(CompanyCreate, AServerDatabaseThatCannotBeMadeLeavesNothing) {
  if (testPgParams().isEmpty()) GTEST_SKIP() << "no test server";
  TestContext t;
  const QString role =
      QStringLiteral("kvbezprava_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
  ASSERT_TRUE(testPgAdmin(QStringLiteral("CREATE ROLE ") + role + QStringLiteral(" LOGIN")));
  struct DropRole {
    QString role;
    ~DropRole() { testPgAdmin(QStringLiteral("DROP ROLE IF EXISTS ") + role); }
  } dropRole{role};
  company_create::NewCompany c = newCompany(t.dataDir(), QStringLiteral("Silos d.d."));
  c.folder = QStringLiteral("SILOS");
  c.server = true;
  c.server_ =
      testPgParam(QStringLiteral("host")) + QLatin1Char(':') + testPgParam(QStringLiteral("port"));
  c.catalog = QStringLiteral("kvnema_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
  c.user = role;
  t.answers = {SyLibClsMsg::Yes};
  EXPECT_EQ(company_create::Create(c, t.dataDir()), QString());
  ASSERT_EQ(t.messages.size(), 2u) << t.prompts().join(" | ").toStdString();
  EXPECT_TRUE(t.messages[1].prompt.startsWith(
      QStringLiteral("Poslužitelj (PostgreSQL) nije dopustio kreiranje baze podataka \"") +
      c.catalog + QStringLiteral("\": korisnik ") + role +
      QStringLiteral(" nema pravo kreiranja baza podataka (CREATEDB).")))
      << t.messages[1].prompt.toStdString();
  EXPECT_EQ(t.messages[1].buttons, SyLibClsMsg::Exclamation);

  // A name the server would not keep as typed is refused before any statement runs.
  c.user = testPgParam(QStringLiteral("user"));
  c.catalog = QStringLiteral("zla\"; DROP DATABASE postgres; --");
  t.messages.clear();
  t.answers = {SyLibClsMsg::Yes};
  EXPECT_EQ(company_create::Create(c, t.dataDir()), QString());
  ASSERT_EQ(t.messages.size(), 2u);
  EXPECT_TRUE(t.messages[1].prompt.contains(QStringLiteral("nije ispravan")))
      << t.messages[1].prompt.toStdString();
  EXPECT_TRUE(testPgHasDatabase(QStringLiteral("postgres")));

  for (const ShownMessage& m : t.messages) EXPECT_FALSE(m.prompt.contains(QStringLiteral("MSSQL")));
  EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("SILOS"))));
  EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("Details.stf"))));
  EXPECT_FALSE(QFileInfo::exists(t.path(QStringLiteral("Recents.dat"))));
}

// A creation that was stopped leaves a folder with a database without its settings row and no
// list entry. A retry with the same folder asks before replacing it; No leaves it as it was.
// A whole database that the list does not name, and a listed company, are refused.
TEST(CompanyCreate, ARetryAsksBeforeReplacingWhatAStoppedCreationLeft) {
  TestContext t;
  const QString companies = t.path(QStringLiteral("firme"));
  const QString folder = companies + QStringLiteral("/ZITAR");
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/IN")));
  {
    QString error;
    ASSERT_TRUE(SqliteConnection::createFile(folder + QStringLiteral("/KVDAT.db"), &error))
        << error.toStdString();
    SqliteConnection half;
    ASSERT_TRUE(half.open(folder + QStringLiteral("/KVDAT.db")));
    ASSERT_TRUE(half.exec(QStringLiteral("CREATE TABLE SUSR (AUTOID INTEGER PRIMARY KEY)")));
  }
  company_create::NewCompany c = newCompany(companies, QStringLiteral("Žitar d.o.o."));
  c.folder = QStringLiteral("ZITAR");
  EXPECT_EQ(company_create::FolderOf(c, t.dataDir()), company_create::FolderState::Leftover);
  EXPECT_EQ(company_create::CheckStep3(c, t.dataDir()), QString());

  const QString question =
      QStringLiteral("Folder ") + folder +
      QStringLiteral(
          " postoji, a u njemu nema dovršene firme (kreiranje je prekinuto?).\n"
          "Želite li ga obrisati sa svim sadržajem i na njegovom mjestu kreirati "
          "novu firmu?");
  t.answers = {SyLibClsMsg::No};
  EXPECT_EQ(company_create::Create(c, t.dataDir()), QString());
  EXPECT_EQ(t.prompts(), QStringList{question});
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/IN")).isDir());
  EXPECT_FALSE(SyLibClsCompany().Company_Recent_Naz_Found(t.dataDir(), c.naz));

  t.messages.clear();
  t.answers = {SyLibClsMsg::Yes};
  ASSERT_EQ(company_create::Create(c, t.dataDir()), c.naz);
  EXPECT_EQ(t.prompts(), QStringList{question});
  EXPECT_TRUE(SyLibClsCompany().Company_Recent_Naz_Found(t.dataDir(), c.naz));
  EXPECT_EQ(company_create::FolderOf(c, t.dataDir()), company_create::FolderState::Listed);

  // The same folder is never offered again: listed here, whole for a list that lacks it.
  t.messages.clear();
  EXPECT_EQ(company_create::Create(c, t.dataDir()), QString());
  EXPECT_EQ(t.prompts(), QStringList{"Firma s tim nazivom postoji. Molimo vas pokušajte ponovo?"});
  const QString otherList = t.path(QStringLiteral("drugi"));
  ASSERT_TRUE(QDir().mkdir(otherList));
  EXPECT_EQ(company_create::FolderOf(c, otherList), company_create::FolderState::Whole);
  EXPECT_TRUE(company_create::CheckStep3(c, otherList)
                  .startsWith(QStringLiteral("U folderu ") + folder +
                              QStringLiteral(" je baza podataka firme")));
  EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/KVDAT.db")).isFile());
}

TEST(CompanyRecent, ListFiltersSearchAndSave) {
  TestContext t;
  SyLibClsCompany co;
  const char* names[] = {"Beta", "Alfa", "Dževad", "Dubrava", "Sirana", "Arhivska"};
  for (const char* n : names) {
    co.CompanyNaz = QString::fromUtf8(n);
    co.CompanyPath = t.path(co.CompanyNaz);
    co.CompanyProvider = QStringLiteral("ACCESS");
    co.AddRecentFile();
  }
  co.CompanyRecentArhiva[6] = QStringLiteral("1");
  co.WriteRecentFile(t.dataDir());

  SyLibClsCompany chooser;
  auto rs = company_recent::ReadList(chooser, t.dataDir());
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 6);
  ASSERT_TRUE(rs->SetFilter(company_recent::TabFilter(0)));
  EXPECT_EQ(rs->RecordCount(), 5);
  ASSERT_TRUE(rs->SetFilter(company_recent::LetterFilter(0, QStringLiteral("D"))));
  EXPECT_EQ(rs->RecordCount(), 2);  // "D" also shows "DŽ"
  ASSERT_TRUE(rs->SetFilter(company_recent::LetterFilter(1, QStringLiteral("A"))));
  EXPECT_EQ(rs->RecordCount(), 1);
  ASSERT_TRUE(rs->SetFilter(company_recent::LetterFilter(0, QStringLiteral("Sve"))));
  EXPECT_EQ(rs->RecordCount(), 5);

  const auto current = [&] {
    return rs->Fields(QStringLiteral("TMP_RECENT_NAZ")).Value().toString();
  };
  company_recent::QuickSearch(*rs, QStringLiteral("d"), QString());
  EXPECT_EQ(current(), QStringLiteral("Dževad"));
  company_recent::QuickSearch(*rs, QStringLiteral("d"), QStringLiteral("d"));
  EXPECT_EQ(current(), QStringLiteral("Dubrava"));
  company_recent::QuickSearch(*rs, QStringLiteral("d"), QStringLiteral("d"));
  EXPECT_EQ(current(), QStringLiteral("Dževad"));
  company_recent::QuickSearch(*rs, QStringLiteral("x"), QStringLiteral("d"));
  EXPECT_EQ(current(), QStringLiteral("Dževad"));

  // Saving with a letter filter on still writes every entry, in the sort order.
  ASSERT_TRUE(rs->SetFilter(company_recent::LetterFilter(0, QStringLiteral("B"))));
  ASSERT_TRUE(rs->SetSort(QStringLiteral("TMP_RECENT_NAZ ASC")));
  company_recent::SaveList(*rs, chooser, t.dataDir());
  SyLibClsCompany reread;
  reread.ReadRecentFile(t.dataDir());
  EXPECT_EQ(
      reread.CompanyRecentNaz.mid(1),
      (QStringList{QStringLiteral("Alfa"), QStringLiteral("Arhivska"), QStringLiteral("Beta"),
                   QStringLiteral("Dubrava"), QStringLiteral("Dževad"), QStringLiteral("Sirana")}));
  EXPECT_EQ(reread.CompanyRecentArhiva[2], QStringLiteral("1"));
}

TEST(CompanyRecent, ProvidersAndConnectionText) {
  QString provider, driver;
  company_recent::ProviderOf(company_recent::ServerDatabase, QStringLiteral("XYZ"), &provider,
                             &driver);
  EXPECT_EQ(provider, QStringLiteral("MSSQL"));
  EXPECT_EQ(driver, QStringLiteral("SQLOLEDB"));
  company_recent::ProviderOf(company_recent::ServerDatabase, QStringLiteral("MSOLEDBSQL"),
                             &provider, &driver);
  EXPECT_EQ(driver, QStringLiteral("MSOLEDBSQL"));
  company_recent::ProviderOf(company_recent::FileDatabase, QStringLiteral("SQLOLEDB"), &provider,
                             &driver);
  EXPECT_EQ(provider, QStringLiteral("ACCESS"));
  EXPECT_EQ(driver, QString());
  EXPECT_EQ(company_recent::ProviderCaption(QStringLiteral("MSSQL")),
            QStringLiteral("poslužitelj (PostgreSQL)"));
  EXPECT_EQ(company_recent::ProviderCaption(QStringLiteral("ACCESS")),
            QStringLiteral("datoteka (SQLite)"));

  const QString file = company_recent::ConnectionText(0, QStringLiteral("/f/A"),
                                                      QStringLiteral("x"), QString(), QString());
  EXPECT_EQ(file, QStringLiteral("Provider=SQLite;\nData Source=/f/A/KVDAT.db;"));
  const QString server = company_recent::ConnectionText(
      1, QString(), QStringLiteral("db.local"), QStringLiteral("firma"), QStringLiteral("ana"));
  EXPECT_EQ(server,
            QStringLiteral("Provider=PostgreSQL;\nServer=db.local;\nDatabase=firma;\nUser ID=ana;\n"
                           "Password=*********;"));
}

}  // namespace

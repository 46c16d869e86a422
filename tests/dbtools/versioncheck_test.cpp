#include "dbtools/version/versioncheck.h"
#include <QMap>
#include <QRegularExpression>
#include "company/recordset.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_catalogue.h"
#include "support/db/testcompanydb.h"

using versioncheck::Verdict;

namespace {

class VersionCheck : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    d->company.CompanyGodROd = QStringLiteral("01.01.2024");
    d->company.CompanyGodRDo = QStringLiteral("31.12.2024");
    int failed = -1;
    ASSERT_GT(sy_table_init::RunCatalogue(db(), {}, &failed), 300);
    ASSERT_EQ(failed, 0);
    ASSERT_TRUE(d->exec("INSERT INTO DCFG (DCFG_SIF, DCFG_VER) VALUES ('1', '0.0.0')"));
    ctx().session.settings.DCFG_VER = QStringLiteral("0.0.0");
    d->t.messages.clear();
  }
  Verdict run(Recordset& catalogue, const std::function<bool()>& keepGoing = {}) {
    log.clear();
    versioncheck::Hooks hooks;
    hooks.log = [this](const QString& line) { log << line; };
    hooks.keepGoing = keepGoing;
    return versioncheck::CheckVersion(db(), catalogue, hooks);
  }
  // The ticked rows: table name and difference code.
  static QMap<QString, QString> ticked(Recordset& catalogue) {
    QMap<QString, QString> out;
    for (catalogue.MoveFirst(); !catalogue.Eof(); catalogue.MoveNext())
      if (catalogue.Fields("TMP_SELTAB").Value().toInt() == 1)
        out.insert(catalogue.Fields("TMP_NAZTAB").Value().toString(),
                   catalogue.Fields("TMP_NAPTAB").Value().toString());
    return out;
  }
  QString version() { return d->scalar("SELECT DCFG_VER FROM DCFG").toString(); }
  QStringList log;
};

}  // namespace

// A company whose every table agrees is stamped with the program's version; damaged tables
// are ticked with their codes and the version stays; the structure run over just those
// mends them, after which the check agrees again.
TEST_P(VersionCheck, StampsAnAgreeingCompanyAndTicksWhatDiffers) {
  auto catalogue = sy_table_init::TableList(2);
  // Broken off at the first table: no verdict, the version as it was.
  ASSERT_EQ(run(*catalogue, [] { return false; }), Verdict::Stopped);
  EXPECT_EQ(version(), QStringLiteral("0.0.0"));

  ASSERT_EQ(run(*catalogue), Verdict::Agrees) << log.join("\n").toStdString();
  EXPECT_EQ(version(), tablecheck::ProgramVersion());
  EXPECT_EQ(ctx().session.settings.DCFG_VER, tablecheck::ProgramVersion());
  EXPECT_TRUE(log.last().endsWith("Instalirana verzija programa je usklađena sa bazom podataka."));
  EXPECT_TRUE(ticked(*catalogue).isEmpty());

  ASSERT_TRUE(d->exec("UPDATE DCFG SET DCFG_VER = '0.0.0'"));
  ASSERT_TRUE(d->exec("DROP INDEX DEAN1"));
  ASSERT_TRUE(d->exec("ALTER TABLE DJMJ DROP COLUMN DJMJ_NEU"));
  ASSERT_EQ(run(*catalogue), Verdict::Differs);
  const QMap<QString, QString> expected = {{"DEAN", "I"}, {"DJMJ", "N"}};
  EXPECT_EQ(ticked(*catalogue), expected);
  EXPECT_EQ(version(), QStringLiteral("0.0.0"));
  // After "[hh:mm:ss]": five blanks, the name in 20 characters, the code.
  EXPECT_EQ(log.filter("potrebno je ažurirati").replaceInStrings(QRegularExpression("^.{10}"), ""),
            QStringList({"     DEAN                 [I] potrebno je ažurirati!",
                         "     DJMJ                 [N] potrebno je ažurirati!"}))
      << log.join("\n").toStdString();
  EXPECT_EQ(log.last().mid(13), "Izvedite operaciju ažuriranja strukture tabela baze podataka.");

  // What the structure tool gets from "&Ažuriranje strukture tabela": the ticked rows.
  ASSERT_TRUE(catalogue->SetFilter("TMP_SELTAB = 1"));
  ASSERT_TRUE(tablecheck::CheckSelectedTables(*catalogue, {}));
  EXPECT_TRUE(d->t.messages.empty()) << d->t.prompts().join(" | ").toStdString();
  ASSERT_TRUE(catalogue->SetFilter(""));
  ASSERT_EQ(run(*catalogue), Verdict::Agrees) << log.join("\n").toStdString();
  EXPECT_EQ(version(), tablecheck::ProgramVersion());
}

INSTANTIATE_TEST_SUITE_P(Engines, VersionCheck, ::testing::ValuesIn(testProviders()), providerName);

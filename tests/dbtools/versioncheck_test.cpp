#include "dbtools/version/versioncheck.h"
#include <QMap>
#include <QRegularExpression>
#include <utility>
#include "company/recordset.h"
#include "dbtools/exchange/tableimport.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"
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

// Tables made before quantities were held in double precision: the check ticks them as a type
// difference, the repair widens the quantities and keeps every row, and a quantity of tens
// of millions to three decimals then keeps its digits.
TEST_P(VersionCheck, WidensSinglePrecisionQuantitiesKeepingTheRows) {
  auto catalogue = sy_table_init::TableList(2);
  for (const char* name : {"DCIJ", "PDOK2024"}) {
    ASSERT_TRUE(catalogue->SetFilter(QStringLiteral("TMP_NAZTAB = '%1'").arg(name)));
    ASSERT_FALSE(catalogue->Eof()) << name;
    QString table;
    DbTableStruct fields;
    DbIndexStruct indexes;
    ASSERT_TRUE(sy_table::DefinitionByCode(db(), catalogue->Fields("TMP_SIFTAB").Value().toString(),
                                           name, table, fields, indexes));
    int narrowed = 0;
    for (DbFieldDef& f : fields) narrowed += std::exchange(f.wide, false) ? 1 : 0;
    ASSERT_GT(narrowed, 0) << name;
    ASSERT_TRUE(db().DatabaseTable_Delete(table));
    ASSERT_TRUE(db().DatabaseTable_Create(table, fields, indexes)) << name;
  }
  ASSERT_TRUE(catalogue->SetFilter(""));
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(
        d->exec("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL, DCIJ_REZ) VALUES "
                "('01', ?, ?, 2.5)",
                {QStringLiteral("A%1").arg(i), 1234.5 * i}));
    QString error;
    ASSERT_TRUE(exchange::InsertWithDefaults(conn(), "PDOK2024",
                                             {{"PDOK_JED", "01"},
                                              {"PDOK_ISP", "PRI"},
                                              {"PDOK_RBR", 1},
                                              {"PDOK_POZ", i},
                                              {"PDOK_ART", QStringLiteral("A%1").arg(i)},
                                              {"PDOK_KOL", 0.125 * i}},
                                             &error))
        << error.toStdString();
  }
  // The rows as the program reads them, each value as a number.
  const auto rows = [&] {
    QStringList out;
    for (const char* sql :
         {"SELECT DCIJ_ART, DCIJ_ZAL, DCIJ_REZ FROM DCIJ ORDER BY DCIJ_ART",
          "SELECT PDOK_ART, PDOK_POZ, PDOK_KOL FROM PDOK2024 ORDER BY PDOK_POZ"}) {
      DbResult r;
      EXPECT_TRUE(conn().query(QString::fromLatin1(sql), {}, r)) << sql;
      for (const auto& row : r.rows)
        out << row[0].toString() + QLatin1Char(':') + QString::number(row[1].toDouble()) +
                   QLatin1Char(':') + QString::number(row[2].toDouble());
    }
    return out;
  };
  const QStringList before = rows();
  const auto large = [&] {
    EXPECT_TRUE(d->exec("UPDATE DCIJ SET DCIJ_ZAL = 12345678.125 WHERE DCIJ_ART = 'A3'"));
    return d->scalar("SELECT DCIJ_ZAL FROM DCIJ WHERE DCIJ_ART = 'A3'").toDouble();
  };
  ASSERT_NE(large(), 12345678.125);  // single precision, as made the old way
  ASSERT_TRUE(d->exec("UPDATE DCIJ SET DCIJ_ZAL = 3703.5 WHERE DCIJ_ART = 'A3'"));

  ASSERT_EQ(run(*catalogue), Verdict::Differs) << log.join("\n").toStdString();
  const QMap<QString, QString> expected = {{"DCIJ", "T"}, {"PDOK2024", "T"}};
  EXPECT_EQ(ticked(*catalogue), expected);

  ASSERT_TRUE(catalogue->SetFilter("TMP_SELTAB = 1"));
  ASSERT_TRUE(tablecheck::CheckSelectedTables(*catalogue, {}));
  EXPECT_TRUE(d->t.messages.empty()) << d->t.prompts().join(" | ").toStdString();
  ASSERT_TRUE(catalogue->SetFilter(""));
  ASSERT_EQ(run(*catalogue), Verdict::Agrees) << log.join("\n").toStdString();
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(large(), 12345678.125);
}

INSTANTIATE_TEST_SUITE_P(Engines, VersionCheck, ::testing::ValuesIn(testProviders()), providerName);

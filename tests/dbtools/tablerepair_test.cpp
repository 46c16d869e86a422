#include <functional>
#include "company/recordset.h"
#include "dbtools/structure/scratchdatabase.h"
#include "dbtools/structure/tablecheck.h"
#include "schema/sy_table.h"
#include "unitstable.h"

using tablecheck::Outcome;

namespace {

class TableRepair : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    scratch.emplace(db());
    QString error;
    ASSERT_TRUE(scratch->Open(&error)) << error.toStdString();
  }
  // The difference code of the units table against its definition.
  QString code() {
    QString c, error;
    EXPECT_TRUE(tablecheck::Compare(db(), *scratch, unitstable::kName, unitstable::Fields(db()),
                                    unitstable::Indexes(db()), &c, &error))
        << error.toStdString();
    return c;
  }
  tablecheck::TableResult check(const tablecheck::CheckOptions& options = {}) {
    return tablecheck::CheckTable(db(), *scratch, unitstable::kCode, unitstable::kName, options);
  }
  std::optional<ScratchDatabase> scratch;
};

using Change = std::function<void(DbTableStruct&, DbIndexStruct&)>;

DbFieldDef& field(DbTableStruct& fields, const char* name) {
  for (DbFieldDef& f : fields)
    if (f.name == QLatin1String(name)) return f;
  static DbFieldDef none;
  ADD_FAILURE() << "no field " << name;
  return none;
}

const QStringList kKept = {"AUTOID",   "DJMJ_SIF",       "DJMJ_NAZ",
                           "DJMJ_INT", "DJMJ_ERACUNTIP", "DJMJ_TIMESTAMP"};

}  // namespace

// Each kind of damage is found with its code; the repair brings the table back to its
// definition (columns, sizes, the unique index) and keeps every row with its values.
TEST_P(TableRepair, FindsAndMendsEachDamageKeepingEveryRow) {
  struct Case {
    const char* what;
    Change change;
    const char* code;
  };
  const Case cases[] = {
      {"a column dropped",
       [](DbTableStruct& f, DbIndexStruct&) {
         f.removeIf([](const DbFieldDef& x) { return x.name == QLatin1String("DJMJ_NEU"); });
       },
       "N"},
      {"the index dropped", [](DbTableStruct&, DbIndexStruct& i) { i.clear(); }, "I"},
      {"a size changed", [](DbTableStruct& f, DbIndexStruct&) { field(f, "DJMJ_NAZ").size = 60; },
       "S"},
      {"a number held as text",
       [](DbTableStruct& f, DbIndexStruct&) {
         field(f, "DJMJ_INT").type = AdoType::VarWChar;
         field(f, "DJMJ_INT").size = 10;
       },
       "T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DbTableStruct fields = unitstable::Fields(db());
    DbIndexStruct indexes = unitstable::Indexes(db());
    c.change(fields, indexes);
    unitstable::Make(*d, fields, indexes, 25);
    const QStringList before = unitstable::Rows(*d, kKept);
    const QStringList tables = conn().tables();

    EXPECT_EQ(code(), QLatin1String(c.code));
    const tablecheck::TableResult r = check();
    EXPECT_EQ(r.outcome, Outcome::Altered) << r.message.toStdString();
    EXPECT_EQ(r.code, QLatin1String(c.code));

    EXPECT_EQ(code(), QString());
    EXPECT_EQ(unitstable::Rows(*d, kKept), before);
    EXPECT_EQ(conn().tables(), tables);
    EXPECT_EQ(conn().transactionDepth(), 0);
    // A column the table lacked holds an empty text in every row.
    const bool added = QLatin1String(c.code) == QLatin1String("N");
    EXPECT_EQ(d->scalar(added ? "SELECT COUNT(*) FROM DJMJ WHERE DJMJ_NEU = ''"
                              : "SELECT COUNT(*) FROM DJMJ WHERE DJMJ_NEU LIKE 'Unit %'")
                  .toInt(),
              25);
    EXPECT_FALSE(conn().exec("INSERT INTO DJMJ (DJMJ_SIF) VALUES ('U1')"));
  }
  EXPECT_TRUE(d->t.messages.empty()) << d->t.prompts().join(" | ").toStdString();
}

// With the content check on, every table is made anew and Null values get their type's
// default; dates stay Null.
TEST_P(TableRepair, ContentCheckGivesNullsTheirDefaults) {
  DbTableStruct fields = unitstable::Fields(db());
  DbIndexStruct indexes = unitstable::Indexes(db());
  unitstable::Make(*d, fields, indexes, 9);
  ASSERT_EQ(d->scalar("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_TIMESTAMP IS NULL").toInt(), 3);
  const tablecheck::TableResult r = check({false, true});
  EXPECT_EQ(r.outcome, Outcome::Rebuilt) << r.message.toStdString();
  EXPECT_EQ(r.code, QString());
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_TIMESTAMP = ''").toInt(), 3);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_AKT = 0").toInt(), 9);
  EXPECT_EQ(d->rowCount("DJMJ"), 9);
}

// Rows that do not fit the definition stop their table: a message names the table, the row
// and the column, and the table keeps its structure and rows.
TEST_P(TableRepair, RowsThatDoNotFitLeaveTheTableAsItWas) {
  struct Case {
    const char* what;
    Change change;
    const char* value;
    const char* column;
    const char* why;
  };
  const Case cases[] = {
      {"a text longer than the new size",
       [](DbTableStruct& f, DbIndexStruct&) { field(f, "DJMJ_NAZ").size = 60; },
       "Jedinica s nazivom od pedeset znakova, predugim....", "DJMJ_NAZ",
       "ima tekst duži od 40 znakova"},
      {"a text in a number column",
       [](DbTableStruct& f, DbIndexStruct&) {
         field(f, "DJMJ_INT").type = AdoType::VarWChar;
         field(f, "DJMJ_INT").size = 10;
       },
       "abc", "DJMJ_INT", "ima vrijednost \"abc\" koja nije broj"},
      {"a fraction in a whole-number column",
       [](DbTableStruct& f, DbIndexStruct&) {
         field(f, "DJMJ_INT").type = AdoType::VarWChar;
         field(f, "DJMJ_INT").size = 10;
       },
       " 2.5 ", "DJMJ_INT", "ima vrijednost 2.5 koja nije cijeli broj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d->t.messages.clear();
    DbTableStruct fields = unitstable::Fields(db());
    DbIndexStruct indexes = unitstable::Indexes(db());
    c.change(fields, indexes);
    unitstable::Make(*d, fields, indexes, 12);
    ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DJMJ SET %1 = ? WHERE AUTOID = 7").arg(c.column),
                        {QString::fromUtf8(c.value)}));
    const QString damaged = code();
    const QStringList before = unitstable::Rows(*d, kKept);

    for (const bool values : {false, true}) {
      const tablecheck::TableResult r = check({false, values});
      EXPECT_EQ(r.outcome, Outcome::Failed);
      EXPECT_EQ(r.message, QStringLiteral("Tabela DJMJ: red 7 (AUTOID = 7), polje %1 %2.\n"
                                          "Tabela nije promijenjena.")
                               .arg(c.column, QString::fromUtf8(c.why)));
    }
    EXPECT_EQ(code(), damaged);
    EXPECT_EQ(unitstable::Rows(*d, kKept), before);
    EXPECT_EQ(conn().transactionDepth(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, TableRepair, ::testing::ValuesIn(testProviders()), providerName);

// The run over the ticked rows writes each table's outcome into its row, reports a table
// that fails and goes on with the others, and stamps the version at the end.
TEST_P(TableRepair, RunWritesEachOutcomeAndGoesOnAfterAFailure) {
  ctx().CheckTableExist = 1;
  ASSERT_TRUE(sy_table::TableByCode(db(), "TABLE132", "DCFG"));  // settings
  ASSERT_TRUE(d->exec("INSERT INTO DCFG (DCFG_SIF, DCFG_VER) VALUES ('1', '0.0.0')"));
  ASSERT_TRUE(sy_table::TableByCode(db(), "TABLE139", "DEAN"));  // stays empty: dropped
  ASSERT_TRUE(sy_table::TableByCode(db(), "TABLE141", "DUGO"));  // agrees, has a row
  ASSERT_TRUE(d->exec("INSERT INTO DUGO (DUGO_SIF) VALUES ('1')"));
  DbTableStruct fields = unitstable::Fields(db());  // a text too long for the new size
  field(fields, "DJMJ_NAZ").size = 60;
  unitstable::Make(*d, fields, unitstable::Indexes(db()), 5);
  ASSERT_TRUE(d->exec("UPDATE DJMJ SET DJMJ_NAZ = ? WHERE AUTOID = 2", {QString(45, 'x')}));
  ASSERT_TRUE(d->exec("DROP INDEX DUGO1"));  // ... and an index missing
  ctx().CheckTableExist = 0;

  auto catalogue = unitstable::Catalogue({"TABLE123", "TABLE139", "TABLE140", "TABLE141"});
  int percent = -1;
  tablecheck::RunHooks hooks;
  hooks.progress = [&](int p) { percent = p; };
  ASSERT_TRUE(tablecheck::CheckSelectedTables(*catalogue, {true, false}, hooks));
  EXPECT_GE(percent, 99);
  EXPECT_EQ(ctx().CheckTableExist, 0);  // the switches are back

  struct Row {
    const char* name;
    int check, changed;
    const char* code;
  };
  const Row rows[] = {{"DPOR", 1, 0, ""},   // missing: made
                      {"DEAN", 1, 0, ""},   // empty: dropped
                      {"DJMJ", 0, 0, "S"},  // a row that does not fit
                      {"DUGO", 1, 1, "I"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(unitstable::Seek(*catalogue, r.name));
    EXPECT_EQ(catalogue->Fields("TMP_CHKTAB").Value().toInt(), r.check);
    EXPECT_EQ(catalogue->Fields("TMP_STRTAB").Value().toInt(), r.changed);
    EXPECT_EQ(catalogue->Fields("TMP_NAPTAB").Value().toString(), QLatin1String(r.code));
  }
  EXPECT_TRUE(db().DatabaseTable_Exist("DPOR"));
  EXPECT_FALSE(db().DatabaseTable_Exist("DEAN"));
  EXPECT_EQ(d->rowCount("DUGO"), 1);
  EXPECT_EQ(d->rowCount("DJMJ"), 5);
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_EQ(d->t.messages[0].prompt.toStdString(),
            "Tabela DJMJ: red 2 (AUTOID = 2), polje DJMJ_NAZ ima tekst duži od 40 znakova.\n"
            "Tabela nije promijenjena.");
  EXPECT_EQ(d->scalar("SELECT DCFG_VER FROM DCFG").toString(), tablecheck::ProgramVersion());
}

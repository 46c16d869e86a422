#include "company/recordset.h"
#include "support/db/testdatabase.h"

namespace {

const QString changedPrompt =
    QStringLiteral("Došlo je do promjene strukture tabele u bazi podataka!\nNaziv tabele: ");

// Every type code with its sizes and both attribute values.
DbTableStruct everyKind(int dateType) {
  return {
      {"AUTOID", AdoType::Integer, 0, 0},      {"K_TXT1", AdoType::VarWChar, 1, 0},
      {"K_TXT20", AdoType::VarWChar, 20, 2},   {"K_TXT255", AdoType::VarWChar, 255, 2},
      {"K_TXT0", AdoType::VarWChar, 0, 2},     {"K_MEMO", AdoType::LongVarWChar, 0, 2},
      {"K_SMALL", AdoType::SmallInt, 0, 0},    {"K_INT", AdoType::Integer, 0, 2},
      {"K_SGL", AdoType::Single, 0, 2},        {"K_QTY", AdoType::Single, 0, 2, true},
      {"K_DBL", AdoType::Double, 0, 2},        {"K_CUR", AdoType::Currency, 0, 0},
      {"K_BIN", AdoType::LongVarBinary, 0, 2}, {"K_DATE", dateType, 0, 2},
      {"K_DATE7", AdoType::Date, 0, 2},        {"K_DATE135", AdoType::DBTimeStamp, 0, 2},
  };
}

}  // namespace

TEST_P(DbTest, CreatedTableReadsBackEveryCodeAndSize) {
  const DbTableStruct fields = everyKind(db().DateType());
  ASSERT_TRUE(db().DatabaseTable_Create("KIND", fields, {})) << db().lastError().toStdString();
  const QVector<DbColumn> columns = conn().tableColumns("kind");
  ASSERT_EQ(columns.size(), fields.size());
  for (int i = 0; i < fields.size(); ++i) {
    const auto& f = fields[i];
    EXPECT_EQ(columns[i].name, f.name);
    EXPECT_EQ(columns[i].adoType, f.type) << f.name.toStdString();
    EXPECT_EQ(columns[i].wide, f.wide) << f.name.toStdString();
    EXPECT_EQ(columns[i].definedSize, f.type == AdoType::VarWChar ? (f.size ? f.size : 255) : 0)
        << f.name.toStdString();
    EXPECT_EQ(columns[i].nullable, f.attributes == 2) << f.name.toStdString();
    EXPECT_EQ(columns[i].autoIncrement, i == 0) << f.name.toStdString();
    EXPECT_EQ(columns[i].baseTable, "KIND");
  }
  EXPECT_FALSE(db().DatabaseTable_IsNewStruct("KIND", fields, {}));
  EXPECT_FALSE(db().DatabaseTable_IsNewStruct2024("KIND", fields, {}));
  EXPECT_EQ(db().DatabaseTable_NewStructure(conn(), "KIND", conn(), "KIND"), "");
  EXPECT_TRUE(d->t.messages.empty());
  EXPECT_TRUE(d->errors.empty());
}

// A wide Single compares as 4 but holds what a stock of a grain store needs: 2,000
// weighings of 25,381.123 kg added one by one in SQL, and read back as a double, also
// through a recordset, which a single-precision column would get wrong by hundreds of kg.
TEST_P(DbTest, WideSingleHoldsStockQuantitiesInDoublePrecision) {
  const DbTableStruct fields = {{"AUTOID", AdoType::Integer, 0, 0},
                                {"Q_SGL", AdoType::Single, 0, 2},
                                {"Q_QTY", AdoType::Single, 0, 2, true}};
  ASSERT_TRUE(db().DatabaseTable_Create("QTY", fields, {}));
  ASSERT_TRUE(d->exec("INSERT INTO QTY (Q_SGL, Q_QTY) VALUES (0, 0)"));
  const QString add = QStringLiteral("UPDATE QTY SET Q_QTY = ") +
                      conn().dialect().round(QStringLiteral("Q_QTY + ?"), 3);
  {
    DbTransaction tx(conn());
    for (int i = 0; i < 2000; ++i) ASSERT_TRUE(d->exec(add, {25381.123}));
    ASSERT_TRUE(tx.commit());
  }
  DbResult r;
  ASSERT_TRUE(conn().query("SELECT Q_QTY FROM QTY", {}, r));
  EXPECT_EQ(r.columns[0].adoType, AdoType::Single);
  EXPECT_TRUE(r.columns[0].wide);
  EXPECT_EQ(r.rows[0][0].typeId(), QMetaType::Double);
  EXPECT_DOUBLE_EQ(r.rows[0][0].toDouble(), 50762246.0);

  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM QTY", db()));
  EXPECT_EQ(rs.Fields("Q_QTY").Type(), AdoType::Single);
  EXPECT_DOUBLE_EQ(rs.Fields("Q_QTY").Value().toDouble(), 50762246.0);
  ASSERT_TRUE(rs.Fields("Q_QTY").SetValue(50762246.001));
  ASSERT_TRUE(rs.Update());
  EXPECT_DOUBLE_EQ(d->scalar("SELECT Q_QTY FROM QTY").toDouble(), 50762246.001);
  // Saved to a file and loaded again, it keeps its double.
  ASSERT_TRUE(rs.Save(d->t.path("qty.rs")));
  Recordset loaded;
  ASSERT_TRUE(loaded.Load(d->t.path("qty.rs")));
  EXPECT_DOUBLE_EQ(loaded.Fields("Q_QTY").Value().toDouble(), 50762246.001);

  EXPECT_FALSE(db().DatabaseTable_IsNewStruct("QTY", fields, {}));
  EXPECT_FALSE(db().DatabaseTable_IsNewStruct2024("QTY", fields, {}));
  EXPECT_TRUE(d->t.messages.empty());
}

// The structure tool compares a company table with one built in a scratch SQLite file.
TEST(DatabaseStructure, SameDefinitionAgreesAcrossEngines) {
  if (testPgParams().isEmpty()) GTEST_SKIP() << "no PostgreSQL server in this run";
  TestDatabase file("ACCESS"), server("MSSQL");
  ASSERT_TRUE(file.open());
  ASSERT_TRUE(server.open());
  DbTableStruct fields = everyKind(AdoType::Date);
  fields.removeLast();  // a fixed 135 column
  fields.removeLast();  // a fixed 7 column
  ASSERT_TRUE(file.db.DatabaseTable_Create("KIND", fields, {}));
  for (auto& f : fields)
    if (f.type == AdoType::Date) f.type = server.db.DateType();
  fields[2].size = 25;
  ASSERT_TRUE(server.db.DatabaseTable_Create("KIND", fields, {}));
  ASSERT_TRUE(server.db.DatabaseTable_Create("KIND2", fields.mid(0, 2) + fields.mid(3), {}));
  EXPECT_EQ(server.db.DatabaseTable_NewStructure(file.conn(), "KIND", server.conn(), "KIND"), "S");
  ASSERT_TRUE(server.db.DatabaseTable_Delete("KIND"));
  fields[2].size = 20;
  ASSERT_TRUE(server.db.DatabaseTable_Create("KIND", fields, {}));
  EXPECT_EQ(server.db.DatabaseTable_NewStructure(file.conn(), "KIND", server.conn(), "KIND"), "");
  EXPECT_EQ(file.db.DatabaseTable_NewStructure(server.conn(), "KIND", file.conn(), "KIND"), "");
  EXPECT_EQ(file.db.DatabaseTable_NewStructure(file.conn(), "KIND", server.conn(), "KIND2"), "N");
}

namespace {
// The indexes of a table as "name columns U|-", the primary key as "PK".
QStringList indexesOf(DbConnection& c, const QString& table) {
  QStringList out;
  for (const DbIndex& ix : c.tableIndexes(table))
    out << QString("%1 %2 %3")
               .arg(ix.primaryKey ? "PK" : ix.name.toUpper(), ix.columns.join('+').toUpper(),
                    ix.unique ? "U" : "-");
  out.sort();
  return out;
}
}  // namespace

TEST_P(DbTest, EveryIndexOfTheDefinitionIsCreated) {
  const DbTableStruct fields = {
      {"A", AdoType::VarWChar, 4, 2},  {"B", AdoType::Integer, 0, 2},
      {"C", AdoType::VarWChar, 10, 2}, {"D", AdoType::SmallInt, 0, 2},
      {"E", AdoType::VarWChar, 3, 2},
  };
  const DbIndexStruct indexes = {
      {"IXT1", "A+B", true, true},
      {"IXT2", "C", false, true},
      {"IXT3", "E+C+D", false, false},
  };
  // An index that cannot be made leaves no table: one without its unique index would take
  // rows it must refuse.
  for (const DbIndexDef& bad :
       {DbIndexDef{"IXT4", "C,D", false, false}, DbIndexDef{"IXT5", "NOPE", false, false},
        DbIndexDef{"IXT 6", "C", false, false}}) {
    d->errors.clear();
    EXPECT_FALSE(db().DatabaseTable_Create("IXT", fields, indexes + DbIndexStruct{bad}))
        << bad.name.toStdString();
    EXPECT_EQ(d->errors.size(), 1u);
    EXPECT_FALSE(db().DatabaseTable_Exist("IXT"));
  }
  d->errors.clear();
  ASSERT_TRUE(db().DatabaseTable_Create("IXT", fields, indexes)) << db().lastError().toStdString();
  EXPECT_TRUE(d->errors.empty());
  EXPECT_EQ(indexesOf(conn(), "IXT"), (QStringList{"IXT2 C U", "IXT3 E+C+D -", "PK A+B U"}));
  // Key columns are required; unique keys ignore letter case and trailing blanks.
  EXPECT_FALSE(conn().tableColumns("IXT")[0].nullable);
  EXPECT_TRUE(conn().tableColumns("IXT")[2].nullable);
  ASSERT_TRUE(conn().exec("INSERT INTO IXT (A, B, C) VALUES (?, ?, ?)", {"ab", 1, "x"}));
  EXPECT_FALSE(conn().exec("INSERT INTO IXT (A, B, C) VALUES (?, ?, ?)", {"AB  ", 1, "y"}));
  EXPECT_FALSE(conn().exec("INSERT INTO IXT (A, B, C) VALUES (?, ?, ?)", {"cd", 1, "X"}));
  EXPECT_TRUE(conn().exec("INSERT INTO IXT (A, B, C) VALUES (?, ?, ?)", {"cd", 1, "z"}));

  // With AUTOID as the key, a primary index becomes a unique one.
  const DbTableStruct withId = {{"AUTOID", AdoType::Integer, 0, 0},
                                {"S", AdoType::VarWChar, 10, 2}};
  ASSERT_TRUE(db().DatabaseTable_Create("IDT", withId, {{"IDT1", "S", true, true}}));
  EXPECT_EQ(indexesOf(conn(), "IDT").filter("IDT1"), QStringList{"IDT1 S U"});
  EXPECT_FALSE(conn().tableColumns("IDT")[1].nullable);

  // An index the engine refuses (its name is taken) rolls the new table back as well.
  d->errors.clear();
  EXPECT_FALSE(db().DatabaseTable_Create("IXU", withId, {{"IDT1", "S", false, false}}));
  EXPECT_EQ(d->errors.size(), 1u);
  EXPECT_FALSE(db().DatabaseTable_Exist("IXU"));
  EXPECT_EQ(conn().transactionDepth(), 0);
}

// The catalogue of every table read at once says what the reads of each table say: the
// same columns with their facts, the same indexes, a table without indexes included.
TEST_P(DbTest, TableFactsAgreeWithTheReadsOfEachTable) {
  ASSERT_TRUE(db().DatabaseTable_Create(
      "KIND", everyKind(db().DateType()),
      {{"PKIND", "AUTOID", true, true}, {"KIND1", "K_TXT20+K_INT", true, false}}))
      << db().lastError().toStdString();
  ASSERT_TRUE(db().DatabaseTable_Create("BARE", {{"B_TXT", AdoType::VarWChar, 5, 2}}, {}));
  const auto describe = [](const QVector<DbColumn>& columns, const QVector<DbIndex>& indexes) {
    QStringList out;
    for (const DbColumn& c : columns)
      out << QString("%1.%2 %3/%4 %5%6%7")
                 .arg(c.baseTable, c.name)
                 .arg(c.adoType)
                 .arg(c.definedSize)
                 .arg(c.nullable)
                 .arg(c.autoIncrement)
                 .arg(c.wide);
    for (const DbIndex& ix : indexes)
      out << QString("%1 %2 %3%4")
                 .arg(ix.name, ix.columns.join('+'))
                 .arg(ix.primaryKey)
                 .arg(ix.unique);
    return out;
  };
  const QHash<QString, DbTableFacts> facts = conn().tableFacts();
  QStringList names = facts.keys();
  names.sort();
  QStringList tables = conn().tables();
  tables.sort();
  EXPECT_EQ(names, tables);
  EXPECT_TRUE(names.contains("KIND") && names.contains("BARE"));
  for (const QString& t : tables) {
    SCOPED_TRACE(t.toStdString());
    EXPECT_EQ(describe(facts.value(t).columns, facts.value(t).indexes),
              describe(conn().tableColumns(t), conn().tableIndexes(t)));
  }
  EXPECT_FALSE(facts.value("KIND").indexes.isEmpty());
  EXPECT_EQ(facts.value("BARE").columns.size(), 1);
}

// The comparison with a definition counts its indexes: one missing, on other columns or
// of another uniqueness is a change; the repair makes them as defined, in one step.
TEST_P(DbTest, IndexesAreComparedAndRepaired) {
  const DbTableStruct fields = {{"AUTOID", AdoType::Integer, 0, 0},
                                {"P_SIF", AdoType::VarWChar, 10, 2},
                                {"P_NAZ", AdoType::VarWChar, 40, 2}};
  const DbIndexStruct defined = {{"PRT1", "P_SIF", true, true}, {"PRT2", "P_NAZ", false, false}};
  struct Case {
    const char* what;
    DbIndexStruct made;
    bool differs;
  };
  const Case cases[] = {
      {"as defined", defined, false},
      {"with an extra index", defined + DbIndexStruct{{"PRT3", "P_NAZ+P_SIF", false, false}},
       false},
      {"without indexes", {}, true},
      {"unique one not unique", {{"PRT1", "P_SIF", false, false}, defined[1]}, true},
      {"other columns", {defined[0], {"PRT2", "P_SIF+P_NAZ", false, false}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(db().DatabaseTable_Create("PRT", fields, c.made));
    d->errors.clear();
    EXPECT_EQ(db().DatabaseTable_IsNewStruct("PRT", fields, defined), c.differs);
    EXPECT_EQ(db().DatabaseTable_IsNewStruct2024("PRT", fields, defined), c.differs);
    // Reported through the Error event, never shown by the database object itself.
    EXPECT_TRUE(d->t.messages.empty());
    EXPECT_EQ(d->errors.size(), c.differs ? 2u : 0u);

    ASSERT_TRUE(conn().exec("INSERT INTO PRT (P_SIF, P_NAZ) VALUES ('1', 'a')"));
    ASSERT_TRUE(db().DatabaseTable_RepairIndexes("PRT", fields, defined))
        << db().lastError().toStdString();
    EXPECT_FALSE(db().DatabaseTable_IsNewStruct("PRT", fields, defined));
    EXPECT_FALSE(conn().exec("INSERT INTO PRT (P_SIF, P_NAZ) VALUES ('1', 'b')"));
    EXPECT_EQ(d->rowCount("PRT"), 1);
    ASSERT_TRUE(db().DatabaseTable_Delete("PRT"));
  }

  // Repeated keys keep a unique index from being made: the rows and the indexes stay.
  ASSERT_TRUE(db().DatabaseTable_Create("PRT", fields, {}));
  ASSERT_TRUE(conn().exec("INSERT INTO PRT (P_SIF, P_NAZ) VALUES ('100', 'a'), ('100', 'b')"));
  d->errors.clear();
  EXPECT_FALSE(db().DatabaseTable_RepairIndexes("PRT", fields, defined));
  EXPECT_EQ(d->errors.size(), 1u);
  EXPECT_TRUE(indexesOf(conn(), "PRT").filter("PRT").isEmpty());
  EXPECT_EQ(d->rowCount("PRT"), 2);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_P(DbTest, CreateFailsWhenTheTableCannotBeMade) {
  const DbTableStruct fields = {{"A", AdoType::VarWChar, 4, 2}};
  ASSERT_TRUE(db().DatabaseTable_Create("CFT", fields, {}));
  struct Case {
    const char* table;
    DbTableStruct fields;
  };
  const Case cases[] = {
      {"CFT", fields},  // exists already
      {"X Y", fields},  // not a name
      {"X;DROP TABLE CFT", fields},
      {"NOCOLS", {}},
      {"BADCOLS", {{"A B", AdoType::Integer, 0, 2}, {"C", 999, 0, 2}}},
  };
  for (const auto& c : cases) {
    d->errors.clear();
    EXPECT_FALSE(db().DatabaseTable_Create(c.table, c.fields, {})) << c.table;
    EXPECT_FALSE(d->errors.empty()) << c.table;
  }
  EXPECT_TRUE(db().DatabaseTable_Exist("CFT"));
  // A column that cannot be made is left out; the table is made from the rest.
  d->errors.clear();
  ASSERT_TRUE(db().DatabaseTable_Create(
      "PART", {{"A", AdoType::Integer, 0, 2}, {"B", 999, 0, 2}, {"a", AdoType::Integer, 0, 2}},
      {}));
  EXPECT_EQ(d->errors.size(), 2u);
  EXPECT_EQ(conn().tableColumns("PART").size(), 1);
}

TEST_P(DbTest, IsNewStructComparesDefinedColumnsByType) {
  const DbTableStruct table = {
      {"AUTOID", AdoType::Integer, 0, 0},
      {"S_TXT", AdoType::VarWChar, 20, 2},
      {"S_INT", AdoType::Integer, 0, 2},
      {"S_EXTRA", AdoType::Double, 0, 2},
  };
  ASSERT_TRUE(db().DatabaseTable_Create("SNS", table, {}));
  auto with = [&](int i, DbFieldDef f) {
    DbTableStruct t = table.mid(0, 3);
    t[i] = f;
    return t;
  };
  struct Case {
    const char* what;
    DbTableStruct definition;
    bool differs;
  };
  const Case cases[] = {
      {"same, without the extra column", table.mid(0, 3), false},
      {"narrower text", with(1, {"S_TXT", AdoType::VarWChar, 10, 2}), false},
      {"required", with(2, {"S_INT", AdoType::Integer, 0, 0}), false},
      {"name in other case", with(2, {"s_int", AdoType::Integer, 0, 2}), false},
      {"other type", with(2, {"S_INT", AdoType::SmallInt, 0, 2}), true},
      {"missing column", with(2, {"S_NEW", AdoType::Integer, 0, 2}), true},
  };
  for (const auto& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      d->errors.clear();
      const bool r = variant ? db().DatabaseTable_IsNewStruct2024("SNS", c.definition, {})
                             : db().DatabaseTable_IsNewStruct("SNS", c.definition, {});
      EXPECT_EQ(r, c.differs) << c.what << " " << variant;
      // Reported through the Error event, never shown by the database object itself.
      EXPECT_TRUE(d->t.messages.empty()) << c.what;
      ASSERT_EQ(d->errors.size(), c.differs ? 1u : 0u) << c.what;
      if (c.differs) {
        EXPECT_EQ(d->errors[0], changedPrompt + "SNS");
        EXPECT_EQ(db().lastErrorNumber(), SyLibClsDataBase::ErrStructureChanged);
      }
    }
  }
  // A failed comparison counts as changed, with its own error.
  d->errors.clear();
  EXPECT_TRUE(db().DatabaseTable_IsNewStruct("NOSUCH", table, {}));
  EXPECT_TRUE(db().DatabaseTable_IsNewStruct2024("NOSUCH", table, {}));
  EXPECT_TRUE(d->t.messages.empty());
  EXPECT_EQ(d->errors.size(), 2u);
}

TEST_P(DbTest, NewStructureGivesTheFirstDifference) {
  const DbTableStruct base = {
      {"AUTOID", AdoType::Integer, 0, 0}, {"N_TXT", AdoType::VarWChar, 20, 2},
      {"N_INT", AdoType::Integer, 0, 2},  {"N_MEMO", AdoType::LongVarWChar, 0, 2},
      {"N_DAT", db().DateType(), 0, 2},   {"N_BIN", AdoType::LongVarBinary, 0, 2},
  };
  ASSERT_TRUE(db().DatabaseTable_Create("OLDT", base, {}));
  auto with = [&](int i, DbFieldDef f) {
    DbTableStruct t = base;
    t[i] = f;
    return t;
  };
  struct Case {
    const char* what;
    DbTableStruct table;
    const char* code;
  };
  const Case cases[] = {
      {"same", base, ""},
      {"wider text", with(1, {"N_TXT", AdoType::VarWChar, 30, 2}), "S"},
      {"other type", with(2, {"N_INT", AdoType::Double, 0, 2}), "T"},
      {"required", with(2, {"N_INT", AdoType::Integer, 0, 0}), "A"},
      {"new column", base + DbTableStruct{{"N_NEW", AdoType::Integer, 0, 2}}, "N"},
      {"column dropped", base.mid(0, 5), "N"},
      {"memo became text", with(3, {"N_MEMO", AdoType::VarWChar, 200, 2}), ""},
      {"date became text", with(4, {"N_DAT", AdoType::VarWChar, 20, 2}), ""},
      {"binary became integer", with(5, {"N_BIN", AdoType::Integer, 0, 0}), ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    const QString name = QString("NEWT%1").arg(n++);
    ASSERT_TRUE(db().DatabaseTable_Create(name, c.table, {})) << c.what;
    EXPECT_EQ(db().DatabaseTable_NewStructure(conn(), "OLDT", conn(), name), c.code) << c.what;
  }
  SyLibClsDataBase closed;
  EXPECT_EQ(db().DatabaseTable_NewStructure(closed.Connection(), "OLDT", conn(), "OLDT"), "");
  EXPECT_EQ(db().DatabaseTable_NewStructure(conn(), "NOSUCH", conn(), "OLDT"), "N");
}

// The structure tool compares with a fresh copy in a scratch database: with the columns
// alike, a missing index is the difference "I", also from the server to the scratch file.
TEST_P(DbTest, NewStructureFindsAMissingIndex) {
  TestDatabase scratch("ACCESS");
  ASSERT_TRUE(scratch.open());
  const DbTableStruct fields = {{"AUTOID", AdoType::Integer, 0, 0},
                                {"P_SIF", AdoType::VarWChar, 10, 2}};
  const DbIndexStruct defined = {{"PRT1", "P_SIF", false, true}};
  ASSERT_TRUE(scratch.db.DatabaseTable_Create("PRT", fields, defined));
  ASSERT_TRUE(db().DatabaseTable_Create("PRT", fields, {}));
  EXPECT_EQ(scratch.db.DatabaseTable_NewStructure(conn(), "PRT", scratch.conn(), "PRT"), "I");
  ASSERT_TRUE(db().DatabaseTable_RepairIndexes("PRT", fields, defined));
  EXPECT_EQ(scratch.db.DatabaseTable_NewStructure(conn(), "PRT", scratch.conn(), "PRT"), "");
  // An extra index of the company's table is no difference.
  ASSERT_TRUE(scratch.db.DatabaseTable_Delete("PRT"));
  ASSERT_TRUE(scratch.db.DatabaseTable_Create("PRT", fields, {}));
  EXPECT_EQ(scratch.db.DatabaseTable_NewStructure(conn(), "PRT", scratch.conn(), "PRT"), "");
}

TEST(DatabaseStructure, NewStructure2024PassesInOrder) {
  const DbTableStruct old = {{"A", 202, 10, 2}, {"B", 3, 0, 2}, {"M", 203, 0, 2}, {"D", 7, 0, 2}};
  struct Case {
    const char* what;
    DbTableStruct now;
    const char* code;
  };
  const Case cases[] = {
      {"same", old, ""},
      {"lower-case names",
       {{"a", 202, 10, 2}, {"b", 3, 0, 2}, {"m", 203, 0, 2}, {"d", 7, 0, 2}},
       ""},
      {"type before size",
       {{"A", 203, 20, 0}, {"B", 3, 0, 2}, {"M", 203, 0, 2}, {"D", 7, 0, 2}},
       "T"},
      {"size before attributes",
       {{"A", 202, 20, 0}, {"B", 3, 0, 2}, {"M", 203, 0, 2}, {"D", 7, 0, 2}},
       "S"},
      {"first difference wins",
       {{"A", 202, 10, 0}, {"B", 5, 0, 2}, {"M", 203, 0, 2}, {"D", 7, 0, 2}},
       "A"},
      {"date and memo exempt",
       {{"A", 202, 10, 2}, {"B", 3, 0, 2}, {"M", 202, 5, 0}, {"D", 135, 8, 0}},
       ""},
      {"second pass: old column gone", {{"A", 202, 10, 2}, {"B", 3, 0, 2}, {"M", 203, 0, 2}}, "N"},
      {"second pass: memo gone", {{"A", 202, 10, 2}, {"B", 3, 0, 2}, {"D", 7, 0, 2}}, "N"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SyLibClsDataBase::DatabaseTable_NewStructure2024(old, c.now), c.code) << c.what;
}

TEST_P(DbTest, ExistDeleteRenameAndTempName) {
  const DbTableStruct fields = {{"AUTOID", AdoType::Integer, 0, 0},
                                {"SCFG_SIFRA", AdoType::VarWChar, 20, 2}};
  const DbIndexStruct index = {{"SCFG1", "SCFG_SIFRA", false, false}};
  ASSERT_TRUE(db().DatabaseTable_Create("SCFG", fields, index));
  ASSERT_TRUE(conn().exec("INSERT INTO SCFG (SCFG_SIFRA) VALUES (?)", {"kept"}));
  EXPECT_TRUE(db().DatabaseTable_Exist("SCFG"));
  EXPECT_FALSE(db().DatabaseTable_Exist("scfg"));
  EXPECT_FALSE(db().DatabaseTable_Exist("Scfg"));
  EXPECT_FALSE(db().DatabaseTable_Exist("SCF"));
  EXPECT_TRUE(SyLibClsDataBase::DatabaseTable_Exist2(conn(), "SCFG"));

  // The structure tool's rebuild: rename to a scratch name, make the table anew.
  const QString temp = db().DatabaseTable_GetTempName();
  EXPECT_EQ(temp.size(), 8);
  EXPECT_FALSE(db().DatabaseTable_Exist(temp));
  ASSERT_TRUE(db().DatabaseTable_Rename("SCFG", temp)) << db().lastError().toStdString();
  EXPECT_FALSE(db().DatabaseTable_Exist("SCFG"));
  auto named = [&](const QString& table) {
    QStringList names;
    for (const DbIndex& ix : conn().tableIndexes(table))
      if (!ix.primaryKey) names << ix.name.toUpper();
    return names;
  };
  EXPECT_EQ(named(temp), QStringList{temp + "1"});
  EXPECT_TRUE(d->errors.empty());
  ASSERT_TRUE(db().DatabaseTable_Create("SCFG", fields, index));
  EXPECT_TRUE(d->errors.empty()) << d->errors.front().toStdString();
  EXPECT_EQ(named("SCFG"), QStringList{"SCFG1"});
  DbResult r;
  ASSERT_TRUE(conn().query("SELECT SCFG_SIFRA FROM " + temp, {}, r));
  EXPECT_EQ(r.rows.value(0).value(0).toString(), "kept");

  EXPECT_FALSE(db().DatabaseTable_Rename("NOSUCH", "OTHER"));
  EXPECT_FALSE(db().DatabaseTable_Rename(temp, "SCFG"));
  EXPECT_FALSE(db().DatabaseTable_Rename(temp, "BAD NAME"));
  EXPECT_TRUE(db().DatabaseTable_Exist(temp));
  EXPECT_EQ(d->errors.size(), 3u);

  EXPECT_TRUE(db().DatabaseTable_Delete(temp));
  EXPECT_FALSE(db().DatabaseTable_Exist(temp));
  EXPECT_TRUE(db().DatabaseTable_Delete(temp));
  EXPECT_TRUE(db().DatabaseTable_Exist("SCFG"));
}

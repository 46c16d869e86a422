#include "fillers_testdb.h"
#include "schema/sy_table.h"

bool FillersDbTest::createTable(int number) {
  const sy_table::TableDef* def = sy_table::Definition(number);
  if (!def) return false;
  const QString name = sy_table::TableName(*def, QString());
  return db().DatabaseTable_Create(name, sy_table::FieldList(*def, db()),
                                   sy_table::IndexList(*def, name));
}

bool FillersDbTest::createOwnTable(const QString& table) {
  const auto text = [](const char* n, int size, int attr = 2) {
    return DbFieldDef{QString::fromLatin1(n), AdoType::VarWChar, size, attr};
  };
  const auto small = [](const char* n) {
    return DbFieldDef{QString::fromLatin1(n), AdoType::SmallInt, 0, 2};
  };
  const DbFieldDef autoId{QStringLiteral("AUTOID"), AdoType::Integer, 0, 0};
  if (table == QLatin1String("TIPL"))
    return db().DatabaseTable_Create(
        table,
        {autoId, text("TIPL_SIF", 2, 0), text("TIPL_NAZ", 40), small("TIPL_AKT"),
         text("TIPL_USR", 20)},
        {{QStringLiteral("TIPL1"), QStringLiteral("TIPL_SIF"), true, true}});
  if (table == QLatin1String("VAGADART"))
    return db().DatabaseTable_Create(
        table,
        {autoId, text("VAGADART_SIF", 25, 0), text("VAGADART_NAZ", 120), text("VAGADART_JM", 4),
         text("VAGADART_POR", 3), small("VAGADART_ZITO"), small("VAGADART_AKT"),
         text("VAGADART_USR", 20)},
        {{QStringLiteral("VAGADART1"), QStringLiteral("VAGADART_SIF"), true, true}});
  return false;
}

void FillersDbTest::expectRow(const QVariantMap& row,
                              std::initializer_list<std::pair<const char*, QVariant>> values) {
  for (const auto& [column, expected] : values) {
    const QString name = QString::fromLatin1(column);
    ASSERT_TRUE(row.contains(name)) << column;
    const QVariant actual = row.value(name);
    EXPECT_FALSE(actual.isNull()) << column;
    if (expected.metaType().id() == QMetaType::Int)
      EXPECT_EQ(actual.toInt(), expected.toInt()) << column;
    else
      EXPECT_EQ(actual.toString().toStdString(), expected.toString().toStdString()) << column;
  }
}

#include "fillers_testdb.h"
#include "schema/sy_table.h"

bool FillersDbTest::createTable(int number) {
  const sy_table::TableDef* def = sy_table::Definition(number);
  if (!def) return false;
  const QString name = sy_table::TableName(*def, QString());
  return db().DatabaseTable_Create(name, sy_table::FieldList(*def, db()),
                                   sy_table::IndexList(*def, name));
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

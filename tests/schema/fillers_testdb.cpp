#include "fillers_testdb.h"
#include <QFile>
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

void FillersDbTest::exec(const QString& sql) {
  EXPECT_TRUE(conn().exec(sql)) << sql.toStdString() << ": " << conn().lastError().toStdString();
}

QVariantMap FillersDbTest::row(const QString& sql, const QVariantList& params) {
  DbResult r;
  QVariantMap m;
  EXPECT_TRUE(conn().query(sql, params, r))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
  if (r.rows.isEmpty()) {
    ADD_FAILURE() << "no row: " << sql.toStdString();
    return m;
  }
  for (int i = 0; i < r.columns.size(); ++i)
    m.insert(r.columns[i].name.toUpper(), r.rows.front()[i]);
  return m;
}

QVariant FillersDbTest::scalar(const QString& sql, const QVariantList& params) {
  DbResult r;
  EXPECT_TRUE(conn().query(sql, params, r))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
  return r.rows.isEmpty() ? QVariant() : r.rows.front().front();
}

QStringList FillersDbTest::column(const QString& sql, const QVariantList& params) {
  DbResult r;
  QStringList l;
  EXPECT_TRUE(conn().query(sql, params, r))
      << sql.toStdString() << ": " << conn().lastError().toStdString();
  for (const auto& v : r.rows) l << v.front().toString();
  return l;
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

QString FillersDbTest::errorLog() {
  QFile f(d->t.ctx.err.LogFile);
  return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

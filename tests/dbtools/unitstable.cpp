#include "unitstable.h"
#include "schema/sy_catalogue.h"
#include "schema/sy_table.h"

namespace unitstable {

DbTableStruct Fields(const SyLibClsDataBase& db) {
  QString table;
  DbTableStruct fields;
  DbIndexStruct indexes;
  EXPECT_TRUE(sy_table::DefinitionByCode(db, kCode, kName, table, fields, indexes));
  return fields;
}

DbIndexStruct Indexes(const SyLibClsDataBase& db) {
  QString table;
  DbTableStruct fields;
  DbIndexStruct indexes;
  EXPECT_TRUE(sy_table::DefinitionByCode(db, kCode, kName, table, fields, indexes));
  return indexes;
}

void Make(TestDatabase& d, const DbTableStruct& fields, const DbIndexStruct& indexes, int rows) {
  if (d.db.DatabaseTable_Exist(kName)) {
    ASSERT_TRUE(d.db.DatabaseTable_Delete(kName));
  }
  ASSERT_TRUE(d.db.DatabaseTable_Create(kName, fields, indexes)) << d.db.lastError().toStdString();
  QStringList have;
  for (const DbFieldDef& f : fields) have << f.name;
  DbTransaction tx(d.conn());
  for (int n = 1; n <= rows; ++n) {
    QStringList columns = {"DJMJ_SIF", "DJMJ_NAZ", "DJMJ_INT", "DJMJ_ERACUNTIP", "DJMJ_TIMESTAMP"};
    QVariantList values = {QStringLiteral("U%1").arg(n), QStringLiteral("Jedinica %1").arg(n),
                           n % 2, QStringLiteral("H%1").arg(n % 10),
                           n % 3 == 0 ? QVariant() : QVariant(QStringLiteral("20240101120000"))};
    if (have.contains("DJMJ_NEU")) {
      columns << "DJMJ_NEU";
      values << QStringLiteral("Unit %1").arg(n);
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    ASSERT_TRUE(d.exec(QStringLiteral("INSERT INTO DJMJ (%1) VALUES (%2)")
                           .arg(columns.join(", "), marks.join(", ")),
                       values));
  }
  ASSERT_TRUE(tx.commit());
}

QStringList Rows(TestDatabase& d, const QStringList& columns) {
  DbResult r;
  EXPECT_TRUE(d.conn().query(
      QStringLiteral("SELECT %1 FROM DJMJ ORDER BY AUTOID").arg(columns.join(", ")), {}, r))
      << d.conn().lastError().toStdString();
  QStringList out;
  for (const auto& row : r.rows) {
    QStringList cells;
    for (const QVariant& v : row) cells << (v.isValid() ? v.toString() : QStringLiteral("<null>"));
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

std::unique_ptr<Recordset> Catalogue(const QStringList& ticked) {
  auto rs = sy_table_init::TableListFor(QStringLiteral("2024"), QString(), nullptr);
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    const bool on = ticked.contains(rs->Fields("TMP_SIFTAB").Value().toString());
    rs->Fields("TMP_SELTAB").SetValue(on ? 1 : 0);
    rs->Update();
  }
  rs->MoveFirst();
  return rs;
}

bool Seek(Recordset& catalogue, const QString& name) {
  for (catalogue.MoveFirst(); !catalogue.Eof(); catalogue.MoveNext())
    if (catalogue.Fields("TMP_NAZTAB").Value().toString() == name) return true;
  return false;
}

}  // namespace unitstable

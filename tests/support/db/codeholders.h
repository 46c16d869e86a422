#pragma once
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>

#include "codes/codeusage.h"
#include "company/dbconnection.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

// A company in which every table that holds the codes of one code list (named by its table,
// "DART" or "PART") has a row of code "A" and one of code "C", for the tests of a code change:
// they count the rows of a code in every holding column before and after.
class CodeHoldersTest : public CompanyDbTest {
 protected:
  explicit CodeHoldersTest(const char* list) : list_(QLatin1String(list)) {}

  // Each table holding the list's codes made under the names given for its definition (none:
  // the table is left out), with its two rows.
  void fillHolders(const std::function<QStringList(const sy_table::TableDef&)>& names) {
    QSet<const sy_table::TableDef*> made;
    for (const code_usage::Holder& h : code_usage::HoldersOf(list_)) {
      if (made.contains(h.table)) continue;
      made.insert(h.table);
      for (const QString& name : names(*h.table)) {
        ASSERT_TRUE(sy_table::TableByNumber(db(), h.table->number, name)) << h.table->code;
        const QString table = sy_table::TableName(*h.table, name);
        ASSERT_FALSE(table.isEmpty()) << h.table->code;
        tables << qMakePair(table, QString::fromLatin1(h.table->code));
        insertRow(*h.table, table, QStringLiteral("A"), 1);
        insertRow(*h.table, table, QStringLiteral("C"), 2);
      }
    }
  }
  // The table's name of each year of a per-year definition (2024, 2023, 2021).
  static QStringList years(const sy_table::TableDef& def) {
    const QString code = QLatin1String(def.code);
    return {code + QStringLiteral("2024"), code + QStringLiteral("2023"),
            code + QStringLiteral("2021")};
  }
  static bool perYear(const sy_table::TableDef& def) {
    return def.rule == sy_table::NameRule::Year || def.rule == sy_table::NameRule::PreviousYear;
  }

  // A row whose columns of the list's codes hold the code and whose other columns hold a value
  // of their kind, told apart by n, so no key of a table meets another.
  void insertRow(const sy_table::TableDef& def, const QString& table, const QString& code, int n) {
    QStringList cols, marks;
    QVariantList values;
    QSet<QString> held;
    for (const code_usage::Holder& h : code_usage::HoldersOf(list_))
      if (h.table == &def || QLatin1String(h.table->code) == QLatin1String(def.code))
        held.insert(QLatin1String(h.column->name));
    for (const DbColumn& c : conn().tableColumns(table)) {
      if (c.autoIncrement || c.name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0)
        continue;
      QVariant v;
      if (held.contains(c.name.toUpper())) {
        v = code;
      } else if (c.adoType == AdoType::VarWChar || c.adoType == AdoType::LongVarWChar) {
        v = QString::number(n).left(c.definedSize > 0 ? c.definedSize : 10);
      } else if (c.adoType == AdoType::Date || c.adoType == AdoType::DBTimeStamp) {
        v = QDateTime(QDate(2024, 1, n), QTime(0, 0));
      } else if (c.adoType == AdoType::LongVarBinary) {
        continue;
      } else {
        v = n;
      }
      cols << c.name;
      marks << QStringLiteral("?");
      values << v;
    }
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                        values))
        << table.toStdString();
  }

  // Rows of the code per table and column, over every column of the list's codes.
  QMap<QString, int> census(const QString& code) {
    QMap<QString, int> out;
    for (const code_usage::Holder& h : code_usage::HoldersOf(list_))
      for (const auto& [table, def] : tables)
        if (def == QLatin1String(h.table->code)) {
          const QString column = QLatin1String(h.column->name);
          out[table + QLatin1Char('.') + column] =
              d->column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column),
                        {code})
                  .value(0)
                  .toInt();
        }
    return out;
  }

  // Every update of the list's own table fails with "zabranjeno", on either engine.
  void refuseUpdates() {
    if (conn().dialect().isServer()) {
      ASSERT_TRUE(
          d->exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN "
                                 "RAISE EXCEPTION 'zabranjeno'; END $$ LANGUAGE plpgsql")));
      ASSERT_TRUE(d->exec(QStringLiteral("CREATE TRIGGER no_rename BEFORE UPDATE ON %1 FOR EACH "
                                         "ROW EXECUTE FUNCTION refuse()")
                              .arg(list_)));
    } else {
      ASSERT_TRUE(d->exec(QStringLiteral("CREATE TRIGGER no_rename BEFORE UPDATE ON %1 BEGIN "
                                         "SELECT RAISE(ABORT, 'zabranjeno'); END")
                              .arg(list_)));
    }
  }

  QList<QPair<QString, QString>> tables;  // name and code of each table made
  QList<int> progress;

 private:
  const QString list_;
};

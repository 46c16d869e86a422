#include "dbtools/structure/tablerebuild.h"
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include "company/dbvalue.h"
#include "core/currency.h"

namespace table_rebuild {

namespace {

bool isNumber(int t) {
  return t == AdoType::SmallInt || t == AdoType::Integer || t == AdoType::BigInt ||
         t == AdoType::Single || t == AdoType::Double || t == AdoType::Currency;
}

bool isWhole(int t) {
  return t == AdoType::SmallInt || t == AdoType::Integer || t == AdoType::BigInt;
}

// The range of a number column; a whole-number column narrower than the source is checked.
void rangeOf(int t, double* low, double* high) {
  switch (t) {
    case AdoType::SmallInt:
      *low = std::numeric_limits<qint16>::min();
      *high = std::numeric_limits<qint16>::max();
      return;
    case AdoType::Integer:
      *low = std::numeric_limits<qint32>::min();
      *high = std::numeric_limits<qint32>::max();
      return;
    case AdoType::Single:
      *high = double(std::numeric_limits<float>::max());
      *low = -*high;
      return;
    case AdoType::Currency:
      *high = Currency::max().toDouble();
      *low = Currency::min().toDouble();
      return;
    default:
      *high = std::numeric_limits<double>::max();
      *low = -*high;
  }
}

int width(int t) {
  switch (t) {
    case AdoType::SmallInt:
      return 2;
    case AdoType::Integer:
      return 4;
    default:
      return 8;
  }
}

const DbColumn* columnOf(const QVector<DbColumn>& columns, const QString& name) {
  for (const DbColumn& c : columns)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// Whether the values of a source column must be looked at before they go into the column
// of the definition: only where the new column is narrower or of another kind.
bool needsLook(const DbColumn& from, const DbFieldDef& to) {
  if (to.type == AdoType::VarWChar)
    return from.adoType != AdoType::VarWChar || from.definedSize <= 0 ||
           from.definedSize > dbvalue::textSize(to.size);
  if (!isNumber(to.type)) return false;
  if (!isNumber(from.adoType)) return true;
  if (isWhole(to.type)) return !isWhole(from.adoType) || width(from.adoType) > width(to.type);
  return to.type == AdoType::Single || to.type == AdoType::Currency;
}

QString textOf(const QVariant& v) {
  if (dbvalue::isCurrency(v)) return QString::number(v.value<Currency>().toDouble(), 'g', 17);
  if (v.metaType().id() == QMetaType::QDateTime) return dbvalue::dateTimeText(v.toDateTime());
  return v.toString();
}

// Why the value does not fit the column, or an empty text when it does.
QString misfit(const QVariant& v, const DbFieldDef& to) {
  if (!v.isValid()) return {};
  if (to.type == AdoType::VarWChar) {
    const int n = dbvalue::textSize(to.size);
    if (dbvalue::rightTrimmed(textOf(v)).size() > n)
      return QStringLiteral("ima tekst duži od %1 znakova").arg(n);
    return {};
  }
  double d = 0;
  const int id = v.metaType().id();
  if (id == QMetaType::QString) {
    // What both engines read as a number: an optional sign, digits with one point, an
    // optional exponent.
    static const QRegularExpression number(
        QStringLiteral("^[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?$"));
    const QString t = v.toString().trimmed();
    if (!number.match(t).hasMatch())
      return QStringLiteral("ima vrijednost \"%1\" koja nije broj").arg(v.toString().left(40));
    d = t.toDouble();
  } else {
    bool ok = false;
    d = v.toDouble(&ok);
    if (!ok) return QStringLiteral("ima vrijednost \"%1\" koja nije broj").arg(textOf(v).left(40));
  }
  double low = 0, high = 0;
  rangeOf(to.type, &low, &high);
  const QString shown = textOf(v).trimmed().left(40);
  if (!std::isfinite(d) || d < low || d > high)
    return QStringLiteral("ima vrijednost %1 izvan raspona polja").arg(shown);
  if (isWhole(to.type) && d != std::floor(d))
    return QStringLiteral("ima vrijednost %1 koja nije cijeli broj").arg(shown);
  return {};
}

// Looks at the rows one by one and stops at the first that does not fit.
class MisfitSink : public DbRowSink {
 public:
  MisfitSink(const QVector<const DbFieldDef*>& checked, int keyCount)
      : checked_(checked), keyCount_(keyCount) {}
  void columns(const QVector<DbColumn>& cols) override { names_ = cols; }
  bool row(const QVector<QVariant>& values) override {
    ++row_;
    for (int i = 0; i < checked_.size(); ++i) {
      const QString why = misfit(values.value(keyCount_ + i), *checked_[i]);
      if (why.isEmpty()) continue;
      QStringList key;
      for (int k = 0; k < keyCount_; ++k)
        key << names_.value(k).name.toUpper() + QStringLiteral(" = ") + textOf(values.value(k));
      found = QStringLiteral("red %1%2, polje %3 %4")
                  .arg(row_)
                  .arg(key.isEmpty() ? QString()
                                     : QStringLiteral(" (") + key.join(QStringLiteral(", ")) +
                                           QLatin1Char(')'),
                       checked_[i]->name, why);
      return false;
    }
    return true;
  }
  QString found;

 private:
  QVector<const DbFieldDef*> checked_;
  int keyCount_;
  QVector<DbColumn> names_;
  qint64 row_ = 0;
};

// The columns that name a row to the user: AUTOID, else the columns of the definition's
// first index, as far as the table has them.
QStringList keyColumns(const QVector<DbColumn>& have, const DbIndexStruct& indexes) {
  if (columnOf(have, QStringLiteral("AUTOID"))) return {QStringLiteral("AUTOID")};
  QStringList out;
  if (!indexes.isEmpty())
    for (const QString& c : indexes.front().columns.split(QLatin1Char('+')))
      if (columnOf(have, c) && dbvalue::isIdentifier(c)) out << c;
  return out;
}

bool countOf(DbConnection& c, const QString& table, qint64* n) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT COUNT(*) FROM ") + table, {}, r) || r.rows.isEmpty())
    return false;
  *n = r.rows.front().front().toLongLong();
  return true;
}

}  // namespace

QVariant TypeDefault(int adoType) {
  switch (adoType) {
    case AdoType::SmallInt:
    case AdoType::Integer:
      return QVariant(int(0));
    case AdoType::BigInt:
      return QVariant(qint64(0));
    case AdoType::Single:
      return QVariant(float(0));
    case AdoType::Double:
      return QVariant(double(0));
    case AdoType::Currency:
      return QVariant::fromValue(Currency());
    case AdoType::VarWChar:
    case AdoType::LongVarWChar:
      return QVariant(QStringLiteral(""));
    case AdoType::LongVarBinary:
      return QVariant(QByteArray("", 0));
    default:
      return {};
  }
}

QString FirstMisfit(DbConnection& c, const QString& table, const DbTableStruct& fields,
                    const DbIndexStruct& indexes, bool* failed) {
  if (failed) *failed = false;
  const QVector<DbColumn> have = c.tableColumns(table);
  QVector<const DbFieldDef*> checked;
  QStringList selected;
  for (const DbFieldDef& f : fields) {
    const DbColumn* from = columnOf(have, f.name);
    if (!from || f.name == QLatin1String("AUTOID") || !needsLook(*from, f)) continue;
    checked << &f;
    selected << f.name;
  }
  if (checked.isEmpty()) return {};
  const QStringList key = keyColumns(have, indexes);
  QString sql = QStringLiteral("SELECT ") + (key + selected).join(QStringLiteral(", ")) +
                QStringLiteral(" FROM ") + table;
  if (!key.isEmpty()) sql += QStringLiteral(" ORDER BY ") + key.join(QStringLiteral(", "));
  MisfitSink sink(checked, int(key.size()));
  if (!c.queryRows(sql, {}, sink) && sink.found.isEmpty()) {
    if (failed) *failed = true;
    return c.lastError();
  }
  if (sink.found.isEmpty()) return {};
  return QStringLiteral("Tabela %1: %2.\nTabela nije promijenjena.").arg(table, sink.found);
}

bool Rebuild(SyLibClsDataBase& db, const QString& table, const DbTableStruct& fields,
             const DbIndexStruct& indexes, bool nullsToDefaults, QString* error) {
  const auto refuse = [&](const QString& why) {
    *error = why;
    return false;
  };
  DbConnection& c = db.Connection();
  if (!dbvalue::isIdentifier(table))
    return refuse(QStringLiteral("Naziv tabele nije ispravan: %1").arg(table));
  const QVector<DbColumn> have = c.tableColumns(table);
  if (have.isEmpty()) return refuse(QStringLiteral("Tabela %1 ne postoji.").arg(table));
  bool unreadable = false;
  const QString misfitRow = FirstMisfit(c, table, fields, indexes, &unreadable);
  if (!misfitRow.isEmpty())
    return refuse(unreadable ? QStringLiteral("Tabela %1 nije pročitana: %2").arg(table, misfitRow)
                             : misfitRow);

  // The copy: every column of the definition from the column of that name, converted
  // where the types differ, or the type's default where the table has no such column.
  QStringList targets, sources;
  QVariantList params;
  bool autoId = false;
  for (const DbFieldDef& f : fields) {
    if (!dbvalue::isIdentifier(f.name)) continue;
    const DbColumn* from = columnOf(have, f.name);
    const QVariant fallback = TypeDefault(f.type);
    if (f.name == QLatin1String("AUTOID")) {
      // A new AUTOID column numbers the rows itself.
      if (!from) continue;
      autoId = true;
      targets << f.name;
      sources << f.name;
      continue;
    }
    if (!from) {
      if (!fallback.isValid()) continue;
      targets << f.name;
      sources << QStringLiteral("?");
      params << fallback;
      continue;
    }
    QString expr = f.name;
    if (from->adoType != f.type || from->wide != f.wide)
      expr = c.dialect().convertTo(expr, from->adoType, f.type, f.size, f.wide);
    const bool required = !(f.attributes & 2);
    if ((nullsToDefaults || required) && fallback.isValid()) {
      expr = c.dialect().ifNull(expr, QStringLiteral("?"));
      params << fallback;
    }
    targets << f.name;
    sources << expr;
  }

  const QString aside = db.DatabaseTable_GetTempName();
  if (aside.isEmpty()) return refuse(db.lastError());
  const auto failed = [&](const QString& what) {
    return refuse(QStringLiteral("Tabela %1 nije promijenjena (%2): %3")
                      .arg(table, what, c.lastError().isEmpty() ? db.lastError() : c.lastError()));
  };

  DbTransaction tx(c);
  if (!tx.ok()) return failed(QStringLiteral("transakcija"));
  // Index names hold for the whole database: the old table's go with it, so the new table
  // can take the defined names.
  for (const DbIndex& ix : c.tableIndexes(table)) {
    if (ix.primaryKey || ix.name.startsWith(QLatin1String("sqlite_autoindex"))) continue;
    if (!dbvalue::isIdentifier(ix.name) || !c.exec(QStringLiteral("DROP INDEX ") + ix.name))
      return failed(QStringLiteral("indeks ") + ix.name);
  }
  if (!c.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, aside)))
    return failed(QStringLiteral("preimenovanje"));
  if (!db.DatabaseTable_Create(table, fields, indexes))
    return refuse(
        QStringLiteral("Tabela %1 nije promijenjena (nova tabela): %2").arg(table, db.lastError()));
  QString copy = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                     .arg(table, targets.join(QStringLiteral(", ")),
                          sources.join(QStringLiteral(", ")), aside);
  if (autoId) copy += QStringLiteral(" ORDER BY AUTOID");
  if (!targets.isEmpty() && !c.exec(copy, params)) return failed(QStringLiteral("kopiranje"));
  if (autoId) {
    const QString resync = c.dialect().autoIdResync(table);
    DbResult ignored;
    if (!resync.isEmpty() && !c.query(resync, {}, ignored))
      return failed(QStringLiteral("brojač AUTOID"));
  }
  qint64 before = -1, after = -2;
  if (!countOf(c, aside, &before) || !countOf(c, table, &after))
    return failed(QStringLiteral("brojanje"));
  if (before != after)
    return refuse(QStringLiteral("Tabela %1 nije promijenjena: u novoj je %2 redova, u staroj %3.")
                      .arg(table)
                      .arg(after)
                      .arg(before));
  if (!c.exec(QStringLiteral("DROP TABLE ") + aside))
    return failed(QStringLiteral("brisanje stare tabele"));
  if (!tx.commit()) return failed(QStringLiteral("potvrda"));
  return true;
}

}  // namespace table_rebuild

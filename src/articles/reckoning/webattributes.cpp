#include "articles/reckoning/webattributes.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/sy_util_text.h"

namespace web_attributes {

namespace {
constexpr int kWidth = 250;
const QString kSeparator = QStringLiteral("|");
}  // namespace

Attribute ReadAttribute(DbConnection& conn, const QString& code) {
  Attribute a;
  a.code = code;
  const DbFirstRow r =
      QueryFirstRow(conn,
                    QStringLiteral("SELECT DWAT_NAZ, DWAT_RODIND1, DWAT_RODATR1, DWAT_RODIND2, "
                                   "DWAT_RODATR2 FROM DWAT WHERE DWAT_SIF = ?"),
                    {code.trimmed()});
  if (!r.found()) return a;
  a.found = true;
  a.name = r.value(0).toString();
  a.parent1 = r.value(1).toInt() == 1;
  a.parentAttribute1 = a.parent1 ? r.value(2).toString() : QString();
  a.parent2 = r.value(3).toInt() == 1;
  a.parentAttribute2 = a.parent2 ? r.value(4).toString() : QString();
  return a;
}

bool ValueExists(DbConnection& conn, const QString& attribute, const QString& term) {
  if (term.trimmed().isEmpty()) return false;
  return QueryFirstRow(conn,
                       QStringLiteral("SELECT DWAP_TERM FROM DWAP WHERE DWAP_ATR = ? AND "
                                      "DWAP_TERM = ?"),
                       {attribute.trimmed(), term.trimmed()})
      .found();
}

QString ValueName(DbConnection& conn, const QString& attribute, const QString& term) {
  const DbFirstRow r = QueryFirstRow(
      conn, QStringLiteral("SELECT DWAP_NTERM FROM DWAP WHERE DWAP_ATR = ? AND DWAP_TERM = ?"),
      {attribute.trimmed(), term.trimmed()});
  return r.found() ? r.value(0).toString() : QString();
}

QList<Value> Values(DbConnection& conn, const QString& attribute, const Under& first,
                    const Under& second) {
  QString sql = QStringLiteral(
      "SELECT DWAP_TERM, DWAP_NTERM, DWAP_RODATR1, DWAP_RODTERM1, DWAP_RODATR2, DWAP_RODTERM2 "
      "FROM DWAP WHERE DWAP_ATR = ?");
  QVariantList params{attribute.trimmed()};
  if (!first.term.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND DWAP_RODATR1 = ? AND DWAP_RODTERM1 = ?");
    params << first.attribute.trimmed() << first.term.trimmed();
  }
  if (!second.term.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND DWAP_RODATR2 = ? AND DWAP_RODTERM2 = ?");
    params << second.attribute.trimmed() << second.term.trimmed();
  }
  sql += QStringLiteral(" ORDER BY DWAP_NTERM, DWAP_TERM");
  QList<Value> values;
  DbResult r;
  if (!conn.query(sql, params, r)) return values;
  for (const QVector<QVariant>& row : r.rows)
    values << Value{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                    row.value(3).toString(), row.value(4).toString(), row.value(5).toString()};
  return values;
}

QStringList SplitTerms(const QString& joined) {
  return joined.isEmpty() ? QStringList() : sy_util::SplitText(joined, kSeparator);
}

QList<Joined> Join(const QList<Value>& chosen) {
  QList<Joined> rows;
  Joined current;
  for (const Value& v : chosen) {
    if ((current.terms + kSeparator + v.term).trimmed().size() > kWidth) {
      rows << Joined{current.terms.left(kWidth), current.names.left(kWidth)};
      current = Joined();
    }
    current.terms += (current.terms.isEmpty() ? QString() : kSeparator) + v.term;
    current.names += (current.names.isEmpty() ? QString() : kSeparator) + v.name;
  }
  rows << Joined{current.terms.left(kWidth), current.names.left(kWidth)};
  return rows;
}

QString CheckParents(const Attribute& a, const QList<Value>& chosen) {
  for (const Value& v : chosen)
    if ((a.parent1 &&
         (v.parentAttribute1.trimmed().isEmpty() || v.parentTerm1.trimmed().isEmpty())) ||
        (a.parent2 &&
         (v.parentAttribute2.trimmed().isEmpty() || v.parentTerm2.trimmed().isEmpty())))
      return QStringLiteral(
          "Šifra vrijednosti atributa roditelja ne postoji. Molimo Vas pokušajte ponovo!");
  return QString();
}

bool WriteRows(Recordset& rows, bool adding, const QString& article, const Attribute& a,
               const QList<Value>& chosen, QString* error) {
  const QList<Joined> joined = Join(chosen);
  for (int i = 0; i < joined.size(); ++i) {
    if (adding || i > 0) {
      if (!rows.AddNew()) {
        *error = rows.LastError();
        return false;
      }
      sy_util::RsSetDefaults(rows);
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const std::pair<const char*, QString> fields[] = {
        {"DWAA_ART", article.trimmed()}, {"DWAA_ATR", a.code.trimmed()},
        {"DWAA_NATR", a.name},           {"DWAA_TERM", joined[i].terms},
        {"DWAA_NTERM", joined[i].names}, {"DWAA_TIMESTAMP", stamp}};
    for (const auto& [field, value] : fields)
      if (!rows.Fields(QLatin1String(field)).SetValue(value)) {
        *error = rows.LastError();
        rows.CancelUpdate();
        return false;
      }
    if (!rows.Update()) {
      *error = rows.LastError();
      return false;
    }
  }
  return true;
}

QString ProposedTerm(DbConnection& conn, const QString& attribute) {
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT DWAP_TERM FROM DWAP WHERE DWAP_ATR = ? ORDER BY DWAP_ATR, "
                                 "DWAP_TERM"),
                  {attribute.trimmed()}, r) ||
      r.rows.isEmpty())
    return QStringLiteral("1");
  return sy_util::ZnamenkeFixLen(r.rows.last().value(0).toString(), 20);
}

QString Slug(const QString& attributeName, const QString& valueName) {
  static const QHash<QChar, QChar> plain = {
      {u'Ž', u'Z'}, {u'Š', u'S'}, {u'Đ', u'D'},  {u'Ć', u'C'}, {u'Č', u'C'},
      {u'ž', u'z'}, {u'š', u's'}, {u'đ', u'd'},  {u'ć', u'c'}, {u'č', u'c'},
      {u'@', u'Z'}, {u'[', u'S'}, {u'\\', u'D'}, {u']', u'C'}, {u'^', u'C'},
      {u'`', u'z'}, {u'{', u's'}, {u'|', u'd'},  {u'}', u'c'}, {u'~', u'c'}};
  const auto part = [](QString t) {
    for (QChar& c : t) c = plain.value(c, c);
    return t.replace(QLatin1Char(' '), QLatin1Char('-')).toLower();
  };
  return part(attributeName) + QLatin1Char('-') + part(valueName);
}

bool SlugTaken(DbConnection& conn, const QString& slug, const QString& term) {
  const DbFirstRow r = QueryFirstRow(
      conn, QStringLiteral("SELECT DWAP_TERM FROM DWAP WHERE DWAP_WEBSLUG = ? AND DWAP_TERM <> ?"),
      {slug, term.trimmed()});
  return r.found();
}

bool RenameInArticles(DbConnection& conn, const QString& attribute, const QString& term,
                      const QString& name, QString* error) {
  const QString code = term.trimmed();
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT AUTOID, DWAA_ART, DWAA_TERM, DWAA_NTERM FROM DWAA WHERE "
                                 "DWAA_ATR = ? AND DWAA_TERM LIKE ?"),
                  {attribute.trimmed(), QLatin1Char('%') + code + QLatin1Char('%')}, r)) {
    *error = conn.lastError();
    return false;
  }
  const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
  for (const QVector<QVariant>& row : r.rows) {
    const QStringList terms = SplitTerms(row.value(2).toString());
    QStringList names = SplitTerms(row.value(3).toString());
    for (int i = 0; i < terms.size() && i < names.size(); ++i)
      if (terms[i] == code) names[i] = name;
    if (!conn.exec(QStringLiteral("UPDATE DWAA SET DWAA_NTERM = ? WHERE AUTOID = ?"),
                   {names.join(kSeparator).left(kWidth), row.value(0)}) ||
        !conn.exec(QStringLiteral("UPDATE DART SET DART_TIMESTAMP = ? WHERE DART_SIF = ?"),
                   {stamp, row.value(1)})) {
      *error = conn.lastError();
      return false;
    }
  }
  return true;
}

namespace {

// The article's stored rows: attribute code and joined codes, in the view's order.
QList<std::pair<QString, QString>> storedRows(DbConnection& conn, const QString& article) {
  QList<std::pair<QString, QString>> rows;
  DbResult r;
  if (conn.query(QStringLiteral("SELECT DWAA_ATR, DWAA_TERM FROM DWAA WHERE DWAA_ART = ? ORDER "
                                "BY DWAA_ART, DWAA_ATR, DWAA_TERM"),
                 {article.trimmed()}, r))
    for (const QVector<QVariant>& row : r.rows)
      rows << std::make_pair(row.value(0).toString().trimmed(), row.value(1).toString());
  return rows;
}

}  // namespace

QList<Node> AttributeView(DbConnection& conn, const QString& article) {
  QList<Node> view;
  for (const auto& [attribute, terms] : storedRows(conn, article)) {
    if (view.isEmpty() || view.last().termId != attribute)
      view << Node{attribute, ReadAttribute(conn, attribute).name, {}};
    for (const QString& t : SplitTerms(terms))
      view.last().children << Node{attribute, ValueName(conn, attribute, t), {}};
  }
  return view;
}

ChainView ProducerView(DbConnection& conn, const QString& article) {
  struct Chain {
    QString term[3], name[3];
  };
  QList<Chain> chains;
  const QList<std::pair<QString, QString>> rows = storedRows(conn, article);
  const auto has = [&chains](int level, const QString& code) {
    for (const Chain& c : chains)
      if (c.term[level] == code) return true;
    return false;
  };
  // Models first, then series, then producers: a lower value brings its parents along.
  for (int level = 2; level >= 0; --level) {
    const QString attribute = QString::number(level + 1);
    for (const auto& [atr, terms] : rows) {
      if (atr != attribute) continue;
      for (const QString& raw : SplitTerms(terms)) {
        const QString t = raw.trimmed().left(20);
        if (has(level, t)) continue;
        Chain c;
        c.term[level] = t;
        if (level > 0) {
          const DbFirstRow parents = QueryFirstRow(
              conn,
              QStringLiteral("SELECT DWAP_RODTERM1, DWAP_RODTERM2 FROM DWAP WHERE DWAP_ATR = ? AND "
                             "DWAP_TERM = ?"),
              {attribute, raw});
          if (parents.found()) {
            c.term[0] = parents.value(0).toString().trimmed().left(20);
            if (level == 2) c.term[1] = parents.value(1).toString().trimmed().left(20);
          }
        }
        chains << c;
      }
    }
  }
  ChainView view;
  for (Chain& c : chains) {
    for (int level = 0; level < 3; ++level)
      if (!c.term[level].isEmpty())
        c.name[level] = ValueName(conn, QString::number(level + 1), c.term[level]).left(120);
    if ((!c.term[2].isEmpty() && (c.name[0].isEmpty() || c.name[1].isEmpty())) ||
        (!c.term[1].isEmpty() && c.name[0].isEmpty()))
      view.complete = false;
  }
  std::sort(chains.begin(), chains.end(), [](const Chain& a, const Chain& b) {
    for (int level = 0; level < 3; ++level)
      if (a.term[level] != b.term[level]) return a.term[level] < b.term[level];
    return false;
  });
  // Each distinct producer, series under it and model under that makes one row.
  QString producer, series;
  bool first = true;
  for (const Chain& c : chains) {
    if (first || c.term[0] != producer) {
      view.producers << Node{c.term[0], c.name[0], {}};
      producer = c.term[0];
      series.clear();
      first = false;
      view.producers.last().children << Node{c.term[0], c.name[1], {}};
      series = c.term[1];
    } else if (c.term[1] != series) {
      view.producers.last().children << Node{c.term[0], c.name[1], {}};
      series = c.term[1];
    }
    // Chains are told apart by their lowest code, so each gives its own model row.
    view.producers.last().children.last().children << Node{c.term[0], c.name[2], {}};
  }
  return view;
}

}  // namespace web_attributes

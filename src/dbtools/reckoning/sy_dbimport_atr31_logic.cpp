#include "dbtools/reckoning/sy_dbimport_atr31_logic.h"
#include <QHash>
#include <QSet>
#include <cmath>
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/sy_util_text.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "dbtools/exchange/valueconvert.h"

namespace sy_dbimport_atr31_logic {

namespace {

constexpr int kCode = 25, kTerm = 20, kName = 120, kJoined = 250;

QString cellText(const QVariant& v) {
  QVariant out;
  QString what;
  DbColumn text;
  text.adoType = AdoType::LongVarWChar;
  exchange::ConvertToColumn(v, text, &out, &what);
  return out.toString().trimmed();
}

struct Pair {
  QString code, name;
};

// One article's values of one level: the pairs in the order first met and the texts met.
struct Level {
  QList<Pair> pairs;
  QSet<QString> seen;
};

class Writer {
 public:
  Writer(DbConnection& c, const QDateTime& now)
      : c_(c),
        stampT_(now.toString(QStringLiteral("yyyyMMdd'T'HHmmss"))),
        stamp_(now.toString(QStringLiteral("yyyyMMddHHmmss"))) {}

  bool query(const QString& sql, const QVariantList& p, DbResult& r) {
    if (c_.query(sql, p, r)) return true;
    error = c_.lastError();
    return false;
  }
  bool exec(const QString& sql, const QVariantList& p) {
    if (c_.exec(sql, p)) return true;
    error = c_.lastError();
    return false;
  }
  bool insert(const QString& table, const QVariantMap& v) {
    return exchange::InsertWithDefaults(c_, table, v, &error);
  }

  // Levels 1 and 2: the value by its code; a new value is added with its text as code and
  // name. Level 2 records level 1 as its parent.
  bool upper(const QString& level, const QString& text, const QString& parent1, Pair* out) {
    DbResult r;
    if (!query(QStringLiteral("SELECT AUTOID, DWAP_NTERM FROM DWAP WHERE DWAP_ATR = ? AND "
                              "DWAP_TERM = ?"),
               {level, sy_util::FixLen(text, kTerm)}, r))
      return false;
    *out = {text, text};
    if (!r.rows.isEmpty()) {
      out->name = r.rows.front()[1].toString();
      if (level == QLatin1String("2"))
        return exec(QStringLiteral("UPDATE DWAP SET DWAP_RODATR1 = ?, DWAP_RODTERM1 = ? WHERE "
                                   "AUTOID = ?"),
                    {QStringLiteral("1"), parent1, r.rows.front()[0]});
      return true;
    }
    QVariantMap v{{"DWAP_ATR", level},
                  {"DWAP_TERM", text},
                  {"DWAP_NTERM", text},
                  {"DWAP_TIMESTAMP", stampT_}};
    if (level == QLatin1String("2")) {
      v.insert(QStringLiteral("DWAP_RODATR1"), QStringLiteral("1"));
      v.insert(QStringLiteral("DWAP_RODTERM1"), parent1);
    }
    return insert(QStringLiteral("DWAP"), v);
  }

  // Level 3: the value by its name; a new one gets the next free numeric code.
  bool lowest(const QString& text, const QString& p1, const QString& p2, Pair* out) {
    DbResult r;
    if (!query(QStringLiteral("SELECT AUTOID, DWAP_TERM, DWAP_NTERM FROM DWAP WHERE DWAP_ATR = "
                              "'3' AND DWAP_NTERM = ?"),
               {sy_util::FixLen(text, kName)}, r))
      return false;
    if (!r.rows.isEmpty()) {
      *out = {r.rows.front()[1].toString(), r.rows.front()[2].toString()};
      return exec(QStringLiteral("UPDATE DWAP SET DWAP_RODATR1 = '1', DWAP_RODTERM1 = ?, "
                                 "DWAP_RODATR2 = '2', DWAP_RODTERM2 = ? WHERE AUTOID = ?"),
                  {p1, p2, r.rows.front()[0]});
    }
    DbResult codes;
    if (!query(QStringLiteral("SELECT DWAP_TERM FROM DWAP WHERE DWAP_ATR = '3'"), {}, codes))
      return false;
    double top = 0;
    for (const auto& row : codes.rows) {
      bool ok = false;
      const double d = row.front().toString().trimmed().toDouble(&ok);
      if (ok && d > top) top = d;
    }
    *out = {QString::number(qint64(std::floor(top)) + 1), text};
    return insert(QStringLiteral("DWAP"), {{"DWAP_ATR", QStringLiteral("3")},
                                           {"DWAP_TERM", out->code},
                                           {"DWAP_NTERM", text},
                                           {"DWAP_RODATR1", QStringLiteral("1")},
                                           {"DWAP_RODTERM1", p1},
                                           {"DWAP_RODATR2", QStringLiteral("2")},
                                           {"DWAP_RODTERM2", p2},
                                           {"DWAP_TIMESTAMP", stampT_}});
  }

  bool article(const QString& code, const Level levels[3]) {
    if (!exec(QStringLiteral("UPDATE DART SET DART_WEBNOA = 1 WHERE DART_SIF = ?"),
              {sy_util::FixLen(code, kCode)}) ||
        !exec(QStringLiteral("DELETE FROM DWAA WHERE DWAA_ART = ?"),
              {sy_util::FixLen(code, kCode)}))
      return false;
    for (int l = 0; l < 3; ++l) {
      if (levels[l].pairs.isEmpty()) continue;
      const QString level = QString::number(l + 1);
      DbResult r;
      if (!query(QStringLiteral("SELECT DWAT_NAZ FROM DWAT WHERE DWAT_SIF = ?"), {level}, r))
        return false;
      const QString name = r.rows.isEmpty() ? level : r.rows.front().front().toString().trimmed();
      QString codes, names;
      const auto flush = [&] {
        return insert(QStringLiteral("DWAA"), {{"DWAA_ART", code.left(kCode)},
                                               {"DWAA_ATR", level},
                                               {"DWAA_NATR", name},
                                               {"DWAA_TERM", codes.left(kJoined)},
                                               {"DWAA_NTERM", names.left(kJoined)},
                                               {"DWAA_TIMESTAMP", stamp_}});
      };
      for (const Pair& p : levels[l].pairs) {
        if (!codes.isEmpty() && (codes + QLatin1Char('|') + p.code).trimmed().size() > kJoined) {
          if (!flush()) return false;
          codes.clear();
          names.clear();
        }
        codes += (codes.isEmpty() ? QString() : QStringLiteral("|")) + p.code;
        names += (names.isEmpty() ? QString() : QStringLiteral("|")) + p.name;
      }
      if (!flush()) return false;
    }
    return true;
  }

  QString error;

 private:
  DbConnection& c_;
  QString stampT_, stamp_;
};

}  // namespace

std::unique_ptr<Recordset> crTMPIMPORT() {
  auto rs = std::make_unique<Recordset>();
  for (const char* f : {"TMP_F1", "TMP_F2", "TMP_F3", "TMP_F4"})
    rs->Fields().Append(QString::fromLatin1(f), AdoType::VarWChar, 255);
  rs->Open();
  return rs;
}

bool LoadWorkList(const QString& path, Recordset& work, QString* error) {
  exchange::SourceOptions o;
  o.allowMergedCells = true;
  o.minColumns = 4;
  auto src = exchange::OpenSource(path, o);
  if (!src->open()) {
    *error = src->error();
    exchange::LogDetail(*src, QStringLiteral("sy_dbimport_atr31"));
    return false;
  }
  QVector<QVariant> row;
  QString above[3];
  while (src->next(row)) {
    QString v[4];
    for (int i = 0; i < 4; ++i) v[i] = cellText(row.value(i)).left(255);
    if (v[3].isEmpty()) break;
    for (int i = 0; i < 3; ++i) {
      if (v[i].isEmpty()) v[i] = above[i];
      above[i] = v[i];
    }
    if (!work.AddNew()) break;
    for (int i = 0; i < 4; ++i) work.Fields(i).SetValue(v[i]);
    if (!work.Update()) {
      *error = work.LastError();
      return false;
    }
  }
  if (!src->error().isEmpty()) {
    *error = src->error();
    exchange::LogDetail(*src, QStringLiteral("sy_dbimport_atr31"));
    return false;
  }
  if (work.VisibleRowCount() > 0) work.MoveFirst();
  return true;
}

bool Import(DbConnection& conn, Recordset& work, const QDateTime& now,
            const std::function<void(int)>& progress, QString* error) {
  auto copy = work.Clone();
  copy->SetSort(QStringLiteral("TMP_F1, TMP_F2, TMP_F3, TMP_F4"));
  const int n = copy->VisibleRowCount();
  DbTransaction tx(conn);
  Writer w(conn, now);
  int r = 0;
  while (r < n) {
    const QString code = copy->ValueAt(r, 0).toString();
    Level levels[3];
    for (; r < n && copy->ValueAt(r, 0).toString() == code; ++r) {
      const QString t1 = copy->ValueAt(r, 1).toString(), t2 = copy->ValueAt(r, 2).toString(),
                    t3 = copy->ValueAt(r, 3).toString();
      const QString texts[3] = {t1, t2, t3};
      for (int l = 0; l < 3; ++l) {
        if (texts[l].isEmpty() || levels[l].seen.contains(texts[l])) continue;
        Pair p;
        const bool ok = l == 0   ? w.upper(QStringLiteral("1"), t1, QString(), &p)
                        : l == 1 ? w.upper(QStringLiteral("2"), t2, t1, &p)
                                 : w.lowest(t3, t1, t2, &p);
        if (!ok) {
          *error = QStringLiteral("Artikl %1, vrijednost \"%2\": %3").arg(code, texts[l], w.error);
          return false;
        }
        levels[l].seen.insert(texts[l]);
        levels[l].pairs << p;
      }
      if (progress) progress(int(std::lround((r + 1) * 100.0 / n)));
    }
    if (!w.article(code, levels)) {
      *error = QStringLiteral("Artikl %1: %2").arg(code, w.error);
      return false;
    }
  }
  if (!tx.commit()) {
    *error = conn.lastError();
    return false;
  }
  return true;
}

}  // namespace sy_dbimport_atr31_logic

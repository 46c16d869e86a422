#include "company/docnumbers.h"

#include <QRegularExpression>
#include <limits>
#include "company/dbconnection.h"

namespace docnumbers {

namespace {

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

bool validName(const QString& name) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
  return re.match(name).hasMatch();
}

bool valid(const DocSeries& s, QString* error) {
  bool ok = validName(s.table) && validName(s.prefix);
  for (const auto& k : s.key) ok = ok && validName(k.first);
  if (ok) return true;
  return fail(error, QStringLiteral("Neispravan naziv tablice isprava: %1").arg(s.table));
}

// The key of the series as the database compares it: without trailing blanks or letter case.
QByteArray keyText(const DocSeries& s) {
  const auto part = [](const QString& v) { return v.trimmed().toUpper().toUtf8(); };
  if (s.key.isEmpty()) return part(s.table) + '\x1f' + part(s.unit) + '\x1f' + part(s.kind);
  QByteArray text = part(s.table);
  for (const auto& k : s.key) text += '\x1f' + part(k.first) + '=' + part(k.second.toString());
  return text;
}

// "a.ZDOK_JED = ? AND a.ZDOK_ISP = ?" and its values.
QString keyCondition(const DocSeries& s, const QString& alias, QVariantList* values) {
  QStringList parts;
  if (s.key.isEmpty()) {
    parts << alias + s.prefix + QStringLiteral("JED = ?")
          << alias + s.prefix + QStringLiteral("ISP = ?");
    *values << s.unit << s.kind;
  } else {
    for (const auto& k : s.key) {
      parts << alias + k.first + QStringLiteral(" = ?");
      *values << k.second;
    }
  }
  return parts.join(QStringLiteral(" AND "));
}

}  // namespace

qint64 LockKey(const DocSeries& s) {
  // FNV-1a: a fixed hash, so that every process computes the same key.
  quint64 h = 14695981039346656037ULL;
  for (const char ch : keyText(s)) {
    h ^= quint8(ch);
    h *= 1099511628211ULL;
  }
  return qint64(h);
}

bool Lock(DbConnection& c, const DocSeries& s, QString* error) {
  if (!valid(s, error)) return false;
  if (c.transactionDepth() == 0)
    return fail(error, QStringLiteral("Broj isprave se uzima samo unutar transakcije."));
  const QString sql = c.dialect().transactionLock();
  if (sql.isEmpty()) return true;
  return c.exec(sql, {LockKey(s)}) || fail(error, c.lastError());
}

bool FirstFree(DbConnection& c, const DocSeries& s, qint32 from, qint32* number, QString* error) {
  if (!valid(s, error)) return false;
  *number = 0;
  from = std::max<qint32>(from, 1);
  if (from > s.last) return true;
  const QString t = s.table, p = s.prefix;
  QVariantList key;
  const QString own = keyCondition(s, QString(), &key);
  key << from;
  DbResult taken;
  if (!c.query(QStringLiteral("SELECT %2RBR FROM %1 WHERE %3 AND %2RBR = ?").arg(t, p, own), key,
               taken))
    return fail(error, c.lastError());
  if (taken.rows.isEmpty()) {
    *number = from;
    return true;
  }
  // Numbers are unique within the series, so [lo, hi] is full when it holds hi - lo + 1 rows.
  // The highest number and the count from `from` answer a series without gaps (the usual
  // one) at once; a gap is narrowed by halves, each a count over one range of the unique
  // index, so no statement walks the series row by row or joins it with itself.
  const QString range =
      QStringLiteral("FROM %1 WHERE %3 AND %2RBR >= ? AND %2RBR <= ?").arg(t, p, own);
  QVariantList bounds = key;
  bounds.removeLast();
  const auto count = [&](qint64 lo, qint64 hi, qint64* rows, qint64* highest) {
    QVariantList v = bounds;
    v << lo << hi;
    DbResult r;
    if (!c.query(QStringLiteral("SELECT COUNT(*), MAX(%1RBR) ").arg(p) + range, v, r) ||
        r.rows.isEmpty())
      return fail(error, c.lastError());
    *rows = r.rows[0][0].toLongLong();
    if (highest) *highest = r.rows[0][1].isValid() ? r.rows[0][1].toLongLong() : 0;
    return true;
  };
  qint64 rows = 0, highest = 0;
  if (!count(from, std::numeric_limits<qint32>::max(), &rows, &highest)) return false;
  qint64 lo = highest + 1;
  if (rows < highest - from + 1) {
    // The first free number lies in [lo, hi].
    lo = from;
    qint64 hi = highest;
    while (lo < hi) {
      const qint64 mid = lo + (hi - lo) / 2;
      if (!count(lo, mid, &rows, nullptr)) return false;
      if (rows == mid - lo + 1)
        lo = mid + 1;
      else
        hi = mid;
    }
  }
  if (lo <= s.last) *number = qint32(lo);
  return true;
}

Taken Take(DbConnection& c, const DocSeries& s, qint32 from,
           const std::function<Insert(qint32)>& insert, qint32* used, QString* error) {
  *used = 0;
  const QString none = QStringLiteral("Nema slobodnog broja isprave do %1.").arg(s.last);
  if (!Lock(c, s, error)) return Taken::Failed;
  qint32 n = std::max<qint32>(from, 1);
  for (;;) {
    if (!FirstFree(c, s, n, &n, error)) return Taken::Failed;
    if (n == 0) {
      fail(error, none);
      return Taken::NoneFree;
    }
    switch (insert(n)) {
      case Insert::Done:
        *used = n;
        return Taken::Ok;
      case Insert::Taken:
        if (n == s.last) {
          fail(error, none);
          return Taken::NoneFree;
        }
        ++n;
        break;
      case Insert::Failed:
        // The insert may have said why; else the connection does.
        if (error && error->isEmpty()) *error = c.lastError();
        return Taken::Failed;
    }
  }
}

}  // namespace docnumbers

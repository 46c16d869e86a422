#include "articles/reckoning/articlecode.h"

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/sy_util_text.h"

namespace article_code {

namespace {

const QString kGroupWhere = QStringLiteral(" WHERE DART_GRU = ?");

QString groupKey(const QString& group) {
  return sy_util::FixLen(group, 10).trimmed();
}

// Every code of the table, or of one group.
QStringList codes(DbConnection& conn, const QString& group) {
  DbResult r;
  QString sql = QStringLiteral("SELECT DART_SIF FROM DART");
  QVariantList params;
  if (!group.isEmpty()) {
    sql += kGroupWhere;
    params << groupKey(group);
  }
  QStringList out;
  if (!conn.query(sql, params, r)) return out;
  for (const auto& row : r.rows) out << row.value(0).toString().trimmed();
  return out;
}

}  // namespace

qint64 LeadingNumber(const QString& code) {
  const QString t = code.trimmed();
  qint64 n = 0;
  for (const QChar c : t) {
    if (!c.isDigit() || c.unicode() > 127) break;
    if (n > (std::numeric_limits<qint64>::max() - 9) / 10) break;
    n = n * 10 + (c.unicode() - '0');
  }
  return n;
}

bool IsNumeric(const QString& code) {
  const QString t = code.trimmed();
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

QString PrefixOf(const QString& typed) {
  QString stripped = typed;
  stripped.remove(QStringLiteral("***"));
  return typed.left(stripped.trimmed().size());
}

QString NextAfterPrefix(const QString& prefix, const QString& highest) {
  const QString fallback = prefix + QStringLiteral("001");
  if (highest.trimmed().isEmpty()) return fallback;
  // "1" in front keeps the leading zeros of the part after the prefix; the sum's first
  // digit is dropped again, so 999 rolls over to 000.
  const QString tail = highest.mid(prefix.size());
  QString digits;
  for (const QChar c : tail) {
    if (c.unicode() < '0' || c.unicode() > '9') break;
    digits += c;
  }
  QString sum = QStringLiteral("1") + digits;
  // Count up the digit text itself: codes may be longer than a number holds.
  int i = int(sum.size()) - 1;
  while (i >= 0 && sum[i] == QLatin1Char('9')) sum[i--] = QLatin1Char('0');
  if (i >= 0)
    sum[i] = QChar(sum[i].unicode() + 1);
  else
    sum.prepend(QLatin1Char('1'));
  const QString result = highest.left(prefix.size()) + sum.mid(1);
  if (result.isEmpty() || result == prefix) return fallback;
  return result;
}

QString NextInGroup(const QString& group, std::optional<qint64> highest) {
  const QString g = group.trimmed();
  if (!highest) return g + QStringLiteral("0001");
  const qint64 next = *highest + 1;
  if (*highest >= 9999) return g + QString::number(next);
  return g + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));
}

QString NextGeneral(const QString& highest, bool numeric) {
  const QString next = sy_util::ZnamenkeFixLen(highest.trimmed(), kWidth).trimmed();
  if (!next.isEmpty()) return next;
  return numeric ? QStringLiteral("1") : QStringLiteral("0001");
}

QString NextArticleCode(DbConnection& conn, const Rules& rules, const QString& typed,
                        const QString& defaultGroup, const QString& currentGroup) {
  if (rules.profile == 63) {
    const QString prefix = PrefixOf(typed);
    QString highest;
    if (!prefix.isEmpty()) {
      const DbFirstRow r =
          QueryFirstRow(conn,
                        QStringLiteral("SELECT MAX(DART_SIF) FROM DART WHERE ") +
                            conn.dialect().left(QStringLiteral("DART_SIF"), int(prefix.size())) +
                            QStringLiteral(" = ?"),
                        {prefix});
      highest = r.value(0).toString();
    }
    return NextAfterPrefix(prefix, highest);
  }
  if (rules.profile == 14) {
    const QString group = currentGroup.trimmed();
    // The count runs on the database server only; the file database starts every group anew.
    std::optional<qint64> highest;
    if (conn.dialect().isServer()) {
      for (const QString& code : codes(conn, group.isEmpty() ? QStringLiteral(" ") : group)) {
        if (!IsNumeric(code) || code.size() <= group.size()) continue;
        const qint64 n = LeadingNumber(code.mid(group.size(), 23));
        if (!highest || n > *highest) highest = n;
      }
    }
    return NextInGroup(group, highest);
  }
  const bool numeric = rules.codeType == 2;
  const QString group =
      rules.countInGroup && !defaultGroup.trimmed().isEmpty() ? defaultGroup : QString();
  if (numeric) {
    std::optional<qint64> highest;
    for (const QString& code : codes(conn, group)) {
      if (conn.dialect().isServer()) {
        if (!IsNumeric(code)) continue;
        if (rules.codeLength > 0 && code.size() != rules.codeLength) continue;
      }
      const qint64 n = LeadingNumber(code);
      if (!highest || n > *highest) highest = n;
    }
    return NextGeneral(highest ? QString::number(*highest) : QString(), true);
  }
  QString sql = QStringLiteral("SELECT MAX(DART_SIF) FROM DART");
  QVariantList params;
  if (!group.isEmpty()) {
    sql += kGroupWhere;
    params << groupKey(group);
  }
  const DbFirstRow r = QueryFirstRow(conn, sql, params);
  return NextGeneral(r.value(0).toString(), false);
}

}  // namespace article_code

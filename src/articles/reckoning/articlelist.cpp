#include "articles/reckoning/articlelist.h"

#include "codes/sy_array.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "schema/sy_tabledef.h"

namespace article_list {

namespace {

bool isAll(const QString& entry) {
  return entry.isEmpty() || entry.startsWith(kAll);
}

// A code combo's filter: the rows whose code begins with the entry's code, so a group also
// lists the groups under it.
void prefix(const Dialect& d, const QString& entry, int width, const QString& column,
            QStringList* where, QVariantList* params) {
  if (isAll(entry)) return;
  const QString code = entry.left(width).trimmed();
  if (code.isEmpty()) return;
  *where << d.left(column, int(code.size())) + QStringLiteral(" = ?");
  *params << code;
}

QStringList codeItems(DbConnection& conn, const QString& sql, int width) {
  QStringList items{kAll};
  DbResult r;
  if (!conn.query(sql, {}, r)) return items;
  for (const QVector<QVariant>& row : r.rows)
    items << sy_util::FixLen(row.value(0).toString(), width) + QStringLiteral(" - ") +
                 row.value(1).toString();
  return items;
}

}  // namespace

QString ListSql(const Dialect& d, const Filter& f, bool numericCodes, QVariantList* params,
                const QStringList& columns) {
  QStringList where;
  if (!isAll(f.kind) && !f.kind.trimmed().isEmpty()) {
    where << QStringLiteral("DART_TIP = ?");
    *params << f.kind.left(1);
  }
  prefix(d, f.group, 10, QStringLiteral("DART_GRU"), &where, params);
  prefix(d, f.webCategory, 20, QStringLiteral("DART_WEBKAT"), &where, params);
  if (f.activity == Filter::Active) where << QStringLiteral("DART_AKT <> 1");
  if (f.activity == Filter::Inactive) where << QStringLiteral("DART_AKT = 1");
  QString read = QStringLiteral("*");
  if (!columns.isEmpty()) {
    QStringList fields = {QStringLiteral("AUTOID"),      QStringLiteral("DART_SIF"),
                          QStringLiteral("DART_USR"),    QStringLiteral("DART_POR"),
                          QStringLiteral("DART_GRU"),    QStringLiteral("DART_BCK"),
                          QStringLiteral("DART_PICTURE")};
    // Only columns of the article table: a stored grid layout names them, and it is no SQL.
    QStringList known;
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, "DART") == 0)
        for (const sy_table::ColumnDef& c : def.columns) known << QLatin1String(c.name);
    for (const QString& c : columns)
      if (known.contains(c, Qt::CaseInsensitive) && !fields.contains(c, Qt::CaseInsensitive))
        fields << c.toUpper();
    read = fields.join(QLatin1Char(','));
  }
  QString sql = QStringLiteral("SELECT %1 FROM DART ").arg(read);
  if (!where.isEmpty())
    sql += QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
  sql += numericCodes ? QStringLiteral("ORDER BY ") + d.castInt(QStringLiteral("DART_SIF"))
                      : QStringLiteral("ORDER BY DART_SIF ");
  return sql;
}

QString ArticleSql() {
  return QStringLiteral("SELECT * FROM DART WHERE DART_SIF = ?");
}

QString EmptySql() {
  return QStringLiteral("SELECT * FROM DART WHERE 1 = 0");
}

QStringList KindItems() {
  QStringList items{kAll};
  const XArrayDB kinds = sy_array::ArrVrstaArtikla();
  for (int i = kinds.LowerBound(1); i <= kinds.UpperBound(1); ++i)
    items << kinds.Text(i, kinds.LowerBound(2));
  return items;
}

QStringList GroupItems(DbConnection& conn) {
  return codeItems(conn, QStringLiteral("SELECT DGRU_SIF, DGRU_NAZ FROM DGRU ORDER BY DGRU_SIF"),
                   10);
}

QStringList WebCategoryItems(DbConnection& conn) {
  return codeItems(conn, QStringLiteral("SELECT DWKA_SIF, DWKA_NAZ FROM DWKA ORDER BY DWKA_SIF"),
                   20);
}

QString PriceRowsSql() {
  return QStringLiteral(
      "SELECT * FROM DCIJ WHERE DCIJ_ART = ? AND DCIJ_JED IN "
      "(SELECT PJED_SIF FROM PJED WHERE COALESCE(PJED_LOGJED, 0) <> 1) ORDER BY DCIJ_JED, "
      "DCIJ_ART");
}

QHash<QString, QString> UnitNames(DbConnection& conn) {
  QHash<QString, QString> names;
  DbResult r;
  if (!conn.query(QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED ORDER BY PJED_SIF"), {}, r))
    return names;
  for (const QVector<QVariant>& row : r.rows)
    names.insert(row.value(0).toString().trimmed(), row.value(1).toString());
  return names;
}

double Discounted(double price, double factor) {
  return Round(price * factor, 2);
}

QByteArray FirstPicture(DbConnection& conn, const QString& code) {
  const DbFirstRow r = QueryFirstRow(
      conn, QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = ? ORDER BY DIMG_POZ"),
      {code.trimmed()});
  return r.found() ? r.value(0).toByteArray() : QByteArray();
}

bool RecomputeStock(DbConnection& conn, bool fromLedger, int businessYear,
                    const std::function<void(int)>& progress, QString* error) {
  const auto fail = [&] {
    *error = conn.lastError();
    return false;
  };
  DbResult units;
  if (!conn.query(QStringLiteral("SELECT PJED_SIF, PJED_DEFAULT FROM PJED ORDER BY PJED_SIF"), {},
                  units))
    return fail();
  QString home;
  for (const QVector<QVariant>& u : units.rows)
    if (home.isEmpty() || u.value(1).toInt() == 1) home = u.value(0).toString().trimmed();
  struct Sums {
    float qty = 0;
    QVariant nc, cbp, cpn, csp;
  };
  QHash<QString, Sums> sums;
  DbResult rows;
  const QString ledger = QStringLiteral("PDOK%1").arg(businessYear);
  const bool read =
      fromLedger
          ? !conn.tables().contains(ledger, Qt::CaseInsensitive) ||
                conn.query(QStringLiteral("SELECT PDOK_ART, PDOK_JED, PDOK_XX, PDOK_KOL, PDOK_NC, "
                                          "PDOK_CBP, PDOK_CPN, PDOK_CSP FROM %1 ORDER BY "
                                          "PDOK_ART, PDOK_DAT, AUTOID")
                               .arg(ledger),
                           {}, rows)
          : conn.query(QStringLiteral("SELECT DCIJ_ART, DCIJ_JED, DCIJ_ZAL, DCIJ_NC, DCIJ_CBP, "
                                      "DCIJ_CPN, DCIJ_CSP FROM DCIJ ORDER BY DCIJ_ART"),
                       {}, rows);
  if (!read) return fail();
  for (const QVector<QVariant>& r : rows.rows) {
    Sums& s = sums[r.value(0).toString().trimmed()];
    const bool inHome = r.value(1).toString().trimmed() == home;
    int first = 3;  // the first price column
    if (fromLedger) {
      const float kol = r.value(3).toFloat();
      switch (r.value(2).toInt()) {
        case 0:
        case 1:
          s.qty += kol;
          break;
        case 2:
        case 3:
          s.qty -= kol;
          break;
        case 4:
          s.qty += kol;
          break;
        default:
          break;
      }
      const int xx = r.value(2).toInt();
      if (!inHome || (xx != 0 && xx != 1)) continue;
      first = 4;
    } else {
      s.qty += r.value(2).toFloat();
      if (!inHome) continue;
    }
    s.nc = r.value(first);
    s.cbp = r.value(first + 1);
    s.cpn = r.value(first + 2);
    s.csp = r.value(first + 3);
  }
  DbTransaction tx(conn);
  if (!tx.ok() ||
      !conn.exec(QStringLiteral(
          "UPDATE DART SET DART_ZAL = 0, DART_NC = 0, DART_CBP = 0, DART_CPN = 0, DART_CSP = 0")))
    return fail();
  const auto zeroIfNull = [](const QVariant& v) { return v.isNull() ? QVariant(0) : v; };
  int done = 0;
  for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
    if (progress) progress(int(qint64(++done) * 100 / sums.size()));
    const Sums& s = it.value();
    if (!conn.exec(QStringLiteral("UPDATE DART SET DART_ZAL = ?, DART_NC = ?, DART_CBP = ?, "
                                  "DART_CPN = ?, DART_CSP = ? WHERE DART_SIF = ?"),
                   {double(s.qty), zeroIfNull(s.nc), zeroIfNull(s.cbp), zeroIfNull(s.cpn),
                    zeroIfNull(s.csp), it.key()}))
      return fail();
  }
  if (!tx.commit()) return fail();
  if (progress) progress(100);
  return true;
}

Removal Remove(Recordset& list, int businessYear, QString* message) {
  DbConnection* conn = list.ActiveConnection();
  if (!conn || list.Eof() || list.Bof()) {
    *message = QStringLiteral("Nema artikla za brisanje.");
    return Removal::Failed;
  }
  const QString code = list.Fields(QStringLiteral("DART_SIF")).Value().toString().trimmed();
  const QString ledger = QStringLiteral("PDOK%1").arg(businessYear);
  DbTransaction tx(*conn);
  if (!tx.ok()) {
    *message = conn->lastError();
    return Removal::Failed;
  }
  if (conn->tables().contains(ledger, Qt::CaseInsensitive)) {
    const DbFirstRow used = QueryFirstRow(
        *conn, QStringLiteral("SELECT PDOK_ART FROM %1 WHERE PDOK_ART = ?").arg(ledger), {code});
    if (!used.ok()) {
      *message = conn->lastError();
      return Removal::Failed;
    }
    if (used.found()) {
      *message = QStringLiteral("Artikl postoji u prometu!\nBrisanje artikla nije dozvoljeno!");
      return Removal::InUse;
    }
  }
  // PDF files stay: DIMG keeps them under their own key, not the article code.
  const char* owned[][2] = {{"DCIJ", "DCIJ_ART"},
                            {"DNOR", "DNOR_SIF"},
                            {"DEAN", "DEAN_ART"},
                            {"DKAT", "DKAT_ART"},
                            {"DIMG", "DIMG_ART"}};
  const QStringList tables = conn->tables();
  for (const auto& t : owned) {
    if (!tables.contains(QLatin1String(t[0]), Qt::CaseInsensitive)) continue;
    if (!conn->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                        .arg(QLatin1String(t[0]), QLatin1String(t[1])),
                    {code})) {
      *message = QLatin1String(t[0]) + QStringLiteral(": ") + conn->lastError();
      return Removal::Failed;
    }
  }
  if (!list.Delete()) {
    *message = list.LastError();
    return Removal::Failed;
  }
  if (!tx.commit()) {
    *message = conn->lastError();
    list.Requery();
    return Removal::Failed;
  }
  if (list.RecordCount() > 0 && list.Eof()) list.MoveLast();
  return Removal::Removed;
}

}  // namespace article_list

#include "docfamily/documents/family.h"

#include "trade/tradedb.h"

namespace docfamily {

QString Family::HeaderTable() const {
  return tradedb::yearTable(header);
}

QString Family::LineTable() const {
  return tradedb::yearTable(lines);
}

qint32 SljedeciBroj(const Family& f, const QString& jed, const QString& isp) {
  DbConnection* c = tradedb::connection();
  const QString table = f.HeaderTable();
  if (!c || table.isEmpty()) return 0;
  qint32 start = 0;
  QVector<QVariant> kind;
  if (tradedb::firstRow(*c, QStringLiteral("RISP_PRBR"), QStringLiteral("RISP"),
                        QStringLiteral("RISP_SIF = ?"), {tradedb::key(isp, 3)},
                        &kind) == tradedb::Found::Row &&
      tradedb::whole(kind[0]) > 1)
    start = tradedb::whole(kind[0]);
  DbResult r;
  if (!c->query(QStringLiteral("SELECT MAX(%2) FROM %1 WHERE %3 = ? AND %4 = ?")
                    .arg(table, f.Column("RBR"), f.Column("JED"), f.Column("ISP")),
                {tradedb::key(jed, 4), tradedb::key(isp, 3)}, r) ||
      r.rows.isEmpty())
    return 0;
  const QVariant highest = r.rows[0].value(0);
  return highest.isValid() && !highest.isNull() ? tradedb::whole(highest) + 1 : start + 1;
}

bool BrojPostoji(const Family& f, const QString& jed, const QString& isp, qint32 rbr) {
  DbConnection* c = tradedb::connection();
  const QString table = f.HeaderTable();
  return c && !table.isEmpty() &&
         tradedb::firstRow(*c, f.Column("RBR"), table,
                           QStringLiteral("%1 = ? AND %2 = ? AND %3 = ?")
                               .arg(f.Column("JED"), f.Column("ISP"), f.Column("RBR")),
                           {tradedb::key(jed, 4), tradedb::key(isp, 3), rbr},
                           nullptr) == tradedb::Found::Row;
}

QString Veza(const QString& jed, const QString& isp, qint32 rbr) {
  return jed.trimmed() + QLatin1Char('/') + isp.trimmed() + QLatin1Char('/') + QString::number(rbr);
}

}  // namespace docfamily

#include "procurement/documents/edoclink.h"

#include <QDateTime>

#include "company/dbconnection.h"
#include "core/format.h"
#include "procurement/documents/procdocument.h"
#include "trade/tradedb.h"

namespace procsave {

bool EDok_Povezi(const QString& jed, const QString& isp, qint32 rbr, const QString& broj,
                 const QDate& datum, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) {
    *error = QStringLiteral("Baza podataka tvrtke nije otvorena.");
    return false;
  }
  QVector<QVariant> row;
  switch (tradedb::firstRow(*c, QStringLiteral("ZNAB_FIN"), procdoc::ZnabTable(),
                            QStringLiteral("ZNAB_JED = ? AND ZNAB_ISP = ? AND ZNAB_RBR = ?"),
                            {tradedb::key(jed, 4), tradedb::key(isp, 3), rbr}, &row)) {
    case tradedb::Found::Failed:
      *error = c->lastError();
      return false;
    case tradedb::Found::NoRow:
      return true;
    case tradedb::Found::Row:
      break;
  }
  const QString link = tradedb::text(row[0]).trimmed();
  if (link.isEmpty()) return true;
  const int year = datum.isValid() && !IsEmptyDate(datum) ? datum.year() : procdoc::Year();
  if (c->exec(QStringLiteral("UPDATE EDOK SET EDOK_FIN = ?, EDOK_FINGOD = ? WHERE EDOK_X = '1' "
                             "AND EDOK_INTERNIBROJ = ? AND EDOK_ISSUEDATE >= ? AND "
                             "EDOK_ISSUEDATE < ? AND COALESCE(EDOK_FIN, '') = ''"),
              {link, QString::number(procdoc::Year()), broj.trimmed().left(40),
               QDateTime(QDate(year, 1, 1), QTime(0, 0)),
               QDateTime(QDate(year + 1, 1, 1), QTime(0, 0))}))
    return true;
  *error = c->lastError();
  return false;
}

}  // namespace procsave

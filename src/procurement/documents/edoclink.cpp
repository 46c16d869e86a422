#include "procurement/documents/edoclink.h"

#include <QDateTime>

#include "company/dbconnection.h"
#include "core/format.h"
#include "procurement/documents/procdocument.h"
#include "trade/tradedb.h"

namespace procsave {

QString EDokUvjet() {
  return QStringLiteral(
      "EDOK_X = '1' AND RTRIM(EDOK_INTERNIBROJ) = ? AND EDOK_ISSUEDATE >= ? AND "
      "EDOK_ISSUEDATE < ?");
}

QVariantList EDokParametri(const QString& broj, int godina) {
  return {broj.trimmed().left(40), QDateTime(QDate(godina, 1, 1), QTime(0, 0)),
          QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))};
}

int EDokGodina(const QDate& datum) {
  return datum.isValid() && !IsEmptyDate(datum) ? datum.year() : procdoc::Year();
}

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
  QVariantList params = {link, QString::number(procdoc::Year())};
  params += EDokParametri(broj, EDokGodina(datum));
  if (c->exec(QStringLiteral("UPDATE EDOK SET EDOK_FIN = ?, EDOK_FINGOD = ? WHERE %1 AND "
                             "COALESCE(EDOK_FIN, '') = ''")
                  .arg(EDokUvjet()),
              params))
    return true;
  *error = c->lastError();
  return false;
}

}  // namespace procsave

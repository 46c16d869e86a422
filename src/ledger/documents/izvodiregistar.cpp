#include "ledger/documents/izvodiregistar.h"

#include <QDateTime>

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace ledger {

namespace {

constexpr int kTableNumber = 760;

QString tablica() {
  return Tablica("FIZV");
}

bool odbij(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

}  // namespace

bool IzvodiTablica(DbConnection& c, QString* why) {
  if (tradedb::tableExists(c, tablica())) return true;
  if (!app().dbCompany || !sy_table::TableByNumber(*app().dbCompany, kTableNumber, QString()))
    return odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(tablica()));
  return true;
}

bool IzvodUcitan(DbConnection& c, const UcitaniIzvod& izvod, QString* isprava, QString* why) {
  isprava->clear();
  if (!tradedb::tableExists(c, tablica())) return true;
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("FIZV_ISP, FIZV_RBR"), tablica(),
                            QStringLiteral("FIZV_RAC = ? AND FIZV_KLJ = ?"),
                            {izvod.racun.trimmed(), izvod.kljuc.trimmed()}, &row)) {
    case tradedb::Found::Failed:
      return odbij(why, c.lastError());
    case tradedb::Found::NoRow:
      return true;
    case tradedb::Found::Row:
      *isprava = IdIsprave(tradedb::text(row[0]), tradedb::whole(row[1]));
      return true;
  }
  return true;
}

bool IzvodiZapisi(DbConnection& c, const QList<UcitaniIzvod>& izvodi, const QString& isp,
                  qint32 rbr, QString* zauzet, QString* why) {
  for (const UcitaniIzvod& iz : izvodi) {
    QString drugi;
    if (!IzvodUcitan(c, iz, &drugi, why)) return false;
    if (!drugi.isEmpty()) {
      *zauzet = IzvodZauzetPoruka(iz, drugi);
      return false;
    }
    tradedb::RowInserter in(c, tablica());
    if (!in.ok()) return odbij(why, QStringLiteral("Tablica %1 ne postoji.").arg(tablica()));
    if (!in.insert({{QStringLiteral("FIZV_RAC"), iz.racun.trimmed()},
                    {QStringLiteral("FIZV_KLJ"), iz.kljuc.trimmed()},
                    {QStringLiteral("FIZV_DAT"), QDateTime(iz.datum, QTime(0, 0))},
                    {QStringLiteral("FIZV_ISP"), isp.trimmed()},
                    {QStringLiteral("FIZV_RBR"), rbr}}))
      return odbij(why, in.lastError());
  }
  return true;
}

bool IzvodiOslobodi(DbConnection& c, const QString& isp, qint32 rbr, QString* why) {
  if (!tradedb::tableExists(c, tablica())) return true;
  if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE FIZV_ISP = ? AND FIZV_RBR = ?").arg(tablica()),
              {tradedb::key(isp, 3), rbr}))
    return odbij(why, c.lastError());
  return true;
}

QString IzvodZauzetPoruka(const UcitaniIzvod& izvod, const QString& isprava) {
  const QString racun =
      izvod.racun.isEmpty() ? QString() : QStringLiteral(" računa ") + izvod.racun;
  return QStringLiteral("Izvod %1%2 od %3 već je preuzet u temeljnicu %4!")
      .arg(izvod.kljuc.left(16), racun, izvod.datum.toString(QStringLiteral("dd.MM.yyyy")),
           isprava);
}

}  // namespace ledger

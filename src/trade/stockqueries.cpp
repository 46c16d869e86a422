#include "trade/stockqueries.h"

#include "core/appcontext.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

// A signed quantity in whole thousandths: summed as integers, the total is exact to three
// decimals however many lines there are.
QString signedThousandths(const QString& qty, const QString& direction) {
  return QStringLiteral(
             "CASE WHEN %2 IN (1, 4) THEN CAST(ROUND(%1 * 1000) AS BIGINT) "
             "WHEN %2 IN (2, 3) THEN -CAST(ROUND(%1 * 1000) AS BIGINT) ELSE 0 END")
      .arg(qty, direction);
}

// The first number of a one-row query, 0 when there is none or it fails.
bool scalar(DbConnection& c, const QString& sql, const QVariantList& params, double* value) {
  DbResult r;
  if (!c.query(sql, params, r)) return false;
  *value = r.rows.isEmpty() ? 0 : tradedb::num(r.rows.front().value(0));
  return true;
}

double thousandths(double v) {
  return v / 1000.0;
}

// Reserved or ordered: flagColumn is RISP_REZERVACIJA or RISP_NARUDZBA, headerFlag the
// header's ZPIS_ column of the same meaning.
bool onAuxiliaryDocuments(DbConnection& c, const QString& jed, const QString& art,
                          const char* flagColumn, const char* headerFlag, double* out,
                          QString* error) {
  *out = 0;
  const QString ppis = tradedb::yearTable("PPIS"), zpis = tradedb::yearTable("ZPIS");
  auto failed = [&] {
    if (error)
      *error = ppis.isEmpty() ? QStringLiteral("Poslovna godina nije zadana.") : c.lastError();
    return false;
  };
  DbResult kinds;
  if (ppis.isEmpty() ||
      !c.query(QStringLiteral("SELECT RISP_SIF, RISP_APRE, RISP_IJED, RISP_UJED FROM RISP WHERE "
                              "%1 = 1 ORDER BY RISP_SIF")
                   .arg(QLatin1String(flagColumn)),
               {}, kinds))
    return failed();
  const QString join =
      QStringLiteral(
          " JOIN %1 ON ZPIS_JED = PPIS_JED AND ZPIS_ISP = PPIS_ISP AND ZPIS_RBR = PPIS_RBR")
          .arg(zpis);
  const QString where = QStringLiteral(" WHERE PPIS_JED = ? AND PPIS_ISP = ? AND %1 = 1")
                            .arg(QLatin1String(headerFlag));
  const tradedb::Found component =
      tradedb::firstRow(c, QStringLiteral("DNOR_SIF"), QStringLiteral("DNOR"),
                        QStringLiteral("DNOR_ART = ?"), {tradedb::key(art, 25)}, nullptr);
  if (component == tradedb::Found::Failed) return failed();
  double direct = 0, sets = 0;
  for (const auto& k : kinds.rows) {
    // The documents of an automatic transfer's receiving unit reserve the issuing unit's goods.
    QString unit = jed;
    if (tradedb::whole(k[1]) == 1 && tradedb::sameCode(tradedb::text(k[2]), jed))
      unit = tradedb::text(k[3]);
    const QVariantList key = {tradedb::key(unit, 4), tradedb::key(tradedb::text(k[0]), 3),
                              tradedb::key(art, 25)};
    double sum = 0;
    if (!scalar(c,
                QStringLiteral("SELECT SUM(PPIS_KOL) FROM ") + ppis + join + where +
                    QStringLiteral(" AND PPIS_ART = ?"),
                key, &sum))
      return failed();
    direct += sum;
    if (component != tradedb::Found::Row) continue;
    DbResult r;
    if (!c.query(QStringLiteral("SELECT DNOR_KOL, PPIS_KOL FROM ") + ppis +
                     QStringLiteral(" JOIN DNOR ON PPIS_ART = DNOR_SIF") + join + where +
                     QStringLiteral(" AND PPIS_VP = 'S' AND DNOR_ART = ?"),
                 key, r))
      return failed();
    // DNOR_KOL here is the component's quantity per piece of the set.
    for (const auto& row : r.rows) sets += Round(tradedb::num(row[0]) * tradedb::num(row[1]), 3);
  }
  *out = Round(direct + sets, 3);
  return true;
}

double onAuxiliaryDocuments(const QString& jed, const QString& art, const char* flagColumn,
                            const char* headerFlag) {
  DbConnection* c = tradedb::connection();
  double v = 0;
  if (c) onAuxiliaryDocuments(*c, jed, art, flagColumn, headerFlag, &v, nullptr);
  return v;
}

}  // namespace

bool ZalihaArtiklaIzPrometa(DbConnection& c, const QString& jed, const QString& art, double* zaliha,
                            QString* error) {
  *zaliha = 0;
  const QString pdok = tradedb::yearTable("PDOK");
  double sum = 0;
  if (pdok.isEmpty() ||
      !scalar(
          c,
          QStringLiteral("SELECT SUM(%1) FROM %2 WHERE PDOK_JED = ? AND PDOK_ART = ?")
              .arg(signedThousandths(QStringLiteral("PDOK_KOL"), QStringLiteral("PDOK_XX")), pdok),
          {tradedb::key(jed, 4), tradedb::key(art, 25)}, &sum)) {
    if (error)
      *error = pdok.isEmpty() ? QStringLiteral("Poslovna godina nije zadana.") : c.lastError();
    return false;
  }
  *zaliha = thousandths(sum);
  return true;
}

double ZalihaArtiklaIzPrometa(const QString& jed, const QString& art) {
  DbConnection* c = tradedb::connection();
  double stock = 0;
  if (c) ZalihaArtiklaIzPrometa(*c, jed, art, &stock);
  return stock;
}

double ZalihaArtikla(const QString& jed, const QString& isp, qint32 broj, const QString& art) {
  DbConnection* c = tradedb::connection();
  if (!c) return 0;
  double value = 0;
  if (app().session.settings.DCFG_TRG_IZRZAL == 2) {
    const QString pdok = tradedb::yearTable("PDOK");
    if (pdok.isEmpty() ||
        !scalar(*c,
                QStringLiteral("SELECT SUM(%1) FROM %2 WHERE PDOK_JED = ? AND PDOK_ART = ? AND "
                               "NOT (PDOK_RBR = ? AND PDOK_ISP = ?)")
                    .arg(signedThousandths(QStringLiteral("PDOK_KOL"), QStringLiteral("PDOK_XX")),
                         pdok),
                {tradedb::key(jed, 4), tradedb::key(art, 25), broj, tradedb::key(isp, 3)}, &value))
      return 0;
    return thousandths(value);
  }
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, QStringLiteral("DCIJ_ZAL"), QStringLiteral("DCIJ"),
                        QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                        {tradedb::key(jed, 4), tradedb::key(art, 25)}, &row) != tradedb::Found::Row)
    return 0;
  return Round(tradedb::num(row[0]), 3);
}

double KolicinaRezervirana(const QString& jed, const QString& art) {
  return onAuxiliaryDocuments(jed, art, "RISP_REZERVACIJA", "ZPIS_REZERVACIJA");
}

double KolicinaNarucena(const QString& jed, const QString& art) {
  return onAuxiliaryDocuments(jed, art, "RISP_NARUDZBA", "ZPIS_NARUDZBA");
}

bool KolicinaRezervirana(DbConnection& c, const QString& jed, const QString& art, double* kolicina,
                         QString* error) {
  return onAuxiliaryDocuments(c, jed, art, "RISP_REZERVACIJA", "ZPIS_REZERVACIJA", kolicina, error);
}

bool KolicinaNarucena(DbConnection& c, const QString& jed, const QString& art, double* kolicina,
                      QString* error) {
  return onAuxiliaryDocuments(c, jed, art, "RISP_NARUDZBA", "ZPIS_NARUDZBA", kolicina, error);
}

double KolicinaNarucenaDobavljac(const QString& art) {
  DbConnection* c = tradedb::connection();
  double sum = 0;
  if (!c || !scalar(*c,
                    QStringLiteral("SELECT SUM(COALESCE(DOBPNAR_KOL, 0) - COALESCE(DOBPNAR_IUKK, "
                                   "0)) FROM DOBPNAR WHERE DOBPNAR_ART = ?"),
                    {tradedb::key(art, 25)}, &sum))
    return 0;
  return Round(sum, 3);
}

std::array<double, 10> ZalihaPoVelicinama(const QString& jed, const QString& art) {
  std::array<double, 10> sizes{};
  DbConnection* c = tradedb::connection();
  const QString pdok = tradedb::yearTable("PDOK");
  if (!c || pdok.isEmpty()) return sizes;
  QStringList sums;
  for (int n = 1; n <= 10; ++n)
    sums << QStringLiteral("SUM(%1)").arg(signedThousandths(
        QStringLiteral("PDOK_V%1").arg(n, 2, 10, QLatin1Char('0')), QStringLiteral("PDOK_XX")));
  DbResult r;
  if (!c->query(QStringLiteral("SELECT %1 FROM %2 WHERE PDOK_JED = ? AND PDOK_ART = ?")
                    .arg(sums.join(QStringLiteral(", ")), pdok),
                {tradedb::key(jed, 4), tradedb::key(art, 25)}, r) ||
      r.rows.isEmpty())
    return sizes;
  for (int n = 0; n < 10; ++n) sizes[size_t(n)] = thousandths(tradedb::num(r.rows[0].value(n)));
  return sizes;
}

double KolicinaArtiklaBlagajna(const QDate& dan, const QString& jed, const QString& isp,
                               qint32 broj, qint32 blagajna, const QString& art) {
  DbConnection* c = tradedb::connection();
  if (!c || !dan.isValid()) return 0;
  const QString table = QStringLiteral("T") + dan.toString(QStringLiteral("yyMMdd"));
  if (!tradedb::tableExists(*c, table)) return 0;
  double sum = 0;
  if (!scalar(
          *c,
          QStringLiteral("SELECT SUM(%1) FROM %2 WHERE PPOS_JED = ? AND PPOS_ISP = ? AND "
                         "PPOS_RBR = ? AND PPOS_ART = ? AND (PPOS_BLR IS NULL OR PPOS_BLR <> ?)")
              .arg(signedThousandths(QStringLiteral("PPOS_KOL"), QStringLiteral("PPOS_XX")), table),
          {tradedb::key(jed, 4), tradedb::key(isp, 3), broj, tradedb::key(art, 25), blagajna},
          &sum))
    return 0;
  return thousandths(sum);
}

}  // namespace sy_utrg

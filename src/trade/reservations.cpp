#include "trade/reservations.h"

#include <QDateTime>
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QString slot(int n, char what) {
  return QStringLiteral("DOBPNAR_I0%1%2").arg(n).arg(QLatin1Char(what));
}

QString deliveredSum() {
  QStringList parts;
  for (int n = 1; n <= 5; ++n) parts << QStringLiteral("COALESCE(%1, 0)").arg(slot(n, 'K'));
  return parts.join(QStringLiteral(" + "));
}

}  // namespace

bool PisRezervacija_Azuriraj(const QString& jed, const QString& isp, qint32 broj, QString* error) {
  const SessionSettings& s = app().session.settings;
  if (s.TRGVREZCIJ != 1 && s.TRGVNARCIJ != 1) return true;
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  QVector<QVariant> kind;
  const tradedb::Found f = tradedb::firstRow(
      *c, QStringLiteral("RISP_APRE, RISP_IJED, RISP_REZERVACIJA, RISP_NARUDZBA"),
      QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {tradedb::key(isp, 3)}, &kind);
  if (f == tradedb::Found::Failed) return fail(error, c->lastError());
  if (f == tradedb::Found::NoRow) return true;
  const bool reserves = s.TRGVREZCIJ == 1 && tradedb::whole(kind[2]) == 1;
  const bool orders = s.TRGVNARCIJ == 1 && tradedb::whole(kind[3]) == 1;
  if (!reserves && !orders) return true;
  const QString unit = tradedb::whole(kind[0]) == 1 ? tradedb::text(kind[1]) : jed;
  const QString ppis = tradedb::yearTable("PPIS");
  DbResult lines;
  if (ppis.isEmpty() ||
      !c->query(QStringLiteral("SELECT PPIS_ART, PPIS_VP FROM %1 WHERE PPIS_JED = ? AND PPIS_ISP = "
                               "? AND PPIS_RBR = ? ORDER BY PPIS_JED, PPIS_ISP, PPIS_RBR, PPIS_POZ")
                    .arg(ppis),
                {tradedb::key(jed, 4), tradedb::key(isp, 3), broj}, lines))
    return fail(error, c->lastError());
  for (const auto& l : lines.rows) {
    const QString vp = tradedb::text(l[1]).trimmed().toUpper();
    if (vp.size() != 1 || !QStringLiteral("MRAG").contains(vp)) continue;
    const QString art = tradedb::text(l[0]);
    for (const auto& [on, column] :
         {std::pair{reserves, "DCIJ_REZ"}, std::pair{orders, "DCIJ_NAR"}}) {
      if (!on) continue;
      double q = 0;
      const bool read = column == QLatin1String("DCIJ_REZ")
                            ? KolicinaRezervirana(*c, unit, art, &q, error)
                            : KolicinaNarucena(*c, unit, art, &q, error);
      if (!read) return false;
      if (!c->exec(QStringLiteral("UPDATE DCIJ SET %1 = ?, DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? "
                                  "AND DCIJ_ART = ?")
                       .arg(QLatin1String(column)),
                   {q, tradedb::stamp(), tradedb::key(unit, 4), tradedb::key(art, 25)}))
        return fail(error, c->lastError());
    }
  }
  return true;
}

namespace {

// The document's lines that point at a supplier order, with the reference each delivery slot
// holds: unit/kind/number/year.
bool orderLines(DbConnection& c, const QString& jed, const QString& isp, qint32 broj,
                DbResult* lines, QString* error) {
  const QString pnab = tradedb::yearTable("PNAB");
  if (pnab.isEmpty()) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  return c.query(
             QStringLiteral("SELECT PNAB_JED, PNAB_ISP, PNAB_RBR, PNAB_DAT, PNAB_KOL, "
                            "PNAB_ART, PNAB_DOBZNAR FROM %1 WHERE PNAB_JED = ? AND PNAB_ISP = ? "
                            "AND PNAB_RBR = ? AND PNAB_DOBZNAR >= 1 ORDER BY PNAB_JED, "
                            "PNAB_ISP, PNAB_RBR, PNAB_POZ, AUTOID")
                 .arg(pnab),
             {tradedb::key(jed, 4), tradedb::key(isp, 3), broj}, *lines) ||
         fail(error, c.lastError());
}

QString deliveryReference(const QVector<QVariant>& l) {
  return tradedb::text(l[0]) + QLatin1Char('/') + tradedb::text(l[1]) + QLatin1Char('/') +
         sy_format::Format(tradedb::whole(l[2]), QStringLiteral("#####0")) + QLatin1Char('/') +
         QString::number(tradedb::date(l[3]).year());
}

// True in *full when every line of the order is delivered in full.
bool orderFull(DbConnection& c, const QVariant& order, bool* full, QString* error) {
  DbResult state;
  if (!c.query(
          QStringLiteral("SELECT DOBPNAR_KOL, DOBPNAR_IUKK FROM DOBPNAR WHERE DOBPNAR_RBR = ?"),
          {order}, state))
    return fail(error, c.lastError());
  *full = true;
  for (const auto& sr : state.rows)
    *full = *full && Round(tradedb::num(sr[0]), 3) == Round(tradedb::num(sr[1]), 3);
  return true;
}

// Empties the delivery slots that hold the references and sums the orders' lines again; an
// order closed by its deliveries that is no longer delivered in full is open again.
bool clearDeliveries(DbConnection& c, const QStringList& references, QString* error) {
  auto run = [&](const QString& sql, const QVariantList& params) {
    return c.exec(sql, params) || fail(error, c.lastError());
  };
  const QVariant zeroDate = QDateTime(EmptyDate(), QTime(0, 0));
  for (const QString& ref : references) {
    DbResult hit;
    QStringList any;
    for (int n = 1; n <= 5; ++n) any << slot(n, 'I') + QStringLiteral(" = ?");
    if (!c.query(QStringLiteral("SELECT AUTOID, DOBPNAR_RBR FROM DOBPNAR WHERE ") +
                     any.join(QStringLiteral(" OR ")),
                 QVariantList(5, ref), hit))
      return fail(error, c.lastError());
    // Orders delivered in full before: closed by their deliveries, not by hand.
    QVariantList orders;
    for (const auto& h : hit.rows) {
      bool full = false;
      if (orders.contains(h[1])) continue;
      if (!orderFull(c, h[1], &full, error)) return false;
      if (full) orders << h[1];
    }
    for (int n = 1; n <= 5; ++n)
      if (!run(QStringLiteral("UPDATE DOBPNAR SET %1 = '', %2 = ?, %3 = 0, %4 = '' WHERE %1 = ?")
                   .arg(slot(n, 'I'), slot(n, 'D'), slot(n, 'K'), slot(n, 'N')),
               {zeroDate, ref}))
        return false;
    for (const auto& h : hit.rows)
      if (!run(QStringLiteral("UPDATE DOBPNAR SET DOBPNAR_IUKK = %1 WHERE AUTOID = ?")
                   .arg(deliveredSum()),
               {h[0]}))
        return false;
    for (const QVariant& order : orders) {
      bool full = false;
      if (!orderFull(c, order, &full, error)) return false;
      if (!full && !run(QStringLiteral("UPDATE DOBZNAR SET DOBZNAR_STA = 0 WHERE DOBZNAR_RBR = ? "
                                       "AND DOBZNAR_STA = 1"),
                        {order}))
        return false;
    }
  }
  return true;
}

}  // namespace

bool NarudzbaDobavljacu_Ponisti(const QString& jed, const QString& isp, qint32 broj,
                                const QDate& datum, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  return clearDeliveries(
      *c, {deliveryReference({jed.trimmed(), isp.trimmed(), broj, QDateTime(datum, QTime(0, 0))})},
      error);
}

bool NarudzbaDobavljacu_Zatvori(const QString& jed, const QString& isp, qint32 broj,
                                QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  auto run = [&](const QString& sql, const QVariantList& params, qint64* rows = nullptr) {
    return c->exec(sql, params, rows) || fail(error, c->lastError());
  };
  DbResult lines;
  // What an earlier save of this document entered comes out first.
  if (!orderLines(*c, jed, isp, broj, &lines, error)) return false;
  QStringList references;
  for (const auto& l : lines.rows)
    if (!references.contains(deliveryReference(l))) references << deliveryReference(l);
  if (!clearDeliveries(*c, references, error)) return false;
  const auto reference = deliveryReference;

  for (const auto& l : lines.rows) {
    const int order = tradedb::whole(l[6]);
    DbResult orderLines;
    if (!c->query(QStringLiteral("SELECT AUTOID, DOBPNAR_ART FROM DOBPNAR WHERE DOBPNAR_RBR = ? "
                                 "ORDER BY DOBPNAR_RBR, DOBPNAR_ART"),
                  {order}, orderLines))
      return fail(error, c->lastError());
    for (const auto& o : orderLines.rows) {
      if (!tradedb::sameCode(tradedb::text(o[1]), tradedb::text(l[5]))) continue;
      // The first free slot; one that another save took meanwhile is passed over.
      for (int n = 1; n <= 5; ++n) {
        qint64 taken = 0;
        if (!run(QStringLiteral("UPDATE DOBPNAR SET %1 = ?, %2 = ?, %3 = ?, %4 = '' WHERE AUTOID = "
                                "? AND COALESCE(%1, '') = ''")
                     .arg(slot(n, 'I'), slot(n, 'D'), slot(n, 'K'), slot(n, 'N')),
                 {reference(l), l[3], tradedb::num(l[4]), o[0]}, &taken))
          return false;
        if (taken > 0) break;
      }
      if (!run(QStringLiteral("UPDATE DOBPNAR SET DOBPNAR_IUKK = %1 WHERE AUTOID = ?")
                   .arg(deliveredSum()),
               {o[0]}))
        return false;
    }
    bool full = false;
    if (!orderFull(*c, order, &full, error)) return false;
    if (full && !run(QStringLiteral("UPDATE DOBZNAR SET DOBZNAR_STA = 1 WHERE DOBZNAR_RBR = ? AND "
                                    "DOBZNAR_STA = 0"),
                     {order}))
      return false;
  }
  return true;
}

}  // namespace sy_utrg

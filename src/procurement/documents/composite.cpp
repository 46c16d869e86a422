#include "procurement/documents/composite.h"

#include "company/dbconnection.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace composite {

namespace {

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

Currency cents(double v) {
  return Currency::fromDouble(Round(v, 2));
}

// value / quantity to the cent, 0 for a quantity of 0.
Currency per(Currency value, float q) {
  return q == 0 ? Currency() : cents(value.toDouble() / double(q));
}

double rate(Currency part, Currency whole) {
  return whole.toDouble() == 0 ? 0.0 : Round(100.0 * part.toDouble() / whole.toDouble(), 6);
}

}  // namespace

bool Sastav(DbConnection& c, const Stavka& s, std::vector<Sastavnica>* out, QString* error) {
  out->clear();
  DbResult norm;
  if (!c.query(QStringLiteral("SELECT AUTOID, DNOR_ART, DNOR_KOL FROM DNOR WHERE DNOR_SIF = ? "
                              "ORDER BY DNOR_SIF, AUTOID"),
               {tradedb::key(s.art, 25)}, norm))
    return fail(error, c.lastError());
  Currency total;
  for (const auto& n : norm.rows) {
    Sastavnica k;
    k.art = tradedb::text(n[1]);
    QVector<QVariant> row;
    const tradedb::Found f =
        tradedb::firstRow(c, QStringLiteral("DCIJ_POR, DCIJ_STP, DCIJ_CSP"), QStringLiteral("DCIJ"),
                          QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                          {tradedb::key(s.jed, 4), tradedb::key(k.art, 25)}, &row);
    if (f == tradedb::Found::Failed) return fail(error, c.lastError());
    if (f == tradedb::Found::Row) {
      k.por = tradedb::text(row[0]);
      k.stp = float(tradedb::num(row[1]));
      k.csp = Currency::fromDouble(tradedb::num(row[2]));
    }
    k.kol = float(Round(tradedb::num(n[2]) * s.kol / 100.0, 3));
    k.vsp = cents(k.csp.toDouble() * double(k.kol));
    total += k.vsp;
    const tradedb::Found a =
        tradedb::firstRow(c, QStringLiteral("DART_NAZ, DART_JM, DART_TIP"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {tradedb::key(k.art, 25)}, &row);
    if (a == tradedb::Found::Failed) return fail(error, c.lastError());
    k.tip = QStringLiteral("R");
    if (a == tradedb::Found::Row) {
      k.naz = tradedb::text(row[0]);
      k.jm = tradedb::text(row[1]);
      const QString tip = tradedb::text(row[2]).trimmed().toUpper();
      if (!tip.isEmpty()) k.tip = tip;
    }
    out->push_back(k);
  }
  for (size_t i = 0; i < out->size(); ++i) {
    Sastavnica& k = (*out)[i];
    const double share =
        total.toDouble() == 0 ? 0.0 : Round(k.vsp.toDouble() / total.toDouble() * 100.0, 6);
    const double factor = Round(100.0 * double(k.stp) / (100.0 + double(k.stp)), 4);
    k.ip = cents(k.vsp.toDouble() * factor / 100.0);
    k.vbp = k.vsp - k.ip;
    k.cbp = per(k.vbp, k.kol);
    k.bfv = cents(s.bfv.toDouble() * share / 100.0);
    k.bfc = per(k.bfv, k.kol);
    k.nfv = cents(s.nfv.toDouble() * share / 100.0);
    k.nfc = per(k.nfv, k.kol);
    k.ir = k.bfv - k.nfv;
    k.sr = rate(k.ir, k.bfv);
    k.nv = cents(s.nv.toDouble() * share / 100.0);
    k.nc = per(k.nv, k.kol);
    k.izt = k.nv - k.nfv;
    k.szt = rate(k.izt, k.nfv);
    k.im = k.vbp - k.nv;
    k.sm = rate(k.im, k.nv);
    // The normative keeps the last computation for the line editor and the prints.
    if (!c.exec(QStringLiteral("UPDATE DNOR SET DNOR_O_KOL = ?, DNOR_O_POR = ?, DNOR_O_STP = ?, "
                               "DNOR_O_CSP = ?, DNOR_O_VSP = ?, DNOR_O_FZV = ? WHERE AUTOID = ?"),
                {double(k.kol), k.por, double(k.stp), QVariant::fromValue(k.csp),
                 QVariant::fromValue(k.vsp), share, norm.rows[qsizetype(i)][0]}))
      return fail(error, c.lastError());
  }
  return true;
}

}  // namespace composite

#include "stock/inventory/bookstock.h"

#include <QDateTime>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "core/format.h"
#include "stock/inventory/inventory.h"
#include "trade/tradedb.h"

namespace inventura {

namespace {

using tradedb::key;

QVariant day(const QDate& d) {
  return QDateTime(d, QTime(0, 0));
}

Currency money(const QVariant& v) {
  return dbvalue::toCurrency(v);
}

// The columns of the set query after the source's.
enum Col {
  K_KOL,
  K_NV,
  K_VBP,
  K_VPN,
  K_VSP,
  P_KOL,
  P_NV,
  P_VBP,
  P_VPN,
  P_VSP,
  U_KOL,
  U_NV,
  U_VBP,
  U_VPN,
  U_VSP,
  I_KOL,
  I_NV,
  I_VBP,
  I_VPN,
  I_VSP,
  D_SIF,
  D_TIP,
  D_NAZ,
  D_KAT,
  D_JM,
  D_GRU,
  D_LOK,
  D_KALO,
  D_POR,
  T_SIF,
  T_SP1,
  T_SP2,
  C_ID,
  C_DAT,
  C_POR,
  C_STP,
  C_NC,
  C_CBP,
  C_CPN,
  C_CSP,
  L_ART,
  L_POR,
  L_STP,
  L_NC,
  L_CBP,
  L_CPN,
  L_CSP,
  kColumns
};

// The movements of the unit up to the date, without this inventory's own postings.
QString movements(const Upit& u, const QString& extra, QVariantList* params) {
  QString where = QStringLiteral("PDOK_JED = ? AND PDOK_DAT < ?") + extra;
  *params << key(u.jed, 4) << day(u.dat.addDays(1));
  if (u.bezVlastitih) {
    QStringList marks;
    for (const QString& v : u.vrste) {
      marks << QStringLiteral("?");
      *params << key(v, 3);
    }
    if (!marks.isEmpty()) {
      where += QStringLiteral(" AND NOT (PDOK_RBR = ? AND PDOK_ISP IN (%1))")
                   .arg(marks.join(QLatin1Char(',')));
      params->insert(params->size() - marks.size(), u.rbr);
    }
  }
  return QStringLiteral(" FROM %1 WHERE %2").arg(tradedb::yearTable("PDOK"), where);
}

QString sums() {
  // Each amount by direction: book, opening balance (inputs of 1 January), the other inputs
  // less input stornos, outputs less output stornos.
  const char* amounts[] = {"Q", "NV", "VBP", "VPN", "VSP"};
  QStringList k, p, u, i;
  for (const char* a : amounts) {
    const QString x = QLatin1String(a);
    k << QStringLiteral("SUM(CASE WHEN XX IN (1,4) THEN %1 WHEN XX IN (2,3) THEN -%1 ELSE 0 END)")
             .arg(x);
    p << QStringLiteral("SUM(CASE WHEN XX = 1 AND OTV = 1 THEN %1 ELSE 0 END)").arg(x);
    u << QStringLiteral("SUM(CASE WHEN XX = 1 AND OTV = 0 THEN %1 WHEN XX = 3 THEN -%1 ELSE 0 END)")
             .arg(x);
    i << QStringLiteral("SUM(CASE WHEN XX = 2 THEN %1 WHEN XX = 4 THEN -%1 ELSE 0 END)").arg(x);
  }
  QStringList all;
  int n = 0;
  for (const QStringList* part : {&k, &p, &u, &i})
    for (const QString& s : *part) all << s + QStringLiteral(" AS S%1").arg(n++);
  return all.join(QStringLiteral(", "));
}

class Sink : public DbRowSink {
 public:
  Sink(int sourceColumns, const std::function<bool(const StanjeArtikla&)>& each)
      : n_(sourceColumns), each_(each) {}
  bool stopped = false;
  void columns(const QVector<DbColumn>&) override {}
  bool row(const QVector<QVariant>& v) override {
    StanjeArtikla s;
    s.art = tradedb::text(v[0]);
    for (int c = 1; c < n_; ++c) s.izvor << v[c];
    const auto at = [&](int col) -> const QVariant& { return v[n_ + col]; };
    Iznosi* parts[] = {&s.k, &s.p, &s.u, &s.i};
    for (int g = 0; g < 4; ++g) {
      const int b = g * 5;
      parts[g]->kol = Kol(tradedb::num(at(b)));
      parts[g]->nv = Vri(money(at(b + 1)));
      parts[g]->vbp = Vri(money(at(b + 2)));
      parts[g]->vpn = Vri(money(at(b + 3)));
      parts[g]->vsp = Vri(money(at(b + 4)));
    }
    s.imaArtikl = !at(D_SIF).isNull() && at(D_SIF).isValid();
    s.tip = tradedb::text(at(D_TIP));
    s.naz = tradedb::text(at(D_NAZ));
    s.kat = tradedb::text(at(D_KAT));
    s.jm = tradedb::text(at(D_JM));
    s.gru = tradedb::text(at(D_GRU));
    s.lok = tradedb::text(at(D_LOK));
    s.kalo = float(tradedb::num(at(D_KALO)));
    s.por = tradedb::text(at(D_POR));
    s.imaPorez = at(T_SIF).isValid() && !at(T_SIF).isNull();
    s.stopaPoreza = float(tradedb::num(at(T_SP1))) + float(tradedb::num(at(T_SP2)));
    s.imaCjenik = at(C_ID).isValid() && !at(C_ID).isNull();
    if (s.imaCjenik) {
      s.datumCjenika = tradedb::date(at(C_DAT));
      s.cjenik = {tradedb::text(at(C_POR)), float(tradedb::num(at(C_STP))),
                  money(at(C_NC)),          money(at(C_CBP)),
                  money(at(C_CPN)),         money(at(C_CSP))};
    }
    s.imaUlaz = at(L_ART).isValid() && !at(L_ART).isNull();
    if (s.imaUlaz)
      s.ulaz = {tradedb::text(at(L_POR)), float(tradedb::num(at(L_STP))),
                money(at(L_NC)),          money(at(L_CBP)),
                money(at(L_CPN)),         money(at(L_CSP))};
    if (!each_(s)) {
      stopped = true;
      return false;
    }
    return true;
  }

 private:
  int n_;
  const std::function<bool(const StanjeArtikla&)>& each_;
};

}  // namespace

bool KnjiznaStanja(DbConnection& c, const Upit& u,
                   const std::function<bool(const StanjeArtikla&)>& each, QString* error,
                   bool* stopped) {
  if (stopped) *stopped = false;
  const QString pdok = tradedb::yearTable("PDOK");
  if (pdok.isEmpty()) {
    if (error) *error = QStringLiteral("Poslovna godina nije otvorena.");
    return false;
  }
  QVariantList params;
  const int year = u.godina > 0 ? u.godina : u.dat.year();
  // The ledger summed by article.
  QVariantList movParams{day(QDate(year, 1, 2))};
  const QString rows =
      QStringLiteral(
          "SELECT PDOK_ART AS ART, PDOK_XX AS XX, CASE WHEN PDOK_DAT < ? THEN 1 ELSE 0 END AS "
          "OTV, COALESCE(PDOK_KOL, 0) AS Q, COALESCE(PDOK_NV, 0) AS NV, COALESCE(PDOK_VBP, 0) + "
          "COALESCE(PDOK_MPVBP, 0) AS VBP, COALESCE(PDOK_VPN, 0) AS VPN, COALESCE(PDOK_VSP, 0) + "
          "COALESCE(PDOK_MPVSP, 0) AS VSP") +
      movements(u, QString(), &movParams);
  const QString book = QStringLiteral("SELECT ART, %1 FROM (%2) m GROUP BY ART").arg(sums(), rows);
  QVariantList lastParams;
  const QString last =
      QStringLiteral(
          "SELECT PDOK_ART AS L_ART, PDOK_POR AS L_POR, PDOK_STP AS L_STP, PDOK_NC AS L_NC, "
          "PDOK_CBP AS L_CBP, PDOK_CPN AS L_CPN, PDOK_CSP AS L_CSP, ROW_NUMBER() OVER (PARTITION "
          "BY PDOK_ART ORDER BY PDOK_DAT DESC, AUTOID DESC) AS L_N") +
      movements(u, QStringLiteral(" AND PDOK_XX = 1"), &lastParams);

  QString source, from;
  int sourceColumns = 1;
  QStringList sourceNames{QStringLiteral("ART")};
  if (u.izvor.isEmpty()) {
    from = QStringLiteral("(%1) a").arg(book);
    params << movParams;
    source = QStringLiteral("a.ART");
  } else {
    // The columns of the source are named by the caller; they come first.
    DbResult probe;
    if (!c.query(QStringLiteral("SELECT * FROM (%1) z WHERE 1 = 0").arg(u.izvor), u.izvorParams,
                 probe)) {
      if (error) *error = c.lastError();
      return false;
    }
    sourceColumns = int(probe.columns.size());
    QStringList names;
    for (const DbColumn& col : probe.columns) names << QStringLiteral("s.") + col.name;
    source = names.join(QStringLiteral(", "));
    from = QStringLiteral("(%1) s LEFT JOIN (%2) a ON a.ART = s.ART").arg(u.izvor, book);
    params << u.izvorParams << movParams;
  }
  const QString art = u.izvor.isEmpty() ? QStringLiteral("a.ART") : QStringLiteral("s.ART");
  QStringList sumColumns;
  for (int n = 0; n < 20; ++n) sumColumns << QStringLiteral("a.S%1").arg(n);
  const QString sql =
      QStringLiteral(
          "SELECT %1, %2, d.DART_SIF, d.DART_TIP, d.DART_NAZ, d.DART_KAT, d.DART_JM, d.DART_GRU, "
          "d.DART_LOK, d.DART_KALO, d.DART_POR, t.DPOR_SIF, t.DPOR_SP1, t.DPOR_SP2, c.AUTOID AS "
          "C_ID, c.DCIJ_DAT, c.DCIJ_POR, c.DCIJ_STP, c.DCIJ_NC, c.DCIJ_CBP, c.DCIJ_CPN, "
          "c.DCIJ_CSP, l.L_ART, l.L_POR, l.L_STP, l.L_NC, l.L_CBP, l.L_CPN, l.L_CSP FROM %3 "
          "LEFT JOIN DART d ON d.DART_SIF = %4 LEFT JOIN DPOR t ON t.DPOR_SIF = d.DART_POR "
          "LEFT JOIN DCIJ c ON c.DCIJ_JED = ? AND c.DCIJ_ART = %4 LEFT JOIN (%5) l ON l.L_ART = "
          "%4 AND l.L_N = 1 ORDER BY %6")
          .arg(source, sumColumns.join(QStringLiteral(", ")), from, art, last,
               u.redoslijed.isEmpty()
                   ? art
                   : QStringLiteral("s.") +
                         u.redoslijed.split(QLatin1Char(',')).join(QStringLiteral(", s.")));
  params << key(u.jed, 4) << lastParams;
  Sink sink(sourceColumns, each);
  const bool ok = c.queryRows(sql, params, sink);
  if (stopped) *stopped = sink.stopped;
  if (!ok && !sink.stopped) {
    if (error) *error = c.lastError();
    return false;
  }
  return true;
}

bool DatumCjenika(DbConnection& c, const QString& jed, QString* error) {
  if (c.exec(QStringLiteral("UPDATE DCIJ SET DCIJ_DAT = ? WHERE DCIJ_JED = ? AND DCIJ_DAT IS NULL"),
             {day(EmptyDate()), key(jed, 4)}))
    return true;
  if (error) *error = c.lastError();
  return false;
}

Cijene CijeneStavke(const StanjeArtikla& s, int krcij, bool poreznaStopa, int godina) {
  Cijene out;
  out.por = s.por;
  if (poreznaStopa && s.imaPorez) out.stp = s.stopaPoreza;
  bool cjenikIma = false;
  const bool stale = godina == 2022 && s.datumCjenika.isValid() && s.datumCjenika.year() >= 2023;
  if (s.imaCjenik && !stale) {
    out = s.cjenik;
    cjenikIma = s.cjenik.cbp != Currency() && s.cjenik.csp != Currency();
  }
  if (s.imaUlaz && (krcij != 1 || !cjenikIma)) out = s.ulaz;
  if (s.k.kol != 0) out.nc = Currency::fromDouble(s.k.nv.toDouble() / s.k.kol).roundTo(4);
  return out;
}

}  // namespace inventura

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

// The columns of the main query after the source's: the sums (none with a source, whose
// sums come from the book's own query), then article, tax group and price list.
enum Col {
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
  kColumns
};
constexpr int kSums = 20;

QString norm(const QString& code) {
  return code.trimmed().toUpper();
}

// The four parts of the book stock from 20 sums in their order.
void parts(StanjeArtikla& s, const QVector<QVariant>& v, int at) {
  Iznosi* p[] = {&s.k, &s.p, &s.u, &s.i};
  for (int g = 0; g < 4; ++g) {
    const int b = at + g * 5;
    p[g]->kol = Kol(tradedb::num(v[b]));
    p[g]->nv = Vri(money(v[b + 1]));
    p[g]->vbp = Vri(money(v[b + 2]));
    p[g]->vpn = Vri(money(v[b + 3]));
    p[g]->vsp = Vri(money(v[b + 4]));
  }
}

Cijene prices(const QVector<QVariant>& v, int por) {
  return {tradedb::text(v[por]), float(tradedb::num(v[por + 1])),
          money(v[por + 2]),     money(v[por + 3]),
          money(v[por + 4]),     money(v[por + 5])};
}

// Rows of a query into a function, the connection free again when it returns.
class Rows : public DbRowSink {
 public:
  explicit Rows(const std::function<bool(const QVector<QVariant>&)>& f) : f_(f) {}
  void columns(const QVector<DbColumn>&) override {}
  bool row(const QVector<QVariant>& v) override { return f_(v); }

 private:
  const std::function<bool(const QVector<QVariant>&)>& f_;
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

}  // namespace

bool KnjiznaStanja(DbConnection& c, const Upit& u,
                   const std::function<bool(const StanjeArtikla&)>& each, QString* error,
                   bool* stopped) {
  if (stopped) *stopped = false;
  const auto failed = [&] {
    if (error) *error = c.lastError();
    return false;
  };
  if (tradedb::yearTable("PDOK").isEmpty()) {
    if (error) *error = QStringLiteral("Poslovna godina nije otvorena.");
    return false;
  }
  const int year = u.godina > 0 ? u.godina : u.dat.year();
  // The ledger summed by article.
  QVariantList bookParams{day(QDate(year, 1, 2))};
  const QString rows =
      QStringLiteral(
          "SELECT PDOK_ART AS ART, PDOK_XX AS XX, CASE WHEN PDOK_DAT < ? THEN 1 ELSE 0 END AS "
          "OTV, COALESCE(PDOK_KOL, 0) AS Q, COALESCE(PDOK_NV, 0) AS NV, COALESCE(PDOK_VBP, 0) + "
          "COALESCE(PDOK_MPVBP, 0) AS VBP, COALESCE(PDOK_VPN, 0) AS VPN, COALESCE(PDOK_VSP, 0) + "
          "COALESCE(PDOK_MPVSP, 0) AS VSP") +
      movements(u, QString(), &bookParams);
  const QString book = QStringLiteral("SELECT ART, %1 FROM (%2) m GROUP BY ART").arg(sums(), rows);

  // The last input of each article (by date, then as entered), read apart: joined to the
  // articles, a window over the ledger would be looked through once per article.
  QVariantList lastParams;
  const QString last =
      QStringLiteral(
          "SELECT L_ART, L_POR, L_STP, L_NC, L_CBP, L_CPN, L_CSP FROM (SELECT PDOK_ART AS L_ART, "
          "PDOK_POR AS L_POR, PDOK_STP AS L_STP, PDOK_NC AS L_NC, PDOK_CBP AS L_CBP, PDOK_CPN AS "
          "L_CPN, PDOK_CSP AS L_CSP, ROW_NUMBER() OVER (PARTITION BY PDOK_ART ORDER BY PDOK_DAT "
          "DESC, AUTOID DESC) AS L_N") +
      movements(u, QStringLiteral(" AND PDOK_XX = 1"), &lastParams) +
      QStringLiteral(") l WHERE L_N = 1");
  QHash<QString, Cijene> inputs;
  const std::function<bool(const QVector<QVariant>&)> input = [&](const QVector<QVariant>& v) {
    inputs.insert(norm(tradedb::text(v[0])), prices(v, 1));
    return true;
  };
  Rows inputRows(input);
  if (!c.queryRows(last, lastParams, inputRows)) return failed();

  // With a source its articles lead, and the sums come from their own query.
  QHash<QString, StanjeArtikla> sumsOf;
  QString from, source, art, order;
  QVariantList params;
  int sourceColumns = 1;
  if (u.izvor.isEmpty()) {
    QStringList cols;
    for (int n = 0; n < kSums; ++n) cols << QStringLiteral("a.S%1").arg(n);
    source = QStringLiteral("a.ART, ") + cols.join(QStringLiteral(", "));
    from = QStringLiteral("(%1) a").arg(book);
    art = QStringLiteral("a.ART");
    order = art;
    params << bookParams;
  } else {
    const std::function<bool(const QVector<QVariant>&)> sum = [&](const QVector<QVariant>& v) {
      StanjeArtikla s;
      parts(s, v, 1);
      sumsOf.insert(norm(tradedb::text(v[0])), s);
      return true;
    };
    Rows sumRows(sum);
    if (!c.queryRows(book, bookParams, sumRows)) return failed();
    DbResult probe;
    if (!c.query(QStringLiteral("SELECT * FROM (%1) z WHERE 1 = 0").arg(u.izvor), u.izvorParams,
                 probe))
      return failed();
    sourceColumns = int(probe.columns.size());
    QStringList names;
    for (const DbColumn& col : probe.columns) names << QStringLiteral("s.") + col.name;
    source = names.join(QStringLiteral(", "));
    from = QStringLiteral("(%1) s").arg(u.izvor);
    art = QStringLiteral("s.ART");
    order = QStringLiteral("s.") +
            (u.redoslijed.isEmpty()
                 ? QStringLiteral("ART")
                 : u.redoslijed.split(QLatin1Char(',')).join(QStringLiteral(", s.")));
    params << u.izvorParams;
  }
  const int lead = u.izvor.isEmpty() ? 1 + kSums : sourceColumns;
  const QString sql =
      QStringLiteral(
          "SELECT %1, d.DART_SIF, d.DART_TIP, d.DART_NAZ, d.DART_KAT, d.DART_JM, d.DART_GRU, "
          "d.DART_LOK, d.DART_KALO, d.DART_POR, t.DPOR_SIF, t.DPOR_SP1, t.DPOR_SP2, c.AUTOID AS "
          "C_ID, c.DCIJ_DAT, c.DCIJ_POR, c.DCIJ_STP, c.DCIJ_NC, c.DCIJ_CBP, c.DCIJ_CPN, "
          "c.DCIJ_CSP FROM %2 LEFT JOIN DART d ON d.DART_SIF = %3 LEFT JOIN DPOR t ON t.DPOR_SIF "
          "= d.DART_POR LEFT JOIN DCIJ c ON c.DCIJ_JED = ? AND c.DCIJ_ART = %3 ORDER BY %4")
          .arg(source, from, art, order);
  params << key(u.jed, 4);
  bool stop = false;
  const std::function<bool(const QVector<QVariant>&)> article = [&](const QVector<QVariant>& v) {
    StanjeArtikla s;
    s.art = tradedb::text(v[0]);
    const QString k = norm(s.art);
    if (u.izvor.isEmpty()) {
      parts(s, v, 1);
    } else {
      for (int col = 1; col < sourceColumns; ++col) s.izvor << v[col];
      const auto it = sumsOf.constFind(k);
      if (it != sumsOf.constEnd()) {
        s.k = it->k;
        s.p = it->p;
        s.u = it->u;
        s.i = it->i;
      }
    }
    const auto at = [&](int col) -> const QVariant& { return v[lead + col]; };
    const auto has = [&](int col) { return at(col).isValid() && !at(col).isNull(); };
    s.imaArtikl = has(D_SIF);
    s.tip = tradedb::text(at(D_TIP));
    s.naz = tradedb::text(at(D_NAZ));
    s.kat = tradedb::text(at(D_KAT));
    s.jm = tradedb::text(at(D_JM));
    s.gru = tradedb::text(at(D_GRU));
    s.lok = tradedb::text(at(D_LOK));
    s.kalo = float(tradedb::num(at(D_KALO)));
    s.por = tradedb::text(at(D_POR));
    s.imaPorez = has(T_SIF);
    s.stopaPoreza = float(tradedb::num(at(T_SP1))) + float(tradedb::num(at(T_SP2)));
    s.imaCjenik = has(C_ID);
    if (s.imaCjenik) {
      s.datumCjenika = tradedb::date(at(C_DAT));
      s.cjenik = prices(v, lead + C_POR);
    }
    const auto in = inputs.constFind(k);
    s.imaUlaz = in != inputs.constEnd();
    if (s.imaUlaz) s.ulaz = *in;
    if (!each(s)) {
      stop = true;
      return false;
    }
    return true;
  };
  Rows main(article);
  const bool ok = c.queryRows(sql, params, main);
  if (stopped) *stopped = stop;
  if (!ok && !stop) return failed();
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

#include "stock/inventory/countedlines.h"

#include <QDateTime>
#include <vector>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/format.h"
#include "stock/inventory/bookstock.h"
#include "stock/inventory/inventory.h"
#include "trade/tradedb.h"

namespace inventura {

namespace {

using tradedb::key;

QVariant day(const QDate& d) {
  return QDateTime(d, QTime(0, 0));
}
QVariant cur(Currency v) {
  return QVariant::fromValue(v);
}
bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}
QString norm(const QString& code) {
  return code.trimmed().toUpper();
}

// The columns every counted line writes; the value columns keep their zero.
Vrijednosti keyColumns(const Inventura& inv, qint32 poz) {
  return {{QStringLiteral("PINV_JED"), inv.jed},
          {QStringLiteral("PINV_RBR"), inv.rbr},
          {QStringLiteral("PINV_DAT"), day(inv.dat)},
          {QStringLiteral("PINV_POZ"), poz}};
}

// The tax rates of the tax groups and the unit's price list, read once per import.
struct PriceList {
  struct Row {
    QString por;
    float stp = 0;
    Currency nc, cbp, cpn, csp;
    double zal = 0;
  };
  QHash<QString, float> rates;
  QHash<QString, Row> rows;
  bool read(DbConnection& c, const QString& jed, QString* error) {
    DbResult r;
    if (!c.query(QStringLiteral("SELECT DPOR_SIF, DPOR_SP1, DPOR_SP2 FROM DPOR"), {}, r))
      return fail(error, c.lastError());
    for (const auto& v : r.rows)
      rates.insert(norm(tradedb::text(v[0])),
                   float(tradedb::num(v[1])) + float(tradedb::num(v[2])));
    r = {};
    if (!c.query(QStringLiteral("SELECT DCIJ_ART, DCIJ_POR, DCIJ_STP, DCIJ_NC, DCIJ_CBP, DCIJ_CPN, "
                                "DCIJ_CSP, DCIJ_ZAL FROM DCIJ WHERE DCIJ_JED = ? ORDER BY AUTOID"),
                 {key(jed, 4)}, r))
      return fail(error, c.lastError());
    for (const auto& v : r.rows)
      rows.insert(norm(tradedb::text(v[0])),
                  {tradedb::text(v[1]), float(tradedb::num(v[2])), dbvalue::toCurrency(v[3]),
                   dbvalue::toCurrency(v[4]), dbvalue::toCurrency(v[5]), dbvalue::toCurrency(v[6]),
                   tradedb::num(v[7])});
    return true;
  }
};

}  // namespace

bool Stavka_Spremi(DbConnection& c, const Inventura& inv, Stavka* s, qint64 autoId, int nacinPoziva,
                   QString* error) {
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError());
  if (!Zaglavlje_Zakljucaj(c, inv.jed, inv.rbr, nullptr, error)) return false;
  if (autoId == 0) {
    qint32 last = 0;
    if (!ZadnjaPozicija(c, inv.jed, inv.rbr, &last, error)) return false;
    s->poz = last + 1;
  }
  Vrijednosti v = keyColumns(inv, s->poz);
  v << qMakePair(QStringLiteral("PINV_VP"), QVariant(s->vp))
    << qMakePair(QStringLiteral("PINV_ART"), QVariant(s->art))
    << qMakePair(QStringLiteral("PINV_NART"), QVariant(s->nart.left(120)))
    << qMakePair(QStringLiteral("PINV_KART"), QVariant(s->kart))
    << qMakePair(QStringLiteral("PINV_JART"), QVariant(s->jart))
    << qMakePair(QStringLiteral("PINV_KALO"), QVariant(s->kalo))
    << qMakePair(QStringLiteral("PINV_GRU"), QVariant(s->gru))
    << qMakePair(QStringLiteral("PINV_LOK"), QVariant(s->lok))
    << qMakePair(QStringLiteral("PINV_POR"), QVariant(s->por))
    << qMakePair(QStringLiteral("PINV_STP"), QVariant(s->stp))
    << qMakePair(QStringLiteral("PINV_NC"), cur(s->nc))
    << qMakePair(QStringLiteral("PINV_CBP"), cur(s->cbp))
    << qMakePair(QStringLiteral("PINV_CPN"), cur(s->cpn))
    << qMakePair(QStringLiteral("PINV_CSP"), cur(s->csp))
    << qMakePair(QStringLiteral("PINV_K_KOL"), QVariant(s->kkol))
    << qMakePair(QStringLiteral("PINV_S_KOL"), QVariant(s->skol))
    << qMakePair(QStringLiteral("PINV_X_KOL"), QVariant(Kol(s->skol - s->kkol)))
    << qMakePair(QStringLiteral("PINV_X_CIJ"), cur(nacinPoziva == 5 ? s->csp : s->nc))
    << qMakePair(QStringLiteral("PINV_USR"), QVariant(tradedb::user()));
  for (int i = 0; i < 10; ++i)
    v << qMakePair(QStringLiteral("PINV_S_V%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                   QVariant(s->sv[i]));
  if (autoId == 0) {
    tradedb::RowInserter in(c, PinvTable());
    if (!in.insert(v)) return fail(error, in.lastError());
  } else {
    // Saving zeroes every value of the line: the calculation produces them again.
    for (const char* group : {"K_", "S_", "R_", "P_", "V_", "M_", "U_"})
      for (const char* a : {"NV", "VBP", "VPN", "VSP"})
        v << qMakePair(QStringLiteral("PINV_") + QLatin1String(group) + QLatin1String(a),
                       cur(Currency()));
    for (const char* q : {"R_KOL", "P_KOL", "V_KOL", "M_KOL", "U_KOL"})
      v << qMakePair(QStringLiteral("PINV_") + QLatin1String(q), QVariant(0.0));
    QStringList sets;
    QVariantList params;
    for (const auto& [column, value] : v) {
      sets << column + QStringLiteral(" = ?");
      params << value;
    }
    params << autoId << key(inv.jed, 4) << inv.rbr;
    qint64 rows = 0;
    if (!c.exec(
            QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ? AND PINV_JED = ? AND PINV_RBR = ?")
                .arg(PinvTable(), sets.join(QStringLiteral(", "))),
            params, &rows))
      return fail(error, c.lastError());
    if (rows == 0) return fail(error, QStringLiteral("Stavka inventure više ne postoji."));
  }
  if (!tx.commit()) return fail(error, c.lastError());
  return true;
}

bool Stavka_Obrisi(DbConnection& c, const Inventura& inv, qint64 autoId, QString* error) {
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError());
  if (!Zaglavlje_Zakljucaj(c, inv.jed, inv.rbr, nullptr, error)) return false;
  if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE AUTOID = ? AND PINV_JED = ? AND PINV_RBR = ?")
                  .arg(PinvTable()),
              {autoId, key(inv.jed, 4), inv.rbr}))
    return fail(error, c.lastError());
  if (!tx.commit()) return fail(error, c.lastError());
  return true;
}

bool Velicine_Spremi(DbConnection& c, const Inventura& inv, qint64 autoId,
                     const std::array<double, 10>& sv, QString* error) {
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError());
  if (!Zaglavlje_Zakljucaj(c, inv.jed, inv.rbr, nullptr, error)) return false;
  QStringList sets;
  QVariantList params;
  for (int i = 0; i < 10; ++i) {
    sets << QStringLiteral("PINV_S_V%1 = ?").arg(i + 1, 2, 10, QLatin1Char('0'));
    params << sv[i];
  }
  params << autoId << key(inv.jed, 4) << inv.rbr;
  if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ? AND PINV_JED = ? AND PINV_RBR = ?")
                  .arg(PinvTable(), sets.join(QStringLiteral(", "))),
              params))
    return fail(error, c.lastError());
  if (!tx.commit()) return fail(error, c.lastError());
  return true;
}

bool Artikli::Ucitaj(DbConnection& c, bool withEan, QString* error) {
  DbResult r;
  if (!c.query(
          QStringLiteral("SELECT DART_SIF, DART_EAN, DART_KAT, DART_TIP, DART_NAZ, DART_JM, "
                         "DART_GRU, DART_LOK, DART_POR, DART_KALO FROM DART ORDER BY DART_SIF"),
          {}, r))
    return fail(error, c.lastError());
  rows_.reserve(r.rows.size());
  for (const auto& v : r.rows) {
    Artikl a{tradedb::text(v[0]), tradedb::text(v[3]), tradedb::text(v[4]),
             tradedb::text(v[2]), tradedb::text(v[5]), tradedb::text(v[6]),
             tradedb::text(v[7]), tradedb::text(v[8]), float(tradedb::num(v[9]))};
    const int at = int(rows_.size());
    rows_ << a;
    bySif_.insert(norm(a.sif), at);
    // The first article by code that holds the text as code, bar code or catalogue number.
    for (int col : {0, 1, 2}) {
      const QString k = norm(tradedb::text(v[col]));
      if (!k.isEmpty() && !byAny_.contains(k)) byAny_.insert(k, at);
    }
  }
  if (!withEan) return true;
  r = {};
  if (!c.query(QStringLiteral("SELECT DEAN_ART, DEAN_EAN FROM DEAN ORDER BY DEAN_ART"), {}, r))
    return fail(error, c.lastError());
  for (const auto& v : r.rows) {
    const QString ean = norm(tradedb::text(v[1]));
    if (!ean.isEmpty() && !byDean_.contains(ean)) byDean_.insert(ean, tradedb::text(v[0]));
  }
  return true;
}

const Artikli::Artikl* Artikli::Trazi(const QString& code) const {
  const auto it = byAny_.constFind(norm(code));
  if (it != byAny_.constEnd()) return &rows_[*it];
  const QString dean = Dodatni(code);
  return dean.isEmpty() ? nullptr : Sifra(dean);
}

const Artikli::Artikl* Artikli::Sifra(const QString& code) const {
  const auto it = bySif_.constFind(norm(code));
  return it == bySif_.constEnd() ? nullptr : &rows_[*it];
}

QString Artikli::Dodatni(const QString& code) const {
  return byDean_.value(norm(code));
}

bool Uvoz(DbConnection& c, const Inventura& inv, const QVector<RedUvoza>& rows,
          bool lokacijaIzDatoteke, int* added, QString* error) {
  *added = 0;
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError());
  if (!Zaglavlje_Zakljucaj(c, inv.jed, inv.rbr, nullptr, error)) return false;
  qint32 poz = 0;
  if (!ZadnjaPozicija(c, inv.jed, inv.rbr, &poz, error)) return false;
  Artikli articles;
  PriceList prices;
  if (!articles.Ucitaj(c, false, error) || !prices.read(c, inv.jed, error)) return false;
  tradedb::RowInserter in(c, PinvTable(), true);
  if (!in.ok()) return fail(error, c.lastError());
  int n = 0;
  for (const RedUvoza& row : rows) {
    const Artikli::Artikl* a = articles.Sifra(row.sif);
    if (!a) continue;
    Vrijednosti v = keyColumns(inv, ++poz);
    QString por = a->por;
    float stp = prices.rates.value(norm(por), 0.0f);
    PriceList::Row p;
    const auto dcij = prices.rows.constFind(norm(a->sif));
    if (dcij != prices.rows.constEnd()) {
      p = *dcij;
      por = p.por;
      stp = p.stp;
    }
    v << qMakePair(QStringLiteral("PINV_VP"), QVariant(a->tip))
      << qMakePair(QStringLiteral("PINV_ART"), QVariant(row.sif))
      << qMakePair(QStringLiteral("PINV_NART"), QVariant(a->naz))
      << qMakePair(QStringLiteral("PINV_KART"), QVariant(a->kat))
      << qMakePair(QStringLiteral("PINV_JART"), QVariant(a->jm))
      << qMakePair(QStringLiteral("PINV_KALO"), QVariant(double(a->kalo)))
      << qMakePair(QStringLiteral("PINV_GRU"), QVariant(a->gru))
      << qMakePair(QStringLiteral("PINV_LOK"), QVariant(lokacijaIzDatoteke ? row.lok : a->lok))
      << qMakePair(QStringLiteral("PINV_POR"), QVariant(por))
      << qMakePair(QStringLiteral("PINV_STP"), QVariant(double(stp)))
      << qMakePair(QStringLiteral("PINV_NC"), cur(p.nc))
      << qMakePair(QStringLiteral("PINV_CBP"), cur(p.cbp))
      << qMakePair(QStringLiteral("PINV_CPN"), cur(p.cpn))
      << qMakePair(QStringLiteral("PINV_CSP"), cur(p.csp))
      << qMakePair(QStringLiteral("PINV_K_KOL"), QVariant(p.zal))
      << qMakePair(QStringLiteral("PINV_S_KOL"), QVariant(double(row.kol)))
      << qMakePair(QStringLiteral("PINV_X_KOL"), QVariant(double(row.kol) - p.zal))
      << qMakePair(QStringLiteral("PINV_X_CIJ"), cur(p.csp))
      << qMakePair(QStringLiteral("PINV_USR"), QVariant(tradedb::user()));
    if (!in.insert(v)) return fail(error, in.lastError());
    ++n;
  }
  if (!tx.commit()) return fail(error, c.lastError());
  *added = n;
  return true;
}

bool MobilnaLista_Ucitaj(DbConnection& c, const Inventura& inv, const QString& lista, int* added,
                         QString* error) {
  *added = 0;
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError());
  Zaglavlje z;
  if (!Zaglavlje_Zakljucaj(c, inv.jed, inv.rbr, &z, error)) return false;
  qint32 poz = 0;
  if (!ZadnjaPozicija(c, inv.jed, inv.rbr, &poz, error)) return false;
  const DbFirstRow type = QueryFirstRow(
      c, QStringLiteral("SELECT PJED_TIP FROM PJED WHERE PJED_SIF = ?"), {key(inv.jed, 4)});
  if (!type.ok()) return fail(error, c.lastError());
  const int tip = type.found() ? tradedb::whole(type.value(0)) : 5;

  Upit u;
  u.jed = inv.jed;
  u.dat = z.dat;
  u.godina = z.dat.year();
  u.bezVlastitih = true;
  u.rbr = inv.rbr;
  u.vrste = QStringList{z.vis, z.man, z.usk, z.krl};
  u.izvor = QStringLiteral(
      "SELECT MINV_SIFART AS ART, SUM(MINV_KOLART) AS SKOL FROM MINV WHERE MINV_LISTA = ? "
      "GROUP BY MINV_SIFART");
  u.izvorParams = {key(lista, 40)};
  u.redoslijed = QStringLiteral("ART");
  std::vector<StanjeArtikla> codes;
  if (!KnjiznaStanja(
          c, u,
          [&](const StanjeArtikla& s) {
            codes.push_back(s);
            return true;
          },
          error))
    return false;
  tradedb::RowInserter in(c, PinvTable(), true);
  if (!in.ok()) return fail(error, c.lastError());
  for (const StanjeArtikla& s : codes) {
    // The price list, else (or under the last-input kind) the last input; no average.
    Cijene p;
    p.por = s.por;
    const bool listHas = s.imaCjenik && s.cjenik.cbp != Currency() && s.cjenik.csp != Currency();
    if (s.imaCjenik) p = s.cjenik;
    if (s.imaUlaz && (z.krcij != 1 || !listHas)) p = s.ulaz;
    const double skol = Kol(tradedb::num(s.izvor.value(0)));
    const auto r2 = [](Currency v) { return Vri(v); };
    Vrijednosti v = keyColumns(inv, ++poz);
    v << qMakePair(QStringLiteral("PINV_TIME"), QVariant(z.time))
      << qMakePair(QStringLiteral("PINV_VP"), QVariant(s.tip))
      << qMakePair(QStringLiteral("PINV_ART"), QVariant(s.art))
      << qMakePair(QStringLiteral("PINV_NART"), QVariant(s.naz))
      << qMakePair(QStringLiteral("PINV_KART"), QVariant(s.kat))
      << qMakePair(QStringLiteral("PINV_JART"), QVariant(s.jm))
      << qMakePair(QStringLiteral("PINV_KALO"), QVariant(double(s.kalo)))
      << qMakePair(QStringLiteral("PINV_GRU"), QVariant(s.gru))
      << qMakePair(QStringLiteral("PINV_LOK"), QVariant(lista.trimmed().left(20)))
      << qMakePair(QStringLiteral("PINV_POR"), QVariant(p.por))
      << qMakePair(QStringLiteral("PINV_STP"), QVariant(::Round(double(p.stp), 2)))
      << qMakePair(QStringLiteral("PINV_NC"), cur(r2(p.nc)))
      << qMakePair(QStringLiteral("PINV_CBP"), cur(r2(p.cbp)))
      << qMakePair(QStringLiteral("PINV_CPN"), cur(r2(p.cpn)))
      << qMakePair(QStringLiteral("PINV_CSP"), cur(r2(p.csp)))
      << qMakePair(QStringLiteral("PINV_K_KOL"), QVariant(s.k.kol))
      << qMakePair(QStringLiteral("PINV_K_NV"), cur(s.k.nv))
      << qMakePair(QStringLiteral("PINV_K_VBP"), cur(s.k.vbp))
      << qMakePair(QStringLiteral("PINV_K_VPN"), cur(s.k.vpn))
      << qMakePair(QStringLiteral("PINV_K_VSP"), cur(s.k.vsp))
      << qMakePair(QStringLiteral("PINV_S_KOL"), QVariant(skol))
      << qMakePair(QStringLiteral("PINV_S_NV"), cur(Vrijednost(p.nc, skol)))
      << qMakePair(QStringLiteral("PINV_S_VBP"), cur(Vrijednost(p.cbp, skol)))
      << qMakePair(QStringLiteral("PINV_S_VPN"), cur(Vrijednost(p.cpn, skol)))
      << qMakePair(QStringLiteral("PINV_S_VSP"), cur(Vrijednost(p.csp, skol)))
      << qMakePair(QStringLiteral("PINV_X_KOL"), QVariant(Kol(skol - s.k.kol)))
      << qMakePair(QStringLiteral("PINV_X_CIJ"), cur(r2(tip == 5 ? p.csp : p.nc)))
      << qMakePair(QStringLiteral("PINV_USR"), QVariant(tradedb::user()));
    if (!in.insert(v)) return fail(error, in.lastError());
  }
  if (!c.exec(QStringLiteral("UPDATE MINV SET MINV_STATUS = 1 WHERE MINV_LISTA = ?"),
              {key(lista, 40)}))
    return fail(error, c.lastError());
  if (!tx.commit()) return fail(error, c.lastError());
  *added = int(codes.size());
  return true;
}

bool MobilnaLista_Zbroji(DbConnection& c, const QString& lista, QString* error) {
  DbTransaction tx(c);
  if (!tx.ok()) return fail(error, c.lastError());
  DbResult r;
  if (!c.query(QStringLiteral("SELECT AUTOID, MINV_SIFART, MINV_KOLART FROM MINV WHERE MINV_LISTA "
                              "= ? ORDER BY MINV_LISTA, AUTOID"),
               {key(lista, 40)}, r))
    return fail(error, c.lastError());
  // The first row of each code takes the sum of its code; the others go.
  QHash<QString, int> first;
  QVector<double> sums(r.rows.size());
  QVector<qint64> gone;
  for (int i = 0; i < r.rows.size(); ++i) {
    const QString code = tradedb::text(r.rows[i][1]);
    const auto it = first.constFind(code);
    if (it == first.constEnd()) {
      first.insert(code, i);
      sums[i] = double(float(tradedb::num(r.rows[i][2])));
    } else {
      sums[*it] = double(float(sums[*it]) + float(tradedb::num(r.rows[i][2])));
      gone << r.rows[i][0].toLongLong();
    }
  }
  for (qint64 id : gone)
    if (!c.exec(QStringLiteral("DELETE FROM MINV WHERE AUTOID = ?"), {id}))
      return fail(error, c.lastError());
  for (int i : first)
    if (!c.exec(QStringLiteral("UPDATE MINV SET MINV_KOLART = ?, MINV_USR = ? WHERE AUTOID = ?"),
                {sums[i], QString(), r.rows[i][0].toLongLong()}))
      return fail(error, c.lastError());
  if (!tx.commit()) return fail(error, c.lastError());
  return true;
}

}  // namespace inventura

#include "trade/salesprices.h"

#include <cmath>

#include "core/currency.h"
#include "trade/linechecks.h"
#include "trade/pricequeries.h"
#include "trade/tradedb.h"

namespace salesprices {

namespace {

using tradedb::key;
using tradedb::num;
using tradedb::text;
using tradedb::whole;

// The last row of a query; false when there is none or it cannot run.
bool lastRow(const QString& sql, const QVariantList& params, DbResult& r, QVector<QVariant>& row) {
  DbConnection* c = tradedb::connection();
  if (!c || !c->query(sql, params, r) || r.rows.isEmpty()) return false;
  row = r.rows.last();
  return true;
}

int col(const DbResult& r, const char* name) {
  for (int i = 0; i < r.columns.size(); ++i)
    if (r.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

double cell(const DbResult& r, const QVector<QVariant>& row, const char* name) {
  const int i = col(r, name);
  return i < 0 ? 0 : num(row[i]);
}

QString cellText(const DbResult& r, const QVector<QVariant>& row, const char* name) {
  const int i = col(r, name);
  return i < 0 ? QString() : text(row[i]);
}

float margin(double nc, double cbp) {
  try {
    return sy_utrg::PostotakRazlike(Currency::fromDouble(nc), Currency::fromDouble(cbp));
  } catch (const std::exception&) {
    return 0;
  }
}

double round6(double v) {
  return std::round(v * 1e6) / 1e6;
}

}  // namespace

std::optional<QString> CjenikPartnera(const QString& par, int sustav) {
  if (sustav == 7) return QStringLiteral("7");
  if (sustav == 3 || sustav == 4 || sustav == 6) return par;
  return std::nullopt;
}

bool UCjenikuPartnera(const QString& par, int sustav, const QString& art) {
  if (sustav != 3 && sustav != 7) return true;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  return c && tradedb::firstRow(*c, QStringLiteral("DCZP_ART, DCZP_PAR"), QStringLiteral("DCZP"),
                                QStringLiteral("DCZP_ART = ? AND DCZP_PAR = ?"),
                                {key(art, 25), key(*CjenikPartnera(par, sustav), 10)},
                                &row) == tradedb::Found::Row;
}

Cijene Cijena(const Upit& u) {
  Cijene out;
  DbResult r;
  QVector<QVariant> row;
  const QString art = key(u.art, 25), jed = key(u.jed, 4);
  const std::optional<QString> lista = CjenikPartnera(u.par, u.sustav);
  bool partnerRow = false;
  if (lista) {
    partnerRow = lastRow(QStringLiteral("SELECT * FROM DCZP WHERE DCZP_ART = ? AND DCZP_PAR = ? "
                                        "ORDER BY DCZP_ART"),
                         {art, key(*lista, 10)}, r, row);
    if (!partnerRow && (u.sustav == 3 || u.sustav == 7)) {
      out.odbijen = true;
      return out;
    }
  }
  if (partnerRow) {
    out.izPartnera = true;
    out.por = cellText(r, row, "DCZP_POR").trimmed();
    const QDate od = tradedb::date(row[col(r, "DCZP_A_OD")]);
    const QDate ddo = tradedb::date(row[col(r, "DCZP_A_DO")]);
    out.akcija = whole(row[col(r, "DCZP_AKCIJA")]) == 1 && od.isValid() && ddo.isValid() &&
                 od <= u.datum && u.datum <= ddo;
    const auto f = [&](const char* regular, const char* promo) {
      return cell(r, row, out.akcija ? promo : regular);
    };
    out.nc = cell(r, row, "DCZP_NC");
    out.pcsp = out.csp = f("DCZP_CSP", "DCZP_A_CSP");
    out.mcpn = out.cpn = f("DCZP_CPN", "DCZP_A_CPN");
    out.pcbp = out.cbp = f("DCZP_CBP", "DCZP_A_CBP");
    out.sr = f("DCZP_SR", "DCZP_A_SR");
    out.ssr = f("DCZP_SSR", "DCZP_A_SSR");
    const double cbpv = f("DCZP_CBPV", "DCZP_A_CBPV");
    if (u.valuta && cbpv != 0 && u.tecaj != 0) {
      out.pcbpv = cbpv;
      out.pcbp = round6(u.euroGodina ? cbpv / u.tecaj : cbpv * u.tecaj);
    }
    out.zpor = cellText(r, row, "DCZP_ZPOR");
    out.ref = cellText(r, row, "DCZP_ART").trimmed();
    out.zal = cell(r, row, "DCZP_ZAL");
    out.pNc = *out.nc;
    out.pCbp = *out.cbp;
    out.pStp = cell(r, row, "DCZP_STP");
    out.pCsp = *out.csp;
    out.ruc = margin(*out.nc, *out.cbp);
    DbResult s;
    QVector<QVariant> stock;
    if (lastRow(QStringLiteral("SELECT DCIJ_JED, DCIJ_ART, DCIJ_ZAL, DCIJ_NC FROM DCIJ WHERE "
                               "DCIJ_JED = ? AND DCIJ_ART = ? ORDER BY DCIJ_ART"),
                {jed, art}, s, stock)) {
      out.zal = num(stock[2]);
      out.zalIzCjenika = true;
      out.nc = out.pNc = num(stock[3]);
      out.ruc = margin(*out.nc, *out.cbp);
    }
    return out;
  }
  // Partner discounts by article, group or grouping code: the article's row first.
  if (u.sustav == 5 || u.sustav == 6) {
    DbConnection* c = tradedb::connection();
    DbResult d;
    if (c &&
        c->query(QStringLiteral("SELECT DRZP_GIA, DRZP_SR, DRZP_SSR FROM DRZP WHERE "
                                "DRZP_PAR = ? AND ((DRZP_GIA = 'G' AND DRZP_SIF = ?) OR "
                                "(DRZP_GIA = 'A' AND DRZP_SIF = ?) OR (DRZP_GIA = 'S' AND "
                                "DRZP_SIF = ?)) ORDER BY DRZP_PAR, DRZP_GIA, DRZP_SIF"),
                 {key(u.par, 10), key(u.gru, 25), art, key(u.sn, 25)}, d) &&
        !d.rows.isEmpty()) {
      out.sr = num(d.rows[0][1]);
      out.ssr = num(d.rows[0][2]);
    }
  }
  if (u.sustav == 2 && u.razred >= 1 && !u.gru.trimmed().isEmpty())
    out.sr = sy_utrg::RabatGrupe(u.gru, u.razred);
  if (!lastRow(QStringLiteral("SELECT * FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ? "
                              "ORDER BY DCIJ_ART"),
               {jed, art}, r, row))
    return out;
  out.opci = true;
  out.por = cellText(r, row, "DCIJ_POR").trimmed();
  out.nc = cell(r, row, "DCIJ_NC");
  out.pcsp = out.csp = cell(r, row, "DCIJ_CSP");
  out.mcpn = out.cpn = cell(r, row, "DCIJ_CPN");
  out.pcbp = out.cbp = cell(r, row, "DCIJ_CBP");
  out.ref = cellText(r, row, "DCIJ_JED").trimmed() + QLatin1Char('/') +
            cellText(r, row, "DCIJ_ART").trimmed();
  out.zal = cell(r, row, "DCIJ_ZAL");
  out.zalIzCjenika = true;
  out.ruc = margin(*out.nc, *out.cbp);
  out.dsr = cell(r, row, "DCIJ_DSR");
  out.webmsr = cell(r, row, "DCIJ_WEBMSR");
  out.pNc = *out.nc;
  out.pCbp = *out.cbp;
  out.pStp = cell(r, row, "DCIJ_STP");
  out.pCsp = *out.csp;
  return out;
}

}  // namespace salesprices

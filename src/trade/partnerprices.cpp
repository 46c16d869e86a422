#include "trade/partnerprices.h"

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/linechecks.h"
#include "trade/pricequeries.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

using tradedb::key;
using tradedb::num;
using tradedb::text;

struct Reader {
  DbConnection* c = tradedb::connection();
  CijeneArtikla* out;
  bool rows(const QString& sql, const QVariantList& params, DbResult& r) {
    if (!c) {
      out->ishod = CijeneArtikla::Ishod::Greska;
      out->error = QStringLiteral("Baza podataka nije otvorena.");
      return false;
    }
    if (c->query(sql, params, r)) return true;
    out->ishod = CijeneArtikla::Ishod::Greska;
    out->error = c->lastError();
    return false;
  }
};

// The partner's price row (the last of them), as the line takes it on the date.
struct Dczp {
  QString art, por, zpor;
  double nc = 0, cbp = 0, csp = 0, cpn = 0, cbpv = 0, zal = 0, plainCbp = 0, plainCsp = 0;
  double sr = 0, ssr = 0;
  float stp = 0;
};

bool readDczp(Reader& rd, const UlazCijena& in, bool* found, Dczp* p) {
  *found = false;
  const QString par = in.sustav == 7 ? QStringLiteral("7") : in.par;
  DbResult r;
  if (!rd.rows(QStringLiteral("SELECT DCZP_ART, DCZP_POR, DCZP_NC, DCZP_CBP, DCZP_CSP, DCZP_CPN, "
                              "DCZP_SR, DCZP_SSR, DCZP_CBPV, DCZP_AKCIJA, DCZP_A_OD, DCZP_A_DO, "
                              "DCZP_A_CBP, DCZP_A_CSP, DCZP_A_CPN, DCZP_A_SR, DCZP_A_SSR, "
                              "DCZP_A_CBPV, DCZP_ZAL, DCZP_STP, DCZP_ZPOR FROM DCZP WHERE "
                              "DCZP_ART = ? AND DCZP_PAR = ? ORDER BY DCZP_ART"),
               {key(in.art, 25), key(par, 10)}, r))
    return false;
  if (r.rows.isEmpty()) return true;
  const QVector<QVariant>& row = r.rows.back();
  *found = true;
  p->art = text(row[0]).trimmed();
  p->por = text(row[1]).trimmed();
  p->nc = num(row[2]);
  p->plainCbp = num(row[3]);
  p->plainCsp = num(row[4]);
  const QDate from = tradedb::date(row[10]), to = tradedb::date(row[11]);
  const bool action = tradedb::whole(row[9]) == 1 && in.dat.isValid() && from.isValid() &&
                      to.isValid() && from <= in.dat && in.dat <= to;
  const int o = action ? 12 : 3;  // the action's columns or the plain ones
  p->cbp = num(row[o]);
  p->csp = num(row[o + 1]);
  p->cpn = num(row[o + 2]);
  p->sr = num(row[o + 3]);
  p->ssr = num(row[o + 4]);
  p->cbpv = num(row[action ? 17 : 8]);
  p->zal = num(row[18]);
  p->stp = float(num(row[19]));
  p->zpor = text(row[20]);
  return true;
}

struct Dcij {
  QString jed, art, por;
  double nc = 0, cbp = 0, cpn = 0, csp = 0, zal = 0;
  float stp = 0, dsr = 0, webmsr = 0;
};

bool readDcij(Reader& rd, const QString& jed, const QString& art, bool* found, Dcij* p) {
  *found = false;
  DbResult r;
  if (!rd.rows(QStringLiteral("SELECT DCIJ_JED, DCIJ_ART, DCIJ_POR, DCIJ_NC, DCIJ_CBP, DCIJ_CPN, "
                              "DCIJ_CSP, DCIJ_STP, DCIJ_ZAL, DCIJ_DSR, DCIJ_WEBMSR FROM DCIJ "
                              "WHERE DCIJ_JED = ? AND DCIJ_ART = ? ORDER BY DCIJ_ART"),
               {key(jed, 4), key(art, 25)}, r))
    return false;
  if (r.rows.isEmpty()) return true;
  const QVector<QVariant>& row = r.rows.back();
  *found = true;
  p->jed = text(row[0]).trimmed();
  p->art = text(row[1]).trimmed();
  p->por = text(row[2]).trimmed();
  p->nc = num(row[3]);
  p->cbp = num(row[4]);
  p->cpn = num(row[5]);
  p->csp = num(row[6]);
  p->stp = float(num(row[7]));
  p->zal = num(row[8]);
  p->dsr = float(num(row[9]));
  p->webmsr = float(num(row[10]));
  return true;
}

float margin(double nc, double cbp) {
  return PostotakRazlike(Currency::fromDouble(nc), Currency::fromDouble(cbp));
}

bool averagePanel() {
  return app().session.settings.TRGPROSNC == 1;
}

double average(const UlazCijena& in) {
  return NabavnaCijenaProsjek(in.jed, in.isp, in.broj, in.art).toDouble();
}

void listPanel(const UlazCijena& in, const Dcij& d, PanelCijena& p) {
  p.filled = true;
  p.partner = false;
  p.text = d.jed + QLatin1Char('/') + d.art;
  p.zal = d.zal;
  p.ruc = margin(d.nc, d.cbp);
  p.dsr = d.dsr;
  p.webmsr = d.webmsr;
  p.znc = averagePanel() ? average(in) : d.nc;
  p.cbp = d.cbp;
  p.stp = d.stp;
  p.csp = d.csp;
}

bool partnerSystem(int s) {
  return s == 3 || s == 4 || s == 6 || s == 7;
}

// The composite article's components priced from the unit's price list: the panel's three
// prices, and on a fill the line's purchase price and price before discounts.
bool componentSums(Reader& rd, const UlazCijena& in, CijeneArtikla& out, bool fill) {
  if (in.tip.trimmed().toUpper() != QLatin1String("S") ||
      app().session.settings.TRGPROCIJSLOART != 2)
    return true;
  DbResult r;
  if (!rd.rows(QStringLiteral("SELECT DNOR_ART, DNOR_KOL FROM DNOR WHERE DNOR_SIF = ? "
                              "ORDER BY DNOR_SIF, DNOR_POZ, AUTOID"),
               {key(in.art, 25)}, r))
    return false;
  Currency nc, cbp, csp;
  for (const auto& row : r.rows) {
    Dcij d;
    bool found = false;
    if (!readDcij(rd, in.jed, text(row[0]), &found, &d)) return false;
    if (!found) continue;
    const double kol = num(row[1]);
    nc += Currency::fromDouble(Round(d.nc * kol, 2));
    cbp += Currency::fromDouble(Round(d.cbp * kol, 2));
    csp += Currency::fromDouble(Round(d.csp * kol, 2));
  }
  out.panel.znc = nc.toDouble();
  out.panel.cbp = cbp.toDouble();
  out.panel.csp = csp.toDouble();
  if (fill) {
    out.fromComponents = true;
    out.nc = nc.toDouble();
    out.pcbp = cbp.toDouble();
  }
  return true;
}

// Profile 6: a partner price limited to some delivery addresses (a "1" at the address's place).
bool allowedForRecipient(Reader& rd, const UlazCijena& in, const Dczp& p, bool* allowed) {
  *allowed = true;
  if (app().session.settings.DCFG_KOR != 6 || p.zpor.trimmed().isEmpty()) return true;
  DbResult r;
  if (!rd.rows(QStringLiteral("SELECT DAOT_LIN FROM DAOT WHERE DAOT_PAR = ? AND DAOT_SIF = ?"),
               {key(in.par, 10), key(in.pri, 10)}, r))
    return false;
  if (r.rows.isEmpty()) return true;
  const int lin = tradedb::whole(r.rows.front()[0]);
  if (lin >= 1) *allowed = p.zpor.mid(lin - 1, 1) == QLatin1String("1");
  return true;
}

CijeneArtikla read(const UlazCijena& in, bool fill) {
  CijeneArtikla out;
  Reader rd;
  rd.out = &out;
  const auto failed = [&out] {
    CijeneArtikla f;
    f.ishod = out.ishod;
    f.error = out.error;
    return f;
  };
  bool partner = false;
  if (partnerSystem(in.sustav)) {
    Dczp p;
    if (!readDczp(rd, in, &partner, &p)) return failed();
    if (!partner && fill && (in.sustav == 3 || in.sustav == 7)) {
      out.ishod = CijeneArtikla::Ishod::NemaCijene;
      return out;
    }
    if (partner) {
      out.partnerPrice = true;
      PanelCijena& pn = out.panel;
      pn.filled = true;
      pn.partner = true;
      pn.text = p.art;
      pn.zal = p.zal;
      pn.znc = p.nc;
      if (fill) {
        out.priced = true;
        out.por = p.por;
        out.pcsp = out.csp = p.csp;
        out.pcbp = out.cbp = p.cbp;
        out.sr = p.sr;
        out.ssr = p.ssr;
        out.cpn = p.cpn;
        out.nc = p.nc;
        if (in.prosjekPcbp) out.pcbp = average(in);
        if (in.foreign && p.cbpv != 0) {
          out.pcbpv = p.cbpv;
          out.pcbp = in.euroYear ? Round(p.cbpv / (in.rate == 0 ? 1 : in.rate), 6)
                                 : Round(p.cbpv * in.rate, 6);
        }
        pn.ruc = margin(p.nc, out.cbp);
        pn.cbp = out.cbp;
        pn.stp = p.stp;
        pn.csp = out.csp;
      } else {
        pn.ruc = margin(p.nc, p.plainCbp);
        pn.cbp = p.plainCbp;
        pn.stp = p.stp;
        pn.csp = p.plainCsp;
      }
      Dcij d;
      bool listed = false;
      if (!readDcij(rd, in.jed, in.art, &listed, &d)) return failed();
      if (listed) {
        pn.stockFromList = true;
        pn.zal = d.zal;
        if (fill) {
          out.nc = d.nc;
          pn.ruc = margin(d.nc, out.cbp);
          pn.znc = d.nc;
        }
      }
      if (averagePanel()) pn.znc = average(in);
      if (fill) {
        bool allowed = true;
        if (!allowedForRecipient(rd, in, p, &allowed)) return failed();
        if (!allowed) {
          out.ishod = CijeneArtikla::Ishod::NijeZaPrimatelja;
          return out;
        }
      }
    }
  }
  if (fill && (in.sustav == 5 || (in.sustav == 6 && !partner))) {
    DbResult r;
    if (!rd.rows(QStringLiteral("SELECT DRZP_SR, DRZP_SSR FROM DRZP WHERE DRZP_PAR = ? AND "
                                "((DRZP_GIA = 'G' AND DRZP_SIF = ?) OR (DRZP_GIA = 'A' AND "
                                "DRZP_SIF = ?) OR (DRZP_GIA = 'S' AND DRZP_SIF = ?)) "
                                "ORDER BY DRZP_PAR, DRZP_GIA, DRZP_SIF"),
                 {key(in.par, 10), key(in.gru, 25), key(in.art, 25), key(in.sn, 25)}, r))
      return failed();
    if (!r.rows.isEmpty()) {
      out.sr = num(r.rows.front()[0]);
      out.ssr = num(r.rows.front()[1]);
    }
  }
  if (!partner) {
    if (fill && in.sustav == 2 && in.rgru >= 1 && !in.gru.trimmed().isEmpty()) {
      out.sr = RabatGrupe(in.gru, in.rgru);
    }
    Dcij d;
    bool listed = false;
    if (!readDcij(rd, in.jed, in.art, &listed, &d)) return failed();
    if (listed) {
      if (fill) {
        out.priced = true;
        out.por = d.por;
        out.nc = d.nc;
        out.pcsp = out.csp = d.csp;
        out.pcbp = out.cbp = d.cbp;
        out.cpn = d.cpn;
        if (in.prosjekPcbp) out.pcbp = average(in);
        if (app().session.settings.DCFG_KOR == 72) out.pcbp = out.cbp = 2 * d.nc;
      }
      listPanel(in, d, out.panel);
    }
  }
  if (!componentSums(rd, in, out, fill)) return failed();
  return out;
}

}  // namespace

CijeneArtikla CijeneArtikla_Ucitaj(const UlazCijena& in) {
  return read(in, true);
}

CijeneArtikla PanelArtikla_Ucitaj(const UlazCijena& in) {
  return read(in, false);
}

CijeneArtikla::Ishod UCjenikuPartnera(const UlazCijena& in, QString* error) {
  if (in.sustav != 3 && in.sustav != 7) return CijeneArtikla::Ishod::Ok;
  CijeneArtikla out;
  Reader rd;
  rd.out = &out;
  bool found = false;
  Dczp p;
  if (!readDczp(rd, in, &found, &p)) {
    if (error) *error = out.error;
    return CijeneArtikla::Ishod::Greska;
  }
  return found ? CijeneArtikla::Ishod::Ok : CijeneArtikla::Ishod::NemaCijene;
}

}  // namespace sy_utrg

// Re-charges between business units: the issuing stock lines' purchase values go into the
// re-charge lines and on into the receiving stock lines; automatic re-charges get the
// issuing unit's selling prices of their date.
#include <QDateTime>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/valuation/linkeddocuments.h"
#include "stock/valuation/pricesondate.h"

namespace stock {
namespace {
const char* kProc = "ObracunNabavneVrijednosti";

QVariant cur(Currency c) {
  return QVariant::fromValue(c);
}
Currency round2(double v) {
  return Currency::fromDouble(Round(v, 2));
}
bool keepsStock(const QString& type) {
  return type == QLatin1String("R") || type == QLatin1String("M") || type == QLatin1String("G") ||
         type == QLatin1String("A");
}

bool loadRechargeLines(RunContext& ctx, const LinkedDocuments::Header& h, Rows& out) {
  return ctx.Load(
      QStringLiteral(
          "SELECT AUTOID, PPRE_POZ, PPRE_ART, PPRE_VP, PPRE_DAT, PPRE_KOL, PPRE_NC, PPRE_NV, "
          "PPRE_POR, PPRE_STP, PPRE_CBP, PPRE_CPN, PPRE_CSP, PPRE_VBP, PPRE_VPN, PPRE_VSP, "
          "PPRE_U_JED, PPRE_U_ISP, PPRE_U_RBR, PPRE_U_POZ, PPRE_U_ART, PPRE_U_FC, PPRE_U_FV, "
          "PPRE_U_NC, PPRE_U_NV, PPRE_U_SZT, PPRE_U_IZT, PPRE_U_CBP, PPRE_U_CPN, PPRE_U_CSP, "
          "PPRE_U_VBP, PPRE_U_VPN, PPRE_U_VSP FROM ") +
          ctx.table("PPRE") +
          QStringLiteral(" WHERE PPRE_JED = ? AND PPRE_ISP = ? AND PPRE_RBR = ? ORDER BY PPRE_JED, "
                         "PPRE_ISP, PPRE_RBR, PPRE_POZ, AUTOID"),
      {sy_util::FixLen(h.unit, 4), sy_util::FixLen(h.kind, 3), h.number}, out, kProc);
}

int rechargeLineAt(const Rows& pre, int position, const QString& article) {
  for (int j = 0; j < pre.size(); ++j)
    if (pre(j, "PPRE_POZ").toInt() == position && KeyOf(pre(j, "PPRE_ART")) == article) return j;
  return -1;
}

// The selling side of a line (its tax, prices and values) as the line has it.
struct SellingSide {
  QString por;
  float stp = 0;
  Currency cbp, vbp, cpn, vpn, csp, vsp;
};

}  // namespace

bool LinkedDocuments::recharge(const Header& h) {
  ctx_.view.ReplaceLastLine(QStringLiteral("PREZADUŽIVANJE:") + h.text());
  if (!ctx_.HasTable(ctx_.table("PPRE"))) return true;
  Rows st, pre;
  if (!stockLines(h.unit, h.kind, h.number, st, false) || !loadRechargeLines(ctx_, h, pre))
    return false;
  const QString ppre = ctx_.table("PPRE");
  for (int i = 0; i < st.size(); ++i) {
    if (!ctx_.Poll()) return false;
    const int j = rechargeLineAt(pre, st(i, "PDOK_POZ").toInt(), KeyOf(st(i, "PDOK_ART")));
    if (j < 0) continue;
    const Currency nc = CurrencyOf(st(i, "PDOK_NC")), nv = CurrencyOf(st(i, "PDOK_NV"));
    Currency uNc = CurrencyOf(pre(j, "PPRE_U_NC")), uNv = CurrencyOf(pre(j, "PPRE_U_NV"));
    if (Differs(pre(j, "PPRE_NC"), nc) || Differs(pre(j, "PPRE_U_FC"), nc) ||
        Differs(pre(j, "PPRE_NV"), nv) || Differs(pre(j, "PPRE_U_FV"), nv)) {
      const Currency izt = CurrencyOf(pre(j, "PPRE_U_IZT"));
      if (izt != Currency()) {
        uNv = izt + nv;
        uNc = nc + round2(pre(j, "PPRE_U_SZT").toFloat() * nc / 100.0);
      } else {
        uNc = nc;
        uNv = nv;
      }
      if (!ctx_.Exec(QStringLiteral("UPDATE ") + ppre +
                         QStringLiteral(" SET PPRE_NC = ?, PPRE_U_FC = ?, PPRE_NV = ?, PPRE_U_FV = "
                                        "?, PPRE_U_NC = ?, PPRE_U_NV = ? WHERE AUTOID = ?"),
                     {cur(nc), cur(nc), cur(nv), cur(nv), cur(uNc), cur(uNv), pre(j, "AUTOID")},
                     kProc))
        return false;
    }
    // The receiving line takes the price and value with the dependent costs, as the save of
    // a re-charge writes it.
    if (!ctx_.CarryToStockLine(pre(j, "PPRE_U_JED").toString(), pre(j, "PPRE_U_ISP").toString(),
                               pre(j, "PPRE_U_RBR").toInt(), pre(j, "PPRE_U_POZ").toInt(),
                               pre(j, "PPRE_U_ART").toString(), uNc, uNv))
      return false;
  }
  const Kind* k = kind(h.kind);
  if (ctx_.criteria.skipAutoRecharge || (k && (k->nokur == 1 || k->nokur == 2))) return true;
  return rechargeRepricing(h);
}

// The issuing side of an automatic re-charge takes the prices of its date (customer profile
// 59: the receiving side's), and the stock document's lines and totals follow.
bool LinkedDocuments::rechargeRepricing(const Header& h) {
  const bool profile59 = app().session.settings.DCFG_KOR == 59;
  const QString ppre = ctx_.table("PPRE"), pdok = ctx_.table("PDOK");
  Rows pre;
  if (!loadRechargeLines(ctx_, h, pre)) return false;
  for (int j = 0; j < pre.size(); ++j) {
    if (!keepsStock(KeyOf(pre(j, "PPRE_VP")))) continue;
    const double kol = pre(j, "PPRE_KOL").toDouble();
    if (profile59) {
      if (!Differs(pre(j, "PPRE_VBP"), CurrencyOf(pre(j, "PPRE_U_VBP"))) &&
          !Differs(pre(j, "PPRE_VSP"), CurrencyOf(pre(j, "PPRE_U_VSP"))))
        continue;
      if (!ctx_.Exec(QStringLiteral("UPDATE ") + ppre +
                         QStringLiteral(" SET PPRE_CBP = ?, PPRE_VBP = ?, PPRE_CPN = ?, PPRE_VPN = "
                                        "?, PPRE_CSP = ?, PPRE_VSP = ? WHERE AUTOID = ?"),
                     {cur(CurrencyOf(pre(j, "PPRE_U_CBP"))), cur(CurrencyOf(pre(j, "PPRE_U_VBP"))),
                      cur(CurrencyOf(pre(j, "PPRE_U_CPN"))), cur(CurrencyOf(pre(j, "PPRE_U_VPN"))),
                      cur(CurrencyOf(pre(j, "PPRE_U_CSP"))), cur(CurrencyOf(pre(j, "PPRE_U_VSP"))),
                      pre(j, "AUTOID")},
                     kProc))
        return false;
      continue;
    }
    const ArticlePrices own{pre(j, "PPRE_POR").toString(),  pre(j, "PPRE_STP").toFloat(),
                            CurrencyOf(pre(j, "PPRE_NC")),  CurrencyOf(pre(j, "PPRE_CBP")),
                            CurrencyOf(pre(j, "PPRE_CPN")), CurrencyOf(pre(j, "PPRE_CSP"))};
    ArticlePrices p;
    if (!CijeneNaDatum(ctx_, h.unit, pre(j, "PPRE_ART").toString(),
                       pre(j, "PPRE_DAT").toDateTime().date(), own, p))
      return false;
    if (p.por.trimmed() == own.por.trimmed() && p.stp == own.stp && p.cbp == own.cbp &&
        p.csp == own.csp)
      continue;
    if (!ctx_.Exec(
            QStringLiteral("UPDATE ") + ppre +
                QStringLiteral(" SET PPRE_POR = ?, PPRE_STP = ?, PPRE_CBP = ?, PPRE_VBP = ?, "
                               "PPRE_CSP = ?, PPRE_VSP = ? WHERE AUTOID = ?"),
            {p.por, p.stp, cur(p.cbp), cur(round2(p.cbp * kol)), cur(p.csp),
             cur(round2(p.csp * kol)), pre(j, "AUTOID")},
            kProc))
      return false;
  }
  if (!loadRechargeLines(ctx_, h, pre)) return false;
  Rows st;
  if (!stockLines(h.unit, h.kind, h.number, st, false)) return false;
  bool changed = false;
  Currency nv, vbp, vpn, vsp;
  for (int i = 0; i < st.size(); ++i) {
    SellingSide s{st(i, "PDOK_POR").toString(),  st(i, "PDOK_STP").toFloat(),
                  CurrencyOf(st(i, "PDOK_CBP")), CurrencyOf(st(i, "PDOK_VBP")),
                  CurrencyOf(st(i, "PDOK_CPN")), CurrencyOf(st(i, "PDOK_VPN")),
                  CurrencyOf(st(i, "PDOK_CSP")), CurrencyOf(st(i, "PDOK_VSP"))};
    const QString art = KeyOf(st(i, "PDOK_ART"));
    bool lineChanged = false;
    if (keepsStock(KeyOf(st(i, "PDOK_VP")))) {
      const double kol = st(i, "PDOK_KOL").toDouble();
      if (profile59) {
        const int j = rechargeLineAt(pre, st(i, "PDOK_POZ").toInt(), art);
        if (j >= 0 && (Differs(st(i, "PDOK_VBP"), CurrencyOf(pre(j, "PPRE_U_VBP"))) ||
                       Differs(st(i, "PDOK_VSP"), CurrencyOf(pre(j, "PPRE_U_VSP"))))) {
          s.cbp = CurrencyOf(pre(j, "PPRE_U_CBP"));
          s.vbp = CurrencyOf(pre(j, "PPRE_U_VBP"));
          s.cpn = CurrencyOf(pre(j, "PPRE_U_CPN"));
          s.vpn = CurrencyOf(pre(j, "PPRE_U_VPN"));
          s.csp = CurrencyOf(pre(j, "PPRE_U_CSP"));
          s.vsp = CurrencyOf(pre(j, "PPRE_U_VSP"));
          lineChanged = true;
        }
      } else {
        const ArticlePrices own{s.por, s.stp, CurrencyOf(st(i, "PDOK_NC")), s.cbp, s.cpn, s.csp};
        ArticlePrices p;
        if (!CijeneNaDatum(ctx_, st(i, "PDOK_JED").toString(), st(i, "PDOK_ART").toString(),
                           st(i, "PDOK_DAT").toDateTime().date(), own, p))
          return false;
        if (p.por.trimmed() != s.por.trimmed() || p.stp != s.stp || p.cbp != s.cbp ||
            p.csp != s.csp) {
          s.por = p.por;
          s.stp = p.stp;
          s.cbp = p.cbp;
          s.vbp = round2(p.cbp * kol);
          s.csp = p.csp;
          s.vsp = round2(p.csp * kol);
          lineChanged = true;
        }
      }
      if (lineChanged &&
          !ctx_.Exec(QStringLiteral("UPDATE ") + pdok +
                         QStringLiteral(" SET PDOK_POR = ?, PDOK_STP = ?, PDOK_CBP = ?, PDOK_VBP = "
                                        "?, PDOK_CPN = ?, PDOK_VPN = ?, PDOK_CSP = ?, PDOK_VSP = ? "
                                        "WHERE AUTOID = ?"),
                     {s.por, s.stp, cur(s.cbp), cur(s.vbp), cur(s.cpn), cur(s.vpn), cur(s.csp),
                      cur(s.vsp), st(i, "AUTOID")},
                     kProc))
        return false;
      changed = changed || lineChanged;
    }
    nv += CurrencyOf(st(i, "PDOK_NV"));
    vbp += s.vbp;
    vpn += s.vpn;
    vsp += s.vsp;
  }
  if (!changed) return true;
  return ctx_.Exec(QStringLiteral("UPDATE ") + ctx_.table("ZDOK") +
                       QStringLiteral(" SET ZDOK_NV = ?, ZDOK_VBP = ?, ZDOK_VPN = ?, ZDOK_VSP = ? "
                                      "WHERE ZDOK_JED = ? AND ZDOK_ISP = ? AND ZDOK_RBR = ?"),
                   {cur(nv), cur(vbp), cur(vpn), cur(vsp), sy_util::FixLen(h.unit, 4),
                    sy_util::FixLen(h.kind, 3), h.number},
                   kProc);
}

}  // namespace stock

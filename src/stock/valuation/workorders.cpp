#include "stock/valuation/workorders.h"
#include "core/format.h"
#include "core/sy_util_text.h"

namespace stock {
namespace {
const char* kProc = "ObracunNabavneVrijednosti";

QVariant cur(Currency c) {
  return QVariant::fromValue(c);
}
// value / quantity rounded to the decimals, 0 for no quantity.
Currency priceOf(Currency value, double quantity, int decimals) {
  return quantity != 0 ? Currency::fromDouble(Round(value / quantity, decimals)) : Currency();
}
// value / quantity as currency (four decimals), 0 for no quantity.
Currency plainPriceOf(Currency value, double quantity) {
  return quantity != 0 ? Currency::fromDouble(value / quantity) : Currency();
}
bool counted(const QString& type) {
  return type.isEmpty() || type == QLatin1String("R") || type == QLatin1String("M") ||
         type == QLatin1String("G") || type == QLatin1String("A") || type == QLatin1String("P");
}
}  // namespace

bool WorkOrders::dobrChanv(int& out) {
  out = 0;
  if (!ctx_.HasTable(QStringLiteral("DOBR"))) return true;
  Rows r;
  if (!ctx_.Load(QStringLiteral("SELECT DOBR_CHANV FROM DOBR WHERE DOBR_SIF = ?"),
                 {QStringLiteral("RNL")}, r, kProc))
    return false;
  if (!r.empty()) out = r(0, "DOBR_CHANV").toInt();
  return true;
}

// The value of the component lines issued for work-order line i: the issuing document's
// lines at its position whose article or normative parent is the component.
bool WorkOrders::componentValue(const Rows& lines, int i, Currency& value, bool reportZeroPrice,
                                bool& zeroPrice) {
  value = Currency();
  zeroPrice = false;
  const QString art = sy_util::FixLen(lines(i, "PRNL_I_ART").toString(), 25);
  Rows c;
  if (!ctx_.Load(QStringLiteral("SELECT PDOK_ART, PDOK_VP, PDOK_NC, PDOK_NV FROM ") +
                     ctx_.table("PDOK") +
                     QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? AND "
                                    "PDOK_POZ = ? AND (PDOK_ART = ? OR PDOK_NOR = ?) ORDER BY "
                                    "AUTOID"),
                 {sy_util::FixLen(lines(i, "PRNL_I_JED").toString(), 4),
                  sy_util::FixLen(lines(i, "PRNL_I_ISP").toString(), 3),
                  lines(i, "PRNL_I_RBR").toInt(), lines(i, "PRNL_POZ").toInt(), art, art},
                 c, kProc))
    return false;
  for (int j = 0; j < c.size(); ++j) {
    if (!counted(KeyOf(c(j, "PDOK_VP")))) continue;
    value += CurrencyOf(c(j, "PDOK_NV"));
    if (reportZeroPrice && CurrencyOf(c(j, "PDOK_NC")) == Currency()) {
      ctx_.view.AddLine(QStringLiteral("Za artikl ") + c(j, "PDOK_ART").toString().trimmed() +
                        QStringLiteral(" nabavna cijena = 0 ???"));
      zeroPrice = true;
    }
  }
  return true;
}

bool WorkOrders::RadniNalog(const DocumentKey& key) {
  ctx_.view.ReplaceLastLine(QStringLiteral("RADNI NALOG:") + key.text());
  const QString zrnl = ctx_.table("ZRNL"), prnl = ctx_.table("PRNL"), pdok = ctx_.table("PDOK");
  if (!ctx_.HasTable(zrnl) || !ctx_.HasTable(prnl)) return true;
  int chanv = 0;
  if (!dobrChanv(chanv)) return false;
  const QVariantList k{sy_util::FixLen(key.unit, 4), sy_util::FixLen(key.kind, 3), key.number};
  Rows head;
  if (!ctx_.Load(QStringLiteral("SELECT ZRNL_TIP FROM ") + zrnl +
                     QStringLiteral(" WHERE ZRNL_JED = ? AND ZRNL_ISP = ? AND ZRNL_RBR = ?"),
                 k, head, kProc))
    return false;
  const int type = head.empty() || head(0, "ZRNL_TIP").isNull() ? 1 : head(0, "ZRNL_TIP").toInt();
  if (type == 0 || type == 1) return true;
  Rows lines;
  if (!ctx_.Load(QStringLiteral("SELECT * FROM ") + prnl +
                     QStringLiteral(" WHERE PRNL_JED = ? AND PRNL_ISP = ? AND PRNL_RBR = ? ORDER "
                                    "BY PRNL_JED, PRNL_ISP, PRNL_RBR, PRNL_POZ"),
                 k, lines, kProc))
    return false;
  const QString updI = QStringLiteral("UPDATE ") + prnl +
                       QStringLiteral(" SET PRNL_I_NC = ?, PRNL_I_NV = ? WHERE AUTOID = ?");
  const QString updU =
      QStringLiteral("UPDATE ") + prnl +
      QStringLiteral(
          " SET PRNL_U_FC = ?, PRNL_U_FV = ?, PRNL_U_NC = ?, PRNL_U_NV = ? WHERE AUTOID = ?");
  if (type == 2) {
    if (lines.empty()) return true;
    Currency total;
    for (int i = 0; i < lines.size(); ++i) {
      if (!ctx_.Poll()) return false;
      Currency value;
      bool zero = false;
      if (!componentValue(lines, i, value, false, zero)) return false;
      const Currency price = priceOf(value, lines(i, "PRNL_I_KOL").toDouble(), 4);
      if ((Differs(lines(i, "PRNL_I_NV"), value) || Differs(lines(i, "PRNL_I_NC"), price)) &&
          !ctx_.Exec(updI, {cur(price), cur(value), lines(i, "AUTOID")}, kProc))
        return false;
      total += value;
    }
    if (chanv == 1) return true;
    const Currency price = priceOf(total, lines(0, "PRNL_U_KOL").toDouble(), 4);
    if ((Differs(lines(0, "PRNL_U_FV"), total) || Differs(lines(0, "PRNL_U_FC"), price) ||
         Differs(lines(0, "PRNL_U_NV"), total) || Differs(lines(0, "PRNL_U_NC"), price)) &&
        !ctx_.Exec(updU, {cur(price), cur(total), cur(price), cur(total), lines(0, "AUTOID")},
                   kProc))
      return false;
    Rows in;
    if (!ctx_.Load(
            QStringLiteral("SELECT AUTOID, PDOK_NC, PDOK_NV FROM ") + pdok +
                QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? "
                               "ORDER BY AUTOID"),
            {sy_util::FixLen(lines(0, "PRNL_U_JED").toString(), 4),
             sy_util::FixLen(lines(0, "PRNL_U_ISP").toString(), 3), lines(0, "PRNL_U_RBR").toInt()},
            in, kProc))
      return false;
    return in.empty() || ctx_.CarryPriceValue("PDOK", in, 0, price, total);
  }
  bool lastMarked = false;
  for (int i = 0; i < lines.size(); ++i) {
    if (!ctx_.Poll()) return false;
    Currency value;
    if (!componentValue(lines, i, value, true, lastMarked)) return false;
    const Currency iNc = priceOf(value, lines(i, "PRNL_I_KOL").toDouble(), 2);
    if ((Differs(lines(i, "PRNL_I_NV"), value) || Differs(lines(i, "PRNL_I_NC"), iNc)) &&
        !ctx_.Exec(updI, {cur(iNc), cur(value), lines(i, "AUTOID")}, kProc))
      return false;
    if (chanv == 1) continue;
    const double uKol = lines(i, "PRNL_U_KOL").toDouble();
    const Currency withCosts = CurrencyOf(lines(i, "PRNL_U_IZT")) + value;
    const Currency fc = priceOf(value, uKol, 2), nc = priceOf(withCosts, uKol, 2);
    if ((Differs(lines(i, "PRNL_U_FV"), value) || Differs(lines(i, "PRNL_U_FC"), fc) ||
         Differs(lines(i, "PRNL_U_NV"), withCosts) || Differs(lines(i, "PRNL_U_NC"), nc)) &&
        !ctx_.Exec(updU, {cur(fc), cur(value), cur(nc), cur(withCosts), lines(i, "AUTOID")}, kProc))
      return false;
    if (!ctx_.CarryToStockLine(lines(i, "PRNL_U_JED").toString(), lines(i, "PRNL_U_ISP").toString(),
                               lines(i, "PRNL_U_RBR").toInt(), lines(i, "PRNL_POZ").toInt(),
                               lines(i, "PRNL_U_ART").toString(), nc, withCosts))
      return false;
  }
  if (ctx_.criteria.callMode == 2 && lastMarked) {
    ctx_.view.Warn(QStringLiteral("Neki od artikala u normativu nemaju nabavnu cijenu."));
    stopped_ = true;
  }
  return true;
}

bool WorkOrders::recordKeys(const QString& unit, const QString& kind, qint32 number, Keys& k,
                            Rows& rows) {
  const QString z = ctx_.table("PRZZRNL"), s = ctx_.table("PRZPRNLS");
  if (!ctx_.HasTable(z) || !ctx_.HasTable(s)) return true;
  const QVariantList key{sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number};
  Rows h;
  if (!ctx_.Load(
          QStringLiteral("SELECT * FROM ") + z +
              QStringLiteral(" WHERE PRZZRNL_JED = ? AND PRZZRNL_ISP = ? AND PRZZRNL_RBR = ?"),
          key, h, kProc))
    return false;
  if (!h.empty()) {
    k.iJed = h(0, "PRZZRNL_I_JED").toString();
    k.iIsp = h(0, "PRZZRNL_I_ISP").toString();
    k.iRbr = h(0, "PRZZRNL_I_RBR").toInt();
    k.uJed = h(0, "PRZZRNL_U_JED").toString();
    k.uIsp = h(0, "PRZZRNL_U_ISP").toString();
    k.uRbr = h(0, "PRZZRNL_U_RBR").toInt();
  }
  return ctx_.Load(QStringLiteral("SELECT * FROM ") + s +
                       QStringLiteral(" WHERE PRZPRNLS_JED = ? AND PRZPRNLS_ISP = ? AND "
                                      "PRZPRNLS_RBR = ? ORDER BY PRZPRNLS_JED, PRZPRNLS_ISP, "
                                      "PRZPRNLS_RBR, PRZPRNLS_POZ"),
                   key, rows, kProc);
}

bool WorkOrders::recordLinesFor(const QString& unit, const QString& kind, qint32 number,
                                Rows& out) {
  const QString p = ctx_.table("PRZPRNLP");
  if (!ctx_.HasTable(p)) return true;
  return ctx_.Load(QStringLiteral("SELECT AUTOID, PRZPRNLP_TRID, PRZPRNLP_ART, PRZPRNLP_KOL, "
                                  "PRZPRNLP_NC, PRZPRNLP_NV FROM ") +
                       p +
                       QStringLiteral(" WHERE PRZPRNLP_JED = ? AND PRZPRNLP_ISP = ? AND "
                                      "PRZPRNLP_RBR = ? ORDER BY PRZPRNLP_JED, PRZPRNLP_ISP, "
                                      "PRZPRNLP_RBR, PRZPRNLP_POZ"),
                   {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number}, out, kProc);
}

int WorkOrders::matchRecordLine(const Rows& p, const QString& trid, const QString& article,
                                double quantity) {
  const qint64 q = QuantityThousandths(quantity);
  for (int j = 0; j < p.size(); ++j)
    if (KeyOf(p(j, "PRZPRNLP_TRID")) == trid && KeyOf(p(j, "PRZPRNLP_ART")) == article &&
        QuantityThousandths(p(j, "PRZPRNLP_KOL").toDouble()) == q)
      return j;
  return -1;
}

namespace {
// Stock lines of a document with one transaction id (and article, when given).
bool linesOfTransaction(RunContext& ctx, const QString& unit, const QString& kind, qint32 number,
                        const QVariant& trid, const QString* article, Rows& out) {
  QString sql =
      QStringLiteral("SELECT AUTOID, PDOK_ART, PDOK_KOL, PDOK_NC, PDOK_NV, PDOK_VSP FROM ") +
      ctx.table("PDOK") +
      QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? AND PDOK_TRID = ?");
  QVariantList params{sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number,
                      sy_util::FixLen(trid.toString(), 40)};
  if (article) {
    sql += QStringLiteral(" AND PDOK_ART = ?");
    params << sy_util::FixLen(*article, 25);
  }
  sql += QStringLiteral(" ORDER BY PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ, AUTOID");
  return ctx.Load(sql, params, out, kProc);
}

}  // namespace

bool WorkOrders::NalogPRZRRNL_NV(const QString& unit, const QString& kind, qint32 number) {
  Keys k;
  Rows s, p;
  if (!recordKeys(unit, kind, number, k, s) || !recordLinesFor(unit, kind, number, p)) return false;
  for (int i = 0; i < s.size(); ++i) {
    if (!ctx_.Poll()) return false;
    const QString art = s(i, "PRZPRNLS_ART").toString();
    Rows issued, received;
    if (!linesOfTransaction(ctx_, k.iJed, k.iIsp, k.iRbr, s(i, "PRZPRNLS_TRID"), &art, issued) ||
        !linesOfTransaction(ctx_, k.uJed, k.uIsp, k.uRbr, s(i, "PRZPRNLS_TRID"), nullptr, received))
      return false;
    const Currency nc = issued.empty() ? Currency() : CurrencyOf(issued(0, "PDOK_NC"));
    const Currency nv = issued.empty() ? Currency() : CurrencyOf(issued(0, "PDOK_NV"));
    if (!ctx_.CarryPriceValue("PRZPRNLS", s, i, nc, nv)) return false;
    Currency withTax;
    for (int j = 0; j < received.size(); ++j) withTax += CurrencyOf(received(j, "PDOK_VSP"));
    for (int j = 0; j < received.size(); ++j) {
      const double share =
          withTax != Currency() ? CurrencyOf(received(j, "PDOK_VSP")) / withTax : 0.0;
      const Currency value = Currency::fromDouble(nv * share);
      const Currency price = plainPriceOf(value, received(j, "PDOK_KOL").toDouble());
      if (!ctx_.CarryPriceValue("PDOK", received, j, price, value)) return false;
      const int m = matchRecordLine(p, KeyOf(s(i, "PRZPRNLS_TRID")), KeyOf(received(j, "PDOK_ART")),
                                    received(j, "PDOK_KOL").toDouble());
      if (m >= 0 && !ctx_.CarryPriceValue("PRZPRNLP", p, m, price, value)) return false;
    }
  }
  return true;
}

bool WorkOrders::NalogPRZSRNL_NV(const QString& unit, const QString& kind, qint32 number) {
  Keys k;
  Rows s, p;
  if (!recordKeys(unit, kind, number, k, s) || !recordLinesFor(unit, kind, number, p)) return false;
  for (int i = 0; i < s.size(); ++i) {
    if (!ctx_.Poll()) return false;
    const QString art = s(i, "PRZPRNLS_ART").toString();
    Rows issued, received;
    if (!linesOfTransaction(ctx_, k.iJed, k.iIsp, k.iRbr, s(i, "PRZPRNLS_TRID"), nullptr, issued) ||
        !linesOfTransaction(ctx_, k.uJed, k.uIsp, k.uRbr, s(i, "PRZPRNLS_TRID"), &art, received))
      return false;
    Currency nv;
    for (int j = 0; j < issued.size(); ++j) {
      nv += CurrencyOf(issued(j, "PDOK_NV"));
      const int m = matchRecordLine(p, KeyOf(s(i, "PRZPRNLS_TRID")), KeyOf(issued(j, "PDOK_ART")),
                                    issued(j, "PDOK_KOL").toDouble());
      if (m >= 0 && !ctx_.CarryPriceValue("PRZPRNLP", p, m, CurrencyOf(issued(j, "PDOK_NC")),
                                          CurrencyOf(issued(j, "PDOK_NV"))))
        return false;
    }
    // No received line: the record line keeps the issued value without a price.
    Currency nc;
    if (!received.empty()) {
      nc = plainPriceOf(nv, received(0, "PDOK_KOL").toDouble());
      if (!ctx_.CarryPriceValue("PDOK", received, 0, nc, nv)) return false;
    }
    if (!ctx_.CarryPriceValue("PRZPRNLS", s, i, nc, nv)) return false;
  }
  return true;
}

}  // namespace stock

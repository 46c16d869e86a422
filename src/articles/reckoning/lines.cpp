#include "articles/reckoning/lines.h"

#include <cmath>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "trade/linechecks.h"

namespace article_lines {

namespace {

// Half to even at n decimals, on the double value as computed.
double roundEven(double v, int n) {
  const double f = std::pow(10.0, n);
  return std::nearbyint(v * f) / f;
}

Currency money(double v) {
  return Currency::fromDouble(v);
}

}  // namespace

bool CheckNormLine(DbConnection& conn, article::NormLine& line, article::Refusal* refusal) {
  const int warn = SyLibClsMsg::Exclamation;
  if (!sy_util::CheckPravoUpis(QLatin1String(article::Right), QString())) {
    *refusal = {};
    return false;
  }
  const QString code = line.art.trimmed();
  if (!sy_util::CheckSifArtikl(code, 1)) {
    *refusal = {{}, 0, QStringLiteral("tdbt_dnor_art"), -1};
    return false;
  }
  const DbFirstRow r = QueryFirstRow(
      conn,
      QStringLiteral("SELECT DART_SIF, DART_NAZ, DART_JM, DART_TIP FROM DART WHERE DART_SIF = ?"),
      {code});
  if (!r.found()) {
    *refusal = {QStringLiteral("Obvezan je ispravan unos šifre artikla."), warn,
                QStringLiteral("tdbt_dnor_art"), -1};
    return false;
  }
  const QString tip = r.value(QStringLiteral("DART_TIP")).toString().trimmed();
  if (tip.isEmpty() || !QStringLiteral("RMGAU").contains(tip.left(1))) {
    *refusal = {QStringLiteral("Dozvoljen je unos artikala tipa R, M, G, A ili U."), warn,
                QStringLiteral("tdbt_dnor_art"), -1};
    return false;
  }
  if (line.kol == 0.0f) {
    *refusal = {QStringLiteral("Obvezan je ispravan unos količine."), warn,
                QStringLiteral("tdbn_dnor_kol"), -1};
    return false;
  }
  line.art = code;
  line.nart = r.value(QStringLiteral("DART_NAZ")).toString();
  line.jart = r.value(QStringLiteral("DART_JM")).toString();
  line.tart = tip;
  return true;
}

Currency PriceWithTax(Currency cbp, float stp, Currency cpn) {
  const double b = cbp.toDouble();
  return money(roundEven(b + b * double(stp) / 100.0 + cpn.toDouble(), 2));
}

Currency PriceWithoutTax(Currency csp, float stp, Currency cpn) {
  // The tax share of a price with tax, in single precision as the rate is held.
  const float r = float(roundEven(double(stp) * 100.0 / (100.0 + double(stp)), 4));
  const double net = csp.toDouble() - cpn.toDouble();
  return money(roundEven(net - net * double(r) / 100.0, 2));
}

double Margin(Currency nc, Currency cbp) {
  if (nc.toDouble() == 0) return 0;
  return roundEven((cbp.toDouble() - nc.toDouble()) * 100.0 / nc.toDouble(), 2);
}

double SupplierDiscount(Currency bfc, Currency nfc) {
  if (bfc.toDouble() == 0) return 0;
  return roundEven((bfc.toDouble() - nfc.toDouble()) * 100.0 / bfc.toDouble(), 2);
}

Currency DepositFee(int year) {
  return money(year >= 2025 ? 0.10 : year >= 2023 ? 0.07 : 0.50);
}

bool CompositePrice(DbConnection& conn, const QString& code, const QString& unit, float stp,
                    CompositePrices* out) {
  DbResult lines;
  if (!conn.query(QStringLiteral("SELECT DNOR_ART, DNOR_KOL FROM DNOR WHERE DNOR_SIF = ? ORDER BY "
                                 "DNOR_SIF, DNOR_ART"),
                  {code.trimmed()}, lines))
    return false;
  *out = {};
  for (const auto& l : lines.rows) {
    const DbFirstRow p = QueryFirstRow(
        conn,
        QStringLiteral("SELECT DCIJ_BFC, DCIJ_NFC, DCIJ_NC, DCIJ_CBP, DCIJ_CPN FROM DCIJ WHERE "
                       "DCIJ_JED = ? AND DCIJ_ART = ?"),
        {unit.trimmed(), l.value(0).toString().trimmed()});
    if (!p.ok()) return false;
    if (!p.found()) continue;
    // Quantity times price, kept in the currency type without rounding between lines.
    const double kol = double(l.value(1).toFloat());
    out->bfc = out->bfc + money(p.value(0).toDouble() * kol);
    out->nfc = out->nfc + money(p.value(1).toDouble() * kol);
    out->nc = out->nc + money(p.value(2).toDouble() * kol);
    out->cbp = out->cbp + money(p.value(3).toDouble() * kol);
    out->cpn = out->cpn + money(p.value(4).toDouble() * kol);
  }
  out->csp = PriceWithTax(out->cbp, stp, out->cpn);
  return true;
}

bool CheckPriceRow(const article::Record& row, const QList<article::Record>& list, bool adding,
                   article::Refusal* refusal) {
  const auto told = [&](const char* field) {
    *refusal = {{}, 0, QLatin1String(field), -1};
    return false;
  };
  if (!sy_util::CheckPravoUpis(QStringLiteral("200125"), QString())) return told("");
  const QDate date = row.value(QStringLiteral("DCIJ_DAT")).toDate();
  const bool dated = date.isValid() && date != QDate(1899, 12, 30);
  if (dated && !sy_util::CheckDatumRazdoblje(date, -1)) return told("tdbd_dcij_dat");
  const QString unit = row.value(QStringLiteral("DCIJ_JED")).toString().trimmed();
  if (!sy_util::CheckSifJedinica(unit, -1)) return told("tdbt_dcij_jed");
  const QString isp = row.value(QStringLiteral("DCIJ_ISP")).toString().trimmed();
  if (!isp.isEmpty() && !sy_util::CheckSifIsprava(isp, 0)) return told("tdbt_dcij_isp");
  const QString por = row.value(QStringLiteral("DCIJ_POR")).toString().trimmed();
  if (!sy_util::CheckSifGrupaPoreza(por) ||
      !sy_util::CheckGrupaPorezaStope(por, row.value(QStringLiteral("DCIJ_STP")).toFloat(),
                                      dated ? date : QDate(1899, 12, 30)))
    return told("tdbt_dcij_por");
  for (const char* f : {"DCIJ_BFC", "DCIJ_NFC", "DCIJ_NC", "DCIJ_CBP", "DCIJ_CPN", "DCIJ_CSP",
                        "DCIJ_NC2", "DCIJ_CBP2", "DCIJ_CSP2"})
    if (row.value(QLatin1String(f)).toDouble() < 0) {
      *refusal = {QStringLiteral("Cijena ne može biti negativna!"), SyLibClsMsg::Exclamation,
                  QStringLiteral("tdbn_") + QString::fromLatin1(f).toLower(), -1};
      return false;
    }
  if (adding)
    for (const article::Record& r : list)
      if (r.value(QStringLiteral("DCIJ_JED"))
              .toString()
              .trimmed()
              .compare(unit, Qt::CaseInsensitive) == 0) {
        *refusal = {QStringLiteral("Cijena za artikla postoji u cjeniku."),
                    SyLibClsMsg::Information, QStringLiteral("tdbt_dcij_jed"), -1};
        return false;
      }
  return true;
}

bool ConfirmCodes(QStringList& codes, bool ean) {
  for (int i = 0; i < codes.size();) {
    if (codes[i].trimmed().isEmpty()) {
      codes.removeAt(i);
      continue;
    }
    if (ean && !sy_utrg::KontrolaBarKoda(codes[i])) return false;
    codes[i] = codes[i].left(ean ? 20 : 100);
    ++i;
  }
  return true;
}

QStringList CodesFromText(const QString& text) {
  QString t = text.trimmed();
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return sy_util::SplitText(t, QStringLiteral("\n"));
}

QString CodesToText(const QStringList& codes) {
  return codes.join(QStringLiteral("\r\n"));
}

}  // namespace article_lines

#include "trade/taxdifference.h"

#include "company/recordset.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

bool takesDifference(const QString& kind) {
  static const QString kinds = QStringLiteral("VMGUSR");
  const QString k = kind.trimmed().toUpper();
  return k.size() == 1 && kinds.contains(k);
}

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// The line's fields under one prefix.
class Line {
 public:
  Line(Recordset& rs, const QString& prefix) : rs_(rs), p_(prefix) {}
  double num(const char* f) const { return tradedb::num(field(f).Value()); }
  Currency money(const char* f) const { return Currency::fromDouble(num(f)); }
  // A money field holds currency; one defined in double precision (the list price with more
  // decimals) takes the value as it is.
  bool set(const char* f, double v) {
    RsField fld = field(f);
    return fld.Type() == AdoType::Currency
               ? fld.SetValue(QVariant::fromValue(Currency::fromDouble(v)))
               : fld.SetValue(v);
  }
  bool set(const char* f, Currency v) { return set(f, v.toDouble()); }

 private:
  RsField field(const char* f) const { return rs_.Fields(p_ + QLatin1String(f)); }
  Recordset& rs_;
  QString p_;
};

bool apply(Line& l, Currency d, bool withoutTax) {
  const double kol = l.num("KOL");
  bool ok = true;
  if (withoutTax) {
    const Currency ip = l.money("IP") + d;
    const Currency vsp = l.money("VBP") + ip + l.money("VPN");
    ok = l.set("IP", ip) && l.set("VSP", vsp);
    if (kol != 0) ok = ok && l.set("CSP", Round(vsp.toDouble() / kol, 2));
    return ok;
  }
  const Currency vbp = l.money("VBP") - d;
  if (l.money("IR") != Currency()) {
    ok = l.set("IR", l.money("IR") + d);
  } else {
    const Currency pvbp = l.money("PVBP") - d;
    ok = l.set("PVBP", pvbp);
    if (kol != 0) ok = ok && l.set("PCBP", Round(pvbp.toDouble() / kol, 3));
  }
  ok = ok && l.set("VBP", vbp);
  if (kol != 0) ok = ok && l.set("CBP", Round(vbp.toDouble() / kol, 2));
  return ok && l.set("IP", l.money("IP") + d);
}

}  // namespace

bool PorezRazlika(Recordset& stavke, const QString& prefiks, const PorezRekap& reobracunati,
                  const PorezRekap& nepromijenjeni, const QString& mode, QString* error) {
  if (nepromijenjeni.size() != reobracunati.size())
    return fail(error, QStringLiteral("Rekapitulacija poreza ne odgovara stavkama isprave."));
  const int por = stavke.FieldIndex(prefiks + QLatin1String("POR"));
  const int stp = stavke.FieldIndex(prefiks + QLatin1String("STP"));
  const int vp = stavke.FieldIndex(prefiks + QLatin1String("VP"));
  if (por < 0 || stp < 0 || vp < 0)
    return fail(error,
                QStringLiteral("Stavke isprave nemaju polja %1POR, %1STP i %1VP.").arg(prefiks));
  for (size_t i = 0; i < reobracunati.size(); ++i) {
    const PorezRekapRed& row = reobracunati[i];
    if (row.porez == nepromijenjeni[i].porez) continue;
    int first = -1, taking = -1;
    for (int r = 0; r < stavke.VisibleRowCount() && taking < 0; ++r) {
      if (!tradedb::sameCode(tradedb::text(stavke.ValueAt(r, por)), row.por) ||
          float(tradedb::num(stavke.ValueAt(r, stp))) != row.stp)
        continue;
      if (first < 0) first = r;
      if (takesDifference(tradedb::text(stavke.ValueAt(r, vp)))) taking = r;
    }
    const int target = taking >= 0 ? taking : first;
    if (target < 0)
      return fail(error, QStringLiteral("Razlika poreza šifre %1 nema stavku u koju bi se upisala.")
                             .arg(row.por.trimmed()));
    const Currency d = (row.porez - nepromijenjeni[i].porez).roundTo(2);
    Line line(stavke, prefiks);
    if (!stavke.SetAbsolutePosition(target + 1) || !apply(line, d, mode == QLatin1String("V")) ||
        !stavke.Update()) {
      const QString why = stavke.LastError();
      stavke.CancelUpdate();
      return fail(error, why);
    }
  }
  return true;
}

}  // namespace sy_utrg

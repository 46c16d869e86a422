#include "weighbridge/reckoning/settlementcalc.h"
#include <stdexcept>
#include "core/format.h"
#include "weighbridge/reckoning/standardtables.h"

namespace vaga_obracun {

using vaga_standard::Property;
using vaga_standard::SettleOn;

namespace {

Currency money(double v, int decimals) {
  return Currency::fromDouble(Round(v, decimals));
}

// The factor of a property in single precision: the share of sound grain against the
// standard's, and for oil 1.5 % of price per point of oil.
float factor(Property p, float average, float standard) {
  if (p == vaga_standard::ULJ) return float((100.0 + 1.5 * double(average - standard)) / 100.0);
  return (100.0f - average) / (100.0f - standard);
}

// The weighted average price of the rows priced from the table, per kilogram before 2023 and
// per tonne from 2023.
Currency averageRowPrice(const std::vector<Row>& rows, bool perTonne) {
  double kg = 0;
  Currency value;
  for (const Row& r : rows) {
    kg += r.ODVOBK;
    value += money(perTonne ? r.ODVOBK / 1000 * r.OTKCIJ : r.OTKCIJ * r.ODVOBK, 2);
  }
  if (kg == 0) return Currency();
  return money(perTonne ? value.toDouble() / (kg / 1000) : value.toDouble() / kg, 4);
}

void calculate(const Input& in, const vaga_standard::DryingTable& drying, Result& r) {
  const vaga_standard::PurchaseStandard& s = in.standard;
  const bool perTonne = in.year >= 2023;

  if (in.PART_VRN >= 1) {
    r.RASPDVSIF = in.VAGADART_POR;
    if (in.DPOR) r.RASPDVSTO = in.DPOR->DPOR_SP1 + in.DPOR->DPOR_SP2;
  }

  r.rows = in.rows;
  for (Row& row : r.rows) {
    row.ODVKAL = s.ULKALO != 0 ? Round(row.ODVNAT * double(s.ULKALO) / 100, 0) : 0;
    row.ODVOBK = Round(row.ODVNAT - row.ODVKAL, 0);
  }
  r.totals = ObracunUkupno(r.rows);
  const Totals& t = r.totals;

  // Every property starts from the header price, also when the rows are priced from the
  // table, and from the whole quantity after entry shrinkage: the adjustments do not compound.
  const double base = s.OTKCIJ.toDouble();
  for (int i = 0; i < kFactorProperties; ++i) {
    const vaga_standard::PropertyStandard& d = s.DEF[i];
    const float k = factor(Property(i), t.UK[i], d.value);
    Adjustment& a = r.STD[i];
    a.KFC = k;
    if (!((k > 1 && d.BONUS) || (k < 1 && d.MALUS))) continue;
    if (d.UMKIC == SettleOn::Price)
      a.CIJ = Round(base * double(k) - base, 5);
    else
      a.KOL = Round(t.UKOBK * double(k) - t.UKOBK, 0);
  }

  // Above the last step of the table there is no drying cost.
  if (const vaga_standard::DryingStep* step =
          vaga_standard::DryingStepFor(drying, t.UK[vaga_standard::VLA]))
    r.STDTROSUS = -step->cost.toDouble();

  for (const Adjustment& a : r.STD) {
    r.STDUKKOL += a.KOL;
    r.STDUKCIJ += a.CIJ;
  }
  r.STDUKCIJ += r.STDTROSUS + in.STDBONCIJ;

  const double adjusted = t.UKOBK + r.STDUKKOL;
  r.IKUKKOL = Round(adjusted * double(s.IZKALO) / 100, 0);
  r.RASUKKOL = adjusted - r.IKUKKOL;

  r.RASUKCIJ = s.OTKCIJTABIND ? money(r.STDUKCIJ + averageRowPrice(r.rows, perTonne).toDouble(), 4)
                              : money(s.OTKCIJ.toDouble() + r.STDUKCIJ, 4);
  r.RASUKIZN = money(perTonne ? r.RASUKKOL / 1000 * r.RASUKCIJ : r.RASUKCIJ * r.RASUKKOL, 2);
  r.RASPDVIZN = money(r.RASUKIZN * double(r.RASPDVSTO) / 100, 2);
  r.RASSVEIZN = Round(r.RASUKIZN + r.RASPDVIZN, 2);

  // Entry and drying are charged on the natural weight, the exit on the settled quantity.
  r.OOTPDVSTO = in.DCFG_PDV_STOPA;
  r.OOTPRIKOL = t.UKNAT;
  r.OOTPRICIJ = s.TROOTK;
  r.OOTPRIIZN = money(r.OOTPRIKOL / 1000 * r.OOTPRICIJ, 2);
  r.OOTIZLKOL = r.RASUKKOL;
  r.OOTIZLCIJ = s.TROIZL;
  r.OOTIZLIZN = money(r.OOTIZLKOL / 1000 * r.OOTIZLCIJ, 2);
  r.OOTSUSCIJ = in.OOTSUSCIJ;
  r.OOTSUSIZN = money(r.OOTPRIKOL / 1000 * r.OOTSUSCIJ, 2);
  r.OOTUKIZN = Round(r.OOTPRIIZN + r.OOTIZLIZN + r.OOTSUSIZN, 2);
  r.OOTPDVIZN = money(r.OOTUKIZN * double(r.OOTPDVSTO) / 100, 2);
  r.OOTSVEIZN = Round(r.OOTUKIZN + r.OOTPDVIZN, 2);
}

}  // namespace

Totals ObracunUkupno(const std::vector<Row>& rows) {
  Totals t;
  std::array<double, kProperties> sum{};
  for (const Row& r : rows) {
    t.UKNAT += r.ODVNAT;
    t.UKKAL += r.ODVKAL;
    t.UKOBK += r.ODVOBK;
    for (int p = 0; p < kProperties; ++p)
      if (r.ODV[p]) sum[p] += r.ODVNAT * double(*r.ODV[p]) / 100;
  }
  if (t.UKNAT != 0)
    for (int p = 0; p < kProperties; ++p) t.UK[p] = float(Round(sum[p] * 100 / t.UKNAT, 2));
  return t;
}

bool ObracunIzracun(const Input& in, Result& out, QString& error) {
  out = Result{};
  error = vaga_standard::CheckValues(in.standard);
  if (!error.isEmpty()) return false;
  if (in.OOTSUSCIJ < Currency()) {
    error = QStringLiteral("Trošak sušenja ne smije biti negativan.");
    return false;
  }
  for (size_t i = 0; i < in.rows.size(); ++i)
    if (in.rows[i].OTKCIJ < Currency()) {
      error = QStringLiteral("Otkupna cijena stavke %1 ne smije biti negativna.").arg(i + 1);
      return false;
    }
  if (in.PART_VRN >= 1 && !in.DPOR) {
    error = in.VAGADART_POR.trimmed().isEmpty()
                ? QStringLiteral(
                      "Roba nema poreznu grupu, pa PDV obračuna nije moguće "
                      "izračunati. Poreznu grupu robi upišite u evidenciji roba.")
                : QStringLiteral(
                      "Porezna grupa \"%1\" robe nije u evidenciji poreznih grupa, pa "
                      "PDV obračuna nije moguće izračunati. Dodajte je u evidenciju "
                      "poreznih grupa ili robi u evidenciji roba odaberite postojeću.")
                      .arg(in.VAGADART_POR.trimmed());
    return false;
  }
  vaga_standard::DryingTable drying;
  if (!vaga_standard::ReadDryingTable(in.standard.DEFVLATRS, drying, error)) return false;
  Result r;
  try {
    calculate(in, drying, r);
  } catch (const std::overflow_error&) {
    error = QStringLiteral("Iznosi obračuna izlaze iz raspona novčanih iznosa.");
    return false;
  }
  out = std::move(r);
  return true;
}

}  // namespace vaga_obracun

#include "weighbridge/reckoning/purchasestandard.h"
#include "weighbridge/reckoning/standardtables.h"

namespace vaga_standard {

namespace {

// Also false for NaN.
bool within(float v, float low, float high) {
  return v >= low && v <= high;
}

}  // namespace

QString PropertyCaption(Property p) {
  static const char* const captions[kProperties] = {
      "Vlaga (%)",           "Primjesa (%)", "Crna primjesa (%)",
      "Bijela primjesa (%)", "Defekt (%)",   "Lom (%)",
      "Nagorjelost (%)",     "Uljnost (%)",  "Hektolitarska masa (kg/hl)",
      "Proteini (%)"};
  return p >= 0 && p < kProperties ? QString::fromUtf8(captions[p]) : QString();
}

QString PropertySuffix(Property p) {
  static const char* const suffixes[kProperties] = {"VLA", "PRI", "CPRI", "BPRI", "DEF",
                                                    "LOM", "NAG", "ULJ",  "HEK",  "PRO"};
  return p >= 0 && p < kProperties ? QLatin1String(suffixes[p]) : QString();
}

SettleOn SettleOnFromCode(int code) {
  return code == 2 ? SettleOn::Price : SettleOn::Quantity;
}

PriceUnit PriceUnitOfYear(int year) {
  return year >= 2023 ? PriceUnit::EuroPerTonne : PriceUnit::KunaPerKg;
}

QString PriceUnitCaption(PriceUnit unit) {
  return unit == PriceUnit::EuroPerTonne ? QStringLiteral("EUR/tona") : QStringLiteral("kn/kg");
}

QString CheckValues(const PurchaseStandard& s, QString* field) {
  const auto refuse = [field](const char* suffix, const QString& why) {
    if (field) *field = QLatin1String(suffix);
    return why;
  };
  if (!within(s.ULKALO, 0, 100))
    return refuse("ULKALO", QStringLiteral("Ulazni kalo mora biti od 0 do 100 %."));
  if (!within(s.IZKALO, 0, 100))
    return refuse("IZKALO", QStringLiteral("Izlazni kalo mora biti od 0 do 100 %."));
  auto percentage = [&](Property p, float v) {
    if (v >= 0 && v < 100) return QString();
    const QString why =
        QStringLiteral("Standard \"%1\" mora biti od 0 do manje od 100.").arg(PropertyCaption(p));
    if (field) *field = QStringLiteral("DEF") + PropertySuffix(p);
    return why;
  };
  for (int p = 0; p < kFactorProperties; ++p) {
    const QString e = percentage(Property(p), s.DEF[p].value);
    if (!e.isEmpty()) return e;
  }
  const QString e = percentage(PRO, s.DEFPRO);
  if (!e.isEmpty()) return e;
  if (!(s.DEFHEK >= 0))
    return refuse(
        "DEFHEK",
        QStringLiteral("Standard \"%1\" ne smije biti negativan.").arg(PropertyCaption(HEK)));
  if (s.OTKCIJ < Currency())
    return refuse("OTKCIJ", QStringLiteral("Otkupna cijena ne smije biti negativna."));
  if (s.TROOTK < Currency())
    return refuse("TROOTK", QStringLiteral("Trošak ulaza ne smije biti negativan."));
  if (s.TROIZL < Currency())
    return refuse("TROIZL", QStringLiteral("Trošak izlaza ne smije biti negativan."));
  return QString();
}

QString CheckStandard(const PurchaseStandard& s, QString* field) {
  QString error = CheckValues(s, field);
  if (!error.isEmpty()) return error;
  DryingTable drying;
  if (!ReadDryingTable(s.DEFVLATRS, drying, error)) {
    if (field) *field = QStringLiteral("DEFVLATRS");
    return error;
  }
  // The price table is read in the layout it was written in, whatever the goods and year.
  PriceTable prices;
  if (!ReadPriceTable(s.OTKCIJTABELA, QString(), 0, prices, error)) {
    if (field) *field = QStringLiteral("OTKCIJTABELA");
    return error;
  }
  return QString();
}

bool StandardForSettlement(const std::optional<PurchaseStandard>& standard, int year,
                           PurchaseStandard& out, QString& error) {
  out = PurchaseStandard{};
  error.clear();
  if (!standard) return true;
  const PriceUnit yearUnit = PriceUnitOfYear(year);
  if (standard->unit && *standard->unit != yearUnit) {
    error = QStringLiteral(
                "Cijene standarda upisane su u %1, a obračuni godine %2 računaju u %3. "
                "Upišite cijene standarda u %3.")
                .arg(PriceUnitCaption(*standard->unit))
                .arg(year)
                .arg(PriceUnitCaption(yearUnit));
    return false;
  }
  error = CheckStandard(*standard);
  if (!error.isEmpty()) return false;
  out = *standard;
  return true;
}

bool PropertyInUse(const std::optional<PurchaseStandard>& standard, Property p) {
  if (!standard) return true;
  if (p == HEK) return standard->DEFHEK != 0;
  if (p == PRO) return standard->DEFPRO != 0;
  return standard->DEF[p].value != 0;
}

}  // namespace vaga_standard

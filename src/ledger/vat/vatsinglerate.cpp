#include "ledger/vat/vatsinglerate.h"

#include "core/format.h"
#include "trade/tradedb.h"

namespace pdvk::jednastopa {

namespace {

QString polje(const char* stem) {
  return QStringLiteral("tdbn_pdvk_") + QLatin1String(stem);
}
Currency iznos(const Kontrole& k, const char* stem) {
  const QVariant v = k.value(polje(stem));
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return v.isNull() ? Currency() : Currency::fromDouble(tradedb::num(v));
}
void upisi(Kontrole& k, const char* stem, Currency c) {
  k.insert(polje(stem), QVariant::fromValue(c));
}
// amount × factor / 100, the double as computed rounded to the cent.
Currency dio(double faktor, Currency osnova) {
  return Currency::fromDouble(Round(faktor * osnova.toDouble() / 100, 2));
}

const char* const kUra[] = {"1racuk", "1osn00", "1osn22", "1poruk", "1p22mo", "1p22no"};
const char* const kIra[] = {"2racuk", "2osnnpo", "2osnizv", "2osnost", "2osn22", "2por22"};

bool promijenjeno(const Kontrole& k, const Kontrole& pamti, const char* stem) {
  return iznos(k, stem) != iznos(pamti, stem);
}

// A typed split stays: a non-deductible part typed earlier is kept, a tax wholly
// non-deductible stays so.
void razdijeli(Kontrole& k, Currency v) {
  const Currency mo = iznos(k, "1p22mo"), no = iznos(k, "1p22no");
  if (mo == Currency() && no == Currency())
    upisi(k, "1p22mo", v);
  else if (mo != Currency() && no != Currency())
    upisi(k, "1p22mo", v - no);
  else if (mo != Currency())
    upisi(k, "1p22mo", v);
  else
    upisi(k, "1p22no", v);
}

// The gross amount subject to VAT split into base and VAT by the share.
Currency izBruta(Kontrole& k, double stopa) {
  const Currency bruto = iznos(k, "1racuk") - iznos(k, "1osn00");
  const Currency v = dio(Udio(stopa), bruto);
  upisi(k, "1osn22", bruto - v);
  upisi(k, "1poruk", v);
  return v;
}

}  // namespace

double Udio(double stopa) {
  return Round(100 * stopa / (100 + stopa), 4);
}

void Zapamti(const Kontrole& k, int knjiga, Kontrole& pamti) {
  for (const char* s : knjiga == Ura ? kUra : kIra) upisi(pamti, s, iznos(k, s));
}

bool UraNapusteno(const QString& n, Kontrole& k, Kontrole& pamti, double stopa) {
  const char* stem = nullptr;
  for (const char* s : kUra)
    if (n == polje(s)) stem = s;
  if (!stem || !promijenjeno(k, pamti, stem)) return false;
  const QString s = QLatin1String(stem);
  if (s == QLatin1String("1racuk")) {
    const Currency v = izBruta(k, stopa);
    const bool odbija = k.value(QStringLiteral("cbox_pdvk_z")).toInt() == 0 &&
                        !k.value(QStringLiteral("cbox_pdvk_z")).isNull();
    upisi(k, "1p22mo", odbija ? v : Currency());
    upisi(k, "1p22no", odbija ? Currency() : v);
  } else if (s == QLatin1String("1osn00")) {
    razdijeli(k, izBruta(k, stopa));
  } else if (s == QLatin1String("1osn22") || s == QLatin1String("1poruk")) {
    if (s == QLatin1String("1osn22")) upisi(k, "1poruk", dio(stopa, iznos(k, "1osn22")));
    const Currency v = iznos(k, "1poruk");
    upisi(k, "1racuk", iznos(k, "1osn00") + iznos(k, "1osn22") + v);
    razdijeli(k, v);
  } else if (s == QLatin1String("1p22no")) {
    upisi(k, "1p22mo", iznos(k, "1poruk") - iznos(k, "1p22no"));
  } else {
    upisi(k, "1p22no", iznos(k, "1poruk") - iznos(k, "1p22mo"));
  }
  Zapamti(k, Ura, pamti);
  return true;
}

bool IraNapusteno(const QString& n, Kontrole& k, Kontrole& pamti, double stopa) {
  const char* stem = nullptr;
  for (const char* s : kIra)
    if (n == polje(s)) stem = s;
  if (!stem || !promijenjeno(k, pamti, stem)) return false;
  const QString s = QLatin1String(stem);
  const Currency izuzeto = iznos(k, "2osnnpo") + iznos(k, "2osnizv") + iznos(k, "2osnost");
  const auto pamtiJos = [&](std::initializer_list<const char*> stems) {
    for (const char* st : stems) upisi(pamti, st, iznos(k, st));
  };
  if (s == QLatin1String("2osn22")) {
    upisi(k, "2por22", dio(stopa, iznos(k, "2osn22")));
    upisi(k, "2racuk", izuzeto + iznos(k, "2osn22") + iznos(k, "2por22"));
    pamtiJos({"2osn22", "2por22", "2racuk"});
  } else if (s == QLatin1String("2por22")) {
    upisi(k, "2racuk", izuzeto + iznos(k, "2osn22") + iznos(k, "2por22"));
    pamtiJos({"2por22", "2racuk"});
  } else {
    const Currency bruto = iznos(k, "2racuk") - izuzeto;
    const Currency v = dio(Udio(stopa), bruto);
    upisi(k, "2por22", v);
    upisi(k, "2osn22", bruto - v);
    Zapamti(k, Ira, pamti);
  }
  return true;
}

void Odbitak(int z, Kontrole& k) {
  const Currency mo = iznos(k, "1p22mo"), no = iznos(k, "1p22no");
  if (z == 0) {
    upisi(k, "1p22mo", mo + no);
    upisi(k, "1p22no", Currency());
  } else if (z == 1 || z == 2) {
    upisi(k, "1p22no", no + mo);
    upisi(k, "1p22mo", Currency());
  }
}

}  // namespace pdvk::jednastopa

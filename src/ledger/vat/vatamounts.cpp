#include "ledger/vat/vatamounts.h"

#include <cmath>

#include "core/format.h"
#include "trade/tradedb.h"

namespace pdvk {

namespace {

const QString kPrefix = QStringLiteral("tdbn_pdvk_");
const char* const kStope[] = {"05", "10", "13", "25"};

QString polje(const char* stem) {
  return kPrefix + QLatin1String(stem);
}

Currency iznos(const Kontrole& k, const QString& n) {
  const QVariant v = k.value(n);
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return v.isNull() ? Currency() : Currency::fromDouble(tradedb::num(v));
}
Currency iznos(const Kontrole& k, const char* stem) {
  return iznos(k, polje(stem));
}
void upisi(Kontrole& k, const QString& n, Currency c) {
  k.insert(n, QVariant::fromValue(c));
}
void upisi(Kontrole& k, const char* stem, Currency c) {
  upisi(k, polje(stem), c);
}
int polozaj(const Kontrole& k, const char* list) {
  const QVariant v = k.value(QLatin1String(list));
  return v.isNull() ? -1 : v.toInt();
}

// amount × factor / 100, the double as computed rounded to the cent.
Currency dio(Currency osnova, double faktor) {
  return Currency::fromDouble(Round(osnova.toDouble() * faktor / 100, 2));
}

bool promijenjeno(const Kontrole& k, const Kontrole& pamti, const QString& n) {
  return iznos(k, n) != iznos(pamti, n);
}

// ---- received invoices ----

QString mo(const char* r) {
  return kPrefix + QStringLiteral("1p%1mo").arg(QLatin1String(r));
}
QString no(const char* r) {
  return kPrefix + QStringLiteral("1p%1no").arg(QLatin1String(r));
}

// Taxes of the reduced rates from their bases.
struct Porezi {
  Currency t[4];  // 5, 10, 13, 25 %
};
Porezi snizeni(const Kontrole& k) {
  Porezi p;
  p.t[0] = dio(iznos(k, "1osn05"), 5);
  p.t[1] = dio(iznos(k, "1osn10"), 10);
  p.t[2] = dio(iznos(k, "1osn13"), 13);
  return p;
}

Currency osnoviceUra(const Kontrole& k) {
  Currency b;
  for (const char* s : {"1osnno", "1osnps", "1osn00", "1osn05", "1osn10", "1osn13", "1osn25"})
    b += iznos(k, s);
  return b;
}

// The total follows the bases (and the input VAT where the total holds it).
void ukupnoIzOsnovica(Kontrole& k) {
  Currency t = osnoviceUra(k);
  if (!UraSamooporezivanje(k)) t += iznos(k, "1poruk");
  upisi(k, "1racuk", t);
}

// A typed split stays: a non-deductible part typed earlier is kept, a tax wholly
// non-deductible stays so.
void razdijeli(Kontrole& k, const Porezi& p) {
  for (int i = 0; i < 4; ++i) {
    const QString m = mo(kStope[i]), n = no(kStope[i]);
    const Currency a = iznos(k, m), b = iznos(k, n);
    if (a == Currency() && b == Currency())
      upisi(k, m, p.t[i]);
    else if (a != Currency() && b != Currency())
      upisi(k, m, p.t[i] - b);
    else if (a != Currency())
      upisi(k, m, p.t[i]);
    else
      upisi(k, n, p.t[i]);
  }
}

// The 25 % base takes what the total leaves; the total itself stays.
Porezi uravnotezi(Kontrole& k) {
  Porezi p = snizeni(k);
  const Currency ostatak = iznos(k, "1racuk") - iznos(k, "1osnno") - iznos(k, "1osnps") -
                           iznos(k, "1osn00") - iznos(k, "1osn05") - iznos(k, "1osn10") -
                           iznos(k, "1osn13");
  if (UraSamooporezivanje(k)) {
    p.t[3] = dio(ostatak, 25);
    upisi(k, "1osn25", ostatak);
  } else {
    // Of a gross amount, 20 % is its 25 % tax.
    const Currency bruto = ostatak - p.t[0] - p.t[1] - p.t[2];
    p.t[3] = dio(bruto, 20);
    upisi(k, "1osn25", bruto - p.t[3]);
  }
  upisi(k, "1poruk", p.t[0] + p.t[1] + p.t[2] + p.t[3]);
  return p;
}

// The reference tax of a rate: from its base, for 25 % what the total input VAT leaves.
Currency referenca(const Kontrole& k, int i) {
  const Porezi p = snizeni(k);
  if (i < 3) return p.t[i];
  return iznos(k, "1poruk") - p.t[0] - p.t[1] - p.t[2];
}

void ukupnoUra(Kontrole& k, Kontrole& pamti, int z) {
  const Porezi p = uravnotezi(k);
  for (int i = 0; i < 4; ++i) {
    const bool ne = z > 1;
    upisi(k, mo(kStope[i]), ne ? Currency() : p.t[i]);
    upisi(k, no(kStope[i]), ne ? p.t[i] : Currency());
  }
  Zapamti(k, Ura, pamti);
}

// ---- issued invoices ----

Currency zbrojIra(const Kontrole& k) {
  Currency s;
  for (const char* n : {"2osnnpo", "2osnost", "2osn00", "2osn05", "2por05", "2osn10", "2por10",
                        "2osn13", "2por13", "2osn25", "2por25"})
    s += iznos(k, n);
  return s;
}

void dijelovi(Kontrole& k, int u, Currency iznosDijela) {
  for (int n = 1; n <= 10; ++n) upisi(k, Dio(n), n == u ? iznosDijela : Currency());
}

const QStringList& ira12() {
  static const QStringList l = [] {
    QStringList r;
    for (const char* s : {"2racuk", "2osnnpo", "2osnost", "2osn00", "2osn05", "2por05", "2osn10",
                          "2por10", "2osn13", "2por13", "2osn25", "2por25"})
      r << polje(s);
    return r;
  }();
  return l;
}

}  // namespace

void Zapamti(const Kontrole& k, int knjiga, Kontrole& pamti) {
  if (knjiga == Ura) {
    for (const QString& n : IznosiUra()) upisi(pamti, n, iznos(k, n));
  } else {
    for (const QString& n : ira12()) upisi(pamti, n, iznos(k, n));
  }
}

bool UraSamooporezivanje(const Kontrole& k) {
  const int v = polozaj(k, "cbox_pdvk_1pdvobr");
  return v == 1 || v == 2 || v == 3 || v == 4 || v == 7;
}

void PreracunajPretporez(Kontrole& k, Kontrole& pamti) {
  razdijeli(k, uravnotezi(k));
  Zapamti(k, Ura, pamti);
}

bool UraNapusteno(const QString& n, Kontrole& k, Kontrole& pamti, const Okolnosti& o) {
  if (!IznosiUra().contains(n)) return false;
  const bool ukupno = n == polje("1racuk");
  // Outside the VAT system the total is all not subject to tax, also typed freely.
  if (ukupno && o.orac == 0 && promijenjeno(k, pamti, n)) upisi(k, "1osnno", iznos(k, n));
  if (o.slobodno || !promijenjeno(k, pamti, n)) return false;
  const int z = polozaj(k, "cbox_pdvk_z");
  if (ukupno) {
    ukupnoUra(k, pamti, z);
    return true;
  }
  if (n == polje("1osn25")) {
    Porezi p = snizeni(k);
    p.t[3] = dio(iznos(k, "1osn25"), 25);
    upisi(k, "1poruk", p.t[0] + p.t[1] + p.t[2] + p.t[3]);
    ukupnoIzOsnovica(k);
    razdijeli(k, p);
  } else if (n == polje("1poruk")) {
    Porezi p = snizeni(k);
    const Currency uk = iznos(k, n);
    p.t[3] = uk - p.t[0] - p.t[1] - p.t[2];
    // Without a 25 % base the typed amount is a single rate's; 13 % wins over 10 % over 5 %.
    if (iznos(k, "1osn25") == Currency()) {
      int jedna = -1;
      if (iznos(k, "1osn05") != Currency()) jedna = 0;
      if (iznos(k, "1osn10") != Currency()) jedna = 1;
      if (iznos(k, "1osn13") != Currency()) jedna = 2;
      if (jedna >= 0)
        for (int i = 0; i < 4; ++i) p.t[i] = i == jedna ? uk : Currency();
    }
    ukupnoIzOsnovica(k);
    razdijeli(k, p);
  } else if (n.startsWith(kPrefix + QStringLiteral("1p"))) {
    const QString r = n.mid(kPrefix.size() + 2, 2);
    const int i = r == QLatin1String("05")   ? 0
                  : r == QLatin1String("10") ? 1
                  : r == QLatin1String("13") ? 2
                                             : 3;
    const Currency t = referenca(k, i);
    if (n.endsWith(QLatin1String("mo"))) {
      const Currency m = iznos(k, n);
      const Currency razlika = t - m;
      if (std::abs(razlika.toDouble()) > 1.0) {
        upisi(k, no(kStope[i]), razlika);
      } else {
        // A correction to the supplier's cents: the totals follow.
        Currency s;
        for (const char* st : kStope) s += iznos(k, mo(st)) + iznos(k, no(st));
        upisi(k, "1poruk", s);
        ukupnoIzOsnovica(k);
      }
    } else {
      upisi(k, mo(kStope[i]), t - iznos(k, n));
    }
  } else {
    PreracunajPretporez(k, pamti);
    return true;
  }
  Zapamti(k, Ura, pamti);
  return true;
}

void UraVrsta(Kontrole& k, Kontrole& pamti, const Okolnosti& o) {
  const QString uk = polje("1racuk");
  if (iznos(k, uk) != iznos(pamti, uk)) return;
  upisi(pamti, uk, Currency());
  if (o.orac == 0) upisi(k, "1osnno", iznos(k, uk));
  if (!o.slobodno && iznos(k, uk) != Currency()) ukupnoUra(k, pamti, polozaj(k, "cbox_pdvk_z"));
}

void UraObracunaj(Kontrole& k) {
  Currency dodatna;
  const std::pair<const char*, double> stope[] = {{"05", 0.05}, {"13", 0.13}, {"25", 0.25}};
  for (const auto& [r, f] : stope) {
    const Currency osnova = iznos(k, polje("1osn") + QLatin1String(r));
    const Currency a = Currency::fromDouble(Round(osnova.toDouble() * f, 2));
    const Currency m = Currency::fromDouble(Round(a.toDouble() / 2, 2));
    upisi(k, mo(r), m);
    upisi(k, no(r), Currency::fromDouble(Round((a - m).toDouble(), 2)));
    dodatna += Currency::fromDouble(Round(osnova.toDouble() / 2, 2));
  }
  upisi(k, "1pdvaddosn1", dodatna);
}

bool IraNeoporeziva(int vrsta) {
  return vrsta >= 1 && vrsta <= 10;
}

void IraIznosiIzUkupnog(Kontrole& k, Kontrole& pamti) {
  const Currency b05 = iznos(k, "2osn05"), b10 = iznos(k, "2osn10"), b13 = iznos(k, "2osn13");
  const Currency bruto =
      iznos(k, "2racuk") - iznos(k, "2osnnpo") - iznos(k, "2osnost") - iznos(k, "2osn00");
  const auto jedna = [&](const char* osn, const char* por, double faktor) {
    const Currency t = dio(bruto, faktor);
    upisi(k, por, t);
    upisi(k, osn, bruto - t);
  };
  if (iznos(k, "2osn25") != Currency()) {
    const Currency r = bruto - (b05 + iznos(k, "2por05")) - (b10 + iznos(k, "2por10")) -
                       (b13 + iznos(k, "2por13"));
    const Currency t = dio(r, 20);
    upisi(k, "2por25", t);
    upisi(k, "2osn25", r - t);
  } else if (b05 == Currency() && b10 == Currency() && b13 == Currency()) {
    jedna("2osn25", "2por25", 20);
  } else if (b05 != Currency() && b10 == Currency() && b13 == Currency()) {
    jedna("2osn05", "2por05", 4.7619);
  } else if (b10 != Currency() && b05 == Currency()) {
    jedna("2osn10", "2por10", 9.0909);
  } else if (b13 != Currency() && b05 == Currency()) {
    jedna("2osn13", "2por13", 11.5044);
  }
  // Parts that do not add up to the typed total replace it.
  upisi(k, "2racuk", zbrojIra(k));
  Zapamti(k, Ira, pamti);
}

bool IraNapusteno(const QString& n, Kontrole& k, Kontrole& pamti, const Okolnosti& o) {
  if (!ira12().contains(n)) return false;
  const bool ukupno = n == polje("2racuk");
  const int vrsta = polozaj(k, "cbox_pdvk_2pdvobr");
  // A changed total outside the VAT system, or of a non-taxable row, is all non-taxable; this
  // holds also while amounts are typed freely.
  if (ukupno && promijenjeno(k, pamti, n) && (o.orac == 0 || IraNeoporeziva(vrsta))) {
    const Currency t = iznos(k, n);
    upisi(k, "2osnnpo", t);
    dijelovi(k, IraNeoporeziva(vrsta) ? vrsta : 8, t);
    upisi(k, "2osnost", Currency());
  }
  if (o.slobodno || !promijenjeno(k, pamti, n)) return false;
  static const std::pair<const char*, double> snizene[] = {{"05", 5}, {"10", 10}, {"13", 13}};
  for (const auto& [r, f] : snizene)
    if (n == polje("2osn") + QLatin1String(r))
      upisi(k, polje("2por") + QLatin1String(r), dio(iznos(k, n), f));
  if (n == polje("2osn25") || n == polje("2por25")) {
    if (n == polje("2osn25")) {
      upisi(k, "2por25", dio(iznos(k, n), 25));
      upisi(pamti, n, iznos(k, n));
    }
    upisi(k, "2racuk", zbrojIra(k));
    for (const char* s : {"2por25", "2racuk"}) upisi(pamti, polje(s), iznos(k, s));
    return true;
  }
  if (n == polje("2osnnpo")) {
    const Currency t = iznos(k, n);
    if (IraNeoporeziva(vrsta)) {
      dijelovi(k, vrsta, t);
    } else {
      // Row I.8 "Tuzemne isporuke" takes the difference.
      Currency ostali;
      for (int d = 1; d <= 10; ++d)
        if (d != 8) ostali += iznos(k, Dio(d));
      upisi(k, Dio(8), t - ostali);
    }
  }
  IraIznosiIzUkupnog(k, pamti);
  return true;
}

void IraVrsta(Kontrole& k, Kontrole& pamti) {
  const int vrsta = polozaj(k, "cbox_pdvk_2pdvobr");
  const bool oporeziva = vrsta == 0 || vrsta == 11 || vrsta == 12;
  const Currency npo = oporeziva ? Currency() : iznos(k, "2racuk");
  upisi(k, "2osnnpo", npo);
  dijelovi(k, IraNeoporeziva(vrsta) ? vrsta : 0, npo);
  upisi(k, "2osnost", Currency());
  IraIznosiIzUkupnog(k, pamti);
}

bool NeoporeziviDijeloviUredu(const Kontrole& k) {
  Currency dijelovi;
  for (int n = 1; n <= 10; ++n) dijelovi += iznos(k, Dio(n));
  return Round(dijelovi, 2) == Round(iznos(k, polje("2osnnpo")), 2);
}

QString PorukaNeoporezivihDijelova() {
  return QStringLiteral(
      "Zbroj pojedinačnih neoporezivih iznosa od 1 do 10 nije jednak ukupnom iznosu "
      "neoporezivih iznosa!");
}

QString Slot(int slot, char vrsta) {
  if (vrsta == 'u')
    return QStringLiteral("cbox_pdvk_uno%1").arg(slot - 900, 2, 10, QLatin1Char('0'));
  const char* prefix = vrsta == 'd'   ? "tdbd_pdvk_"
                       : vrsta == 'i' ? "tdbn_pdvk_"
                       : vrsta == 'n' ? "cbox_pdvk_"
                                      : "tdbt_pdvk_";
  return QLatin1String(prefix) + QString::number(slot) + QLatin1Char(vrsta);
}

Currency NaplateZbroji(const Kontrole& k) {
  Currency s;
  for (int n = 901; n <= 913; ++n) s += iznos(k, Slot(n, 'i'));
  return s;
}

bool NaplataOstatak(int slot, Currency racun, const QDate& danas, Kontrole& k) {
  const QVariant d = k.value(Slot(slot, 'd'));
  const Currency placeno = NaplateZbroji(k);
  if (iznos(k, Slot(slot, 'i')) != Currency() || (!d.isNull() && d.toDate().isValid()) ||
      racun <= placeno)
    return false;
  k.insert(Slot(slot, 'd'), danas);
  upisi(k, Slot(slot, 'i'), racun - placeno);
  k.insert(Slot(slot, 'n'), 1);  // "2 - preko računa"
  k.insert(Slot(slot, 'u'), 0);  // "100% priznati troškovi"
  return true;
}

void NaplataNapustena(int slot, Kontrole& k) {
  if (iznos(k, Slot(slot, 'i')) != Currency()) return;
  k.insert(Slot(slot, 'd'), QVariant());
  k.insert(Slot(slot, 'n'), QVariant());
  k.insert(Slot(slot, 'v'), QString());
}

Racun RacunZaKontiranje(const Kontrole& k, int knjiga) {
  Racun r;
  const auto sum = [&](std::initializer_list<const char*> stems) {
    Currency t;
    for (const char* st : stems) t += iznos(k, st);
    return t;
  };
  if (knjiga == Ura) {
    r.iznos = iznos(k, "1racuk");
    r.pdv = iznos(k, "1poruk");
    r.bezPdv = sum({"1osnps", "1osnno", "1osn00", "1osn05", "1osn10", "1osn13", "1osn25"});
  } else {
    r.iznos = iznos(k, "2racuk");
    r.pdv = sum({"2por05", "2por10", "2por13", "2por25"});
    r.bezPdv = sum({"2osnnpo", "2osnost", "2osn00", "2osn05", "2osn10", "2osn13", "2osn25"});
  }
  return r;
}

Currency KontiranjeZbroj(const Kontrole& k, bool izdaci) {
  Currency t;
  for (int n = 801; n <= 810; ++n)
    t += iznos(k, QStringLiteral("tdbn_pdvk_%1%2").arg(n).arg(izdaci ? "izd" : "pri"));
  return t;
}

Currency KontiranjeSaldo(Currency racun, Currency zbroj) {
  return Round(racun - zbroj, 2);
}

bool KontiranjeOstatak(int red, int knjiga, Currency bezPdv, Kontrole& k) {
  const bool izdaci = knjiga == Ura;
  const QString n = QStringLiteral("tdbn_pdvk_%1%2").arg(red).arg(izdaci ? "izd" : "pri");
  const Currency zbroj = KontiranjeZbroj(k, izdaci);
  if (iznos(k, n) != Currency() || bezPdv <= zbroj) return false;
  upisi(k, n, bezPdv - zbroj);
  return true;
}

}  // namespace pdvk

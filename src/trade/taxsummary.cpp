#include "trade/taxsummary.h"

#include <algorithm>
#include "codes/codelookup.h"
#include "company/recordset.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

// The row of a key, appended when the key is new.
template <class Rows, class Match, class Make>
auto& rowFor(Rows& rows, Match match, Make make) {
  for (auto& r : rows)
    if (match(r)) return r;
  rows.push_back(make());
  return rows.back();
}

Currency money(double v) {
  return Currency::fromDouble(v);
}

// Mode "V" (prices without tax): the tax on the base. Otherwise the tax out of the gross.
void recompute(float stp, Currency& osnovica, Currency& porez, bool vat, bool roundGross) {
  if (vat) {
    porez = money(Round(osnovica.toDouble() * double(stp) / 100.0, 2));
    return;
  }
  const Currency gross = roundGross ? (osnovica + porez).roundTo(2) : osnovica + porez;
  const double divisor = double(stp) + 100.0;
  const float factor = divisor == 0 ? 0.0f : float(Round(double(stp) * 100.0 / divisor, 4));
  porez = money(Round(gross.toDouble() * double(factor) / 100.0, 2));
  osnovica = (gross - porez).roundTo(2);
}

bool withoutTax(const QString& mode) {
  return mode == QLatin1String("V");
}

}  // namespace

void PorezRekap_Dodaj(PorezRekap& rekap, const QString& por, float stp, Currency osnovica,
                      Currency porez) {
  if (por.isEmpty() && osnovica == Currency() && porez == Currency()) return;
  auto& r = rowFor(
      rekap, [&](const PorezRekapRed& x) { return tradedb::sameCode(x.por, por) && x.stp == stp; },
      [&] {
        return PorezRekapRed{por, stp, {}, {}, {}};
      });
  r.osnovica += osnovica;
  r.porez += porez;
}

void PorezRekapStopa_Dodaj(PorezRekapStopa& rekap, float stp, Currency osnovica, Currency porez) {
  if (stp == 0 && osnovica == Currency() && porez == Currency()) return;
  auto& r = rowFor(
      rekap, [&](const PorezRekapStopaRed& x) { return x.stp == stp; },
      [&] {
        return PorezRekapStopaRed{stp, {}, {}};
      });
  r.osnovica += osnovica;
  r.porez += porez;
}

void PorezRekapProsireni_Dodaj(PorezRekapProsireni& rekap, const QString& por, float stp,
                               const std::array<Currency, 10>& iznosi) {
  if (por.isEmpty() && iznosi[6] == Currency() && iznosi[7] == Currency()) return;
  auto& r = rowFor(
      rekap,
      [&](const PorezRekapProsireniRed& x) {
        return tradedb::sameCode(x.por, por) && x.stp == stp;
      },
      [&] {
        return PorezRekapProsireniRed{por, stp, {}};
      });
  for (size_t i = 0; i < iznosi.size(); ++i) r.iznosi[i] += iznosi[i];
}

void IznosRekap_Dodaj(IznosRekap& rekap, const QString& kljuc, Currency iznos) {
  auto& r = rowFor(
      rekap, [&](const IznosRekapRed& x) { return tradedb::sameCode(x.kljuc, kljuc); },
      [&] {
        return IznosRekapRed{kljuc, {}};
      });
  r.iznos += iznos;
}

void BrojIznosRekap_Dodaj(BrojIznosRekap& rekap, const QString& kljuc, Currency iznos) {
  auto& r = rowFor(
      rekap, [&](const BrojIznosRekapRed& x) { return tradedb::sameCode(x.kljuc, kljuc); },
      [&] {
        return BrojIznosRekapRed{kljuc, 0, {}};
      });
  ++r.broj;
  r.iznos += iznos;
}

void DvaIznosaRekap_Dodaj(DvaIznosaRekap& rekap, const QString& kljuc, Currency iznos1,
                          Currency iznos2) {
  auto& r = rowFor(
      rekap, [&](const DvaIznosaRekapRed& x) { return tradedb::sameCode(x.kljuc, kljuc); },
      [&] {
        return DvaIznosaRekapRed{kljuc, {}, {}};
      });
  r.iznos1 += iznos1;
  r.iznos2 += iznos2;
}

void PorezRekap_Reobracun(PorezRekap& rekap, const QString& mode) {
  for (auto& r : rekap) recompute(r.stp, r.osnovica, r.porez, withoutTax(mode), true);
}

void PorezRekapStopa_Reobracun(PorezRekapStopa& rekap, const QString& mode) {
  for (auto& r : rekap) recompute(r.stp, r.osnovica, r.porez, withoutTax(mode), false);
}

bool PorezRekapRs_Reobracun(Recordset& rs, const QString& mode) {
  if (!rs.IsOpen() || rs.RecordCount() == 0) return true;
  bool all = rs.MoveFirst();
  while (!rs.Eof()) {
    const float stp = float(tradedb::num(rs.Fields(QStringLiteral("TMP_STP")).Value()));
    Currency osnovica = money(tradedb::num(rs.Fields(QStringLiteral("TMP_OSN")).Value()));
    Currency porez = money(tradedb::num(rs.Fields(QStringLiteral("TMP_IZN")).Value()));
    recompute(stp, osnovica, porez, withoutTax(mode), false);
    const bool saved =
        rs.Fields(QStringLiteral("TMP_OSN")).SetValue(QVariant::fromValue(osnovica)) &&
        rs.Fields(QStringLiteral("TMP_IZN")).SetValue(QVariant::fromValue(porez)) && rs.Update();
    if (!saved) {
      rs.CancelUpdate();
      all = false;
    }
    if (!rs.MoveNext()) return false;
  }
  return all;
}

bool PorezRekap_Razlikuje(const PorezRekap& a, const PorezRekap& b) {
  if (b.size() < a.size()) return true;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].porez != b[i].porez) return true;
  return false;
}

PorezStope Porez_Stope(const QString& por) {
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("DPOR_SP1, DPOR_SP2"), QStringLiteral("DPOR"),
                           QStringLiteral("DPOR_SIF = ?"), {tradedb::key(por, 3)},
                           &row) != codelookup::Found::Row)
    return {};
  return {float(tradedb::num(row[0])), float(tradedb::num(row[1]))};
}

QString Porez_StopeTekst(const QString& por) {
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("DPOR_SP1, DPOR_SP2"), QStringLiteral("DPOR"),
                           QStringLiteral("DPOR_SIF = ?"), {tradedb::key(por, 3)},
                           &row) != codelookup::Found::Row)
    return {};
  const QString fmt = QStringLiteral("##0.00");
  return sy_format::Format(float(tradedb::num(row[0])), fmt) + QLatin1Char('+') +
         sy_format::Format(float(tradedb::num(row[1])), fmt);
}

PorezRaspodjela Porez_Raspodjela(const QString& por, Currency porez) {
  const PorezStope s = Porez_Stope(por);
  PorezRaspodjela r{s.sp1, s.sp2, porez, {}};
  const double ukupno = double(s.sp1) + double(s.sp2);
  if (s.sp2 == 0 || ukupno == 0) return r;
  r.dio1 = money(Round(porez.toDouble() / ukupno * double(s.sp1), 2));
  r.dio2 = porez - r.dio1;
  return r;
}

void ERacunPorezKategorija(PorezRekap& rekap) {
  for (auto& r : rekap) {
    QVector<QVariant> row;
    if (codelookup::firstRow(QStringLiteral("DPOR_ERACUNHRTKN1"), QStringLiteral("DPOR"),
                             QStringLiteral("DPOR_SIF = ?"), {tradedb::key(r.por.trimmed(), 3)},
                             &row) == codelookup::Found::Row)
      r.kategorija = tradedb::text(row[0]).trimmed();
  }
  // Stable, so the first row of a category is its first row in the summary's order.
  std::stable_sort(rekap.begin(), rekap.end(), [](const auto& x, const auto& y) {
    return x.kategorija.compare(y.kategorija) < 0;
  });
  PorezRekap grouped;
  for (const auto& r : rekap) {
    auto it = std::find_if(grouped.begin(), grouped.end(),
                           [&](const PorezRekapRed& g) { return g.kategorija == r.kategorija; });
    if (it == grouped.end()) {
      grouped.push_back(r);
    } else {
      it->osnovica += r.osnovica;
      it->porez += r.porez;
    }
  }
  rekap = std::move(grouped);
}

}  // namespace sy_utrg

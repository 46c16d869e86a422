#include "stock/generators/shrinkagedocument.h"

#include <cmath>
#include "core/format.h"

namespace stockgen {

namespace {

QVariant money(Currency c) {
  return QVariant::fromValue(c);
}

Currency share(Currency base, double rate) {
  return Currency::fromDouble(Round(base.toDouble() * rate / 100.0, 2));
}

Currency price(Currency value, double kol) {
  return Currency::fromDouble(Round(value.toDouble() / kol, 2));
}

}  // namespace

QString PrometNaziv(Promet p) {
  return p == Promet::Ulaz ? QStringLiteral("1-Ulaz") : QStringLiteral("2-Izlaz");
}

Rezultat Kalo_Stavke(NewDocument& d, const QDate& od, const QDate& do_, Promet promet,
                     const Napredak& napredak, QString* error) {
  d.lines.clear();
  std::vector<PrometStavka> lines;
  QHash<QString, Artikl> artikli;
  if (!Promet_Ucitaj(d.jed, od, do_, &lines, error) || !Artikli_Ucitaj(&artikli, error))
    return Rezultat::Greska;
  const int counted = promet == Promet::Ulaz ? 1 : 2;
  const size_t n = lines.size();
  for (size_t i = 0; i < n;) {
    const QString key = ArtiklKljuc(lines[i].art);
    const QString art = lines[i].art.trimmed();
    QString por;
    double stp = 0, kol = 0;
    Currency nv, vbp, vpn, vsp;
    for (; i < n && ArtiklKljuc(lines[i].art) == key; ++i) {
      if (napredak && !napredak(int(std::lround(double(i + 1) * 100.0 / double(n)))))
        return Rezultat::Prekinuto;
      const PrometStavka& s = lines[i];
      if (s.xx == 1) {
        por = s.por;
        stp = s.stp;
      }
      if (s.xx != counted) continue;
      kol = Round(kol + s.kol, 3);
      nv = Round(nv + s.nv, 2);
      vbp = Round(vbp + s.vbp, 2);
      vpn = Round(vpn + s.vpn, 2);
      vsp = Round(vsp + s.vsp, 2);
    }
    const auto a = artikli.constFind(key);
    if (a == artikli.constEnd()) continue;
    if (a->tip != "R" && a->tip != "M" && a->tip != "G" && a->tip != "A") continue;
    const double rate = double(float(a->kalo));
    const double q = Round(kol * rate / 100.0, 3);
    if (rate == 0 || q == 0) continue;
    NewLine l;
    l.vp = a->tip;
    l.art = art;
    l.kol = q;
    const Currency lnv = share(nv, rate), lvbp = share(vbp, rate), lvpn = share(vpn, rate),
                   lvsp = share(vsp, rate);
    l.values = {{"PDOK_POR", por},
                {"PDOK_STP", Round(stp, 2)},
                {"PDOK_NV", money(lnv)},
                {"PDOK_VBP", money(lvbp)},
                {"PDOK_VPN", money(lvpn)},
                {"PDOK_VSP", money(lvsp)},
                {"PDOK_NC", money(price(lnv, q))},
                {"PDOK_CBP", money(price(lvbp, q))},
                {"PDOK_CPN", money(price(lvpn, q))},
                {"PDOK_CSP", money(price(lvsp, q))},
                {"PDOK_A01", od.toString(QStringLiteral("dd.MM.yyyy"))},
                {"PDOK_A02", do_.toString(QStringLiteral("dd.MM.yyyy"))},
                {"PDOK_A03", PrometNaziv(promet)},
                {"PDOK_V01", rate},
                {"PDOK_V02", kol},
                {"PDOK_V03", nv.toDouble()},
                {"PDOK_V04", vbp.toDouble()},
                {"PDOK_V05", vpn.toDouble()},
                {"PDOK_V06", vsp.toDouble()}};
    d.lines.push_back(std::move(l));
  }
  return Rezultat::Gotovo;
}

}  // namespace stockgen

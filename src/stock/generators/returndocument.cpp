#include "stock/generators/returndocument.h"

#include <cmath>
#include "core/format.h"

namespace stockgen {

namespace {
QVariant money(Currency c) {
  return QVariant::fromValue(c);
}
}  // namespace

Rezultat Povrat_Stavke(NewDocument& d, const Napredak& napredak, QString* error) {
  d.lines.clear();
  std::vector<PrometStavka> promet;
  QHash<QString, Artikl> artikli;
  if (!Promet_Ucitaj(d.jed, QDate(), d.dat, &promet, error) || !Artikli_Ucitaj(&artikli, error))
    return Rezultat::Greska;

  struct Zaliha {
    QString art;
    QString vp;
    double kol = 0;
    const PrometStavka* ulaz = nullptr;  // the last input line
  };
  std::vector<Zaliha> zalihe;
  const size_t n = promet.size();
  for (size_t i = 0; i < n;) {
    const QString art = ArtiklKljuc(promet[i].art);
    Zaliha z;
    z.art = promet[i].art.trimmed();
    for (; i < n && ArtiklKljuc(promet[i].art) == art; ++i) {
      if (napredak && !napredak(int(std::lround(double(i + 1) * 100.0 / double(n)))))
        return Rezultat::Prekinuto;
      const PrometStavka& s = promet[i];
      if (s.xx == 0 || s.xx == 1 || s.xx == 4)
        z.kol = Round(z.kol + s.kol, 3);
      else if (s.xx == 2 || s.xx == 3)
        z.kol = Round(z.kol - s.kol, 3);
      if (s.xx == 0 || s.xx == 1) z.ulaz = &s;
    }
    const auto a = artikli.constFind(art);
    if (a == artikli.constEnd() || a->povrat != 1 || (a->tip != "R" && a->tip != "M")) continue;
    if (z.kol < 0) return Rezultat::NegativnaZaliha;
    if (z.kol > 0) {
      z.vp = a->tip;
      zalihe.push_back(z);
    }
  }

  for (const Zaliha& z : zalihe) {
    NewLine l;
    l.vp = z.vp;
    l.art = z.art;
    l.kol = Round(d.smjer == 1 ? -z.kol : z.kol, 3);
    const PrometStavka none;
    const PrometStavka& u = z.ulaz ? *z.ulaz : none;
    const Currency nc = Round(u.nc, 2), cbp = Round(u.cbp, 2), cpn = Round(u.cpn, 2),
                   csp = Round(u.csp, 2);
    const auto value = [&](Currency price) {
      return Currency::fromDouble(Round(price.toDouble() * l.kol, 2));
    };
    l.values = {{"PDOK_POR", u.por},      {"PDOK_STP", Round(u.stp, 2)},
                {"PDOK_NC", money(nc)},   {"PDOK_NV", money(value(nc))},
                {"PDOK_CBP", money(cbp)}, {"PDOK_VBP", money(value(cbp))},
                {"PDOK_CPN", money(cpn)}, {"PDOK_VPN", money(value(cpn))},
                {"PDOK_CSP", money(csp)}, {"PDOK_VSP", money(value(csp))}};
    d.lines.push_back(std::move(l));
  }
  return Rezultat::Gotovo;
}

}  // namespace stockgen

#include "fiscal/pos/fiskalracun.h"

#include <algorithm>
#include "codes/codelookup.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "trade/tradedb.h"

namespace fiskal_racun {

namespace {

Currency money(Recordset& rs, const char* field) {
  return Currency::fromDouble(tradedb::num(rs.Fields(QLatin1String(field)).Value()));
}

}  // namespace

QVector<Stavka> Stavke(Recordset& prsTMP991) {
  QVector<Stavka> out;
  if (prsTMP991.RecordCount() == 0) return out;
  prsTMP991.MoveFirst();
  while (!prsTMP991.Eof()) {
    Stavka s;
    s.por = tradedb::text(prsTMP991.Fields(QStringLiteral("PPOS_POR")).Value());
    s.stp = float(tradedb::num(prsTMP991.Fields(QStringLiteral("PPOS_STP")).Value()));
    s.vbp = money(prsTMP991, "PPOS_VBP");
    s.ip = money(prsTMP991, "PPOS_IP");
    s.vsp = money(prsTMP991, "PPOS_VSP");
    s.vpn = money(prsTMP991, "PPOS_VPN");
    s.mir = money(prsTMP991, "PPOS_MIR");
    s.mpvbp = money(prsTMP991, "PPOS_MPVBP");
    s.mpip = money(prsTMP991, "PPOS_MPIP");
    out.push_back(s);
    prsTMP991.MoveNext();
  }
  return out;
}

Postavke IzSesije() {
  const auto& s = app().session.settings;
  Postavke p;
  p.uSustavuPdv = app().company && app().company->CompanyPdv.trimmed().toInt() >= 1;
  p.pnp = s.DCFG_TRG_PNP == 1;
  p.vpn = s.DCFG_TRG_VPN == 1;
  p.napojnice = s.POS_NAPOJNICA == 1;
  return p;
}

QString NacinPlacanja(const Placanja& p) {
  QString letters;
  const std::pair<Currency, QChar> amounts[] = {{p.gotovina, QLatin1Char('G')},
                                                {p.kartica, QLatin1Char('K')},
                                                {p.cek, QLatin1Char('C')},
                                                {p.virman, QLatin1Char('T')},
                                                {p.ostalo, QLatin1Char('O')}};
  for (const auto& [amount, letter] : amounts)
    if (amount != Currency()) letters += letter;
  if (letters.isEmpty()) return QStringLiteral("G");
  return letters.size() > 1 ? QStringLiteral("O") : letters;
}

bool OslobodenaGrupa(const QString& por) {
  QVector<QVariant> row;
  return codelookup::firstRow(QStringLiteral("DPOR_VOSL"), QStringLiteral("DPOR"),
                              QStringLiteral("DPOR_SIF = ?"), {tradedb::key(por, 3)},
                              &row) == codelookup::Found::Row &&
         tradedb::whole(row[0]) == 10;
}

Priprema PripremaRacuna(const QVector<Stavka>& stavke, const Placanja& placeno,
                        const Placanja& napojnica, const Postavke& postavke) {
  Priprema r;
  Currency bruto, umanjenje;
  for (const Stavka& s : stavke) {
    const Currency osnovica = s.vbp - s.mpvbp;
    const Currency porez = s.ip - s.mpip;
    if (s.stp == 0 && OslobodenaGrupa(s.por)) {
      r.oslobodeno += osnovica;
    } else {
      const sy_utrg::PorezRaspodjela split =
          postavke.pnp ? sy_utrg::Porez_Raspodjela(s.por, porez) : sy_utrg::PorezRaspodjela{};
      if (postavke.pnp && split.sp2 != 0) {
        sy_utrg::PorezRekapStopa_Dodaj(r.pdv, split.sp1, osnovica, split.dio1);
        sy_utrg::PorezRekapStopa_Dodaj(r.pnp, split.sp2, osnovica, split.dio2);
      } else {
        sy_utrg::PorezRekapStopa_Dodaj(r.pdv, s.stp, osnovica, porez);
      }
    }
    if (postavke.vpn && s.vpn != Currency()) r.naknada += s.vpn;
    bruto += s.vsp;
    umanjenje += s.mir;
  }
  if (!postavke.uSustavuPdv) {
    r.pdv.clear();
    r.oslobodeno = Currency();
  }
  const auto byRate = [](const auto& a, const auto& b) { return a.stp < b.stp; };
  std::stable_sort(r.pdv.begin(), r.pdv.end(), byRate);
  std::stable_sort(r.pnp.begin(), r.pnp.end(), byRate);
  r.nacinPlac = NacinPlacanja(placeno);
  r.ukupno = (bruto - umanjenje).roundTo(2);
  if (postavke.napojnice) {
    r.napojnica = (napojnica.gotovina + napojnica.kartica + napojnica.cek + napojnica.virman +
                   napojnica.ostalo)
                      .roundTo(2);
    r.nacinNapojnice = NacinPlacanja(napojnica);
  }
  return r;
}

}  // namespace fiskal_racun

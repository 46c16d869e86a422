#include "procurement/documents/procchecks.h"

#include "codes/codelookup.h"
#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "procurement/documents/edoclink.h"
#include "procurement/documents/procdocument.h"
#include "trade/tradedb.h"

namespace procsave {

namespace {

bool goOn(const QString& text) {
  return app().msg.MsgBox(text, SyLibClsMsg::YesNo + SyLibClsMsg::Exclamation, app().appTitle) ==
         SyLibClsMsg::Yes;
}

}  // namespace

std::optional<Odbijeno> Pohrani_Provjera(Provjera& p) {
  if (!sy_util::CheckPravoUpis(QLatin1String(procdoc::Right), QString())) return Odbijeno{};
  if (p.dat.isValid() && !sy_util::CheckDatumRazdoblje(p.dat, -1)) return Odbijeno{};
  for (QString* s : {&p.jed, &p.isp, &p.par, &p.pri, &p.kik}) *s = s->trimmed();
  if (!sy_util::CheckSifJedinica(p.jed, -1)) return Odbijeno{Polje::Jed, 0};
  if (!sy_util::CheckSifIsprava(p.isp, -1)) return Odbijeno{Polje::Isp, 0};
  if (p.rbr <= 0) {
    codelookup::warn(QStringLiteral("Redni broj isprave mora biti popunjen!"));
    return Odbijeno{Polje::Rbr, 0};
  }
  if (!p.dat.isValid()) return Odbijeno{Polje::Dat, 0};
  if (!sy_util::CheckSifPartner(p.par, -1)) return Odbijeno{Polje::Par, 0};
  if (!p.pri.isEmpty() && !sy_util::CheckSifPrimatelj(p.par, p.pri)) return Odbijeno{Polje::Pri, 0};
  const SessionSettings& s = app().session.settings;
  if (s.DCFG_FIN_UKOM == 1 && !p.kom.trimmed().isEmpty() &&
      !sy_util::CheckSifKomercijalist(p.kom.trimmed()))
    return Odbijeno{Polje::Kom, 1};
  if (s.DCFG_TRG_KOMISIJA == 1 && p.komisijaVidljiva) {
    if (!sy_util::CheckSifKomisija(p.kik)) return Odbijeno{Polje::Kik, 2};
    QVector<QVariant> row;
    if (codelookup::firstRow(QStringLiteral("DKPR_PAR"), QStringLiteral("DKPR"),
                             QStringLiteral("DKPR_SIF = ?"), {tradedb::key(p.kik, 10)},
                             &row) == codelookup::Found::Row &&
        tradedb::text(row[0]).trimmed() != p.par) {
      codelookup::warn(
          QStringLiteral("Šifra partnera u ispravi i šifra partnera u komisiji nisu jednake!"));
      return Odbijeno{Polje::Par, 0};
    }
  }
  if (p.chkir && p.racuk != Currency() && Round(p.osnove, 2) != p.ukNfv &&
      !goOn(QStringLiteral("Iznos računa u zaglavlju i pozicijama nije jednak!\r\nNastavak?")))
    return Odbijeno{};
  if (p.chkzt && p.izt != Currency() && p.izt != p.ukIzt &&
      !goOn(QStringLiteral(
          "Iznos zavisnih troškova u zaglavlju i pozicijama nije jednak!\r\nNastavak?\r\n")))
    return Odbijeno{};
  if (!p.edokBroj.trimmed().isEmpty()) {
    QVector<QVariant> row;
    switch (codelookup::firstRow(QStringLiteral("EDOK_INTERNIBROJ"), QStringLiteral("EDOK"),
                                 EDokUvjet(), EDokParametri(p.edokBroj, EDokGodina(p.edokDatum)),
                                 &row)) {
      case codelookup::Found::Row:
        break;
      case codelookup::Found::NoRow:
        codelookup::warn(
            QStringLiteral("Unešeni broj dokumenta nije pronađen u evidenciji "
                           "elektroničkih dokumenata!"));
        return Odbijeno{Polje::EDok, -1};
      case codelookup::Found::Failed:
        return Odbijeno{Polje::EDok, -1};
    }
  }
  return std::nullopt;
}

}  // namespace procsave

#include "procurement/documents/procentry.h"

#include <QMap>

#include "codes/sy_util_lookups.h"
#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "docfamily/documents/docsave.h"
#include "ledger/documents/journalentry.h"
#include "procurement/documents/procdocument.h"
#include "trade/taxsummary.h"
#include "trade/tradedb.h"

namespace procledger {

using postingscheme::Broj;
using postingscheme::Iznos;
using postingscheme::Red;
using postingscheme::Tekst;

namespace {

const char* const kRates[] = {"05", "10", "13", "23", "25"};

QDate day(const Red& r, const char* column) {
  return tradedb::date(r.value(QLatin1String(column)));
}

// The tax of a rate on the document: deductible and non-deductible.
Currency porez(const Red& doc, const char* rate) {
  return Iznos(doc, (QByteArray("ZNAB_PDVK_1P") + rate + "MO").constData()) +
         Iznos(doc, (QByteArray("ZNAB_PDVK_1P") + rate + "NO").constData());
}

// The document's sums over its stored lines: the values as the lines carry them, never a
// price times a quantity again (a document from a purchase settlement keeps the settlement's
// cents although its rounded price does not multiply back to them).
struct Zbroj {
  Currency nfv, izt, nv, im, pdv, pnp, vpn, vsp;
  QMap<QString, Currency> nvPoGrupi, vspPoGrupi, ipPoGrupi;
};

Zbroj zbroj(DbConnection& own, const Red& doc) {
  const TradeSettings& s = app().session.settings;
  Zbroj z;
  for (const Red& l : postingscheme::Redovi(
           own,
           QStringLiteral("SELECT PNAB_POR, PNAB_NFV, PNAB_IZT, PNAB_NV, PNAB_IM, PNAB_IP, "
                          "PNAB_VPN, PNAB_VSP FROM %1 WHERE PNAB_JED = ? AND PNAB_ISP = ? AND "
                          "PNAB_RBR = ?")
               .arg(procdoc::PnabTable()),
           {tradedb::key(Tekst(doc, "ZNAB_JED"), 4), tradedb::key(Tekst(doc, "ZNAB_ISP"), 3),
            Broj(doc, "ZNAB_RBR")})) {
    const QString por = Tekst(l, "PNAB_POR");
    const Currency ip = Iznos(l, "PNAB_IP");
    z.nfv += Iznos(l, "PNAB_NFV");
    z.izt += Iznos(l, "PNAB_IZT");
    z.nv += Iznos(l, "PNAB_NV");
    z.im += Iznos(l, "PNAB_IM");
    z.vsp += Iznos(l, "PNAB_VSP");
    if (s.DCFG_TRG_PNP == 1) {
      const sy_utrg::PorezRaspodjela r = sy_utrg::Porez_Raspodjela(por, ip);
      z.pdv += r.dio1;
      z.pnp += r.dio2;
    } else {
      z.pdv += ip;
    }
    if (s.DCFG_TRG_VPN == 1) z.vpn += Iznos(l, "PNAB_VPN");
    z.nvPoGrupi[por] += Iznos(l, "PNAB_NV");
    z.vspPoGrupi[por] += Iznos(l, "PNAB_VSP");
    z.ipPoGrupi[por] += ip;
  }
  return z;
}

// A foreign amount: multiplied by the rate from the euro years on, divided before.
Currency preracun(Currency iznos, double tecaj) {
  const double v = procdoc::Year() >= 2023 ? iznos.toDouble() * tecaj : iznos.toDouble() / tecaj;
  return Currency::fromDouble(Round(v, 2));
}

// One line's fields besides its kind, account and amounts.
struct Polja {
  QString ans, rac, kom, mjt, dval;
  QDate dvo, val;
  double dtec = 0;
  bool devizni = false;
};

class Unos {
 public:
  Unos(const Okvir& o, const Red& doc, const postingscheme::Partner& p,
       postingservice::Temeljnica& t)
      : o_(o), doc_(doc), p_(p), t_(t), s_(zbroj(o.own, doc)) {
    dobavljac_ = Broj(o_.shema, "DSKF_N_UDOB") == 1 || Broj(o_.shema, "DSKF_N_UDOBSTR") == 1 ||
                 Broj(o_.shema, "DSKF_N_UDOBTRZ") == 1;
    tekst_ = QStringLiteral("KALK: ") + Tekst(doc, "ZNAB_JED") + QLatin1Char('/') +
             Tekst(doc, "ZNAB_ISP") + QLatin1Char('/') + QString::number(Broj(doc, "ZNAB_RBR"));
  }

  void Dobavljac();
  void Placanje();
  void Pdvk();
  void Porezi(const char* u, const char* x, const char* k, const char* kontoStupac, bool duguje);
  void Otvoreni();
  void Zaliha();

 private:
  int flag(const char* column) const { return Broj(o_.shema, column); }
  QString konto(const char* column) const { return Tekst(o_.shema, column); }
  void line(int vpr, const QString& kon, const Polja& f, Currency dug, Currency pot,
            Currency ddug = {}, Currency dpot = {});
  Polja strana(const QString& konto, QDate dvo, QDate val);
  QString dporKonto(const char* stupac, const char* kontoStupac, int stopa,
                    bool prviNeprazni) const;
  QString grupaKonto(const QString& por, const char* kontoStupac, const char* stupac) const;
  void zaliha(const QString& konto, Currency dug, Currency pot);
  void grupe(const QMap<QString, Currency>& poGrupi, const char* k, const char* x,
             const char* kontoStupac, bool duguje);

  const Okvir& o_;
  const Red& doc_;
  const postingscheme::Partner& p_;
  postingservice::Temeljnica& t_;
  const Zbroj s_;
  bool dobavljac_ = false;
  QString tekst_;
};

void Unos::line(int vpr, const QString& kon, const Polja& f, Currency dug, Currency pot,
                Currency ddug, Currency dpot) {
  t_.stavke << docsave::Values{{QStringLiteral("FPGP_POZ"), qint32(t_.stavke.size() + 1)},
                               {QStringLiteral("FPGP_DAT"), docsave::Dan(t_.dat)},
                               {QStringLiteral("FPGP_VPR"), vpr},
                               {QStringLiteral("FPGP_KON"), kon.trimmed()},
                               {QStringLiteral("FPGP_ANS"), f.ans.trimmed()},
                               {QStringLiteral("FPGP_RAC"), f.rac},
                               {QStringLiteral("FPGP_DVO"), docsave::Dan(f.dvo)},
                               {QStringLiteral("FPGP_VAL"), docsave::Dan(f.val)},
                               {QStringLiteral("FPGP_KOM"), f.kom.trimmed()},
                               {QStringLiteral("FPGP_MJT"), f.mjt.trimmed()},
                               {QStringLiteral("FPGP_TXT"), tekst_.left(40)},
                               {QStringLiteral("FPGP_DUG"), docsave::Iznos(dug.roundTo(2))},
                               {QStringLiteral("FPGP_POT"), docsave::Iznos(pot.roundTo(2))},
                               {QStringLiteral("FPGP_DDUG"), docsave::Iznos(ddug.roundTo(2))},
                               {QStringLiteral("FPGP_DPOT"), docsave::Iznos(dpot.roundTo(2))},
                               {QStringLiteral("FPGP_DVAL"), f.dval.trimmed()},
                               {QStringLiteral("FPGP_DTEC"), float(f.dtec)},
                               {QStringLiteral("FPGP_PDV"), QString()}};
}

// A supplier-side line's fields as its account keeps them (the account made when missing).
Polja Unos::strana(const QString& konto, QDate dvo, QDate val) {
  const LedgerSettings& ls = app().session.settings;
  const postingscheme::KontoOznake o =
      postingscheme::Konto_Oznake(o_.ledger, konto, true, QStringLiteral("Dobavljači"));
  Polja f;
  f.rac = Tekst(doc_, "ZNAB_BPI").left(20);
  f.dvo = dvo;
  f.val = val;
  f.ans = o.analitika ? p_.sif : QString();
  f.kom = ls.DCFG_FIN_UKOM == 1 && o.komercijalist ? Tekst(doc_, "ZNAB_KOM") : QString();
  f.mjt = ls.DCFG_FIN_UMJT == 1 && o.mjestoTroska ? Tekst(doc_, "ZNAB_JED") : QString();
  f.devizni = ls.DCFG_FIN_UDEV == 1 && o.devizni;
  if (f.devizni) {
    f.dval = Tekst(doc_, "ZNAB_VAL");
    f.dtec = tradedb::num(doc_.value(QStringLiteral("ZNAB_TEC")));
  }
  return f;
}

// The supplier's invoice: the account by the partner's country in the ledger (an EU country
// by the own country list), the invoice total credited.
void Unos::Dobavljac() {
  if (!dobavljac_) return;
  QString kon = konto("DSKF_N_KDOB");
  const postingscheme::Partner u = postingscheme::Partner_Procitaj(o_.ledger, p_.sif);
  if (u.nadjen && !sy_util::DomesticCountry(u.drz)) {
    QVector<QVariant> row;
    const bool eu = tradedb::firstRow(o_.own, QStringLiteral("DZEM_EUR"), QStringLiteral("DZEM"),
                                      QStringLiteral("DZEM_OZN = ?"), {tradedb::key(u.drz, 3)},
                                      &row) == tradedb::Found::Row &&
                    tradedb::whole(row.value(0)) == 1;
    if (eu && flag("DSKF_N_UDOBSTR") == 1)
      kon = konto("DSKF_N_KDOBSTR");
    else if (!eu && flag("DSKF_N_UDOBTRZ") == 1)
      kon = konto("DSKF_N_KDOBTRZ");
  }
  const Polja f = strana(kon, day(doc_, "ZNAB_DPI"), day(doc_, "ZNAB_VPI"));
  const Currency racuk = Iznos(doc_, "ZNAB_PDVK_1RACUK");
  Currency dpot;
  if (f.devizni && f.dval.compare(app().euro.DCFG_VAL.trimmed(), Qt::CaseInsensitive) != 0 &&
      f.dtec != 0)
    dpot = preracun(racuk, f.dtec);
  line(1, kon, f, {}, racuk, {}, dpot);
}

// The payment on the document: an EU account for a partner of the own list abroad.
void Unos::Placanje() {
  const Currency iznpla = Iznos(doc_, "ZNAB_IZNPLA");
  if (!dobavljac_ || iznpla == Currency()) return;
  QString kon = konto("DSKF_N_KDOB");
  const postingscheme::Partner v = postingscheme::Partner_Procitaj(o_.own, p_.sif);
  if (v.nadjen && !sy_util::DomesticCountry(v.drz) && flag("DSKF_N_UDOBSTR") == 1)
    kon = konto("DSKF_N_KDOBSTR");
  const Polja f = strana(kon, day(doc_, "ZNAB_DATPLA"), QDate());
  line(3, kon, f, iznpla, {}, f.devizni && f.dtec != 0 ? preracun(iznpla, f.dtec) : Currency());
}

// The row of the book of received invoices, pointing at the last supplier-side line.
void Unos::Pdvk() {
  if (app().session.settings.DCFG_FIN_APDVK != 1) return;
  const int poz = int(t_.stavke.size());
  const int obr = Broj(doc_, "ZNAB_PDVK_1PDVOBR");
  const int z = Broj(doc_, "ZNAB_PDVK_Z");
  const auto money = [&](const char* column) { return docsave::Iznos(Iznos(doc_, column)); };
  docsave::Values r = {
      {QStringLiteral("PDVK_X"), 1},
      {QStringLiteral("PDVK_TPOZ"), poz == 0 ? 1 : poz},
      {QStringLiteral("PDVK_DAT"), docsave::Dan(t_.dat)},
      {QStringLiteral("PDVK_Y"), Broj(doc_, "ZNAB_PDVK_Y")},
      {QStringLiteral("PDVK_PAR"), p_.sif.left(10)},
      {QStringLiteral("PDVK_NPAR"), p_.naz.left(40)},
      {QStringLiteral("PDVK_BPAR"),
       sy_util::IsHrOd2010() ? (obr == 3 || obr == 4 ? p_.pdvid : p_.oib) : p_.mbr},
      {QStringLiteral("PDVK_ORAC"), p_.nadjen ? p_.vrn : 1},
      {QStringLiteral("PDVK_RAC"), Tekst(doc_, "ZNAB_BPI").left(20)},
      {QStringLiteral("PDVK_DRAC"), docsave::Dan(day(doc_, "ZNAB_DPI"))},
      {QStringLiteral("PDVK_VRAC"), docsave::Dan(day(doc_, "ZNAB_VPI"))},
      {QStringLiteral("PDVK_Z"), z},
      {QStringLiteral("PDVK_1PDVOBR"), obr},
      {QStringLiteral("PDVK_1RACUK"), money("ZNAB_PDVK_1RACUK")},
      {QStringLiteral("PDVK_1OSNPS"), docsave::Iznos(Currency())},
      {QStringLiteral("PDVK_1PORUK"), money("ZNAB_PDVK_1PORUK")},
      {QStringLiteral("PDVK_NAP"), QString()}};
  for (const char* b : {"NO", "00", "05", "10", "13", "22", "23", "25"})
    r << qMakePair(QStringLiteral("PDVK_1OSN") + QLatin1String(b),
                   money((QByteArray("ZNAB_PDVK_1OSN") + b).constData()));
  // Input tax that is not deductible goes whole to its column, any other whole to the
  // deductible one.
  for (const char* rate : {"05", "10", "13", "22", "23", "25"}) {
    const Currency all = porez(doc_, rate);
    r << qMakePair(QStringLiteral("PDVK_1P%1MO").arg(QLatin1String(rate)),
                   docsave::Iznos(z == 3 ? Currency() : all));
    r << qMakePair(QStringLiteral("PDVK_1P%1NO").arg(QLatin1String(rate)),
                   docsave::Iznos(z == 3 ? all : Currency()));
  }
  // Without a supplier line the row points to the first line but its link says 0.
  if (poz == 0) r << qMakePair(QStringLiteral("PDVK_FIN"), ledger::VezaStavke(t_.isp, t_.rbr, 0));
  t_.pdvk << r;
}

// The account of a rate's tax line: the first tax group of the rate (with prviNeprazni the
// first whose account is filled) and the override of that group.
QString Unos::dporKonto(const char* stupac, const char* kontoStupac, int stopa,
                        bool prviNeprazni) const {
  for (const Red& g : o_.dpor) {
    if (tradedb::num(g.value(QStringLiteral("DPOR_SP1"))) != stopa) continue;
    const QString kon = Tekst(g, kontoStupac);
    if (prviNeprazni && kon.isEmpty()) continue;
    return o_.zamjene.Konto(o_.shema, stupac, Tekst(g, "DPOR_SIF"), kon);
  }
  return QString();
}

// Input tax (debit, the first tax group of a rate with an account) or reverse-charge tax
// (credit, the first tax group of a rate): by rate, 22 % never, or the total on one account.
void Unos::Porezi(const char* u, const char* x, const char* k, const char* kontoStupac,
                  bool duguje) {
  if (flag(u) != 1) return;
  const QString kon = konto(k);
  const auto add = [&](const QString& account, Currency amount) {
    line(0, account, {}, duguje ? amount : Currency(), duguje ? Currency() : amount);
  };
  if (kon.isEmpty() || flag(x) == 1) {
    for (const char* rate : kRates)
      if (const Currency tax = porez(doc_, rate); tax != Currency())
        add(dporKonto(k, kontoStupac, QByteArray(rate).toInt(), duguje), tax.roundTo(2));
  } else if (const Currency poruk = Iznos(doc_, "ZNAB_PDVK_1PORUK"); poruk != Currency()) {
    add(kon, poruk);
  }
}

// The clearing account of the invoice value, and the dependent costs cleared with it.
void Unos::Otvoreni() {
  if (flag("DSKF_N_UOTN") != 1) return;
  if (s_.nfv != Currency())
    line(0, konto("DSKF_N_KOTN"), {}, dobavljac_ ? s_.nfv : Currency(),
         flag("DSKF_N_UZR") == 1 ? s_.nfv : Currency());
  if (flag("DSKF_N_UZT") == 1 && s_.izt != Currency()) line(0, konto("DSKF_N_KZT"), {}, {}, s_.izt);
}

void Unos::zaliha(const QString& kon, Currency dug, Currency pot) {
  const postingscheme::KontoOznake o = postingscheme::Konto_Oznake(o_.ledger, kon, false, {});
  Polja f;
  if (app().session.settings.DCFG_FIN_UMJT == 1 && o.mjestoTroska) f.mjt = Tekst(doc_, "ZNAB_JED");
  line(0, kon, f, dug, pot);
}

QString Unos::grupaKonto(const QString& por, const char* kontoStupac, const char* stupac) const {
  for (const Red& g : o_.dpor)
    if (tradedb::sameCode(Tekst(g, "DPOR_SIF"), por))
      return o_.zamjene.Konto(o_.shema, stupac, por, Tekst(g, kontoStupac));
  return o_.zamjene.Konto(o_.shema, stupac, por, QString());
}

// Lines by tax group in the order of the groups (one group "=" on the scheme's account when
// it has one and does not split).
void Unos::grupe(const QMap<QString, Currency>& poGrupi, const char* k, const char* x,
                 const char* kontoStupac, bool duguje) {
  QMap<QString, Currency> g;
  const bool razdvoji = konto(k).isEmpty() || flag(x) == 1;
  for (auto it = poGrupi.cbegin(); it != poGrupi.cend(); ++it)
    g[razdvoji ? it.key() : QStringLiteral("=")] += it.value();
  for (auto it = g.cbegin(); it != g.cend(); ++it) {
    const QString kon =
        it.key() == QLatin1String("=") ? konto(k) : grupaKonto(it.key(), kontoStupac, k);
    zaliha(kon, duguje ? it.value() : Currency(), duguje ? Currency() : it.value());
  }
}

// The stock side by how the unit keeps its stock: goods at purchase value (types 1 to 4 and
// 7) or at selling value with margin, tax, consumption tax and deposit fee (5 and 6).
void Unos::Zaliha() {
  const int tjed = flag("DSKF_TJED");
  const bool veleprodaja = tjed == 1 || tjed == 2 || tjed == 3 || tjed == 4 || tjed == 7;
  const bool maloprodaja = tjed == 5 || tjed == 6;
  if (!veleprodaja && !maloprodaja) return;
  const bool uzr = flag("DSKF_N_UZR") == 1;
  if (uzr && (veleprodaja ? s_.nv : s_.vsp) != Currency())
    grupe(veleprodaja ? s_.nvPoGrupi : s_.vspPoGrupi, "DSKF_N_KZR", "DSKF_N_XZR", "DPOR_KTOZAL",
          true);
  if (flag("DSKF_N_UZT") == 1 && uzr && flag("DSKF_N_UOTN") != 1 && s_.izt != Currency())
    zaliha(konto("DSKF_N_KZT"), {}, s_.izt);
  if (!maloprodaja) return;
  if (flag("DSKF_N_UZM") == 1 && s_.im != Currency()) zaliha(konto("DSKF_N_KZM"), {}, s_.im);
  if (flag("DSKF_N_UZP") == 1 && s_.pdv != Currency())
    grupe(s_.ipPoGrupi, "DSKF_N_KZP", "DSKF_N_XZP", "DPOR_KTOZPO", false);
  if (flag("DSKF_N_UZPNP") == 1 && s_.pnp != Currency()) zaliha(konto("DSKF_N_KZPNP"), {}, s_.pnp);
  if (flag("DSKF_N_UZVPN") == 1 && s_.vpn != Currency()) zaliha(konto("DSKF_N_KZVPN"), {}, s_.vpn);
}

}  // namespace

void Stavke(const Okvir& o, const Red& doc, const postingscheme::Partner& p,
            postingservice::Temeljnica& t) {
  Unos u(o, doc, p, t);
  u.Dobavljac();
  u.Placanje();
  u.Pdvk();
  u.Porezi("DSKF_N_UPOR", "DSKF_N_XPOR", "DSKF_N_KPOR", "DPOR_KTOPPO", true);
  const int obr = Broj(doc, "ZNAB_PDVK_1PDVOBR");
  if (obr >= 2 && obr <= 5)
    u.Porezi("DSKF_N_UOBVPOR", "DSKF_N_XOBVPOR", "DSKF_N_KOBVPOR", "DPOR_KTOPDV", false);
  u.Otvoreni();
  u.Zaliha();
}

}  // namespace procledger

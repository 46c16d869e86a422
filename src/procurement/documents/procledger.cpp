#include "procurement/documents/procledger.h"

#include <QTime>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "docfamily/documents/docsave.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/postingservice.h"
#include "procurement/documents/edoclink.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procposting.h"
#include "schema/sy_table.h"
#include "trade/taxsummary.h"
#include "trade/tradedb.h"

namespace procledger {

using postingscheme::Broj;
using postingscheme::Greska;
using postingscheme::Iznos;
using postingscheme::Red;
using postingscheme::Tekst;

namespace {

const char* const kRates[] = {"05", "10", "13", "23", "25"};

void msg(const char* text) {
  app().msg.MsgBox(QString::fromUtf8(text), SyLibClsMsg::Exclamation, app().appTitle);
}

QDate day(const Red& r, const char* column) {
  return tradedb::date(r.value(QLatin1String(column)));
}

// The tax of a rate on the document: deductible and non-deductible.
Currency porez(const Red& doc, const QString& rate) {
  return Iznos(doc, ("ZNAB_PDVK_1P" + rate + "MO").toLatin1().constData()) +
         Iznos(doc, ("ZNAB_PDVK_1P" + rate + "NO").toLatin1().constData());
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

bool supplierFlag(const Red& shema) {
  return Broj(shema, "DSKF_N_UDOB") == 1 || Broj(shema, "DSKF_N_UDOBSTR") == 1 ||
         Broj(shema, "DSKF_N_UDOBTRZ") == 1;
}

}  // namespace

Kriterij KriterijPocetni(DbConnection& own, const QString& jed, const QString& isp, qint32 rbr,
                         const QDate& dat, const QString& bpi, const QString& npar,
                         const QString& fin) {
  Kriterij k;
  k.jed = jed.trimmed();
  k.isp = isp.trimmed();
  k.rbrOd = k.rbrDo = rbr;
  k.datOd = k.datDo = dat;
  QVector<QVariant> row;
  if (tradedb::firstRow(own, QStringLiteral("DSKF_FISP"), QStringLiteral("DSKF"),
                        QStringLiteral("DSKF_JED = ? AND DSKF_ISP = ?"),
                        {tradedb::key(jed, 4), tradedb::key(isp, 3)}, &row) == tradedb::Found::Row)
    k.finIsp = tradedb::text(row.value(0)).trimmed();
  if (k.finIsp.isEmpty())
    k.finIsp = app().session.settings.DCFG_TRG_ISPTOFIN == 1
                   ? k.isp
                   : app().options.Kal_Defispfin.trimmed();
  k.finDat = dat;
  k.finTxt = (bpi.trimmed() + QStringLiteral(" - ") + npar.trimmed()).left(40);
  k.finRbr = rbr;
  if (!fin.trimmed().isEmpty()) {
    const QString mark = fin.trimmed();
    const qsizetype slash = mark.indexOf(QLatin1Char('/'));
    k.finIsp = (slash < 0 ? mark : mark.left(slash)).trimmed();
    k.finRbr = slash < 0 ? 0 : mark.mid(slash + 1, 6).trimmed().toInt();
  }
  return k;
}

Polje Provjera(const Kriterij& k) {
  if (!sy_util::CheckPravoUpis(QString(), QString())) return Polje::Opce;
  if (!sy_util::CheckSifJedinica(k.jed, 1)) return Polje::Jed;
  if (!sy_util::CheckSifIsprava(k.isp, 0)) return Polje::Isp;
  const auto refuse = [](const char* text, Polje p) {
    msg(text);
    return p;
  };
  if (k.rbrOd == 0) return refuse("Redni broj isprave mora biti popunjen!", Polje::RbrOd);
  if (k.rbrDo < k.rbrOd) return refuse("Redni broj isprave mora biti popunjen!", Polje::RbrDo);
  const auto empty = [](const QDate& d) { return !d.isValid() || IsEmptyDate(d); };
  if (empty(k.datOd)) return refuse("Datum mora biti popunjen!", Polje::DatOd);
  if (empty(k.datDo) || k.datDo < k.datOd) return refuse("Datum mora biti popunjen!", Polje::DatDo);
  if (k.finIsp.trimmed().isEmpty())
    return refuse("Šifra isprave mora biti popunjena!", Polje::FinIsp);
  if (k.finRbr <= 0) return refuse("Redni broj isprave mora biti popunjen!", Polje::FinRbr);
  if (empty(k.finDat)) return refuse("Datum mora biti popunjen!", Polje::FinDat);
  if (!sy_util::CheckDatumRazdoblje(k.finDat, -1)) return Polje::FinDat;
  return Polje::Nijedno;
}

bool TabliceKnjige(SyLibClsDataBase& ledger) {
  bool ok = true;
  for (int n : {101, 102, 103, 104, 201, 202, 210, 129, 208})
    ok = sy_table::TableByNumber(ledger, n, QString()) && ok;
  return ok;
}

QString LogRedak(const QString& text) {
  return QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
         QStringLiteral("]   ") + text;
}

Knjizenje::Knjizenje(DbConnection& own, DbConnection* ledger) : own_(own), ledger_(ledger) {}

bool Knjizenje::Pripremi(const Kriterij& k, QString* why) {
  k_ = k;
  try {
    shema_ = postingscheme::Shema(own_, k.jed, k.isp);
    postingscheme::VrstaTemeljnice(ledger_ ? *ledger_ : own_, k.finIsp,
                                   QStringLiteral("ULAZNI RAČUN"));
    isprave_ = postingscheme::Redovi(
        own_,
        QStringLiteral("SELECT * FROM %1 WHERE ZNAB_JED = ? AND ZNAB_ISP = ? AND ZNAB_RBR >= ? "
                       "AND ZNAB_RBR <= ? AND ZNAB_DAT >= ? AND ZNAB_DAT <= ? ORDER BY ZNAB_JED, "
                       "ZNAB_ISP, ZNAB_RBR")
            .arg(procdoc::ZnabTable()),
        {tradedb::key(k.jed, 4), tradedb::key(k.isp, 3), k.rbrOd, k.rbrDo, docsave::Dan(k.datOd),
         docsave::Dan(k.datDo)});
    dpor_ = postingscheme::Redovi(
        own_,
        QStringLiteral("SELECT DPOR_SIF, DPOR_SP1, DPOR_KTOPPO, DPOR_KTOPDV, DPOR_KTOZAL, "
                       "DPOR_KTOZPO FROM DPOR ORDER BY AUTOID"),
        {});
    zamjene_.Ucitaj(own_);
  } catch (const Greska& g) {
    *why = g.opis;
    return false;
  }
  return true;
}

bool Knjizenje::TemeljnicaPostoji(bool* postoji, QString* why) {
  DbConnection& c = ledger_ ? *ledger_ : own_;
  QVector<QVariant> row;
  switch (tradedb::firstRow(c, QStringLiteral("FZGP_RBR"), ledger::Tablica("FZGP"),
                            QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                            {tradedb::key(k_.finIsp, 3), k_.finRbr}, &row)) {
    case tradedb::Found::Failed:
      *why = c.lastError();
      return false;
    case tradedb::Found::Row:
      *postoji = true;
      return true;
    case tradedb::Found::NoRow:
      *postoji = false;
      return true;
  }
  return false;
}

// The account of a rate's tax line: the first tax group of the rate (with prviNeprazni the
// first whose account is filled) and the override of that group.
QString Knjizenje::dporKonto(const char* stupac, const char* kontoStupac, int stopa,
                             bool prviNeprazni) {
  for (const Red& g : dpor_) {
    if (tradedb::num(g.value(QStringLiteral("DPOR_SP1"))) != stopa) continue;
    const QString konto = Tekst(g, kontoStupac);
    if (prviNeprazni && konto.isEmpty()) continue;
    return zamjene_.Konto(shema_, stupac, Tekst(g, "DPOR_SIF"), konto);
  }
  return QString();
}

Red Knjizenje::dporGrupa(const QString& por) const {
  for (const Red& g : dpor_)
    if (tradedb::sameCode(Tekst(g, "DPOR_SIF"), por)) return g;
  return Red();
}

QString Knjizenje::grupaKonto(const QString& por, const char* kontoStupac, const char* stupac) {
  return zamjene_.Konto(shema_, stupac, por, Tekst(dporGrupa(por), kontoStupac));
}

// What one document came to.
struct Knjizenje::Ishod {
  bool ok = false;
  QStringList log;
};

Knjizenje::Ishod Knjizenje::isprava(const Red& doc) {
  const LedgerSettings& ls = app().session.settings;
  DbConnection& lc = ledger_ ? *ledger_ : own_;
  const QString jed = Tekst(doc, "ZNAB_JED"), isp = Tekst(doc, "ZNAB_ISP");
  const qint32 rbr = Broj(doc, "ZNAB_RBR");
  const QString naziv = jed + QLatin1Char('/') + isp + QLatin1Char('/') + QString::number(rbr);
  const QString kanal = postingservice::Kanal(QStringLiteral("ZNAB"), jed, isp, rbr);
  const QString staraOznaka = Tekst(doc, "ZNAB_FIN");
  Ishod ishod;
  const auto failed = [&](const QString& why) {
    ishod.log << QStringLiteral("Kalkulacija: %1 nije knjižena: %2").arg(naziv, why);
    app().err.Log(0, QStringLiteral("Kalkulacija %1: %2").arg(naziv, why),
                  QStringLiteral("na_k_nab_fin"), QStringLiteral("TemeljniceKreiraj"),
                  QStringLiteral("na_k_nab_fin"), false);
    return ishod;
  };

  postingservice::Temeljnica t;
  postingservice::Zapisano z;
  DbTransaction tx(lc);
  if (!tx.ok()) return failed(lc.lastError());
  try {
    const postingscheme::Partner p = postingscheme::Partner_ZaKnjigu(
        own_, ledger_, Tekst(doc, "ZNAB_PAR"), Tekst(doc, "ZNAB_JED"));
    t.isp = k_.finIsp.trimmed();
    if (k_.raspon()) {
      t.rbr = rbr;
      t.dat = day(doc, "ZNAB_DAT");
      t.txt = (Tekst(doc, "ZNAB_BPI") + QStringLiteral(" - ") + p.naz.trimmed()).left(40);
    } else {
      t.rbr = k_.finRbr;
      t.dat = k_.finDat;
      t.txt = k_.finTxt.trimmed();
    }
    t.kanal = kanal;

    // The entry its mark names goes when this document posted it; the key's entry only when
    // it is this document's, or unlinked and the user confirmed going on over it.
    const procposting::Temeljnica stara = procposting::Oznaka(staraOznaka);
    if (!stara.isp.isEmpty() && stara.rbr > 0 &&
        !(tradedb::sameCode(stara.isp, t.isp) && stara.rbr == t.rbr) &&
        postingservice::Provjeri(lc, stara.isp, stara.rbr, kanal) ==
            postingservice::Stanje::Vlastita) {
      QString why;
      if (!postingservice::ObrisiRetke(lc, stara.isp, stara.rbr, &why)) throw Greska{why};
    }
    const bool potvrdjen = potvrdjeno_ && tradedb::sameCode(t.isp, k_.finIsp) && t.rbr == k_.finRbr;
    unitofwork::Failure f;
    if (!postingservice::Obrisi(lc, t.isp, t.rbr, kanal, potvrdjen, f)) throw Greska{f.description};

    // Lines of the entry, in the order they are numbered.
    const QString tekst = QStringLiteral("KALK: ") + naziv;
    const auto line = [&](int vpr, const QString& kon, const QString& ans, const QString& rac,
                          const QDate& dvo, const QDate& val, const QString& kom,
                          const QString& mjt, Currency dug, Currency pot, Currency ddug = {},
                          Currency dpot = {}, const QString& dval = QString(), double dtec = 0) {
      t.stavke << docsave::Values{{QStringLiteral("FPGP_POZ"), qint32(t.stavke.size() + 1)},
                                  {QStringLiteral("FPGP_DAT"), docsave::Dan(t.dat)},
                                  {QStringLiteral("FPGP_VPR"), vpr},
                                  {QStringLiteral("FPGP_KON"), kon.trimmed()},
                                  {QStringLiteral("FPGP_ANS"), ans.trimmed()},
                                  {QStringLiteral("FPGP_RAC"), rac},
                                  {QStringLiteral("FPGP_DVO"), docsave::Dan(dvo)},
                                  {QStringLiteral("FPGP_VAL"), docsave::Dan(val)},
                                  {QStringLiteral("FPGP_KOM"), kom.trimmed()},
                                  {QStringLiteral("FPGP_MJT"), mjt.trimmed()},
                                  {QStringLiteral("FPGP_TXT"), tekst.left(40)},
                                  {QStringLiteral("FPGP_DUG"), docsave::Iznos(dug.roundTo(2))},
                                  {QStringLiteral("FPGP_POT"), docsave::Iznos(pot.roundTo(2))},
                                  {QStringLiteral("FPGP_DDUG"), docsave::Iznos(ddug.roundTo(2))},
                                  {QStringLiteral("FPGP_DPOT"), docsave::Iznos(dpot.roundTo(2))},
                                  {QStringLiteral("FPGP_DVAL"), dval.trimmed()},
                                  {QStringLiteral("FPGP_DTEC"), float(dtec)},
                                  {QStringLiteral("FPGP_PDV"), QString()}};
    };
    const Zbroj s = zbroj(own_, doc);
    const bool dobavljac = supplierFlag(shema_);
    const QString rac = Tekst(doc, "ZNAB_BPI").left(20);
    const QString kom = Tekst(doc, "ZNAB_KOM");
    const QString valuta = Tekst(doc, "ZNAB_VAL");
    const double tecaj = tradedb::num(doc.value(QStringLiteral("ZNAB_TEC")));
    // The supplier side's optional fields as the account keeps them.
    struct Strana {
      QString ans, kom, mjt, dval;
      double dtec = 0;
      bool devizni = false;
    };
    const auto strana = [&](const QString& konto) {
      const postingscheme::KontoOznake o =
          postingscheme::Konto_Oznake(lc, konto, true, QStringLiteral("Dobavljači"));
      Strana r;
      r.ans = o.analitika ? p.sif : QString();
      r.kom = ls.DCFG_FIN_UKOM == 1 && o.komercijalist ? kom : QString();
      r.mjt = ls.DCFG_FIN_UMJT == 1 && o.mjestoTroska ? jed : QString();
      r.devizni = ls.DCFG_FIN_UDEV == 1 && o.devizni;
      if (r.devizni) {
        r.dval = valuta;
        r.dtec = tecaj;
      }
      return r;
    };
    if (dobavljac) {
      QString konto = Tekst(shema_, "DSKF_N_KDOB");
      const postingscheme::Partner u = postingscheme::Partner_Procitaj(lc, p.sif);
      if (u.nadjen && !sy_util::DomesticCountry(u.drz)) {
        QVector<QVariant> row;
        const bool eu = tradedb::firstRow(own_, QStringLiteral("DZEM_EUR"), QStringLiteral("DZEM"),
                                          QStringLiteral("DZEM_OZN = ?"), {tradedb::key(u.drz, 3)},
                                          &row) == tradedb::Found::Row &&
                        tradedb::whole(row.value(0)) == 1;
        if (eu && Broj(shema_, "DSKF_N_UDOBSTR") == 1)
          konto = Tekst(shema_, "DSKF_N_KDOBSTR");
        else if (!eu && Broj(shema_, "DSKF_N_UDOBTRZ") == 1)
          konto = Tekst(shema_, "DSKF_N_KDOBTRZ");
      }
      const Strana st = strana(konto);
      const Currency racuk = Iznos(doc, "ZNAB_PDVK_1RACUK");
      Currency dpot;
      if (st.devizni && valuta.compare(app().euro.DCFG_VAL.trimmed(), Qt::CaseInsensitive) != 0 &&
          tecaj != 0)
        dpot = preracun(racuk, tecaj);
      line(1, konto, st.ans, rac, day(doc, "ZNAB_DPI"), day(doc, "ZNAB_VPI"), st.kom, st.mjt, {},
           racuk, {}, dpot, st.dval, st.dtec);
    }
    const Currency iznpla = Iznos(doc, "ZNAB_IZNPLA");
    if (dobavljac && iznpla != Currency()) {
      QString konto = Tekst(shema_, "DSKF_N_KDOB");
      const postingscheme::Partner v = postingscheme::Partner_Procitaj(own_, p.sif);
      if (v.nadjen && !sy_util::DomesticCountry(v.drz) && Broj(shema_, "DSKF_N_UDOBSTR") == 1)
        konto = Tekst(shema_, "DSKF_N_KDOBSTR");
      const Strana st = strana(konto);
      const Currency ddug = st.devizni && tecaj != 0 ? preracun(iznpla, tecaj) : Currency();
      line(3, konto, st.ans, rac, day(doc, "ZNAB_DATPLA"), QDate(), st.kom, st.mjt, iznpla, {},
           ddug, {}, st.dval, st.dtec);
    }
    if (ls.DCFG_FIN_APDVK == 1) {
      const int poz = int(t.stavke.size());
      const int obr = Broj(doc, "ZNAB_PDVK_1PDVOBR");
      const int z3 = Broj(doc, "ZNAB_PDVK_Z");
      docsave::Values r = {
          {QStringLiteral("PDVK_X"), 1},
          {QStringLiteral("PDVK_TPOZ"), poz == 0 ? 1 : poz},
          {QStringLiteral("PDVK_DAT"), docsave::Dan(t.dat)},
          {QStringLiteral("PDVK_Y"), Broj(doc, "ZNAB_PDVK_Y")},
          {QStringLiteral("PDVK_PAR"), p.sif.left(10)},
          {QStringLiteral("PDVK_NPAR"), p.naz.left(40)},
          {QStringLiteral("PDVK_BPAR"),
           sy_util::IsHrOd2010() ? (obr == 3 || obr == 4 ? p.pdvid : p.oib) : p.mbr},
          {QStringLiteral("PDVK_ORAC"), p.nadjen ? p.vrn : 1},
          {QStringLiteral("PDVK_RAC"), rac},
          {QStringLiteral("PDVK_DRAC"), docsave::Dan(day(doc, "ZNAB_DPI"))},
          {QStringLiteral("PDVK_VRAC"), docsave::Dan(day(doc, "ZNAB_VPI"))},
          {QStringLiteral("PDVK_Z"), z3},
          {QStringLiteral("PDVK_1PDVOBR"), obr},
          {QStringLiteral("PDVK_1RACUK"), docsave::Iznos(Iznos(doc, "ZNAB_PDVK_1RACUK"))},
          {QStringLiteral("PDVK_1OSNPS"), docsave::Iznos(Currency())},
          {QStringLiteral("PDVK_1PORUK"), docsave::Iznos(Iznos(doc, "ZNAB_PDVK_1PORUK"))},
          {QStringLiteral("PDVK_NAP"), QString()}};
      for (const char* b : {"NO", "00", "05", "10", "13", "22", "23", "25"})
        r << qMakePair(QStringLiteral("PDVK_1OSN") + QLatin1String(b),
                       docsave::Iznos(Iznos(doc, (QByteArray("ZNAB_PDVK_1OSN") + b).constData())));
      for (const char* rate : {"05", "10", "13", "22", "23", "25"}) {
        const Currency all = porez(doc, QLatin1String(rate));
        const bool nije = z3 == 3;
        r << qMakePair(QStringLiteral("PDVK_1P%1MO").arg(QLatin1String(rate)),
                       docsave::Iznos(nije ? Currency() : all));
        r << qMakePair(QStringLiteral("PDVK_1P%1NO").arg(QLatin1String(rate)),
                       docsave::Iznos(nije ? all : Currency()));
      }
      // Without a supplier line the row points to the first line but its link says 0.
      if (poz == 0) r << qMakePair(QStringLiteral("PDVK_FIN"), ledger::VezaStavke(t.isp, t.rbr, 0));
      t.pdvk << r;
    }
    const Currency poruk = Iznos(doc, "ZNAB_PDVK_1PORUK");
    if (Broj(shema_, "DSKF_N_UPOR") == 1) {
      const QString kpor = Tekst(shema_, "DSKF_N_KPOR");
      if (kpor.isEmpty() || Broj(shema_, "DSKF_N_XPOR") == 1) {
        for (const char* rate : kRates) {
          const Currency tax = porez(doc, QLatin1String(rate));
          if (tax == Currency()) continue;
          line(0, dporKonto("DSKF_N_KPOR", "DPOR_KTOPPO", QByteArray(rate).toInt(), true), {}, {},
               {}, {}, {}, {}, tax.roundTo(2), {});
        }
      } else if (poruk != Currency()) {
        line(0, kpor, {}, {}, {}, {}, {}, {}, poruk, {});
      }
    }
    const int obr = Broj(doc, "ZNAB_PDVK_1PDVOBR");
    if (obr >= 2 && obr <= 5 && Broj(shema_, "DSKF_N_UOBVPOR") == 1) {
      const QString kobv = Tekst(shema_, "DSKF_N_KOBVPOR");
      if (kobv.isEmpty() || Broj(shema_, "DSKF_N_XOBVPOR") == 1) {
        for (const char* rate : kRates) {
          const Currency tax = porez(doc, QLatin1String(rate));
          if (tax == Currency()) continue;
          line(0, dporKonto("DSKF_N_KOBVPOR", "DPOR_KTOPDV", QByteArray(rate).toInt(), false), {},
               {}, {}, {}, {}, {}, {}, tax.roundTo(2));
        }
      } else if (poruk != Currency()) {
        line(0, kobv, {}, {}, {}, {}, {}, {}, {}, poruk);
      }
    }
    const bool uotn = Broj(shema_, "DSKF_N_UOTN") == 1;
    const bool uzr = Broj(shema_, "DSKF_N_UZR") == 1;
    if (uotn && s.nfv != Currency())
      line(0, Tekst(shema_, "DSKF_N_KOTN"), {}, {}, {}, {}, {}, {}, dobavljac ? s.nfv : Currency(),
           uzr ? s.nfv : Currency());
    if (uotn && Broj(shema_, "DSKF_N_UZT") == 1 && s.izt != Currency())
      line(0, Tekst(shema_, "DSKF_N_KZT"), {}, {}, {}, {}, {}, {}, {}, s.izt);

    // The stock side, by how the unit keeps its stock.
    const int tjed = Broj(shema_, "DSKF_TJED");
    const bool veleprodaja = tjed == 1 || tjed == 2 || tjed == 3 || tjed == 4 || tjed == 7;
    const bool maloprodaja = tjed == 5 || tjed == 6;
    const auto zaliha = [&](const QString& konto, Currency dug, Currency pot) {
      const postingscheme::KontoOznake o = postingscheme::Konto_Oznake(lc, konto, false, {});
      line(0, konto, {}, {}, {}, {}, {}, ls.DCFG_FIN_UMJT == 1 && o.mjestoTroska ? jed : QString(),
           dug, pot);
    };
    const auto grupe = [&](const QMap<QString, Currency>& poGrupi, const char* kStupac,
                           const char* xStupac) {
      QMap<QString, Currency> g;
      const bool razdvoji = Tekst(shema_, kStupac).isEmpty() || Broj(shema_, xStupac) == 1;
      for (auto it = poGrupi.cbegin(); it != poGrupi.cend(); ++it)
        g[razdvoji ? it.key() : QStringLiteral("=")] += it.value();
      return g;
    };
    if (veleprodaja || maloprodaja) {
      const bool uzt = Broj(shema_, "DSKF_N_UZT") == 1 && uzr && !uotn;
      if (uzr && (veleprodaja ? s.nv : s.vsp) != Currency()) {
        const auto g = grupe(veleprodaja ? s.nvPoGrupi : s.vspPoGrupi, "DSKF_N_KZR", "DSKF_N_XZR");
        for (auto it = g.cbegin(); it != g.cend(); ++it)
          zaliha(it.key() == QLatin1String("=") ? Tekst(shema_, "DSKF_N_KZR")
                                                : grupaKonto(it.key(), "DPOR_KTOZAL", "DSKF_N_KZR"),
                 it.value(), {});
      }
      if (uzt && s.izt != Currency()) zaliha(Tekst(shema_, "DSKF_N_KZT"), {}, s.izt);
      if (maloprodaja) {
        if (Broj(shema_, "DSKF_N_UZM") == 1 && s.im != Currency())
          zaliha(Tekst(shema_, "DSKF_N_KZM"), {}, s.im);
        if (Broj(shema_, "DSKF_N_UZP") == 1 && s.pdv != Currency()) {
          const auto g = grupe(s.ipPoGrupi, "DSKF_N_KZP", "DSKF_N_XZP");
          for (auto it = g.cbegin(); it != g.cend(); ++it)
            zaliha(it.key() == QLatin1String("=")
                       ? Tekst(shema_, "DSKF_N_KZP")
                       : grupaKonto(it.key(), "DPOR_KTOZPO", "DSKF_N_KZP"),
                   {}, it.value());
        }
        if (Broj(shema_, "DSKF_N_UZPNP") == 1 && s.pnp != Currency())
          zaliha(Tekst(shema_, "DSKF_N_KZPNP"), {}, s.pnp);
        if (Broj(shema_, "DSKF_N_UZVPN") == 1 && s.vpn != Currency())
          zaliha(Tekst(shema_, "DSKF_N_KZVPN"), {}, s.vpn);
      }
    }

    if (!postingservice::Zapisi(lc, t, &z, f)) throw Greska{f.description};
    const QString oznaka = ledger::IdIsprave(t.isp, z.rbr);
    // The marks: in the same unit of work when the ledger is the own database; after the
    // ledger's commit when it is another company's.
    const auto marks = [&](DbConnection& c) {
      if (!c.exec(QStringLiteral("UPDATE %1 SET ZNAB_FIN = ?, ZNAB_STA = 1 WHERE ZNAB_JED = ? "
                                 "AND ZNAB_ISP = ? AND ZNAB_RBR = ?")
                      .arg(procdoc::ZnabTable()),
                  {oznaka, tradedb::key(jed, 4), tradedb::key(isp, 3), rbr}))
        throw Greska{c.lastError()};
      const QString broj = Tekst(doc, "ZNAB_EDOK_INTERNIBROJ");
      if (broj.isEmpty()) return;
      // E-documents already linked to another posting keep their link.
      QVariantList params = {oznaka, QString::number(procdoc::Year())};
      params +=
          procsave::EDokParametri(broj, procsave::EDokGodina(day(doc, "ZNAB_EDOK_ISSUEDATE")));
      params << staraOznaka;
      if (!c.exec(QStringLiteral("UPDATE EDOK SET EDOK_FIN = ?, EDOK_FINGOD = ? WHERE %1 AND "
                                 "(COALESCE(EDOK_FIN, '') = '' OR EDOK_FIN = ?)")
                      .arg(procsave::EDokUvjet()),
                  params))
        throw Greska{c.lastError()};
    };
    if (!ledger_) marks(own_);
    if (!tx.commit()) throw Greska{lc.lastError()};
    if (ledger_) {
      DbTransaction own(own_);
      try {
        if (!own.ok()) throw Greska{own_.lastError()};
        marks(own_);
        if (!own.commit()) throw Greska{own_.lastError()};
      } catch (const Greska& g) {
        const QString why =
            QStringLiteral(
                "Temeljnica %1 je zapisana u knjigovodstvo, ali kalkulacija %2 nije "
                "označena kao knjižena: %3")
                .arg(oznaka, naziv, g.opis);
        ishod.log << why;
        app().err.Log(0, why, QStringLiteral("na_k_nab_fin"), QStringLiteral("TemeljniceKreiraj"),
                      QStringLiteral("na_k_nab_fin"), false);
        return ishod;
      }
    }
    ishod.ok = true;
    ishod.log << QStringLiteral("Kalkulacija: ") + naziv + QStringLiteral(" ==> ") +
                     QStringLiteral("Temeljnica: ") + oznaka;
    if (z.razlika != Currency())
      ishod.log << QStringLiteral("Temeljnica %1 nije u ravnoteži, saldo: %2")
                       .arg(oznaka, sy_format::Format(z.razlika, QStringLiteral("###,###,##0.00"))
                                        .trimmed());
    return ishod;
  } catch (const Greska& g) {
    return failed(g.opis);
  }
}

Knjizenje::Rezultat Knjizenje::Izvedi(const std::function<void(const QString&)>& log,
                                      const std::function<void(int)>& napredak) {
  Rezultat r;
  log(QStringLiteral("Početak knjiženja."));
  const int n = Ukupno();
  // Into the own ledger a document's entry and marks commit together, so the commits before
  // the last need not wait for the disk one by one: a power cut undoes only the last of them
  // whole (the documents then stand unposted), and the last commit, waiting, makes them all
  // durable. Into another company the ledger's commit must be durable before the marks.
  DbConnection& c = own_;
  const bool batched = !ledger_ && n > 1;
  if (batched) c.exec(c.dialect().commitsWaitForDisk(false));
  struct WaitAgain {
    DbConnection& c;
    bool on;
    void operator()() {
      if (on) c.exec(c.dialect().commitsWaitForDisk(true));
      on = false;
    }
    ~WaitAgain() { (*this)(); }
  } waitAgain{c, batched};
  int i = 0;
  for (const Red& doc : isprave_) {
    ++i;
    if (i == n) waitAgain();
    if (napredak) napredak(qRound(i * 100.0 / n));
    const Ishod ishod = isprava(doc);
    for (const QString& line : ishod.log) log(line);
    ishod.ok ? ++r.knjizeno : ++r.neuspjelo;
  }
  log(QStringLiteral("Knjiženje završeno."));
  return r;
}

}  // namespace procledger

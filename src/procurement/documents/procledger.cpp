#include "procurement/documents/procledger.h"

#include <QTime>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "docfamily/documents/docsave.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/postingservice.h"
#include "procurement/documents/edoclink.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procentry.h"
#include "procurement/documents/procposting.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

namespace procledger {

using postingscheme::Broj;
using postingscheme::Greska;
using postingscheme::Red;
using postingscheme::Tekst;

namespace {

void msg(const char* text) {
  app().msg.MsgBox(QString::fromUtf8(text), SyLibClsMsg::Exclamation, app().appTitle);
}

QDate day(const Red& r, const char* column) {
  return tradedb::date(r.value(QLatin1String(column)));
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

// What one document came to.
struct Knjizenje::Ishod {
  bool ok = false;
  QStringList log;
};

Knjizenje::Ishod Knjizenje::isprava(const Red& doc) {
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

    Stavke({own_, lc, shema_, dpor_, zamjene_}, doc, p, t);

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

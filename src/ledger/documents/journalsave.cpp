#include "ledger/documents/journalsave.h"

#include <QDateTime>
#include <QSet>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_syslog.h"
#include "codes/sy_util_validators.h"
#include "company/docnumbers.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/attachments/dregattachments.h"
#include "docfamily/documents/docsave.h"
#include "ledger/documents/journalpasses.h"
#include "ledger/documents/positionrows.h"
#include "trade/tradedb.h"

namespace ledger {

namespace {

const QString kModule = QStringLiteral("gk_e_is1");

void warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

Rezultat refused(Polje polje) {
  Rezultat r;
  r.polje = polje;
  return r;
}

// The booking period of the open company holds the date (the check of a stored date inside
// the save, which may not ask).
bool uRazdoblju(const QDate& d) {
  const SyLibClsCompany* company = app().company;
  if (!company) return false;
  const auto day = [](const QString& s) {
    return QDate::fromString(s, QStringLiteral("dd.MM.yyyy"));
  };
  const QDate od = day(company->CompanyROd), ddo = day(company->CompanyRDo);
  return (!od.isValid() || d >= od) && (!ddo.isValid() || d <= ddo);
}

}  // namespace

QString PdvkOdbijanje(const QString& isp, qint32 rbr) {
  return QStringLiteral(
             "Knjiženje nije dozvoljeno!\r\nIsprava %1 već postoji knjižena u PDV "
             "knjigama.\r\n")
      .arg(IdIsprave(isp, rbr));
}

bool PdvkUpisanaRucno(DbConnection& c, const QString& isp, qint32 rbr, bool* found, QString* why) {
  *found = false;
  const QString pdvk = Tablica("PDVK");
  bool exists = false;
  if (!Postoji(c, pdvk, &exists, why)) return false;
  if (!exists) return true;
  const tradedb::Found f = tradedb::firstRow(
      c, QStringLiteral("AUTOID"), pdvk,
      QStringLiteral("PDVK_TISP = ? AND PDVK_TRBR = ? AND COALESCE(PDVK_FIN, '') = ''"),
      {tradedb::key(isp, 3), rbr}, nullptr);
  if (f == tradedb::Found::Failed) {
    if (why) *why = c.lastError();
    return false;
  }
  *found = f == tradedb::Found::Row;
  return true;
}

Rezultat Pohrani(DbConnection& c, const Pohrana& p) {
  if (p.nacin == Nacin::Pregled) {
    Rezultat r;
    r.ok = true;
    r.isp = p.zaglavlje.isp;
    r.rbr = p.zaglavlje.rbr;
    return r;
  }
  const GeneralSettings& general = app().session.settings;
  const LedgerSettings& settings = app().session.settings;
  const bool editing = p.nacin == Nacin::Ispravak;
  Zaglavlje z = p.zaglavlje;
  if (!sy_util::CheckPravoUpis(QString(), editing ? z.usr : QString()))
    return refused(Polje::Nijedno);
  const bool dated = z.dat.isValid() && !IsEmptyDate(z.dat);
  if (dated && !sy_util::CheckDatumRazdoblje(z.dat, -1)) return refused(Polje::Nijedno);
  if (!p.stavke) return refused(Polje::Nijedno);
  const Radni radni = RadniRetci(*p.stavke);
  if (!ProvjeraRavnoteze(radni.dug, radni.pot)) return refused(Polje::Nijedno);
  z.isp = z.isp.trimmed();
  if (!sy_util::CheckSifTemeljnica(z.isp) || !sy_util::CheckTemeljnicaAktivna(z.isp))
    return refused(Polje::Isp);
  if (z.rbr <= 0) {
    warn(QStringLiteral("Obvezan je ispravan unos rednog broja isprave."));
    return refused(Polje::Rbr);
  }
  if (!dated) {
    warn(QStringLiteral("Obvezan je ispravan unos datuma isprave."));
    return refused(Polje::Dat);
  }
  if (!sy_util::CheckDatumRazdoblje(z.dat, -1)) return refused(Polje::Dat);
  if (settings.DCFG_FIN_APDVK == 1) {
    bool typed = false;
    QString why;
    if (!PdvkUpisanaRucno(c, z.isp, z.rbr, &typed, &why)) {
      Rezultat r;
      r.greska = why;
      app().err.Log(c.lastErrorNumber(), why, kModule, QStringLiteral("Pohrani"), kModule, true);
      return r;
    }
    if (typed) {
      warn(PdvkOdbijanje(z.isp, z.rbr));
      return refused(Polje::Nijedno);
    }
  }

  if (!p.izvodi.isEmpty()) {
    QString why;
    if (!IzvodiTablica(c, &why)) {
      warn(why);
      return refused(Polje::Nijedno);
    }
  }
  const QString fzgp = Tablica("FZGP");
  const int attachments = p.prilozi ? p.prilozi->VisibleRowCount() : 0;
  const bool registryApart = general.KVDATDREG == 1;
  Rezultat result;
  QString lastFailure;
  const auto work = [&](unitofwork::Failure& f) {
    const auto failed = [&](const QString& why, bool final = false) {
      f.description = why;
      f.final = final;
      lastFailure = why;
      return false;
    };
    QString why;
    const QString stamp = tradedb::stamp();
    const QString user = tradedb::user();
    docsave::Values header = {
        {QStringLiteral("FZGP_DAT"), docsave::Dan(z.dat)},
        {QStringLiteral("FZGP_TXT"), z.txt.left(40)},
        {QStringLiteral("FZGP_DUG"), docsave::Iznos(radni.dug)},
        {QStringLiteral("FZGP_POT"), docsave::Iznos(radni.pot)},
        {QStringLiteral("FZGP_SAL"), docsave::Iznos(radni.dug - radni.pot)},
        {QStringLiteral("FZGP_DDUG"), docsave::Iznos(radni.ddug)},
        {QStringLiteral("FZGP_DPOT"), docsave::Iznos(radni.dpot)},
        {QStringLiteral("FZGP_DSAL"), docsave::Iznos(radni.ddug - radni.dpot)},
        {QStringLiteral("FZGP_DREG"), attachments},
        {QStringLiteral("FZGP_USR"), user},
        {QStringLiteral("FZGP_TIMESTAMP"), stamp}};
    qint32 rbr = z.rbr;
    if (editing) {
      // The stored row as it stands now: a lock, another writer or a closed period set since
      // the load refuse the save; the lock and the link are kept as they are.
      QVector<QVariant> row;
      switch (tradedb::firstRow(c, QStringLiteral("FZGP_STA, FZGP_DAT, FZGP_TIMESTAMP, FZGP_USR"),
                                fzgp, QStringLiteral("FZGP_ISP = ? AND FZGP_RBR = ?"),
                                {tradedb::key(z.isp, 3), rbr}, &row)) {
        case tradedb::Found::Failed:
          return failed(c.lastError());
        case tradedb::Found::NoRow:
          return failed(QStringLiteral("Isprava %1 više ne postoji.").arg(IdIsprave(z.isp, rbr)),
                        true);
        case tradedb::Found::Row:
          break;
      }
      if (tradedb::whole(row[0]) == 1)
        return failed(QStringLiteral("Isprava %1 je zaključana.").arg(IdIsprave(z.isp, rbr)), true);
      if (!uRazdoblju(tradedb::date(row[1])))
        return failed(
            QStringLiteral("Isprava %1 nije u razdoblju knjiženja.").arg(IdIsprave(z.isp, rbr)),
            true);
      const QString storedStamp = tradedb::text(row[2]).trimmed();
      if (storedStamp != z.timestamp.trimmed())
        return failed(QStringLiteral("Ispravu %1 je u međuvremenu promijenio korisnik %2.")
                          .arg(IdIsprave(z.isp, rbr), tradedb::text(row[3]).trimmed()),
                      true);
      QStringList sets;
      QVariantList params;
      for (const auto& [name, v] : header) {
        sets << name + QStringLiteral(" = ?");
        params << v;
      }
      params << tradedb::key(z.isp, 3) << rbr << storedStamp;
      qint64 changed = 0;
      if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE FZGP_ISP = ? AND FZGP_RBR = ? AND "
                                 "COALESCE(FZGP_TIMESTAMP, '') = ? AND COALESCE(FZGP_STA, 0) = 0")
                      .arg(fzgp, sets.join(QLatin1Char(','))),
                  params, &changed))
        return failed(c.lastError());
      if (changed != 1)
        return failed(QStringLiteral("Ispravu %1 je u međuvremenu promijenio drugi korisnik.")
                          .arg(IdIsprave(z.isp, rbr)),
                      true);
    } else {
      tradedb::RowInserter insert(c, fzgp);
      if (!insert.ok()) return failed(QStringLiteral("Tablica %1 ne postoji.").arg(fzgp), true);
      const DocSeries series = DocSeries::KindOnly(fzgp, QStringLiteral("FZGP_"), z.isp);
      QString insertWhy;
      qint32 used = 0;
      const auto taken = docnumbers::Take(
          c, series, z.rbr,
          [&](qint32 n) {
            docsave::Values values = {{QStringLiteral("FZGP_ISP"), z.isp},
                                      {QStringLiteral("FZGP_RBR"), n},
                                      {QStringLiteral("FZGP_KANAL"), QString()},
                                      {QStringLiteral("FZGP_STA"), 0}};
            values += header;
            bool inserted = false;
            if (!insert.insert(values, true, &inserted)) {
              insertWhy = insert.lastError();
              return docnumbers::Insert::Failed;
            }
            return inserted ? docnumbers::Insert::Done : docnumbers::Insert::Taken;
          },
          &used, &insertWhy);
      if (taken != docnumbers::Taken::Ok)
        return failed(insertWhy, taken == docnumbers::Taken::NoneFree);
      rbr = used;
      if (settings.DCFG_FIN_APDVK == 1 && rbr != z.rbr) {
        bool typed = false;
        if (!PdvkUpisanaRucno(c, z.isp, rbr, &typed, &why)) return failed(why);
        if (typed) return failed(PdvkOdbijanje(z.isp, rbr), true);
      }
    }
    Prije prije;
    if (!PrijePohrane(c, z.isp, rbr, &prije, &why)) return failed(why);
    if (!Stavke(c, z.isp, rbr, *p.stavke, radni, &result.stavkeZapisane, &why)) return failed(why);
    if (!p.izvodi.isEmpty()) {
      QString zauzet;
      if (!IzvodiZapisi(c, p.izvodi, z.isp, rbr, &zauzet, &why))
        return zauzet.isEmpty() ? failed(why) : failed(zauzet, true);
    }
    Prolazi prolazi;
    if (!ProlaziPohrane(c, z.isp, rbr, *p.stavke, radni, prije, &prolazi, &why)) return failed(why);
    if (!registryApart && p.prilozi) {
      SyLibClsDataBase* db = dreg::RegistryDatabase();
      if (!db || !dreg::SaveDocument(*db, fzgp.mid(4), QStringLiteral("FZGP"),
                                     IdIsprave(z.isp, rbr), *p.prilozi, &why))
        return failed(why.isEmpty() ? QStringLiteral("Prilozi nisu spremljeni.") : why);
    }
    if (general.SYSLOG == 1)
      sy_util::SysLogWrite(
          QStringLiteral("FZGP"), app().session.user.SUSR_LOG, app().session.user.SUSR_NAZ,
          QString(), editing ? QStringLiteral("EDIT") : QStringLiteral("ADD"),
          QStringLiteral("FZGP:") + IdIsprave(z.isp, rbr),
          editing ? QStringLiteral("ispravljeno") : QStringLiteral("dodano"), QString());
    result.rbr = rbr;
    result.napomene = prolazi.napomene;
    return true;
  };
  if (!unitofwork::Run(c, kModule, QStringLiteral("Pohrani"), work, {})) {
    result.ok = false;
    result.rbr = 0;
    result.greska = lastFailure;
    return result;
  }
  result.ok = true;
  result.isp = z.isp;
  result.dug = radni.dug;
  result.pot = radni.pot;
  result.ddug = radni.ddug;
  result.dpot = radni.dpot;
  if (registryApart && p.prilozi) {
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    QString why;
    if (!db || !dreg::SaveDocument(*db, fzgp.mid(4), QStringLiteral("FZGP"),
                                   IdIsprave(z.isp, result.rbr), *p.prilozi, &why)) {
      result.priloziGreska =
          QStringLiteral("Temeljnica %1 je spremljena, ali njeni prilozi nisu:\r\n%2")
              .arg(IdIsprave(z.isp, result.rbr), why);
      app().err.Log(-1, result.priloziGreska, kModule, QStringLiteral("Pohrani"), kModule, true);
    }
  }
  if (!result.napomene.isEmpty()) warn(result.napomene.join(QStringLiteral("\r\n")));
  return result;
}

}  // namespace ledger

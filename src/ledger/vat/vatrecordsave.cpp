#include <cmath>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "company/docnumbers.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "dbtools/attachments/dregattachments.h"
#include "ledger/documents/sy_ufin.h"
#include "ledger/vat/vatamounts.h"
#include "ledger/vat/vatrecord.h"
#include "trade/tradedb.h"

namespace pdvk {

namespace {

const QString kModule = QStringLiteral("pdv_e_r1");

enum Kartica { Racun = 0, Kontiranje = 1, Naplata = 2 };

Currency iznos(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return Currency::fromDouble(tradedb::num(v));
}

QDate datum(const Kontrole& k, const QString& ctl) {
  const QVariant v = k.value(ctl);
  const QDate d = v.isNull() ? QDate() : v.toDate();
  return d.isValid() && !IsEmptyDate(d) ? d : QDate();
}

QString text(const Kontrole& k, const char* ctl) {
  return k.value(QLatin1String(ctl)).toString();
}

bool chosen(const Kontrole& k, const QString& ctl) {
  const QVariant v = k.value(ctl);
  return !v.isNull() && v.toInt() >= 0;
}

QString slot(const char* prefix, int n, char suffix) {
  return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(n).arg(QLatin1Char(suffix));
}

Rezultat refused(const QString& message, const QString& polje, int kartica = Racun) {
  if (!message.isEmpty()) app().msg.MsgBox(message, SyLibClsMsg::Exclamation, app().appTitle);
  Rezultat r;
  r.polje = polje;
  r.kartica = kartica;
  return r;
}

bool yes(const QString& question, int icon) {
  return app().msg.MsgBox(question, SyLibClsMsg::YesNo | icon, app().appTitle) == SyLibClsMsg::Yes;
}

// The EU checks of the partner's VAT id: true when the tax number may stay.
bool pdvIdPartnera(DbConnection& c, const Kontrole& k) {
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("PART_SIF, PART_OIB, PART_PDVID"), QStringLiteral("PART"),
                        QStringLiteral("PART_SIF = ?"),
                        {tradedb::key(text(k, "tdbt_pdvk_par"), 10)}, &row) != tradedb::Found::Row)
    return true;
  if (row[2].isNull()) return true;
  return tradedb::text(row[2]) == text(k, "tdbt_pdvk_bpar");
}

Rezultat provjere(DbConnection& c, Zahtjev& z, const Postavke& p) {
  Kontrole& k = z.k;
  const bool fromLine = z.poziv == 1 && z.linija;
  const bool bih = z.jednaStopa;
  const QHash<QString, QVariant> line = fromLine ? Red(*z.linija) : QHash<QString, QVariant>();
  if (!sy_util::CheckPravoUpis(QString(), QString())) return refused(QString(), QString());
  if (!sy_util::CheckSifTemeljnica(text(k, "tdbt_pdvk_tisp").trimmed()))
    return refused(QString(), QStringLiteral("tdbt_pdvk_tisp"));
  if (k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt() <= 0)
    return refused(QStringLiteral("Redni broj temeljnice mora biti popunjen!"),
                   QStringLiteral("tdbn_pdvk_trbr"));
  if (k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt() <= 0)
    return refused(QStringLiteral("Pozicija temeljnice mora biti popunjen!"),
                   QStringLiteral("tdbn_pdvk_tpoz"));
  const QDate dat = datum(k, QStringLiteral("tdbd_pdvk_dat"));
  if (!dat.isValid())
    return refused(QStringLiteral("Datum knjiženja mora biti popunjen!"),
                   QStringLiteral("tdbd_pdvk_dat"));
  if (!sy_util::CheckDatumRazdoblje(dat, -1))
    return refused(QString(), QStringLiteral("tdbd_pdvk_dat"));
  const QVariant zv = k.value(QStringLiteral("cbox_pdvk_z"));
  if ((bih || zv.isNull() || zv.toInt() != 1) && !ProvjeraObracunaPdv(c, dat))
    return refused(QString(), QStringLiteral("tdbd_pdvk_dat"));
  const QString par = text(k, "tdbt_pdvk_par").trimmed();
  if (!sy_util::CheckSifPartner(par, 0)) return refused(QString(), QStringLiteral("tdbt_pdvk_par"));
  if (text(k, "tdbt_pdvk_npar").trimmed().isEmpty())
    return refused(QStringLiteral("Naziv partnera mora biti popunjen!"),
                   QStringLiteral("tdbt_pdvk_npar"));
  if (text(k, "tdbt_pdvk_bpar").trimmed().isEmpty())
    return refused(QStringLiteral("Porezni broj partnera mora biti popunjen!"),
                   QStringLiteral("tdbt_pdvk_bpar"));
  if (fromLine) {
    // The single-rate books compare the line's analytic code as it is stored.
    const QString ans = bih ? tradedb::text(line.value(QStringLiteral("FPGP_ANS")))
                            : tradedb::text(line.value(QStringLiteral("FPGP_ANS"))).trimmed();
    if (!ans.isEmpty() && ans != (bih ? text(k, "tdbt_pdvk_par") : par))
      return refused(QStringLiteral("Šifra partnera mora biti ") + ans,
                     QStringLiteral("tdbt_pdvk_par"));
  }
  if (!bih && !chosen(k, QStringLiteral("cbox_pdvk_orac")))
    return refused(QStringLiteral("Vrsta računa mora biti popunjena!"),
                   QStringLiteral("cbox_pdvk_orac"));
  if (text(k, "tdbt_pdvk_rac").trimmed().isEmpty())
    return refused(bih ? QStringLiteral("Broj fakture mora biti popunjen!")
                       : QStringLiteral("Broj računa mora biti popunjen!"),
                   QStringLiteral("tdbt_pdvk_rac"));
  if (fromLine && (p.racfinpdv || bih)) {
    const QString rac = tradedb::text(line.value(QStringLiteral("FPGP_RAC")));
    if (!rac.isEmpty() && rac != text(k, "tdbt_pdvk_rac"))
      return refused(QStringLiteral("Broj računa mora biti ") + rac,
                     QStringLiteral("tdbt_pdvk_rac"));
  }
  if (!datum(k, QStringLiteral("tdbd_pdvk_drac")).isValid())
    return refused(bih ? QStringLiteral("Datum fakture mora biti popunjen!")
                       : QStringLiteral("Datum računa mora biti popunjen!"),
                   QStringLiteral("tdbd_pdvk_drac"));
  if (!datum(k, QStringLiteral("tdbd_pdvk_vrac")).isValid())
    return refused(bih ? QStringLiteral("Valuta fakture mora biti popunjena!")
                       : QStringLiteral("Valuta računa mora biti popunjen!"),
                   QStringLiteral("tdbd_pdvk_vrac"));
  if (!chosen(k, QStringLiteral("cbox_pdvk_z")))
    return refused(QStringLiteral("Vrsta obračuna PDV-a mora biti popunjena!"),
                   QStringLiteral("cbox_pdvk_z"));
  if (fromLine) {
    const QVariant dug = line.value(QStringLiteral("FPGP_DUG")),
                   pot = line.value(QStringLiteral("FPGP_POT"));
    if (!dug.isNull() && !pot.isNull()) {
      const Currency fin = iznos(dug) + iznos(pot);
      const Currency por = iznos(k.value(QStringLiteral("tdbn_pdvk_2racuk"))) +
                           iznos(k.value(QStringLiteral("tdbn_pdvk_1racuk")));
      const QString fmt = QStringLiteral("###,###,##0.00");
      if (fin != por &&
          !yes(QStringLiteral("Iznosi računa u financijskoj evidenciji i poreznoj evidenciji nisu "
                              "jednaki.\r\nU financijskoj =%1 a u poreznoj = %2\r\nNastavak?")
                   .arg(sy_format::Format(fin, fmt), sy_format::Format(por, fmt)),
               SyLibClsMsg::Exclamation))
        return refused(QString(), QString());
    }
  }
  Rezultat ok;
  ok.ok = true;
  // No return rows, non-taxable parts, posting or payments in the single-rate books.
  if (bih) return ok;
  // The return row of the book; its EU rows want the partner's VAT id as the tax number.
  const bool ura = z.knjiga == Ura;
  const QString rowList =
      ura ? QStringLiteral("cbox_pdvk_1pdvobr") : QStringLiteral("cbox_pdvk_2pdvobr");
  if (!chosen(k, rowList)) return refused(QStringLiteral("Polje mora biti popunjeno!"), rowList);
  const int row = k.value(rowList).toInt(), firstEu = ura ? 2 : 3;
  if ((row == firstEu || row == firstEu + 1) && !pdvIdPartnera(c, k))
    return refused(ura ? QStringLiteral("Kod evidencije transakcije stjecanja dobara i usluga iz "
                                        "zemalja EU mora biti unešen PDV ident. broj!")
                       : QStringLiteral("Kod evidencije transakcije isporuke dobara i usluga u "
                                        "zemlje EU mora biti unešen PDV ident. broj!"),
                   QStringLiteral("tdbt_pdvk_bpar"));
  if (!ura && !NeoporeziviDijeloviUredu(k)) return refused(PorukaNeoporezivihDijelova(), QString());
  if (p.kontiranje && text(k, "tdbt_pdvk_801kon").trimmed().isEmpty() &&
      !yes(
          QStringLiteral("KONTROLA KONTIRANJA!\r\nKontiranje nije izvršeno!\r\nŽelite li nastaviti "
                         "pohranu unosa ili ne?"),
          SyLibClsMsg::Information))
    return refused(QString(), QStringLiteral("tdbt_pdvk_801kon"), Kontiranje);
  if (p.kor != 32)
    for (int n = 901; n <= 913; ++n) {
      const QDate d = datum(k, slot("tdbd_pdvk_", n, 'd'));
      if (d.isValid() && !sy_util::CheckDatumRazdoblje(d, -1))
        return refused(QString(), slot("tdbd_pdvk_", n, 'd'), Naplata);
    }
  for (int n = 901; n <= 913; ++n) {
    if (iznos(k.value(slot("tdbn_pdvk_", n, 'i'))) == Currency()) continue;
    if (!datum(k, slot("tdbd_pdvk_", n, 'd')).isValid())
      return refused(QStringLiteral("Datum mora biti popunjen!"), slot("tdbd_pdvk_", n, 'd'),
                     Naplata);
    if (!chosen(k, slot("cbox_pdvk_", n, 'n')))
      return refused(QStringLiteral("Način plaćanja mora biti popunjen!"),
                     slot("cbox_pdvk_", n, 'n'), Naplata);
    const QString share = QStringLiteral("cbox_pdvk_uno%1").arg(n - 900, 2, 10, QLatin1Char('0'));
    if (z.knjiga == Ura && !chosen(k, share))
      return refused(QStringLiteral("KPI - Priznati troškovi moraju biti izabrani!"), share,
                     Naplata);
  }
  for (int n = 901; n <= 913; ++n) {
    if (iznos(k.value(slot("tdbn_pdvk_", n, 'i'))) != Currency()) continue;
    k.insert(slot("tdbd_pdvk_", n, 'd'), QVariant());
    k.insert(slot("cbox_pdvk_", n, 'n'), QVariant());
    k.insert(QStringLiteral("cbox_pdvk_uno%1").arg(n - 900, 2, 10, QLatin1Char('0')), QVariant());
    k.insert(slot("tdbt_pdvk_", n, 'v'), QString());
  }
  return ok;
}

// The record kept in the journal line: written into its working row, the line's key
// whatever the boxes show; the journal entry's save stores it.
Stupci upis(const Zahtjev& z, const Kontrole& k, const Postavke& p) {
  return z.jednaStopa ? UpisJedneStope(k, z.knjiga, false, 0, tradedb::user())
                      : UpisStavke(k, z.knjiga, p, false, 0, tradedb::user());
}

QString modul(const Zahtjev& z) {
  return z.jednaStopa ? QStringLiteral("pdvbih_e_r1") : kModule;
}

Rezultat uLiniju(Zahtjev& z, const Postavke& p) {
  Recordset& rs = *z.linija;
  const QHash<QString, QVariant> line = Red(rs);
  const qint32 poz = tradedb::whole(line.value(QStringLiteral("FPGP_POZ")));
  z.k.insert(QStringLiteral("tdbt_pdvk_tisp"), z.isp.trimmed());
  z.k.insert(QStringLiteral("tdbn_pdvk_trbr"), z.rbr);
  z.k.insert(QStringLiteral("tdbn_pdvk_tpoz"), poz);
  const int vpr = tradedb::whole(line.value(QStringLiteral("FPGP_VPR")));
  const Stupci cols = z.jednaStopa ? UpisJedneStope(z.k, z.knjiga, true, vpr, QString())
                                   : UpisStavke(z.k, z.knjiga, p, true, vpr, QString());
  Rezultat r;
  for (const auto& [name, v] : cols) {
    if (rs.FieldIndex(name) < 0) continue;
    if (!rs.Fields(name).SetValue(v)) {
      rs.CancelUpdate();
      r.greska = rs.LastError();
      return r;
    }
  }
  if (!rs.Update()) {
    r.greska = rs.LastError();
    rs.CancelUpdate();
    return r;
  }
  r.ok = true;
  r.isp = z.isp.trimmed();
  r.rbr = z.rbr;
  r.poz = poz;
  return r;
}

}  // namespace

bool SljedeciBroj(DbConnection& c, int knjiga, const QString& isp, qint32* broj) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT MAX(PDVK_TRBR) FROM %1 WHERE PDVK_X = ? AND PDVK_TISP = ?")
                   .arg(tradedb::yearTable("PDVK")),
               {knjiga, tradedb::key(isp.trimmed(), 3)}, r))
    return false;
  *broj = (r.rows.empty() ? 0 : tradedb::whole(r.rows[0].value(0))) + 1;
  return true;
}

qint32 SljedecaPozicija(DbConnection& c, const QString& isp, qint32 rbr) {
  DbResult r;
  if (!c.query(QStringLiteral("SELECT MAX(PDVK_TPOZ) FROM %1 WHERE PDVK_TISP = ? AND PDVK_TRBR = ?")
                   .arg(tradedb::yearTable("PDVK")),
               {tradedb::key(isp.trimmed(), 3), rbr}, r) ||
      r.rows.empty() || r.rows[0].value(0).isNull())
    return 0;
  return tradedb::whole(r.rows[0].value(0)) + 1;
}

bool KljucPostoji(DbConnection& c, int knjiga, const QString& isp, qint32 rbr, qint32 poz) {
  return tradedb::firstRow(c, QStringLiteral("AUTOID"), tradedb::yearTable("PDVK"),
                           QStringLiteral("PDVK_X = ? AND PDVK_TISP = ? AND PDVK_TRBR = ? AND "
                                          "PDVK_TPOZ = ?"),
                           {knjiga, tradedb::key(isp.trimmed(), 3), rbr, poz},
                           nullptr) == tradedb::Found::Row;
}

QString IstiRacun(DbConnection& c, const QString& par, const QString& rac, Nacin nacin,
                  const QString& isp, qint32 rbr) {
  if (nacin == Nacin::Pregled || rac.trimmed().isEmpty()) return {};
  QString where = QStringLiteral("PDVK_PAR = ? AND PDVK_RAC = ?");
  QVariantList params{tradedb::key(par, 10), tradedb::key(rac, 20)};
  if (nacin == Nacin::Ispravak) {
    where += QStringLiteral(" AND (PDVK_TISP <> ? OR PDVK_TRBR <> ?)");
    params << tradedb::key(isp, 3) << rbr;
  }
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("PDVK_TISP, PDVK_TRBR"), tradedb::yearTable("PDVK"),
                        where, params, &row) != tradedb::Found::Row)
    return {};
  return tradedb::text(row[0]).trimmed() + QLatin1Char('/') +
         QString::number(tradedb::whole(row[1]));
}

bool CitajPartnera(DbConnection& c, const QString& sif, Partner* p) {
  if (sif.trimmed().isEmpty()) return false;
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("PART_NAZ, PART_MBR, PART_OIB, PART_PDVID, PART_VRN"),
                        QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"),
                        {tradedb::key(sif, 10)}, &row) != tradedb::Found::Row)
    return false;
  *p = {tradedb::text(row[0]), tradedb::text(row[1]), tradedb::text(row[2]), tradedb::text(row[3]),
        tradedb::text(row[4])};
  return true;
}

bool ProvjeraObracunaPdv(DbConnection& c, const QDate& d) {
  DbResult r;
  const QString table = tradedb::yearTable("PDVO");
  if (!tradedb::tableExists(c, table) ||
      !c.query(
          QStringLiteral("SELECT PDVO_OD, PDVO_DO, PDVO_OBR FROM %1 ORDER BY PDVO_RBR").arg(table),
          {}, r))
    return true;
  for (const auto& row : r.rows) {
    const QDate od = tradedb::date(row[0]), ddo = tradedb::date(row[1]);
    if (od <= d && d <= ddo && tradedb::whole(row[2]) == 1)
      return yes(QStringLiteral("Datum knjiženja ulazi u razdoblje za koje je napravljen obračun "
                                "PDV-a.\r\nNastavak?"),
                 SyLibClsMsg::Exclamation);
  }
  return true;
}

Rezultat Pohrani(DbConnection& c, Zahtjev& z) {
  if (z.nacin == Nacin::Pregled) return Rezultat();
  const Postavke p = IzSesije();
  Rezultat checked = provjere(c, z, p);
  if (!checked.ok) return checked;
  if (z.poziv == 1) {
    if (!z.linija) return Rezultat();
    Rezultat r = uLiniju(z, p);
    if (!r.ok) {
      app().err.Log(-1, r.greska, modul(z), QStringLiteral("Pohrani"), modul(z), true);
    }
    return r;
  }
  if (!z.knjigaRs) return Rezultat();
  QString why;
  if (z.prilozi && !dreg::CheckNewFiles(*z.prilozi, &why)) {
    app().msg.MsgBox(why, SyLibClsMsg::Exclamation, app().appTitle);
    return refused(QString(), QString(), 4);
  }
  const QString table = tradedb::yearTable("PDVK");
  const QString isp = text(z.k, "tdbt_pdvk_tisp").trimmed();
  const qint32 poz = z.k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt();
  const bool adding = z.nacin == Nacin::Dodavanje;
  qint64 id = 0;
  if (!adding) {
    const int at = z.knjigaRs->FieldIndex(QStringLiteral("AUTOID"));
    id = at >= 0 && !z.knjigaRs->Eof() && !z.knjigaRs->Bof()
             ? z.knjigaRs->Fields(at).Value().toLongLong()
             : 0;
  }
  Rezultat result;
  qint32 rbr = z.k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt();
  const auto work = [&](unitofwork::Failure& f) {
    const auto failed = [&](const QString& w, bool final = false) {
      f.description = w.isEmpty() ? c.lastError() : w;
      f.final = final;
      result.greska = f.description;
      return false;
    };
    QString w;
    Kontrole k = z.k;
    if (adding) {
      tradedb::RowInserter insert(c, table);
      if (!insert.ok()) return failed(QStringLiteral("Tablica %1 ne postoji.").arg(table), true);
      DocSeries series{table,
                       QStringLiteral("PDVK_T"),
                       QString(),
                       isp,
                       999999,
                       {{QStringLiteral("PDVK_X"), z.knjiga},
                        {QStringLiteral("PDVK_TISP"), isp},
                        {QStringLiteral("PDVK_TPOZ"), poz}}};
      qint32 used = 0;
      const auto taken = docnumbers::Take(
          c, series, std::max(1, z.k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt()),
          [&](qint32 n) {
            k.insert(QStringLiteral("tdbn_pdvk_trbr"), n);
            bool inserted = false;
            if (!insert.insert(upis(z, k, p), true, &inserted, &id)) {
              w = insert.lastError();
              return docnumbers::Insert::Failed;
            }
            return inserted ? docnumbers::Insert::Done : docnumbers::Insert::Taken;
          },
          &used, &w);
      if (taken != docnumbers::Taken::Ok) return failed(w, taken == docnumbers::Taken::NoneFree);
      rbr = used;
    } else {
      if (id <= 0) return failed(QStringLiteral("Stavka knjige više ne postoji."), true);
      QStringList sets;
      QVariantList params;
      for (const auto& [name, v] : upis(z, k, p)) {
        sets << name + QStringLiteral(" = ?");
        params << v;
      }
      params << id;
      qint64 changed = 0;
      if (!c.exec(QStringLiteral("UPDATE %1 SET %2 WHERE AUTOID = ?")
                      .arg(table, sets.join(QLatin1Char(','))),
                  params, &changed))
        return failed(QString());
      if (changed != 1) return failed(QStringLiteral("Stavka knjige više ne postoji."), true);
    }
    if (z.jednaStopa) return true;
    if (p.akpii && !sy_ufin::KpiStavkeIzPdvk(c, id, &w)) return failed(w);
    if (p.kpro && !sy_ufin::KproStavkeIzPdvk(c, id, &w)) return failed(w);
    if (!p.registar && z.prilozi) {
      SyLibClsDataBase* db = dreg::RegistryDatabase();
      if (!db || !dreg::SaveDocument(*db, table.mid(4), QStringLiteral("PDVK"),
                                     IdPriloga(isp, rbr, poz), *z.prilozi, &w))
        return failed(w.isEmpty() ? QStringLiteral("Prilozi nisu spremljeni.") : w);
    }
    return true;
  };
  if (!unitofwork::Run(c, modul(z), QStringLiteral("Pohrani"), work, {})) {
    // The edited row as it is stored; an added one never reached the recordset.
    if (!adding && id > 0) z.knjigaRs->ReadRow(id);
    return result;
  }
  result.ok = true;
  result.greska.clear();
  result.isp = isp;
  result.rbr = rbr;
  result.poz = poz;
  z.k.insert(QStringLiteral("tdbn_pdvk_trbr"), rbr);
  if (p.registar && z.prilozi) {
    SyLibClsDataBase* db = dreg::RegistryDatabase();
    QString w;
    if (!db || !dreg::SaveDocument(*db, table.mid(4), QStringLiteral("PDVK"),
                                   IdPriloga(isp, rbr, poz), *z.prilozi, &w)) {
      result.priloziGreska =
          QStringLiteral("Stavka %1 je spremljena, ali njeni prilozi nisu:\r\n%2")
              .arg(IdPriloga(isp, rbr, poz), w);
      app().err.Log(-1, result.priloziGreska, kModule, QStringLiteral("Pohrani"), kModule, true);
    }
  }
  z.knjigaRs->ReadRow(id);
  return result;
}

}  // namespace pdvk

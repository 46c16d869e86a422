#include "ledger/vat/vatrecord.h"

#include <cmath>

#include "codes/sy_array.h"
#include "codes/sy_util_lookups.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "core/format.h"
#include "masterdata/reckoning/choices.h"
#include "trade/tradedb.h"

namespace pdvk {

namespace {

QString two(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

Currency iznos(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return Currency::fromDouble(tradedb::num(v));
}

QStringList texts(const XArrayDB& list) {
  QStringList t;
  for (int i = list.LowerBound(1); i <= list.UpperBound(1); ++i) t << list.Text(i, 1);
  return t;
}

QStringList texts(const choices::Choices& list) {
  QStringList t;
  for (const choices::Choice& c : list) t << c.text;
  return t;
}

QVariant money(Currency c) {
  return QVariant::fromValue(c);
}

std::vector<Veza> gradi() {
  std::vector<Veza> v;
  const auto add = [&](const QString& col, Vrsta vr, Skupina s = Skupina::Glavno, int w = 0) {
    const QString lower = col.toLower();
    const QString prefix = vr == Vrsta::Tekst                          ? QStringLiteral("tdbt_")
                           : (vr == Vrsta::Broj || vr == Vrsta::Iznos) ? QStringLiteral("tdbn_")
                           : (vr == Vrsta::Datum || vr == Vrsta::DatumSlota)
                               ? QStringLiteral("tdbd_")
                           : (vr == Vrsta::Uno || vr == Vrsta::Kvacica) ? QStringLiteral("chkb_")
                                                                        : QStringLiteral("cbox_");
    v.push_back({col, prefix + lower, vr, s, w});
  };
  add("PDVK_TISP", Vrsta::Tekst, Skupina::Glavno, 3);
  add("PDVK_TRBR", Vrsta::Broj);
  add("PDVK_TPOZ", Vrsta::Broj);
  add("PDVK_DAT", Vrsta::Datum);
  add("PDVK_PAR", Vrsta::Tekst, Skupina::Glavno, 10);
  add("PDVK_NPAR", Vrsta::Tekst, Skupina::Glavno, 80);
  add("PDVK_BPAR", Vrsta::Tekst, Skupina::Glavno, 20);
  add("PDVK_RAC", Vrsta::Tekst, Skupina::Glavno, 20);
  add("PDVK_DRAC", Vrsta::Datum);
  add("PDVK_VRAC", Vrsta::Datum);
  add("PDVK_ORAC", Vrsta::Lista);
  add("PDVK_Z", Vrsta::ListaOd1);
  add("PDVK_1PDVOBR", Vrsta::ListaOd1);
  add("PDVK_1PDVADD", Vrsta::ListaPrva);
  for (const QString& c : IznosiUra()) add(c.mid(5).toUpper(), Vrsta::Iznos);
  add("PDVK_1PDVADDOSN1", Vrsta::Iznos);
  add("PDVK_UNO", Vrsta::Uno);
  add("PDVK_2PDVOBR", Vrsta::ListaPrva);
  v.push_back({QStringLiteral("PDVK_OPDV"), QStringLiteral("cbox_pdvk_2pdvobradd"),
               Vrsta::ListaPrva, Skupina::Glavno});
  for (const QString& c : IznosiIra()) add(c.mid(5).toUpper(), Vrsta::Iznos);
  add("PDVK_NAP", Vrsta::Tekst, Skupina::Glavno, 25);
  add("PDVK_FIN", Vrsta::Tekst, Skupina::Glavno, 20);
  for (int n = 801; n <= 810; ++n) {
    const QString p = QStringLiteral("PDVK_%1").arg(n);
    add(p + QStringLiteral("KON"), Vrsta::Tekst, Skupina::Kontiranje, 8);
    add(p + QStringLiteral("ANS"), Vrsta::Tekst, Skupina::Kontiranje, 10);
    add(p + QStringLiteral("TXT"), Vrsta::Tekst, Skupina::Kontiranje, 40);
    add(p + QStringLiteral("PRI"), Vrsta::Iznos, Skupina::Kontiranje);
    add(p + QStringLiteral("IZD"), Vrsta::Iznos, Skupina::Kontiranje);
  }
  for (int n = 901; n <= 913; ++n) {
    const QString p = QStringLiteral("PDVK_%1").arg(n);
    add(p + QLatin1Char('D'), Vrsta::DatumSlota, Skupina::Naplata);
    add(p + QLatin1Char('I'), Vrsta::Iznos, Skupina::Naplata);
    add(p + QLatin1Char('N'), Vrsta::ListaOd1Prazna, Skupina::Naplata);
    add(p + QLatin1Char('V'), Vrsta::Tekst, Skupina::Naplata, 20);
  }
  for (int n = 1; n <= 13; ++n)
    add(QStringLiteral("PDVK_UNO") + two(n), Vrsta::Udio, Skupina::Naplata);
  add("PDVK_PPOM", Vrsta::Kvacica, Skupina::Ppom);
  add("PDVK_PPOM_NAZDOB", Vrsta::Tekst, Skupina::Ppom, 120);
  for (const char* c : {"PDVK_PPOM_NABCIJ", "PDVK_PPOM_PROCIJ", "PDVK_PPOM_IMSPDV",
                        "PDVK_PPOM_IMBPDV", "PDVK_PPOM_IZNPDV"})
    add(QLatin1String(c), Vrsta::Iznos, Skupina::Ppom);
  return v;
}

bool ucitava(Skupina s, const Postavke& p) {
  return s == Skupina::Glavno || s == Skupina::Naplata ||
         (s == Skupina::Kontiranje && p.kontiranje) || (s == Skupina::Ppom && p.ppom);
}

// A list position shown for a stored value; -1 for none such.
int pozicija(const QVariant& v, int offset, int count) {
  if (v.isNull()) return -1;
  const int i = tradedb::whole(v) - offset;
  return i >= 0 && i < count ? i : -1;
}

int brojStavki(const QString& kontrola) {
  if (kontrola == QLatin1String("cbox_pdvk_z")) return 3;
  if (kontrola == QLatin1String("cbox_pdvk_orac")) return 3;
  if (kontrola == QLatin1String("cbox_pdvk_1pdvobr")) return 8;
  if (kontrola == QLatin1String("cbox_pdvk_1pdvadd")) return 3;
  if (kontrola == QLatin1String("cbox_pdvk_2pdvobr")) return 13;
  if (kontrola == QLatin1String("cbox_pdvk_2pdvobradd")) return 3;
  if (kontrola.startsWith(QLatin1String("cbox_pdvk_uno"))) return 6;
  return 3;  // payment kinds
}

QVariant polozaj(const Kontrole& k, const QString& kontrola) {
  const QVariant v = k.value(kontrola);
  return v.isNull() ? QVariant() : QVariant(v.toInt());
}

int polozajBroj(const Kontrole& k, const QString& kontrola) {
  const QVariant v = k.value(kontrola);
  return v.isNull() ? -1 : v.toInt();
}

QDate datum(const QVariant& v) {
  return v.isNull() ? QDate() : v.toDate();
}

}  // namespace

Postavke IzSesije() {
  Postavke p;
  const LedgerSettings& l = app().session.settings;
  const GeneralSettings& g = app().session.settings;
  if (app().company) {
    p.godina = app().company->CompanyGod.toInt();
    bool ok = false;
    const int orac = app().company->CompanyOrac.trimmed().toInt(&ok);
    p.orac = ok ? orac : 1;
  }
  p.kontiranje = l.DCFG_KPI_UKON == 1;
  p.ppom = l.FINPDVPPOM == 1;
  p.aprac = l.DCFG_PDV_APRAC == 1;
  p.stopa = l.DCFG_PDV_STOPA.toDouble();
  p.akpii = l.DCFG_PDV_AKPII == 1;
  p.kpro = l.FINIRAFINKPR == 1;
  p.curac = l.DCFG_FIN_CURAC == 1;
  p.racfinpdv = l.DCFG_PDV_RACFINPDV == 1;
  p.registar = g.KVDATDREG == 1;
  p.kor = g.DCFG_KOR;
  return p;
}

QStringList ListaZ() {
  return texts(sy_array::ArrPdvOdbitakA());
}

QStringList ListaOrac() {
  return texts(sy_array::ArrPdvObveznikB());
}

// The return rows the document kinds offer, and the rows that only the VAT book records.
QStringList Lista1PdvObr() {
  return texts(choices::ReceivedVatRows())
         << QStringLiteral("III.8. Pretporez pri uvozu - obračunsko plaćanje PDV-a");
}

QStringList Lista1PdvAdd(bool trostrani) {
  QStringList l{QString(), QStringLiteral("VI.1.2. Nabava osobnih automobila i drugih sredstava "
                                          "za osobni prijevoz")};
  if (trostrani) l << QStringLiteral("VI.5. Primljena dobra iz EU u okviru trostranog posla");
  return l;
}

QStringList Lista2PdvObr() {
  return texts(choices::IssuedVatRows())
         << QStringLiteral("II.14. Naknadno oslobođenje izvoza u okviru osobnog putničkog prometa")
         << QStringLiteral("II.15. Obračunani PDV pri uvozu");
}

QStringList Lista2PdvObrAdd() {
  return {QStringLiteral("ZP(11) Vrijednost isporuke dobara"),
          QStringLiteral("ZP(12) Vrijednost isporuke dobara - postupak 42 i 46"),
          QStringLiteral("ZP(13) Vrijednost isporuke dobara - trostrani posao")};
}

QStringList ListaNacin() {
  return {QStringLiteral("1 - u gotovini"), QStringLiteral("2 - preko računa"),
          QStringLiteral("3 - u naravi")};
}

QStringList ListaUdio() {
  return {QStringLiteral("100% priznati troškovi"), QStringLiteral("70% priznati troškovi"),
          QStringLiteral("30% priznati troškovi"),  QStringLiteral("nepriznati troškovi"),
          QStringLiteral("50% priznati troškovi"),  QStringLiteral("osnovno sredstvo")};
}

QStringList IznosiUra() {
  QStringList l;
  for (const char* c :
       {"1racuk", "1osnps", "1osnno", "1osn00", "1osn05", "1osn10", "1osn13", "1osn25", "1poruk",
        "1p05mo", "1p05no", "1p10mo", "1p10no", "1p13mo", "1p13no", "1p25mo", "1p25no"})
    l << QStringLiteral("tdbn_pdvk_") + QLatin1String(c);
  return l;
}

QStringList IznosiIra() {
  QStringList l{QStringLiteral("tdbn_pdvk_2racuk"), QStringLiteral("tdbn_pdvk_2osnnpo")};
  for (int n = 1; n <= 10; ++n) l << Dio(n);
  for (const char* c : {"2osnost", "2osn00", "2osn05", "2por05", "2osn10", "2por10", "2osn13",
                        "2por13", "2osn25", "2por25"})
    l << QStringLiteral("tdbn_pdvk_") + QLatin1String(c);
  return l;
}

QString Dio(int n) {
  return QStringLiteral("tdbn_pdvk_2osnnpo") + two(n);
}

const std::vector<Veza>& Vezanje() {
  static const std::vector<Veza> v = gradi();
  return v;
}

Kontrole Prazno() {
  Kontrole k;
  for (const Veza& v : Vezanje()) {
    switch (v.vrsta) {
      case Vrsta::Tekst:
        k.insert(v.kontrola, QString());
        break;
      case Vrsta::Broj:
        k.insert(v.kontrola, 0);
        break;
      case Vrsta::Iznos:
        k.insert(v.kontrola, money(Currency()));
        break;
      case Vrsta::Datum:
      case Vrsta::DatumSlota:
      case Vrsta::Lista:
      case Vrsta::ListaOd1Prazna:
      case Vrsta::Udio:
        k.insert(v.kontrola, QVariant());
        break;
      case Vrsta::ListaPrva:
      case Vrsta::ListaOd1:
        k.insert(v.kontrola, 0);
        break;
      case Vrsta::Uno:
      case Vrsta::Kvacica:
        k.insert(v.kontrola, false);
        break;
    }
  }
  k.insert(QStringLiteral("tdbn_pdvk_9up"), money(Currency()));
  return k;
}

namespace {

void ucitaj(const std::vector<Veza>& vezanje, const QHash<QString, QVariant>& red,
            const Postavke& p, Kontrole& k) {
  for (const Veza& v : vezanje) {
    if (!ucitava(v.skupina, p)) continue;
    const auto it = red.constFind(v.stupac);
    if (it == red.constEnd()) continue;
    const QVariant x = *it;
    const int count = brojStavki(v.kontrola);
    switch (v.vrsta) {
      case Vrsta::Tekst:
        k.insert(v.kontrola, tradedb::text(x));
        break;
      case Vrsta::Broj:
        k.insert(v.kontrola, tradedb::whole(x));
        break;
      case Vrsta::Iznos:
        k.insert(v.kontrola, money(iznos(x)));
        break;
      case Vrsta::Datum:
        k.insert(v.kontrola, x.isNull() ? QVariant() : QVariant(tradedb::date(x)));
        break;
      case Vrsta::DatumSlota: {
        const QDate d = x.isNull() ? QDate() : tradedb::date(x);
        k.insert(v.kontrola, d.isValid() && d > EmptyDate() ? QVariant(d) : QVariant());
        break;
      }
      case Vrsta::Lista: {
        const int i = pozicija(x, 0, count);
        if (i >= 0 || x.isNull()) k.insert(v.kontrola, i >= 0 ? QVariant(i) : QVariant());
        break;
      }
      case Vrsta::ListaPrva: {
        const int i = pozicija(x, 0, count);
        k.insert(v.kontrola, i >= 0 ? i : 0);
        break;
      }
      case Vrsta::ListaOd1: {
        const int i = x.isNull() ? 0 : pozicija(x, 1, count);
        // PDVK_Z stored 0 shows no selection; the return row falls back to its first item.
        if (i >= 0)
          k.insert(v.kontrola, i);
        else if (v.kontrola == QLatin1String("cbox_pdvk_z"))
          k.insert(v.kontrola, tradedb::whole(x) == 0 ? QVariant() : k.value(v.kontrola));
        else
          k.insert(v.kontrola, 0);
        break;
      }
      case Vrsta::ListaOd1Prazna: {
        const int i = pozicija(x, 1, count);
        k.insert(v.kontrola, i >= 0 ? QVariant(i) : QVariant());
        break;
      }
      case Vrsta::Udio: {
        const QString slot = QStringLiteral("PDVK_%1I").arg(900 + v.stupac.right(2).toInt());
        const bool paid = iznos(red.value(slot)) != Currency();
        const int i = pozicija(x, 0, count);
        k.insert(v.kontrola, paid && i >= 0 ? QVariant(i) : QVariant());
        break;
      }
      case Vrsta::Uno:
        k.insert(v.kontrola, tradedb::whole(x) == 234);
        break;
      case Vrsta::Kvacica:
        k.insert(v.kontrola, tradedb::whole(x) == 1);
        break;
    }
  }
}

const char* const kJednaStopaUra[] = {"1racuk", "1osn00", "1osn22", "1poruk", "1p22mo", "1p22no"};
const char* const kJednaStopaIra[] = {"2racuk",  "2osnnpo", "2osnizv",
                                      "2osnost", "2osn22",  "2por22"};
const char* const kJednaStopaZaglavlje[] = {"tdbt_pdvk_tisp", "tdbn_pdvk_trbr", "tdbn_pdvk_tpoz",
                                            "tdbd_pdvk_dat",  "tdbt_pdvk_par",  "tdbt_pdvk_npar",
                                            "tdbt_pdvk_bpar", "tdbt_pdvk_rac",  "tdbd_pdvk_drac",
                                            "tdbd_pdvk_vrac", "tdbt_pdvk_nap",  "tdbt_pdvk_fin"};

const std::vector<Veza>& vezanjeJedneStope() {
  static const std::vector<Veza> v = [] {
    std::vector<Veza> out;
    for (const char* c : kJednaStopaZaglavlje)
      for (const Veza& x : Vezanje())
        if (x.kontrola == QLatin1String(c)) out.push_back(x);
    out.push_back({QStringLiteral("PDVK_Z"), QStringLiteral("cbox_pdvk_z"), Vrsta::ListaOd1Prazna,
                   Skupina::Glavno});
    for (int knjiga : {Ura, Ira})
      for (const QString& c : IznosiJedneStope(knjiga))
        out.push_back({c.mid(5).toUpper(), c, Vrsta::Iznos, Skupina::Glavno});
    return out;
  }();
  return v;
}

}  // namespace

QStringList IznosiJedneStope(int knjiga) {
  QStringList l;
  for (const char* c : knjiga == Ura ? kJednaStopaUra : kJednaStopaIra)
    l << QStringLiteral("tdbn_pdvk_") + QLatin1String(c);
  return l;
}

void UcitajJednuStopu(const QHash<QString, QVariant>& red, Kontrole& k) {
  ucitaj(vezanjeJedneStope(), red, Postavke(), k);
}

Stupci UpisJedneStope(const Kontrole& k, int knjiga, bool journal, int vpr, const QString& user) {
  Stupci s;
  if (journal)
    s << qMakePair(QStringLiteral("FPGP_PDV"), QVariant(vpr == 1   ? QStringLiteral("U")
                                                        : vpr == 2 ? QStringLiteral("I")
                                                                   : QString()));
  const QVariant zero = money(Currency());
  for (const Veza& v : vezanjeJedneStope()) {
    const QVariant x = k.value(v.kontrola);
    if (v.kontrola == QLatin1String("cbox_pdvk_z")) {
      s << qMakePair(QStringLiteral("PDVK_X"), QVariant(knjiga));
      for (const char* c : {"PDVK_IRAC", "PDVK_IOSN", "PDVK_IPDV", "PDVK_OPDV"})
        s << qMakePair(QString::fromLatin1(c), zero);
      s << qMakePair(v.stupac, QVariant(polozajBroj(k, v.kontrola) + 1));
    } else if (v.vrsta == Vrsta::Iznos) {
      s << qMakePair(v.stupac, money(iznos(x)));
    } else if (v.vrsta == Vrsta::Broj) {
      s << qMakePair(v.stupac, QVariant(x.toInt()));
    } else if (v.vrsta == Vrsta::Datum) {
      const QDate d = datum(x);
      s << qMakePair(v.stupac, d.isValid() ? QVariant(d) : QVariant());
    } else {
      const bool trim = v.stupac == QLatin1String("PDVK_TISP") ||
                        v.stupac == QLatin1String("PDVK_PAR") ||
                        v.stupac == QLatin1String("PDVK_RAC");
      s << qMakePair(v.stupac, QVariant(trim ? x.toString().trimmed() : x.toString()));
    }
  }
  if (!journal) s << qMakePair(QStringLiteral("PDVK_USR"), QVariant(user));
  return s;
}

void UcitajStavku(const QHash<QString, QVariant>& red, const Postavke& p, Kontrole& k) {
  ucitaj(Vezanje(), red, p, k);
  // The split of the non-taxable total: a record without one gets it by its return row.
  const Currency total = iznos(k.value(QStringLiteral("tdbn_pdvk_2osnnpo")));
  Currency sum;
  for (int n = 1; n <= 10; ++n) sum += iznos(k.value(Dio(n)));
  if (total == Currency()) {
    for (int n = 1; n <= 10; ++n) k.insert(Dio(n), money(Currency()));
  } else if (sum == Currency()) {
    const int row = polozajBroj(k, QStringLiteral("cbox_pdvk_2pdvobr"));
    const int part = row == 0 ? 8 : (row >= 1 && row <= 10 ? row : 0);
    if (part > 0) k.insert(Dio(part), money(total));
  }
  Currency paid;
  for (int n = 901; n <= 913; ++n) paid += iznos(k.value(QStringLiteral("tdbn_pdvk_%1i").arg(n)));
  k.insert(QStringLiteral("tdbn_pdvk_9up"), money(paid));
}

QHash<QString, QVariant> Red(Recordset& rs) {
  QHash<QString, QVariant> r;
  if (rs.Eof() || rs.Bof()) return r;
  for (int i = 0; i < rs.FieldCount(); ++i)
    r.insert(rs.FieldName(i).toUpper(), rs.Fields(i).Value());
  return r;
}

QString IdPriloga(const QString& isp, qint32 rbr, qint32 poz) {
  return isp.trimmed() + QLatin1Char('/') + QString::number(rbr) + QLatin1Char('/') +
         QString::number(poz);
}

QDate DatumPrijedlog(const QDate& danas, int godina) {
  const QDate d(godina, danas.month(), 1);
  return d.addDays(danas.day() - 1);
}

bool CudanDatum(const QDate& datum, const QDate& knjizenje) {
  if (!datum.isValid() || IsEmptyDate(datum) || !knjizenje.isValid()) return false;
  return std::abs(datum.year() - knjizenje.year()) > 3;
}

bool ViesZaBroj(const QString& pdvBroj) {
  return sy_util::IsZemljaEu(pdvBroj) || pdvBroj.trimmed().startsWith(QLatin1String("HR"));
}

bool PartnerUKontrole(const Partner& p, int knjiga, const Postavke& s, bool hrOd2010, Kontrole& k) {
  k.insert(QStringLiteral("tdbt_pdvk_npar"), p.naz);
  bool vies = false;
  if (!p.pdvid.trimmed().isEmpty()) {
    k.insert(QStringLiteral("tdbt_pdvk_bpar"), p.pdvid);
    if (sy_util::IsZemljaEu(p.pdvid)) {
      if (knjiga == Ura) {
        const int i = polozajBroj(k, QStringLiteral("cbox_pdvk_1pdvobr"));
        if (i != 2 && i != 3) k.insert(QStringLiteral("cbox_pdvk_1pdvobr"), 2);
      } else {
        const int i = polozajBroj(k, QStringLiteral("cbox_pdvk_2pdvobr"));
        if (i != 3 && i != 4) k.insert(QStringLiteral("cbox_pdvk_2pdvobr"), 3);
      }
      vies = true;
    } else {
      vies = p.pdvid.trimmed().startsWith(QLatin1String("HR"));
    }
  } else {
    k.insert(QStringLiteral("tdbt_pdvk_bpar"), hrOd2010 ? p.oib : p.mbr);
  }
  if (knjiga == Ura) {
    const QString vrn = p.vrn.trimmed();
    bool ok = false;
    const int orac = vrn.toInt(&ok);
    k.insert(QStringLiteral("cbox_pdvk_orac"),
             vrn.isEmpty() || !ok || orac < 0 || orac > 2 ? 1 : orac);
    if (s.orac == 1)
      k.insert(QStringLiteral("cbox_pdvk_z"),
               polozajBroj(k, QStringLiteral("cbox_pdvk_orac")) == 2 ? 1 : 0);
  }
  return vies;
}

void IzStavkeTemeljnice(const QHash<QString, QVariant>& linija, const QString& isp, qint32 rbr,
                        int knjiga, const Postavke& s, const Partner* partner, bool hrOd2010,
                        Kontrole& k) {
  const qint32 poz = tradedb::whole(linija.value(QStringLiteral("FPGP_POZ")));
  k.insert(QStringLiteral("tdbt_pdvk_tisp"), isp.trimmed());
  k.insert(QStringLiteral("tdbn_pdvk_trbr"), rbr);
  k.insert(QStringLiteral("tdbn_pdvk_tpoz"), poz);
  const QVariant dat = linija.value(QStringLiteral("FPGP_DAT"));
  k.insert(QStringLiteral("tdbd_pdvk_dat"),
           dat.isNull() ? QVariant() : QVariant(tradedb::date(dat)));
  k.insert(QStringLiteral("tdbt_pdvk_par"),
           tradedb::text(linija.value(QStringLiteral("FPGP_ANS"))).trimmed());
  if (partner) PartnerUKontrole(*partner, knjiga, s, hrOd2010, k);
  k.insert(QStringLiteral("tdbt_pdvk_rac"),
           tradedb::text(linija.value(QStringLiteral("FPGP_RAC"))));
  for (const auto& [col, ctl] :
       {std::pair{"FPGP_DVO", "tdbd_pdvk_drac"}, {"FPGP_VAL", "tdbd_pdvk_vrac"}}) {
    const QVariant v = linija.value(QLatin1String(col));
    const QDate d = v.isNull() ? QDate() : tradedb::date(v);
    k.insert(QLatin1String(ctl), d.isValid() && d > EmptyDate() ? QVariant(d) : QVariant());
  }
  const Currency total = iznos(linija.value(QStringLiteral("FPGP_DUG"))) +
                         iznos(linija.value(QStringLiteral("FPGP_POT")));
  const QString bpar = k.value(QStringLiteral("tdbt_pdvk_bpar")).toString();
  const bool eu = sy_util::IsZemljaEu(bpar);
  if (knjiga == Ura) {
    int z = 0;
    if (polozajBroj(k, QStringLiteral("cbox_pdvk_orac")) == 2) z = 1;
    if (s.orac == 2) z = 1;
    if (s.orac == 0) z = 2;
    k.insert(QStringLiteral("cbox_pdvk_z"), z);
    k.insert(QStringLiteral("tdbn_pdvk_1racuk"), money(total));
    if (s.orac == 0) k.insert(QStringLiteral("tdbn_pdvk_1osnno"), money(total));
    k.insert(QStringLiteral("cbox_pdvk_1pdvobr"), eu ? 2 : 0);
  } else {
    k.insert(QStringLiteral("cbox_pdvk_orac"), s.orac);
    k.insert(QStringLiteral("cbox_pdvk_z"), s.orac == 0 ? 2 : std::max(0, s.orac - 1));
    k.insert(QStringLiteral("tdbn_pdvk_2racuk"), money(total));
    if (s.orac == 0) {
      k.insert(QStringLiteral("tdbn_pdvk_2osnnpo"), money(total));
      k.insert(Dio(8), money(total));
    }
    int row = eu ? 3 : 0;
    if (s.kor == 39 &&
        tradedb::text(linija.value(QStringLiteral("FPGP_KON"))).trimmed() == QLatin1String("1130"))
      row = 8;
    k.insert(QStringLiteral("cbox_pdvk_2pdvobr"), row);
  }
  k.insert(QStringLiteral("tdbt_pdvk_fin"), isp.trimmed() + QLatin1Char('/') +
                                                QString::number(rbr) + QLatin1Char('/') +
                                                QString::number(poz));
}

void PremjestiPretporez(int z, Kontrole& k) {
  for (const char* r : {"05", "10", "13", "25"}) {
    const QString mo = QStringLiteral("tdbn_pdvk_1p%1mo").arg(QLatin1String(r));
    const QString no = QStringLiteral("tdbn_pdvk_1p%1no").arg(QLatin1String(r));
    const Currency a = iznos(k.value(mo)), b = iznos(k.value(no));
    if (z == 0 || z == 1) {
      k.insert(mo, money(a + b));
      k.insert(no, money(Currency()));
    } else if (z == 2) {
      k.insert(no, money(a + b));
      k.insert(mo, money(Currency()));
    }
  }
}

Stupci UpisStavke(const Kontrole& k, int knjiga, const Postavke& p, bool journal, int vpr,
                  const QString& user) {
  Stupci s;
  const auto text = [&](const char* ctl) { return k.value(QLatin1String(ctl)).toString(); };
  const auto amount = [&](const QString& ctl) { return money(iznos(k.value(ctl))); };
  const auto dateOr = [&](const QString& ctl, const QVariant& empty) {
    const QDate d = datum(k.value(ctl));
    return d.isValid() ? QVariant(d) : empty;
  };
  const QVariant zero = money(Currency());
  if (journal)
    s << qMakePair(QStringLiteral("FPGP_PDV"), QVariant(vpr == 1   ? QStringLiteral("U")
                                                        : vpr == 2 ? QStringLiteral("I")
                                                                   : QString()));
  s << qMakePair(QStringLiteral("PDVK_X"), QVariant(knjiga));
  s << qMakePair(QStringLiteral("PDVK_TISP"), QVariant(text("tdbt_pdvk_tisp").trimmed()));
  s << qMakePair(QStringLiteral("PDVK_TRBR"),
                 QVariant(k.value(QStringLiteral("tdbn_pdvk_trbr")).toInt()));
  s << qMakePair(QStringLiteral("PDVK_TPOZ"),
                 QVariant(k.value(QStringLiteral("tdbn_pdvk_tpoz")).toInt()));
  s << qMakePair(QStringLiteral("PDVK_DAT"), dateOr(QStringLiteral("tdbd_pdvk_dat"), QVariant()));
  s << qMakePair(QStringLiteral("PDVK_Y"), QVariant(1));
  s << qMakePair(QStringLiteral("PDVK_PAR"), QVariant(text("tdbt_pdvk_par").trimmed()));
  s << qMakePair(QStringLiteral("PDVK_NPAR"), QVariant(text("tdbt_pdvk_npar")));
  s << qMakePair(QStringLiteral("PDVK_BPAR"), QVariant(text("tdbt_pdvk_bpar")));
  s << qMakePair(QStringLiteral("PDVK_ORAC"),
                 QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_orac"))));
  s << qMakePair(QStringLiteral("PDVK_RAC"), QVariant(text("tdbt_pdvk_rac").trimmed()));
  s << qMakePair(QStringLiteral("PDVK_DRAC"), dateOr(QStringLiteral("tdbd_pdvk_drac"), QVariant()));
  s << qMakePair(QStringLiteral("PDVK_VRAC"), dateOr(QStringLiteral("tdbd_pdvk_vrac"), QVariant()));
  for (const char* c : {"PDVK_IRAC", "PDVK_IOSN", "PDVK_IPDV"})
    s << qMakePair(QString::fromLatin1(c), zero);
  s << qMakePair(QStringLiteral("PDVK_Z"),
                 QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_z")) + 1));
  for (const QString& c : IznosiUra()) s << qMakePair(c.mid(5).toUpper(), amount(c));
  for (const char* c :
       {"PDVK_1OSN22", "PDVK_1OSN23", "PDVK_1P22MO", "PDVK_1P22NO", "PDVK_1P23MO", "PDVK_1P23NO"})
    s << qMakePair(QString::fromLatin1(c), zero);
  s << qMakePair(QStringLiteral("PDVK_1PDVADDOSN1"),
                 amount(QStringLiteral("tdbn_pdvk_1pdvaddosn1")));
  s << qMakePair(QStringLiteral("PDVK_1PDVOBR"),
                 QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_1pdvobr")) + 1));
  s << qMakePair(QStringLiteral("PDVK_1PDVADD"),
                 QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_1pdvadd"))));
  s << qMakePair(QStringLiteral("PDVK_UNO"),
                 QVariant(k.value(QStringLiteral("chkb_pdvk_uno")).toBool() ? 234 : 0));
  for (const QString& c : IznosiIra()) s << qMakePair(c.mid(5).toUpper(), amount(c));
  for (const char* c : {"PDVK_2OSNIZV", "PDVK_2OSNMPR", "PDVK_2OSNTUZ"})
    s << qMakePair(QString::fromLatin1(c), zero);
  s << qMakePair(QStringLiteral("PDVK_2PDVOBR"),
                 QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_2pdvobr"))));
  s << qMakePair(QStringLiteral("PDVK_OPDV"),
                 QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_2pdvobradd"))));
  s << qMakePair(QStringLiteral("PDVK_NAP"), QVariant(text("tdbt_pdvk_nap")));
  s << qMakePair(QStringLiteral("PDVK_FIN"), QVariant(text("tdbt_pdvk_fin")));
  if (!journal) s << qMakePair(QStringLiteral("PDVK_USR"), QVariant(user));
  if (p.kontiranje) {
    Currency pri, izd;
    for (const Veza& v : Vezanje()) {
      if (v.skupina != Skupina::Kontiranje) continue;
      if (v.vrsta == Vrsta::Iznos) {
        const Currency c = iznos(k.value(v.kontrola));
        (v.stupac.endsWith(QLatin1String("PRI")) ? pri : izd) += c;
        s << qMakePair(v.stupac, money(c));
      } else {
        s << qMakePair(v.stupac, QVariant(k.value(v.kontrola).toString()));
      }
    }
    s << qMakePair(QStringLiteral("PDVK_8UKPRI"), money(pri));
    s << qMakePair(QStringLiteral("PDVK_8UKIZD"), money(izd));
  }
  for (int n = 901; n <= 913; ++n) {
    const QString c = QStringLiteral("PDVK_%1").arg(n), ctl = c.toLower();
    s << qMakePair(c + QLatin1Char('D'),
                   dateOr(QStringLiteral("tdbd_") + ctl + QLatin1Char('d'), QVariant(EmptyDate())));
    s << qMakePair(c + QLatin1Char('I'), amount(QStringLiteral("tdbn_") + ctl + QLatin1Char('i')));
    s << qMakePair(c + QLatin1Char('N'),
                   QVariant(polozajBroj(k, QStringLiteral("cbox_") + ctl + QLatin1Char('n')) + 1));
    s << qMakePair(c + QLatin1Char('V'),
                   QVariant(k.value(QStringLiteral("tdbt_") + ctl + QLatin1Char('v')).toString()));
  }
  s << qMakePair(QStringLiteral("PDVK_9UKI"), amount(QStringLiteral("tdbn_pdvk_9up")));
  for (int n = 1; n <= 13; ++n)
    s << qMakePair(QStringLiteral("PDVK_UNO") + two(n),
                   QVariant(polozajBroj(k, QStringLiteral("cbox_pdvk_uno") + two(n))));
  if (p.ppom) {
    s << qMakePair(QStringLiteral("PDVK_PPOM"),
                   QVariant(k.value(QStringLiteral("chkb_pdvk_ppom")).toBool() ? 1 : 0));
    s << qMakePair(QStringLiteral("PDVK_PPOM_NAZDOB"),
                   QVariant(k.value(QStringLiteral("tdbt_pdvk_ppom_nazdob")).toString()));
    for (const char* c : {"PDVK_PPOM_NABCIJ", "PDVK_PPOM_PROCIJ", "PDVK_PPOM_IMSPDV",
                          "PDVK_PPOM_IZNPDV", "PDVK_PPOM_IMBPDV"})
      s << qMakePair(QString::fromLatin1(c),
                     amount(QString::fromLatin1(c).toLower().prepend(QStringLiteral("tdbn_"))));
  }
  return s;
}

}  // namespace pdvk

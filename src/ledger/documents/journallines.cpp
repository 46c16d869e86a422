#include "ledger/documents/journallines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <vector>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/settings/ledgersettings.h"
#include "schema/sy_util_settings.h"

namespace ledger {

namespace {

const QDate kZeroDate(1899, 12, 30);

QVariant value(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}

Currency money(const QVariant& v) {
  if (v.userType() == qMetaTypeId<Currency>()) return v.value<Currency>();
  return Currency::fromDouble(v.toDouble());
}

QVariant moneyValue(Currency c) {
  return QVariant::fromValue(c);
}

QDate dateOf(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() && d > kZeroDate ? d : QDate();
}

QVariant dateValue(const QDate& d) {
  return d.isValid() ? d : kZeroDate;
}

// Sets a field the set has; a field it lacks is skipped, a refused value fails.
bool put(Recordset& rs, const char* name, const QVariant& v) {
  const int i = rs.FieldIndex(QLatin1String(name));
  return i < 0 || rs.Fields(i).SetValue(v);
}

Iznosi iznosiOf(Recordset& rs, const char* dug, const char* pot, const char* ddug,
                const char* dpot) {
  return {money(value(rs, dug)), money(value(rs, pot)), money(value(rs, ddug)),
          money(value(rs, dpot))};
}

bool warn(const char* text) {
  app().msg.MsgBox(QString::fromUtf8(text), SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

// The rows added by one run, taken back when a later one is refused.
class Dodani {
 public:
  explicit Dodani(Recordset& rs) : rs_(rs) {}
  bool dodaj() {
    if (!rs_.AddNew()) return false;
    sy_util::RsSetDefaults(rs_);
    return true;
  }
  bool spremi() {
    if (!rs_.Update()) return false;
    marks_.push_back(rs_.Bookmark());
    return true;
  }
  void vrati() {
    if (rs_.EditMode() != Recordset::EditNone) rs_.CancelUpdate();
    for (RsBookmark b : marks_)
      if (rs_.SetBookmark(b)) rs_.Delete();
    marks_.clear();
    rs_.MoveLast();
  }

 private:
  Recordset& rs_;
  std::vector<RsBookmark> marks_;
};

bool fail(QString* why, Recordset& rs) {
  if (why) *why = rs.LastError();
  return false;
}

}  // namespace

Iznosi& Iznosi::operator+=(const Iznosi& o) {
  dug += o.dug;
  pot += o.pot;
  ddug += o.ddug;
  dpot += o.dpot;
  return *this;
}

NoviRed NoviRedIza(Recordset& stavke, const QDate& datum, const QString& opis) {
  NoviRed r{1, datum, opis};
  std::unique_ptr<Recordset> c = stavke.Clone();
  if (!c || c->RecordCount() == 0 || !c->MoveLast()) return r;
  r.poz = value(*c, "FPGP_POZ").toInt() + 1;
  r.dat = dateOf(value(*c, "FPGP_DAT"));
  r.txt = value(*c, "FPGP_TXT").toString();
  return r;
}

Stavka StavkaUcitaj(Recordset& rs) {
  Stavka s;
  s.poz = value(rs, "FPGP_POZ").toInt();
  s.dat = dateOf(value(rs, "FPGP_DAT"));
  s.vpr = value(rs, "FPGP_VPR").toInt();
  s.kon = value(rs, "FPGP_KON").toString().trimmed();
  s.ans = value(rs, "FPGP_ANS").toString().trimmed();
  s.rac = value(rs, "FPGP_RAC").toString().trimmed();
  s.dvo = dateOf(value(rs, "FPGP_DVO"));
  s.val = dateOf(value(rs, "FPGP_VAL"));
  s.vpl = value(rs, "FPGP_VPL").toInt();
  s.kom = value(rs, "FPGP_KOM").toString().trimmed();
  s.mjt = value(rs, "FPGP_MJT").toString().trimmed();
  s.trg = value(rs, "FPGP_TRG").toString().trimmed();
  s.txt = value(rs, "FPGP_TXT").toString();
  s.iznosi = iznosiOf(rs, "FPGP_DUG", "FPGP_POT", "FPGP_DDUG", "FPGP_DPOT");
  s.dval = value(rs, "FPGP_DVAL").toString().trimmed();
  s.dtec = value(rs, "FPGP_DTEC").toFloat();
  s.fansNaz = value(rs, "FPGP_FANS_NAZ").toString();
  s.pdvkPar = value(rs, "PDVK_PAR").toString().trimmed();
  s.pdvkNpar = value(rs, "PDVK_NPAR").toString();
  s.pdvkBpar = value(rs, "PDVK_BPAR").toString().trimmed();
  s.pdvkRac = value(rs, "PDVK_RAC").toString().trimmed();
  return s;
}

bool StavkaZapisi(Recordset& rs, const Stavka& s, bool dodavanje, Iznosi* razlike, QString* why) {
  Iznosi d = s.iznosi;
  if (!dodavanje) {
    const Iznosi old = iznosiOf(rs, "FPGP_DUG", "FPGP_POT", "FPGP_DDUG", "FPGP_DPOT");
    d = {s.iznosi.dug - old.dug, s.iznosi.pot - old.pot, s.iznosi.ddug - old.ddug,
         s.iznosi.dpot - old.dpot};
  }
  if (dodavanje) {
    if (!rs.AddNew()) return fail(why, rs);
    sy_util::RsSetDefaults(rs);
  }
  const bool ok = put(rs, "FPGP_POZ", s.poz) && put(rs, "FPGP_DAT", dateValue(s.dat)) &&
                  put(rs, "FPGP_VPR", s.vpr) && put(rs, "FPGP_KON", s.kon) &&
                  put(rs, "FPGP_ANS", s.ans) && put(rs, "FPGP_RAC", s.rac) &&
                  put(rs, "FPGP_DVO", dateValue(s.dvo)) && put(rs, "FPGP_VAL", dateValue(s.val)) &&
                  put(rs, "FPGP_VPL", s.vpl) && put(rs, "FPGP_KOM", s.kom) &&
                  put(rs, "FPGP_MJT", s.mjt) && put(rs, "FPGP_TRG", s.trg) &&
                  put(rs, "FPGP_TXT", s.txt) && put(rs, "FPGP_DUG", moneyValue(s.iznosi.dug)) &&
                  put(rs, "FPGP_POT", moneyValue(s.iznosi.pot)) && put(rs, "FPGP_DVAL", s.dval) &&
                  put(rs, "FPGP_DTEC", s.dtec) && put(rs, "FPGP_DDUG", moneyValue(s.iznosi.ddug)) &&
                  put(rs, "FPGP_DPOT", moneyValue(s.iznosi.dpot)) &&
                  (!dodavanje || put(rs, "FPGP_PDV", QString())) &&
                  put(rs, "FPGP_FANS_NAZ", s.fansNaz.left(80)) && put(rs, "PDVK_PAR", s.pdvkPar) &&
                  put(rs, "PDVK_NPAR", s.pdvkNpar) && put(rs, "PDVK_BPAR", s.pdvkBpar) &&
                  put(rs, "PDVK_RAC", s.pdvkRac) && rs.Update();
  if (!ok) {
    if (why) *why = rs.LastError();
    rs.CancelUpdate();
    return false;
  }
  if (razlike) *razlike = d;
  return true;
}

Konto KontoUcitaj(DbConnection& c, const QString& konto) {
  Konto k;
  if (konto.trimmed().isEmpty()) return k;
  const DbFirstRow r = QueryFirstRow(
      c, QStringLiteral("SELECT * FROM FKON%1 WHERE FKON_SIF = ?").arg(sy_util::FkonSufiks()),
      {konto.trimmed()});
  if (!r.found()) return k;
  const auto n = [&r](const char* f) { return r.value(QLatin1String(f)).toInt(); };
  k.postoji = true;
  k.naz = r.value(QStringLiteral("FKON_NAZ")).toString().trimmed();
  k.tip = n("FKON_TIP");
  k.vrs = n("FKON_VRS");
  k.ana = n("FKON_ANA");
  k.kom = n("FKON_KOM");
  k.mjt = n("FKON_MJT");
  k.job = n("FKON_JOB");
  k.rnl = n("FKON_RNL");
  k.dev = n("FKON_DEV");
  k.akt = n("FKON_AKT");
  k.kpi = n("FKON_KPI");
  k.kpiDugPot = n("FKON_KPIGKDUGPOT");
  k.kpiX = n("FKON_KPIKPIX");
  k.val = r.value(QStringLiteral("FKON_VAL")).toString().trimmed();
  return k;
}

Partner PartnerUcitaj(DbConnection& c, const QString& sifra) {
  Partner p;
  if (sifra.trimmed().isEmpty()) return p;
  const DbFirstRow r =
      QueryFirstRow(c, QStringLiteral("SELECT * FROM PART WHERE PART_SIF = ?"), {sifra.trimmed()});
  if (!r.found()) return p;
  const auto t = [&r](const char* f) { return r.value(QLatin1String(f)).toString().trimmed(); };
  p.postoji = true;
  p.sif = t("PART_SIF");
  p.naz = t("PART_NAZ");
  p.oib = t("PART_OIB");
  p.mbr = t("PART_MBR");
  p.mje = t("PART_MJE");
  p.val = t("PART_VAL");
  p.ista = r.value(QStringLiteral("PART_ISTA")).toString();
  p.bdan = r.value(QStringLiteral("PART_BDAN")).toInt();
  p.azr = r.value(QStringLiteral("PART_AZR")).toInt();
  p.akt = r.value(QStringLiteral("PART_AKT")).toInt();
  return p;
}

Polja OtvorenaPolja(int vpr, const Konto& k, const LedgerSettings& s, bool chkir) {
  Polja p;
  p.rac = vpr >= 1 && vpr <= 4;
  p.dvo = p.rac;
  p.dan = p.val = vpr == 1 || vpr == 2;
  p.vpl = vpr == 3 || vpr == 4;
  p.devize = k.dev == 1 && s.DCFG_FIN_UDEV == 1;
  p.kom = k.kom == 1 && s.DCFG_FIN_UKOM == 1;
  p.mjt = k.mjt == 1 && s.DCFG_FIN_UMJT == 1;
  p.job = k.job == 1 && s.DCFG_FIN_UKAL == 1 && s.FINURNL != 1;
  p.rnl = k.rnl == 1 && s.FINURNL == 1;
  p.ans = k.ana >= 1;
  p.dug = k.vrs != 2;
  p.pot = k.vrs != 1;
  if (!chkir && vpr != 0) {
    p.dug = vpr == 2 || vpr == 3;
    p.pot = vpr == 1 || vpr == 4;
  }
  return p;
}

QString StavkaProvjera(Stavka& s, const Polja& p, const Konto& k, const Partner& partner,
                       const LedgerSettings& set, bool dodavanje) {
  for (QString* t : {&s.kon, &s.ans, &s.kom, &s.mjt, &s.trg, &s.dval}) *t = t->trimmed();
  if (!s.dat.isValid()) {
    warn("Datum knjiženja mora biti popunjen!");
    return QStringLiteral("tdbd_fpgp_dat");
  }
  if (!sy_util::CheckDatumRazdoblje(s.dat, -1)) return QStringLiteral("tdbd_fpgp_dat");
  if (s.vpr < 0 || s.vpr > 4) {
    warn("Vrsta prometa mora biti popunjena!");
    return QStringLiteral("cbox_fpgp_vpr");
  }
  if (set.DCFG_FIN_CUKON == 1 && s.vpr != 0) {
    const bool dobavljac = s.vpr == 1 || s.vpr == 3;
    if (!s.kon.startsWith(QLatin1String(dobavljac ? "22" : "12"))) {
      warn("Vrsta prometa i broj konta!!!");
      return QStringLiteral("cbox_fpgp_vpr");
    }
  }
  if (!sy_util::CheckKonto(s.kon, 0)) return QStringLiteral("tdbt_fpgp_kon");
  if (k.ana == 1) {
    if (!sy_util::CheckSifPartner(s.ans, 0)) return QStringLiteral("tdbt_fpgp_ans");
    if (set.DCFG_FIN_APDVK == 1 && !dodavanje && !s.pdvkPar.isEmpty() && s.pdvkPar != s.ans) {
      s.pdvkPar = s.ans;
      s.pdvkNpar = partner.naz;
      s.pdvkBpar = sy_util::IsHrOd2010() ? partner.oib : partner.mbr;
    }
  } else if (k.ana >= 2) {
    if (!sy_util::CheckSifAnalitika(qint16(k.ana), s.ans)) return QStringLiteral("tdbt_fpgp_ans");
  }
  if (p.rac) {
    if (s.rac.trimmed().isEmpty()) {
      warn("Broj računa mora biti popunjen!");
      return QStringLiteral("tdbt_fpgp_rac");
    }
    if (s.rac.contains(QLatin1Char('\''))) {
      warn("Znak ' nije dozvoljen u broju računa!");
      return QStringLiteral("tdbt_fpgp_rac");
    }
    if (set.DCFG_FIN_APDVK == 1 && !dodavanje && !s.pdvkRac.isEmpty() && s.pdvkRac != s.rac)
      s.pdvkRac = s.rac;
  }
  if (p.dvo && !s.dvo.isValid()) {
    warn("Datum računa mora biti popunjen!");
    return QStringLiteral("tdbd_fpgp_dvo");
  }
  if (p.val) {
    if (!s.val.isValid()) {
      warn("Valuta računa mora biti popunjena!");
      return QStringLiteral("tdbd_fpgp_val");
    }
    if (s.val < s.dvo) {
      warn("Datum valute računa mora biti veći ili isti datumu računa!");
      return QStringLiteral("tdbd_fpgp_val");
    }
  }
  if (p.kom && !sy_util::CheckSifKomercijalist(s.kom)) return QStringLiteral("tdbt_fpgp_kom");
  if (p.mjt && !sy_util::CheckSifMjestoTroska(s.mjt, 0)) return QStringLiteral("tdbt_fpgp_mjt");
  if (p.job && !s.trg.isEmpty() && !sy_util::CheckSifUgovor(s.trg))
    return QStringLiteral("tdbt_fpgp_job");
  if (p.devize && !sy_util::CheckOznakaValute(s.dval)) return QStringLiteral("tdbt_fpgp_dval");
  return {};
}

QDate Dospijece(const QDate& dvo, int dana) {
  return dvo.isValid() ? dvo.addDays(dana) : QDate();
}

bool CudanDatum(const QDate& datum, const QDate& knjizenje) {
  return datum.isValid() && knjizenje.isValid() && std::abs(datum.year() - knjizenje.year()) > 3;
}

Currency UDomacu(int godina, float tecaj, Currency devizno) {
  if (godina >= 2023) {
    if (tecaj == 0) return Currency();
    return Currency::fromDouble(Round(devizno.toDouble() / double(tecaj), 2));
  }
  return Currency::fromDouble(Round(double(tecaj) * devizno.toDouble(), 2));
}

Iznosi IznosiIzOtvorene(int vprStavke, int vprOtvorene, const Iznosi& o) {
  Iznosi r{o.pot, o.dug, o.dpot, o.ddug};
  if (vprStavke != vprOtvorene) return r;
  if (vprStavke == 1 || vprStavke == 4)
    return {Currency(), Round(-r.dug, 2), Currency(), Round(-r.ddug, 2)};
  if (vprStavke == 2 || vprStavke == 3)
    return {Round(-r.pot, 2), Currency(), Round(-r.dpot, 2), Currency()};
  return r;
}

namespace {

bool placanjeZapisi(Recordset& rs, const Placanje& p, qint32 poz, const QString& rac,
                    const QString& kom, const QString& mjt, const QString& txt, const Iznosi& i) {
  return put(rs, "FPGP_POZ", poz) && put(rs, "FPGP_DAT", dateValue(p.dat)) &&
         put(rs, "FPGP_VPR", p.vpr) && put(rs, "FPGP_KON", p.kon) && put(rs, "FPGP_ANS", p.ans) &&
         put(rs, "FPGP_RAC", rac) && put(rs, "FPGP_DVO", dateValue(p.dvo)) &&
         put(rs, "FPGP_VAL", dateValue(p.val)) && put(rs, "FPGP_VPL", p.vpl) &&
         put(rs, "FPGP_KOM", kom) && put(rs, "FPGP_MJT", mjt) && put(rs, "FPGP_TXT", txt) &&
         put(rs, "FPGP_DUG", moneyValue(i.dug)) && put(rs, "FPGP_POT", moneyValue(i.pot)) &&
         put(rs, "FPGP_DDUG", moneyValue(i.ddug)) && put(rs, "FPGP_DPOT", moneyValue(i.dpot)) &&
         put(rs, "FPGP_PDV", QString());
}

QString text(Recordset& rs, const char* name) {
  return value(rs, name).toString().trimmed();
}

}  // namespace

bool OznaceneZapisi(Recordset& stavke, Recordset& otvorene, const Placanje& p, Iznosi* zbroj,
                    QString* why) {
  Dodani dodani(stavke);
  Iznosi sum;
  qint32 n = 0;
  std::unique_ptr<Recordset> o = otvorene.Clone();
  for (o->MoveFirst(); !o->Eof(); o->MoveNext()) {
    if (value(*o, "SLOG_SEL").toInt() != 1) continue;
    const Iznosi i = iznosiOf(*o, "FOST_POT", "FOST_DUG", "FOST_DPOT", "FOST_DDUG");
    // The new row's other columns stay empty, as the open items leave them.
    const bool ok = stavke.AddNew() &&
                    placanjeZapisi(stavke, p, p.poz + n, text(*o, "FOST_RAC"), text(*o, "FOST_KOM"),
                                   text(*o, "FOST_MJT"), value(*o, "FOST_TXT").toString(), i) &&
                    put(stavke, "FPGP_DVAL", text(*o, "FOST_DVAL")) &&
                    put(stavke, "FPGP_DTEC", value(*o, "FOST_DTEC").toFloat()) && dodani.spremi();
    if (!ok) {
      if (why) *why = stavke.LastError();
      dodani.vrati();
      return false;
    }
    sum += i;
    ++n;
  }
  if (zbroj) *zbroj = sum;
  return true;
}

bool ZatvaraSe(Recordset& o, int vpr, Currency* iznos) {
  const int kind = value(o, "FOST_VPR").toInt();
  const Currency a = money(value(o, vpr == 3 ? "FOST_POT" : "FOST_DUG"));
  if (iznos) *iznos = a;
  return (vpr == 3 && kind == 1 && a > Currency()) || (vpr == 4 && kind == 2 && a > Currency());
}

void OznaciPoStarosti(Recordset& otvorene, int vpr, Currency iznos) {
  std::unique_ptr<Recordset> o = otvorene.Clone();
  o->SetSort(otvorene.Sort());
  for (o->MoveFirst(); !o->Eof(); o->MoveNext())
    if (value(*o, "SLOG_SEL").toInt() != 0) {
      o->Fields(QStringLiteral("SLOG_SEL")).SetValue(0);
      o->Update();
    }
  Currency rest = iznos;
  for (o->MoveFirst(); !o->Eof() && rest > Currency(); o->MoveNext()) {
    Currency a;
    if (!ZatvaraSe(*o, vpr, &a)) continue;
    o->Fields(QStringLiteral("SLOG_SEL")).SetValue(1);
    o->Update();
    rest = a >= rest ? Currency() : rest - a;
  }
}

bool ZatvaranjeZapisi(Recordset& stavke, Recordset& otvorene, const Placanje& p, Currency iznos,
                      const QString& opis, Iznosi* zbroj, QString* why) {
  Dodani dodani(stavke);
  Iznosi sum;
  Currency rest = iznos;
  qint32 n = 0;
  const auto line = [&](const QString& rac, const QString& kom, const QString& mjt,
                        const QString& txt, Currency a) {
    const Iznosi i = p.vpr == 3 ? Iznosi{a, {}, {}, {}} : Iznosi{{}, a, {}, {}};
    if (!dodani.dodaj() || !placanjeZapisi(stavke, p, p.poz + n, rac, kom, mjt, txt, i) ||
        !dodani.spremi())
      return false;
    sum += i;
    ++n;
    return true;
  };
  std::unique_ptr<Recordset> o = otvorene.Clone();
  o->SetSort(otvorene.Sort());
  bool ok = true;
  for (o->MoveFirst(); ok && !o->Eof() && rest > Currency(); o->MoveNext()) {
    Currency a;
    if (value(*o, "SLOG_SEL").toInt() != 1 || !ZatvaraSe(*o, p.vpr, &a)) continue;
    const Currency amount = a >= rest ? rest : a;
    rest -= amount;
    ok = line(text(*o, "FOST_RAC"), text(*o, "FOST_KOM"), text(*o, "FOST_MJT"),
              opis.isEmpty() ? value(*o, "FOST_TXT").toString() : opis, amount);
  }
  if (ok && rest != Currency()) ok = line({}, {}, {}, opis, rest);
  if (!ok) {
    if (why) *why = stavke.LastError();
    dodani.vrati();
    return false;
  }
  if (zbroj) *zbroj = sum;
  return true;
}

bool PdvkVezaObrisi(Recordset& rs) {
  static const char* const kEmpty[] = {"FPGP_PDV",  "PDVK_TISP", "PDVK_PAR", "PDVK_NPAR",
                                       "PDVK_BPAR", "PDVK_RAC",  "PDVK_NAP", "PDVK_FIN"};
  static const char* const kZeroDates[] = {"PDVK_DAT", "PDVK_DRAC", "PDVK_VRAC"};
  static const char* const kZero[] = {"PDVK_X",    "PDVK_TRBR", "PDVK_TPOZ", "PDVK_Y",
                                      "PDVK_ORAC", "PDVK_IRAC", "PDVK_IOSN", "PDVK_IPDV",
                                      "PDVK_OPDV", "PDVK_Z"};
  bool ok = true;
  for (const char* f : kEmpty) ok = put(rs, f, QString()) && ok;
  for (const char* f : kZeroDates) ok = put(rs, f, kZeroDate) && ok;
  for (const char* f : kZero) ok = put(rs, f, 0) && ok;
  // The amounts of the return rows, PDVK_1RACUK to PDVK_2PDVOBR.
  const int from = rs.FieldIndex(QStringLiteral("PDVK_1RACUK"));
  const int to = rs.FieldIndex(QStringLiteral("PDVK_2PDVOBR"));
  for (int f = from; from >= 0 && f <= to; ++f) ok = rs.Fields(f).SetValue(0) && ok;
  return rs.Update() && ok;
}

bool KpiVezaObrisi(Recordset& rs) {
  return put(rs, "KPII_FIN", QString()) && rs.Update();
}

QString TmpNaziv() {
  return QStringLiteral("TMP991FPGP") + (app().company ? app().company->CompanyGod : QString());
}

QString TmpDatoteka() {
  const QString folder =
      QDir(app().company ? app().company->CompanyPath : QString()).filePath(QStringLiteral("TMP"));
  return QDir(folder).filePath(TmpNaziv() + QStringLiteral(".xml"));
}

bool TmpSpremi(Recordset& stavke, const QString& path) {
  QFile old(path);
  if (old.exists()) {
    old.setPermissions(old.permissions() | QFileDevice::WriteOwner);
    old.remove();
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  // A clone without the grid's sort and filter: every line goes, the form's set keeps its row.
  std::unique_ptr<Recordset> copy = stavke.Clone();
  return copy && copy->Save(path) && QFile::exists(path);
}

bool TmpUcitaj(Recordset& stavke, const QString& path, Iznosi* zbroj, QString* why) {
  Recordset file;
  if (!file.Load(path)) {
    if (why) *why = file.LastError();
    return false;
  }
  std::vector<std::pair<int, int>> common;  // file column, set column
  for (int f = 0; f < file.FieldCount(); ++f) {
    const int s = stavke.FieldIndex(file.FieldName(f));
    if (s >= 0 && stavke.FieldName(s).compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) != 0)
      common.emplace_back(f, s);
  }
  Dodani dodani(stavke);
  Iznosi sum;
  for (file.MoveFirst(); !file.Eof(); file.MoveNext()) {
    bool ok = dodani.dodaj();
    for (const auto& [f, s] : common) {
      if (!ok) break;
      const QVariant v = file.Fields(f).Value();
      // A value the set's column refuses (a type changed since) keeps the column's default.
      if (v.isValid()) stavke.Fields(s).SetValue(v);
    }
    if (!ok || !dodani.spremi()) {
      if (why) *why = stavke.LastError();
      dodani.vrati();
      return false;
    }
    sum += iznosiOf(file, "FPGP_DUG", "FPGP_POT", "FPGP_DDUG", "FPGP_DPOT");
  }
  if (zbroj) *zbroj = sum;
  return true;
}

}  // namespace ledger

#include "sales/auxdocs/documents/auxline.h"

#include <QStringList>
#include <algorithm>

#include "codes/codelookup.h"
#include "codes/sy_util_validators.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_money.h"
#include "stock/documents/stockline.h"
#include "trade/linechecks.h"
#include "trade/pricequeries.h"
#include "trade/tradedb.h"

namespace auxline {

namespace {

using tradedb::key;
using tradedb::num;
using tradedb::text;

const SessionSettings& settings() {
  return app().session.settings;
}

QVariant money(double v) {
  return QVariant::fromValue(Currency::fromDouble(v));
}

double field(Recordset& rs, const char* name) {
  return num(rs.Fields(QLatin1String(name)).Value());
}

QString textField(Recordset& rs, const char* name) {
  return text(rs.Fields(QLatin1String(name)).Value());
}

void set(Recordset& rs, const char* name, const QVariant& v) {
  rs.Fields(QLatin1String(name)).SetValue(v);
}

// Line numbers and their columns.
struct Num {
  const char* column;
  double auxcalc::Line::*value;
};
const Num kMoney[] = {
    {"PPIS_NC", &auxcalc::Line::nc},       {"PPIS_NV", &auxcalc::Line::nv},
    {"PPIS_PCBP", &auxcalc::Line::pcbp},   {"PPIS_PVBP", &auxcalc::Line::pvbp},
    {"PPIS_IR", &auxcalc::Line::ir},       {"PPIS_ISR", &auxcalc::Line::isr},
    {"PPIS_CBP", &auxcalc::Line::cbp},     {"PPIS_VBP", &auxcalc::Line::vbp},
    {"PPIS_IP", &auxcalc::Line::ip},       {"PPIS_CPN", &auxcalc::Line::cpn},
    {"PPIS_VPN", &auxcalc::Line::vpn},     {"PPIS_CSP", &auxcalc::Line::csp},
    {"PPIS_VSP", &auxcalc::Line::vsp},     {"PPIS_PCBPV", &auxcalc::Line::pcbpv},
    {"PPIS_PVBPV", &auxcalc::Line::pvbpv},
};
struct Single {
  const char* column;
  float auxcalc::Line::*value;
};
const Single kSingles[] = {
    {"PPIS_KOL", &auxcalc::Line::kol},   {"PPIS_PAK", &auxcalc::Line::pak},
    {"PPIS_PART", &auxcalc::Line::part}, {"PPIS_STP", &auxcalc::Line::stp},
    {"PPIS_SR", &auxcalc::Line::sr},     {"PPIS_SSR", &auxcalc::Line::ssr},
};

const char* const kSizes[] = {"PPIS_V01", "PPIS_V02", "PPIS_V03", "PPIS_V04", "PPIS_V05",
                              "PPIS_V06", "PPIS_V07", "PPIS_V08", "PPIS_V09", "PPIS_V10"};

}  // namespace

Cjenik CjenikJedinica(const Dokument& d) {
  Cjenik c{d.jed, d.isp, d.pjedTip};
  DbConnection* db = tradedb::connection();
  if (!db) return c;
  QVector<QVariant> row;
  if (tradedb::firstRow(*db, QStringLiteral("RISP_APRE, RISP_IJED, RISP_IISP"),
                        QStringLiteral("RISP"), QStringLiteral("RISP_SIF = ?"), {key(d.isp, 3)},
                        &row) == tradedb::Found::Row &&
      tradedb::whole(row[0]) == 1) {
    c.jed = text(row[1]).trimmed();
    c.isp = text(row[2]).trimmed();
  }
  if (tradedb::firstRow(*db, QStringLiteral("PJED_TIP"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {key(c.jed, 4)},
                        &row) == tradedb::Found::Row)
    c.tip = tradedb::whole(row[0]);
  return c;
}

bool ValutaPrikazana(const QString& oval) {
  const QString v = oval.trimmed().toUpper();
  if (app().euro.DCFG_DRZ != 1) return false;
  if (sy_util::IsGodinaEur()) return v != QLatin1String("EUR");
  return v != QLatin1String("KN") && v != QLatin1String("HKN");
}

auxcalc::Context Kontekst(const Dokument& d, const Cjenik& c) {
  const SessionSettings& s = settings();
  auxcalc::Context x;
  x.nic = d.nic;
  x.profile = s.DCFG_KOR;
  x.fromRetail = s.DCFG_TRG_VIM == 1 && c.tip == 5;
  x.currencyShown = d.nic == 1 && ValutaPrikazana(d.oval);
  x.euroYear = sy_util::IsGodinaEur();
  x.rate = d.tval == 0 ? 1 : d.tval;
  x.packaging = s.DCFG_TRG_PAKIRANJE == 1 || s.DCFG_KOR == 57;
  x.priceDecimals = s.DCFG_TRG_BRDECMJE;
  return x;
}

Stavka Procitaj(Recordset& lines) {
  Stavka s;
  s.poz = tradedb::whole(lines.Fields(QStringLiteral("PPIS_POZ")).Value());
  s.vp = textField(lines, "PPIS_VP").trimmed();
  s.art = textField(lines, "PPIS_ART").trimmed();
  s.nart = textField(lines, "PPIS_NART");
  s.kart = textField(lines, "PPIS_KART");
  s.jart = textField(lines, "PPIS_JART");
  s.por = textField(lines, "PPIS_POR").trimmed();
  s.picture = textField(lines, "PPIS_PICTURE");
  s.picprint = tradedb::whole(lines.Fields(QStringLiteral("PPIS_PICPRINT")).Value()) == 1;
  s.trid = textField(lines, "PPIS_TRID");
  s.job = textField(lines, "PPIS_JOB");
  s.pos = s.kart;
  for (const Num& n : kMoney) s.l.*n.value = field(lines, n.column);
  for (const Single& n : kSingles) s.l.*n.value = float(field(lines, n.column));
  for (int i = 0; i < 10; ++i) s.v[size_t(i)] = float(field(lines, kSizes[i]));
  const Currency retail =
      Currency::fromDouble(s.l.vsp) + Currency::fromDouble(field(lines, "PPIS_MPVSP"));
  s.l.pvsp = retail.toDouble();
  s.l.pcsp = s.l.kol == 0 ? 0 : Round(s.l.pvsp / double(s.l.kol), 2);
  s.l.smpr = float(field(lines, "PPIS_MSR"));
  s.l.impr = field(lines, "PPIS_MPVSP");
  return s;
}

void Upisi(Recordset& lines, const Stavka& s, int nic) {
  set(lines, "PPIS_POZ", s.poz);
  set(lines, "PPIS_VP", s.vp);
  set(lines, "PPIS_ART", s.art);
  set(lines, "PPIS_NART", s.nart);
  set(lines, "PPIS_KART", settings().DCFG_KOR == 51 ? s.pos : s.kart);
  set(lines, "PPIS_JART", s.jart);
  set(lines, "PPIS_POR", s.por);
  for (const Num& n : kMoney) set(lines, n.column, money(s.l.*n.value));
  for (const Single& n : kSingles) set(lines, n.column, double(s.l.*n.value));
  // Written every time: an edited line whose retail discount was removed keeps none.
  const auxcalc::RetailDiscount d = auxcalc::Maloprodajni(s.l, nic);
  set(lines, "PPIS_MSR", double(d.msr));
  set(lines, "PPIS_MPVSP", money(d.mpvsp));
  set(lines, "PPIS_MPIP", money(d.mpip));
  set(lines, "PPIS_MPVBP", money(d.mpvbp));
  for (int i = 0; i < 10; ++i) set(lines, kSizes[i], double(s.v[size_t(i)]));
  set(lines, "PPIS_PICTURE", s.picture);
  set(lines, "PPIS_PICPRINT", s.picprint ? 1 : 0);
  set(lines, "PPIS_RUC",
      double(
          sy_utrg::PostotakRazlike(Currency::fromDouble(s.l.nc), Currency::fromDouble(s.l.cbp))));
  set(lines, "PPIS_TRID", s.trid);
  set(lines, "PPIS_JOB", s.job);
}

int SljedecaPozicija(Recordset& lines) {
  return NajvecaPozicija(lines) + 1;
}

int NajvecaPozicija(const Recordset& lines) {
  // The highest, not the last: the grid may show the lines sorted by another column.
  const int f = lines.FieldIndex(QStringLiteral("PPIS_POZ"));
  int top = 0;
  for (int i = 0; f >= 0 && i < lines.VisibleRowCount(); ++i)
    top = std::max(top, tradedb::whole(lines.ValueAt(i, f)));
  return top;
}

QString NoviTrid(const Dokument& d, const Recordset& lines, const Recordset& components,
                 const QTime& at) {
  const auto holds = [](const Recordset& rs, const char* column, const QString& id) {
    const int f = rs.FieldIndex(QLatin1String(column));
    for (int i = 0; f >= 0 && i < rs.VisibleRowCount(); ++i)
      if (text(rs.ValueAt(i, f)).trimmed() == id) return true;
    return false;
  };
  QTime t = at;
  for (int tries = 0; tries < 86400; ++tries, t = t.addSecs(1)) {
    const QString id = QStringList{d.jed.trimmed(), d.isp.trimmed(), QString::number(d.rbr),
                                   d.dat.toString(QStringLiteral("yyyyMMdd")),
                                   t.toString(QStringLiteral("hhmmss"))}
                           .join(QLatin1Char('/'));
    if (!holds(lines, "PPIS_TRID", id) && !holds(components, "SRNL_TRID", id)) return id;
  }
  return {};
}

bool NormativUSastavnice(const QString& jed, const QString& art, const QString& trid,
                         Recordset& components) {
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(QStringLiteral("SELECT DNOR_POZ, DNOR_ART, DNOR_KOL FROM DNOR WHERE "
                                     "DNOR_SIF = ? ORDER BY DNOR_SIF, DNOR_POZ, AUTOID"),
                      {key(art, 25)}, r))
    return false;
  for (const auto& row : r.rows) {
    const QString part = text(row[1]);
    QString tip = QStringLiteral("R"), por;
    QVector<QVariant> a;
    if (tradedb::firstRow(*c, QStringLiteral("DART_TIP, DART_POR"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {key(part, 25)},
                          &a) == tradedb::Found::Row) {
      tip = text(a[0]).trimmed();
      por = text(a[1]).trimmed();
    }
    double stp = 0, nc = 0, cbp = 0, cpn = 0, csp = 0;
    DbResult p;
    if (c->query(QStringLiteral("SELECT DCIJ_POR, DCIJ_STP, DCIJ_NC, DCIJ_CBP, DCIJ_CPN, DCIJ_CSP "
                                "FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ? ORDER BY AUTOID"),
                 {key(jed, 4), key(part, 25)}, p) &&
        !p.rows.isEmpty()) {
      const auto& q = p.rows.back();
      por = text(q[0]).trimmed();
      stp = num(q[1]);
      nc = num(q[2]);
      cbp = num(q[3]);
      cpn = num(q[4]);
      csp = num(q[5]);
    }
    if (!components.AddNew()) return false;
    sy_util::RsSetDefaults(components);
    set(components, "SRNL_TRID", trid);
    set(components, "SRNL_POZ", tradedb::whole(row[0]));
    set(components, "SRNL_I_VP", tip);
    set(components, "SRNL_I_ART", part.trimmed());
    set(components, "SRNL_I_POR", por);
    set(components, "SRNL_I_STP", stp);
    set(components, "SRNL_I_KOL", num(row[2]));
    set(components, "SRNL_I_NC", money(nc));
    set(components, "SRNL_I_CBP", money(cbp));
    set(components, "SRNL_I_CPN", money(cpn));
    set(components, "SRNL_I_CSP", money(csp));
    if (!components.Update()) return false;
  }
  return true;
}

void ObrisiSastavnice(Recordset& components, const QString& trid) {
  if (trid.trimmed().isEmpty()) return;
  components.SetFilter(QString());
  const int f = components.FieldIndex(QStringLiteral("SRNL_TRID"));
  for (int i = components.VisibleRowCount() - 1; f >= 0 && i >= 0; --i) {
    if (text(components.ValueAt(i, f)).trimmed() != trid.trimmed()) continue;
    if (components.SetBookmark(components.BookmarkAt(i))) components.Delete();
  }
}

bool VrstaDozvoljena(const QString& tip) {
  const QString t = tip.trimmed().toUpper();
  return t.size() == 1 && QStringLiteral("MRAGSUVDCE").contains(t);
}

Unos Artikl_Ucitaj(const QString& typed, Artikl* a) {
  *a = Artikl();
  if (typed.trimmed().isEmpty()) return Unos::Prazno;
  DbConnection* c = tradedb::connection();
  if (!c) return Unos::NemaArtikla;
  const QString code = stockline::SifraZaPretragu(typed);
  // By the code first: only the code is indexed, and an EAN is looked for only when no
  // article has that code.
  DbResult r;
  for (const char* by : {"DART_SIF = ?", "DART_EAN = ?"}) {
    if (!c->query(QStringLiteral("SELECT DART_SIF, DART_NAZ, DART_TXT, DART_KAT, DART_JM, "
                                 "DART_TIP, DART_PAK, DART_POR, DART_GRU, DART_ZPNA, DART_SN, "
                                 "DART_VSPI, DART_PICTURE, DART_EDT1, DART_NAZEU, DART_TXTEU FROM "
                                 "DART WHERE ") +
                      QLatin1String(by) + QStringLiteral(" ORDER BY DART_SIF"),
                  {key(code, 25)}, r))
      return Unos::NemaArtikla;
    if (!r.rows.isEmpty()) break;
  }
  if (r.rows.isEmpty()) return Unos::NemaArtikla;
  const auto& row = r.rows.front();
  a->sif = text(row[0]).trimmed();
  a->naz = text(row[1]);
  a->txt = text(row[2]);
  a->kat = text(row[3]);
  a->jm = text(row[4]);
  a->tip = text(row[5]).trimmed();
  a->pak = num(row[6]);
  a->por = text(row[7]).trimmed();
  a->gru = text(row[8]).trimmed();
  a->zpna = tradedb::whole(row[9]) == 1;
  a->sn = text(row[10]).trimmed();
  a->vspi = tradedb::whole(row[11]) == 1;
  a->picture = text(row[12]);
  a->edt1 = text(row[13]);
  a->nazeu = text(row[14]);
  a->txteu = text(row[15]);
  return VrstaDozvoljena(a->tip) ? Unos::Nadjen : Unos::VrstaNedozvoljena;
}

QString NazivArtikla(const Artikl& a, bool english) {
  const QString naz = english ? a.nazeu : a.naz;
  const QString txt = english ? a.txteu : a.txt;
  if (settings().TRGTXTONDOC == 1 && !txt.trimmed().isEmpty())
    return naz + QStringLiteral("\r\n") + txt;
  return naz;
}

std::optional<Polje> Pohrani_Provjera(const Dokument& d, const Cjenik& c, const Stavka& s,
                                      const Panel& panel, bool vspi, bool zpna, Recordset& lines,
                                      bool adding) {
  const SessionSettings& set = settings();
  const bool skipActive = set.DCFG_KOR == 20 && s.art == QLatin1String("0000");
  if (!sy_util::CheckSifArtikl(s.art, skipActive ? 0 : -1)) return Polje::Art;
  if (!sy_util::CheckSifGrupaPoreza(s.por)) return Polje::Por;
  if (!sy_util::CheckGrupaPorezaStope(s.por, s.l.stp, d.dat)) return Polje::Por;
  if (set.DCFG_TRG_SIZE == 1 && vspi) {
    double sum = 0;
    for (float v : s.v) sum = Round(sum + double(v), 3);
    if (sum != Round(double(s.l.kol), 3)) {
      codelookup::warn(QStringLiteral("Obvezan je ispravan unos količina po veličinama."));
      return Polje::Kol;
    }
  }
  if (!sy_utrg::KontrolaCijeleKolicine(s.l.kol, s.jart)) return Polje::Kol;
  if (zpna) {
    if (!sy_utrg::KontrolaZabranePopusta(s.l.sr)) return Polje::Sr;
    if (!sy_utrg::KontrolaZabranePopusta(s.l.ssr)) return Polje::Ssr;
  }
  if (set.DCFG_TRG_PROMCIJIZ != 2) {
    if (d.nic == 1 && !sy_utrg::KontrolaPromjeneCijene(sy_utrg::ZadnjaCijenaBP(c.jed, s.art, d.dat),
                                                       Currency::fromDouble(s.l.pcbp)))
      return Polje::Nijedno;
    if (d.nic == 2 && !sy_utrg::KontrolaPromjeneCijene(sy_utrg::ZadnjaCijenaSP(c.jed, s.art, d.dat),
                                                       Currency::fromDouble(s.l.pcsp)))
      return Polje::Nijedno;
  }
  if (set.DCFG_TRG_DSR == 1 && !sy_utrg::KontrolaRabata(panel.ruc, panel.dsr, s.l.sr + s.l.ssr))
    return Polje::Nijedno;
  if (set.TRGNEGRUC != 2 && !sy_utrg::KontrolaNegativneMarze(Currency::fromDouble(panel.znc),
                                                             Currency::fromDouble(s.l.cbp)))
    return Polje::Nijedno;
  if (set.DCFG_TRG_ZUIAUPI == 1 &&
      !sy_utrg::KontrolaIstogArtikla(s.art, lines, QStringLiteral("PPIS_ART"), adding ? 2 : 1))
    return Polje::Nijedno;
  return std::nullopt;
}

bool Prihvati(const Dokument& d, const Cjenik& c, Stavka& s, bool adding, Recordset& lines,
              Recordset& components, auxdoc::Totals& totals, QString* error) {
  // The totals move by the row as written less the row as it was, so they stay the sums of
  // the lines as a reload computes them (a wholesale line's value with tax counts as its
  // retail value too).
  auxdoc::Totals old{};
  if (!adding && !lines.Eof() && !lines.Bof()) auxdoc::DodajUkupno(old, lines);
  const auto failed = [&](Recordset& rs) {
    if (error) *error = rs.LastError();
    if (rs.EditMode() != 0) rs.CancelUpdate();
    return false;
  };
  if (adding) {
    if (!lines.AddNew()) return failed(lines);
    sy_util::RsSetDefaults(lines);
  }
  const bool composite = s.vp.trimmed().toUpper() == QLatin1String("S");
  const bool newComponents = composite && (adding || s.trid.trimmed().isEmpty());
  if (newComponents && s.trid.trimmed().isEmpty()) s.trid = NoviTrid(d, lines, components);
  Upisi(lines, s, d.nic);
  if (!lines.Update()) return failed(lines);
  if (newComponents && !NormativUSastavnice(c.jed, s.art, s.trid, components)) {
    if (error) *error = QStringLiteral("Sastavnice artikla %1 nisu učitane.").arg(s.art);
    return false;
  }
  auxdoc::Totals now{};
  auxdoc::DodajUkupno(now, lines);
  for (int i = 0; i < auxdoc::TotalCount; ++i) totals[size_t(i)] += now[size_t(i)] - old[size_t(i)];
  return true;
}

}  // namespace auxline

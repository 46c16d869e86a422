#include "stock/documents/stockline.h"

#include <QDateTime>
#include "codes/codelookup.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/documentkinds.h"
#include "trade/linechecks.h"
#include "trade/pricequeries.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"

namespace stockline {

namespace {

using tradedb::key;

const char* const kAttr[8] = {"PDOK_A01", "PDOK_A02", "PDOK_A03", "PDOK_A04",
                              "PDOK_A05", "PDOK_A06", "PDOK_A07", "PDOK_A08"};
const char* const kSize[10] = {"PDOK_V01", "PDOK_V02", "PDOK_V03", "PDOK_V04", "PDOK_V05",
                               "PDOK_V06", "PDOK_V07", "PDOK_V08", "PDOK_V09", "PDOK_V10"};

Currency amount(const QVariant& v) {
  return v.isValid() && v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()
             ? v.value<Currency>()
             : Currency::fromDouble(tradedb::num(v));
}

SessionSettings& settings() {
  return app().session.settings;
}

DbConnection* conn() {
  return tradedb::connection();
}

// The article row by a condition on DART.
bool articleWhere(const QString& condition, const QVariantList& params, Artikl* a) {
  DbConnection* c = conn();
  QVector<QVariant> row;
  if (!c ||
      tradedb::firstRow(*c,
                        QStringLiteral("DART_SIF, DART_NAZ, DART_JM, DART_TIP, DART_POR, "
                                       "DART_PAK, DART_VAPI, DART_VSPI"),
                        QStringLiteral("DART"), condition, params, &row) != tradedb::Found::Row)
    return false;
  a->sif = tradedb::text(row[0]);
  a->naz = tradedb::text(row[1]);
  a->jm = tradedb::text(row[2]);
  a->tip = tradedb::text(row[3]).trimmed();
  a->por = tradedb::text(row[4]);
  a->pak = tradedb::num(row[5]);
  a->vapi = tradedb::whole(row[6]) == 1;
  a->vspi = tradedb::whole(row[7]) == 1;
  return true;
}

}  // namespace

linecalc::Line Cijene(const Stavka& s) {
  linecalc::Line l;
  l.kol = s.kol;
  l.pak = s.pak;
  l.part = s.part;
  l.nc = s.nc;
  l.nv = s.nv;
  l.stp = s.stp;
  l.cbp = s.cbp;
  l.vbp = s.vbp;
  l.cpn = s.cpn;
  l.vpn = s.vpn;
  l.csp = s.csp;
  l.vsp = s.vsp;
  return l;
}

void UCijene(Stavka& s, const linecalc::Line& l) {
  s.kol = l.kol;
  s.pak = l.pak;
  s.nc = l.nc;
  s.nv = l.nv;
  s.cbp = l.cbp;
  s.vbp = l.vbp;
  s.cpn = l.cpn;
  s.vpn = l.vpn;
  s.csp = l.csp;
  s.vsp = l.vsp;
}

Stavka Procitaj(Recordset& lines) {
  Stavka s;
  const auto f = [&lines](const char* name) { return lines.Fields(QLatin1String(name)).Value(); };
  s.poz = tradedb::whole(f("PDOK_POZ"));
  s.vp = tradedb::text(f("PDOK_VP"));
  s.nor = tradedb::text(f("PDOK_NOR"));
  s.art = tradedb::text(f("PDOK_ART"));
  s.nart = tradedb::text(f("WORK_NART"));
  s.jart = tradedb::text(f("WORK_JART"));
  s.part = tradedb::num(f("WORK_PART"));
  s.por = tradedb::text(f("PDOK_POR"));
  s.stp = tradedb::num(f("PDOK_STP"));
  s.pak = tradedb::num(f("PDOK_PAK"));
  s.kol = tradedb::num(f("PDOK_KOL"));
  s.nc = amount(f("PDOK_NC"));
  s.nv = amount(f("PDOK_NV"));
  s.cbp = amount(f("PDOK_CBP"));
  s.vbp = amount(f("PDOK_VBP"));
  s.cpn = amount(f("PDOK_CPN"));
  s.vpn = amount(f("PDOK_VPN"));
  s.csp = amount(f("PDOK_CSP"));
  s.vsp = amount(f("PDOK_VSP"));
  s.dsr = tradedb::num(f("PDOK_DSR"));
  for (int i = 0; i < 8; ++i) s.a[size_t(i)] = tradedb::text(f(kAttr[i]));
  for (int i = 0; i < 10; ++i) s.v[size_t(i)] = tradedb::num(f(kSize[i]));
  s.trid = tradedb::text(f("PDOK_TRID"));
  s.job = tradedb::text(f("PDOK_JOB"));
  s.skl = tradedb::text(f("PDOK_SKL"));
  return s;
}

bool Upisi(Recordset& lines, const Stavka& s) {
  bool ok = true;
  const auto set = [&](const char* name, const QVariant& v) {
    ok = ok && lines.Fields(QLatin1String(name)).SetValue(v);
  };
  const auto money = [](Currency c) { return QVariant::fromValue(c); };
  set("PDOK_POZ", s.poz);
  set("PDOK_VP", s.vp);
  set("PDOK_ART", s.art);
  set("WORK_NART", s.nart.left(120));
  set("WORK_JART", s.jart.left(4));
  set("WORK_PART", float(s.part));
  set("PDOK_POR", s.por);
  set("PDOK_STP", float(s.stp));
  set("PDOK_PAK", float(s.pak));
  set("PDOK_KOL", s.kol);
  set("PDOK_NC", money(s.nc));
  set("PDOK_NV", money(s.nv));
  set("PDOK_CBP", money(s.cbp));
  set("PDOK_VBP", money(s.vbp));
  set("PDOK_CPN", money(s.cpn));
  set("PDOK_VPN", money(s.vpn));
  set("PDOK_CSP", money(s.csp));
  set("PDOK_VSP", money(s.vsp));
  for (int i = 0; i < 8; ++i) set(kAttr[i], s.a[size_t(i)]);
  for (int i = 0; i < 10; ++i) set(kSize[i], float(s.v[size_t(i)]));
  set("PDOK_TRID", s.trid);
  set("PDOK_JOB", s.job);
  set("PDOK_DSR", float(s.dsr));
  set("PDOK_SKL", s.skl);
  return ok && lines.Update();
}

bool VrstaDozvoljena(const QString& tip) {
  const QString t = tip.trimmed().toUpper();
  return t.isEmpty() || (t.size() == 1 && QStringLiteral("RMGAVS").contains(t));
}

QString SifraZaPretragu(const QString& typed, bool leadingNumber) {
  QString code = typed.trimmed();
  DbConnection* c = conn();
  if (code.isEmpty() || !c) return code;
  if (settings().DCFG_TRG_ADDEAN == 1) {
    DbResult r;
    if (c->query(QStringLiteral("SELECT DEAN_ART FROM DEAN WHERE DEAN_EAN = ? ORDER BY DEAN_ART"),
                 {key(code, 25)}, r) &&
        !r.rows.isEmpty())
      code = tradedb::text(r.rows[0][0]).trimmed();
  }
  if (settings().DCFG_TRG_TIPSIFART == 2) {
    int digits = 0;
    while (digits < code.size() && code[digits].isDigit()) ++digits;
    QVector<QVariant> row;
    if (digits > 0 && (leadingNumber || digits == code.size()) &&
        tradedb::firstRow(*c, QStringLiteral("DART_SIF"), QStringLiteral("DART"),
                          c->dialect().castInt(QStringLiteral("DART_SIF")) + QStringLiteral(" = ?"),
                          {code.left(digits).toLongLong()}, &row) == tradedb::Found::Row)
      code = tradedb::text(row[0]).trimmed();
  }
  return code;
}

Unos Artikl_Ucitaj(const QString& typed, Artikl* a) {
  *a = Artikl();
  if (typed.trimmed().isEmpty()) return Unos::Prazno;
  if (!conn()) return Unos::NemaArtikla;
  const QString code = SifraZaPretragu(typed);
  if (!articleWhere(QStringLiteral("DART_SIF = ? OR DART_EAN = ?"), {key(code, 25), key(code, 25)},
                    a))
    return Unos::NemaArtikla;
  return VrstaDozvoljena(a->tip) ? Unos::Nadjen : Unos::VrstaNedozvoljena;
}

Cjenik Cjenik_Ucitaj(const QString& jed, const QString& art) {
  Cjenik p;
  DbConnection* c = conn();
  DbResult r;
  if (!c ||
      !c->query(QStringLiteral("SELECT DCIJ_POR, DCIJ_NC, DCIJ_NC2, DCIJ_CBP, DCIJ_CSP, "
                               "DCIJ_DSR, DCIJ_ZAL, DCIJ_STP, DCIJ_WEBMSR FROM DCIJ WHERE "
                               "DCIJ_JED = ? AND DCIJ_ART = ? ORDER BY AUTOID DESC"),
                {key(jed, 4), key(art, 25)}, r) ||
      r.rows.isEmpty())
    return p;
  const auto& row = r.rows[0];
  p.found = true;
  p.por = tradedb::text(row[0]);
  p.nc = Currency::fromDouble(tradedb::num(row[1]));
  p.nc2 = Currency::fromDouble(tradedb::num(row[2]));
  p.cbp = Currency::fromDouble(tradedb::num(row[3]));
  p.csp = Currency::fromDouble(tradedb::num(row[4]));
  p.dsr = tradedb::num(row[5]);
  p.zal = tradedb::num(row[6]);
  p.stp = tradedb::num(row[7]);
  p.webmsr = tradedb::num(row[8]);
  return p;
}

double StopaPoreza(const QString& por) {
  DbConnection* c = conn();
  QVector<QVariant> row;
  if (!c ||
      tradedb::firstRow(*c, QStringLiteral("DPOR_SP1, DPOR_SP2"), QStringLiteral("DPOR"),
                        QStringLiteral("DPOR_SIF = ?"), {key(por, 3)}, &row) != tradedb::Found::Row)
    return 0;
  return sy_util::PorezStopaUkupno(float(tradedb::num(row[0])), float(tradedb::num(row[1])));
}

int SljedecaPozicija(Recordset& lines) {
  const int n = lines.VisibleRowCount();
  if (n == 0) return 1;
  return tradedb::whole(lines.ValueAt(n - 1, lines.FieldIndex(QStringLiteral("PDOK_POZ")))) + 1;
}

std::unique_ptr<Recordset> Kretanja(const stockdoc::Header& h, const Recordset& lines) {
  auto rs = std::make_unique<Recordset>();
  const std::tuple<const char*, int, int> fields[] = {
      {"PDOK_JED", AdoType::VarWChar, 4},   {"PDOK_ISP", AdoType::VarWChar, 3},
      {"PDOK_RBR", AdoType::Integer, 0},    {"PDOK_DAT", AdoType::Date, 0},
      {"PDOK_PAR", AdoType::VarWChar, 10},  {"PDOK_XX", AdoType::SmallInt, 0},
      {"PDOK_POZ", AdoType::Integer, 0},    {"PDOK_ART", AdoType::VarWChar, 25},
      {"PDOK_TRID", AdoType::VarWChar, 40}, {"PDOK_JOB", AdoType::VarWChar, 20},
      {"PDOK_KOL", AdoType::Single, 0},     {"PDOK_USR", AdoType::VarWChar, 20}};
  for (const auto& [name, type, size] : fields)
    rs->Fields().Append(QLatin1String(name), type, size);
  if (!rs->Open()) return nullptr;
  const auto line = [&](int row, const char* f) {
    return lines.ValueAt(row, lines.FieldIndex(QLatin1String(f)));
  };
  for (int i = 0; i < lines.VisibleRowCount(); ++i) {
    if (!rs->AddNew()) break;
    const QVariant values[] = {h.jed,
                               h.isp,
                               int(h.rbr),
                               h.dat,
                               h.par,
                               h.smjer,
                               line(i, "PDOK_POZ"),
                               line(i, "PDOK_ART"),
                               line(i, "PDOK_TRID"),
                               line(i, "PDOK_JOB"),
                               line(i, "PDOK_KOL"),
                               app().session.user.SUSR_LOG};
    for (int f = 0; f < int(std::size(fields)); ++f)
      rs->Fields(QLatin1String(std::get<0>(fields[f]))).SetValue(values[f]);
    rs->Update();
  }
  return rs;
}

QString NoviTrid(const stockdoc::Header& h, const Recordset& lines, const QString& tridField) {
  const int field = lines.FieldIndex(tridField);
  const auto held = [&](const QString& id) {
    for (int i = 0; field >= 0 && i < lines.VisibleRowCount(); ++i)
      if (tradedb::text(lines.ValueAt(i, field)) == id) return true;
    return false;
  };
  QTime t = QTime::currentTime();
  for (;;) {
    const QString id = QStringList{h.jed.trimmed(), h.isp.trimmed(), QString::number(h.rbr),
                                   h.dat.toString(QStringLiteral("yyyyMMdd")),
                                   t.toString(QStringLiteral("hhmmss"))}
                           .join(QLatin1Char('/'));
    if (!held(id)) return id;
    t = t.addSecs(1);
  }
}

std::optional<Polje> Pohrani_Provjera(const stockdoc::Header& h, const Stavka& s, bool vspi,
                                      Recordset& lines, Recordset* quantities, bool adding,
                                      bool taxShown) {
  const SessionSettings& set = settings();
  const QString art = s.art.trimmed();
  if (!sy_util::CheckSifArtikl(art, -1)) return Polje::Art;
  if (taxShown && (!sy_util::CheckSifGrupaPoreza(s.por.trimmed()) ||
                   !sy_util::CheckGrupaPorezaStope(s.por.trimmed(), s.stp, h.dat)))
    return Polje::Por;
  if (set.DCFG_TRG_SIZE == 1 && vspi) {
    double sum = 0;
    for (double v : s.v) sum = Round(sum + v, 3);
    if (sum != Round(s.kol, 3)) {
      codelookup::warn(QStringLiteral("Obvezan je ispravan unos količina po veličinama."));
      return Polje::Kol;
    }
  }
  if (!sy_utrg::KontrolaCijeleKolicine(s.kol, s.jart)) return Polje::Kol;
  const QString vp = s.vp.trimmed().toUpper();
  if (set.DCFG_TRG_NEGZAL != 2 && vp.size() == 1 && QStringLiteral("RMGA").contains(vp)) {
    double stock = sy_utrg::ZalihaArtikla(h.jed, h.isp, h.rbr, art);
    // The price list's stock already holds the document as it is stored: without it the
    // document's quantity below would count twice.
    if (set.DCFG_TRG_IZRZAL != 2 && quantities) {
      const int a = quantities->FieldIndex(QStringLiteral("TMP_ART"));
      const int old = quantities->FieldIndex(QStringLiteral("TMP_OLDKOL"));
      for (int i = 0; i < quantities->VisibleRowCount(); ++i)
        if (tradedb::sameCode(tradedb::text(quantities->ValueAt(i, a)), art))
          stock =
              Round(stock - tradedb::sign(h.smjer) * tradedb::num(quantities->ValueAt(i, old)), 3);
    }
    double quantity = s.kol;
    const int artField = lines.FieldIndex(QStringLiteral("PDOK_ART"));
    const int kolField = lines.FieldIndex(QStringLiteral("PDOK_KOL"));
    const int vpField = lines.FieldIndex(QStringLiteral("PDOK_VP"));
    const RsBookmark current = adding || lines.Eof() || lines.Bof() ? 0 : lines.Bookmark();
    for (int i = 0; i < lines.VisibleRowCount(); ++i) {
      if (current && lines.BookmarkAt(i) == current) continue;
      if (tradedb::sameCode(tradedb::text(lines.ValueAt(i, artField)), art) &&
          sy_utrg::VrstaStavkeNaZalihi(tradedb::text(lines.ValueAt(i, vpField))))
        quantity = Round(quantity + tradedb::num(lines.ValueAt(i, kolField)), 3);
    }
    if (!sy_utrg::KontrolaNegativneZalihe(art, h.smjer, stock, quantity)) return Polje::Kol;
  }
  if (set.DCFG_TRG_PROMCIJUL != 2 &&
      !sy_utrg::KontrolaPromjeneCijeneUlaz(sy_utrg::ZadnjaCijenaSP(h.jed, art, h.dat), s.csp))
    return Polje::Kol;
  if (set.DCFG_TRG_ZUIAUPI == 1 &&
      !sy_utrg::KontrolaIstogArtikla(art, lines, QStringLiteral("PDOK_ART"), adding ? 2 : 1))
    return Polje::Art;
  if (set.DCFG_FIN_UKAL == 1 && !s.job.trimmed().isEmpty() && !sy_util::CheckSifUgovor(s.job))
    return Polje::Job;
  return std::nullopt;
}

stockdoc::Totals Pohrani(Recordset& lines, const Stavka& s, bool adding,
                         const stockdoc::Header& h) {
  stockdoc::Totals change;
  Stavka before;
  if (!adding) before = Procitaj(lines);
  change.kol = Round(s.kol - before.kol, 3);
  change.nv = s.nv - before.nv;
  change.vbp = s.vbp - before.vbp;
  change.vpn = s.vpn - before.vpn;
  change.vsp = s.vsp - before.vsp;
  if (adding) {
    if (!lines.AddNew()) return {};
    sy_util::RsSetDefaults(lines);
  }
  if (!Upisi(lines, s)) {
    lines.CancelUpdate();
    return {};
  }
  if (!adding || s.vp.trimmed().toUpper() != QLatin1String("S")) return change;

  // A composite article brings its components, at its position.
  DbConnection* c = conn();
  DbResult norm;
  if (!c || !c->query(QStringLiteral("SELECT DNOR_ART, DNOR_KOL FROM DNOR WHERE DNOR_SIF = ? "
                                     "ORDER BY DNOR_SIF, AUTOID"),
                      {key(s.art, 25)}, norm))
    return change;
  for (const auto& n : norm.rows) {
    Stavka p;
    p.poz = s.poz;
    p.vp = QStringLiteral("P");
    p.art = tradedb::text(n[0]);
    p.nor = s.art;
    QVector<QVariant> row;
    if (tradedb::firstRow(*c, QStringLiteral("DART_NAZ, DART_JM"), QStringLiteral("DART"),
                          QStringLiteral("DART_SIF = ?"), {key(p.art, 25)},
                          &row) == tradedb::Found::Row) {
      p.nart = tradedb::text(row[0]);
      p.jart = tradedb::text(row[1]);
    }
    p.nc = Cjenik_Ucitaj(h.jed, p.art).nc;
    p.kol = Round(tradedb::num(n[1]) * s.kol, 3);
    p.nv = Currency::fromDouble(Round(p.nc * p.kol, 4));
    if (!lines.AddNew()) break;
    sy_util::RsSetDefaults(lines);
    lines.Fields(QStringLiteral("PDOK_NOR")).SetValue(p.nor);
    if (!Upisi(lines, p)) {
      lines.CancelUpdate();
      break;
    }
    change.kol = Round(change.kol + p.kol, 3);
    change.nv += Currency::fromDouble(Round(p.nc * p.kol, 2));
  }
  return change;
}

}  // namespace stockline

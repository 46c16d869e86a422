#include "procurement/documents/procline.h"

#include <QTime>
#include <cmath>

#include "codes/codelookup.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_validators.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "stock/documents/stockline.h"
#include "trade/linechecks.h"
#include "trade/pricequeries.h"
#include "trade/stockqueries.h"
#include "trade/tradedb.h"

namespace procline {

namespace {

using tradedb::key;

const char* const kSr[5] = {"PNAB_SR1", "PNAB_SR2", "PNAB_SR3", "PNAB_SR4", "PNAB_SR5"};
const char* const kIr[5] = {"PNAB_IR1", "PNAB_IR2", "PNAB_IR3", "PNAB_IR4", "PNAB_IR5"};

QString column(const char* prefix, int i) {
  return QLatin1String(prefix) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

double numAt(const Recordset& rs, int row, const char* field) {
  return tradedb::num(rs.ValueAt(row, rs.FieldIndex(QLatin1String(field))));
}
QString textAt(const Recordset& rs, int row, const char* field) {
  return tradedb::text(rs.ValueAt(row, rs.FieldIndex(QLatin1String(field))));
}

// A field value as money; one out of the currency's range is written as 0.
QVariant money(double v) {
  try {
    return QVariant::fromValue(Currency::fromDouble(v));
  } catch (const std::exception&) {
    return QVariant::fromValue(Currency());
  }
}

const SessionSettings& settings() {
  return app().session.settings;
}

tradedb::Found articleRow(const QString& condition, const QVariantList& params, Artikl* a) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c) return tradedb::Found::Failed;
  const tradedb::Found found =
      tradedb::firstRow(*c,
                        QStringLiteral("DART_SIF, DART_NAZ, DART_KAT, DART_DZSKPDID, DART_JM, "
                                       "DART_TIP, DART_POR, DART_PAK, DART_RUC, DART_VPN, "
                                       "DART_VAPI, DART_VSPI, DART_LOT, DART_AKT"),
                        QStringLiteral("DART"), condition, params, &row);
  if (found != tradedb::Found::Row) return found;
  a->sif = tradedb::text(row[0]);
  a->naz = tradedb::text(row[1]);
  a->kat = tradedb::text(row[2]);
  a->kpd = tradedb::text(row[3]);
  a->jm = tradedb::text(row[4]);
  a->tip = tradedb::text(row[5]).trimmed();
  a->por = tradedb::text(row[6]);
  a->pak = tradedb::num(row[7]);
  a->ruc = tradedb::num(row[8]);
  a->vpn = tradedb::whole(row[9]) == 1;
  a->vapi = tradedb::whole(row[10]) == 1;
  a->vspi = tradedb::whole(row[11]) == 1;
  a->lot = tradedb::whole(row[12]) == 1;
  a->akt = tradedb::whole(row[13]) == 1;
  return tradedb::Found::Row;
}

bool articleWhere(const QString& condition, const QVariantList& params, Artikl* a) {
  return articleRow(condition, params, a) == tradedb::Found::Row;
}

}  // namespace

Stavka Procitaj(const Recordset& rs, int row) {
  Stavka s;
  pricechain::Line& l = s.l;
  s.poz = int(numAt(rs, row, "PNAB_POZ"));
  l.vp = textAt(rs, row, "PNAB_VP");
  l.art = textAt(rs, row, "PNAB_ART");
  s.nart = textAt(rs, row, "PNAB_NART");
  s.kart = textAt(rs, row, "PNAB_KART");
  s.kpdart = textAt(rs, row, "PNAB_KPDART");
  s.jart = textAt(rs, row, "PNAB_JART");
  l.part = numAt(rs, row, "PNAB_PART");
  s.por = textAt(rs, row, "PNAB_POR");
  l.stp = numAt(rs, row, "PNAB_STP");
  l.pak = numAt(rs, row, "PNAB_PAK");
  l.kol = numAt(rs, row, "PNAB_KOL");
  l.bfcv = numAt(rs, row, "PNAB_BFCV");
  l.bfvv = numAt(rs, row, "PNAB_BFVV");
  l.bfc = numAt(rs, row, "PNAB_BFC");
  l.bfv = numAt(rs, row, "PNAB_BFV");
  l.sr = numAt(rs, row, "PNAB_SR");
  l.ir = numAt(rs, row, "PNAB_IR");
  for (int i = 0; i < 5; ++i) {
    l.srn[i] = numAt(rs, row, kSr[i]);
    l.irn[i] = numAt(rs, row, kIr[i]);
  }
  l.nfc = numAt(rs, row, "PNAB_NFC");
  l.nfv = numAt(rs, row, "PNAB_NFV");
  l.szt = numAt(rs, row, "PNAB_SZT");
  l.izt = numAt(rs, row, "PNAB_IZT");
  l.nc = numAt(rs, row, "PNAB_NC");
  l.nv = numAt(rs, row, "PNAB_NV");
  l.sm = numAt(rs, row, "PNAB_SM");
  l.im = numAt(rs, row, "PNAB_IM");
  l.cbp = numAt(rs, row, "PNAB_CBP");
  l.vbp = numAt(rs, row, "PNAB_VBP");
  l.ip = numAt(rs, row, "PNAB_IP");
  l.cpn = numAt(rs, row, "PNAB_CPN");
  l.vpn = numAt(rs, row, "PNAB_VPN");
  l.csp = numAt(rs, row, "PNAB_CSP");
  l.vsp = numAt(rs, row, "PNAB_VSP");
  s.dsr = numAt(rs, row, "PNAB_DSR");
  for (int i = 0; i < 8; ++i)
    s.a[size_t(i)] = tradedb::text(rs.ValueAt(row, rs.FieldIndex(column("PNAB_A", i + 1))));
  for (int i = 0; i < 10; ++i)
    s.v[size_t(i)] = tradedb::num(rs.ValueAt(row, rs.FieldIndex(column("PNAB_V", i + 1))));
  s.trid = textAt(rs, row, "PNAB_TRID");
  s.job = textAt(rs, row, "PNAB_JOB");
  s.dobznar = qint32(numAt(rs, row, "PNAB_DOBZNAR"));
  s.skalo = numAt(rs, row, "PNAB_SKALO");
  s.kkalo = numAt(rs, row, "PNAB_KKALO");
  s.ikalo = numAt(rs, row, "PNAB_IKALO");
  s.nab = textAt(rs, row, "PNAB_NAB");
  return s;
}

Cjenik Snapshot(const Recordset& rs, int row) {
  Cjenik c;
  c.isp = textAt(rs, row, "DCIJ_ISP");
  c.rbr = numAt(rs, row, "DCIJ_RBR");
  c.dat = tradedb::date(rs.ValueAt(row, rs.FieldIndex(QStringLiteral("DCIJ_DAT"))));
  c.zal = numAt(rs, row, "DCIJ_ZAL");
  c.nc = Currency::fromDouble(numAt(rs, row, "DCIJ_NC"));
  c.cbp = Currency::fromDouble(numAt(rs, row, "DCIJ_CBP"));
  c.cpn = Currency::fromDouble(numAt(rs, row, "DCIJ_CPN"));
  c.csp = Currency::fromDouble(numAt(rs, row, "DCIJ_CSP"));
  return c;
}

bool Upisi(Recordset& lines, const Stavka& s, bool adding, const Cjenik& snapshot) {
  if (adding) {
    if (!lines.AddNew()) return false;
    sy_util::RsSetDefaults(lines);
  }
  // A column the set refuses is left as it was; the others are still written.
  const auto set = [&](const QString& name, const QVariant& v) { lines.Fields(name).SetValue(v); };
  const auto setL = [&](const char* name, const QVariant& v) { set(QLatin1String(name), v); };
  const pricechain::Line& l = s.l;
  setL("PNAB_POZ", s.poz);
  setL("PNAB_VP", l.vp.trimmed());
  setL("PNAB_ART", l.art.trimmed());
  setL("PNAB_NART", s.nart.left(800));
  setL("PNAB_KART", s.kart.left(40));
  setL("PNAB_KPDART", s.kpdart.left(10));
  setL("PNAB_JART", s.jart.left(4));
  setL("PNAB_PART", float(l.part));
  setL("PNAB_POR", s.por.trimmed());
  setL("PNAB_STP", float(l.stp));
  setL("PNAB_PAK", float(l.pak));
  setL("PNAB_KOL", float(l.kol));
  setL("PNAB_BFCV", money(l.bfcv));
  setL("PNAB_BFVV", money(l.bfvv));
  setL("PNAB_BFC", money(l.bfc));
  setL("PNAB_BFV", money(l.bfv));
  setL("PNAB_SR", float(l.sr));
  setL("PNAB_IR", money(l.ir));
  for (int i = 0; i < 5; ++i) {
    setL(kSr[i], float(l.srn[i]));
    setL(kIr[i], money(l.irn[i]));
  }
  setL("PNAB_NFC", money(l.nfc));
  setL("PNAB_NFV", money(l.nfv));
  setL("PNAB_SZT", float(l.szt));
  setL("PNAB_IZT", money(l.izt));
  setL("PNAB_NC", money(l.nc));
  setL("PNAB_NV", money(l.nv));
  setL("PNAB_SM", float(l.sm));
  setL("PNAB_IM", money(l.im));
  setL("PNAB_CBP", money(l.cbp));
  setL("PNAB_VBP", money(l.vbp));
  setL("PNAB_IP", money(l.ip));
  setL("PNAB_CPN", money(l.cpn));
  setL("PNAB_VPN", money(l.vpn));
  setL("PNAB_CSP", money(l.csp));
  setL("PNAB_VSP", money(l.vsp));
  setL("PNAB_DSR", float(s.dsr));
  std::array<QString, 8> a = s.a;
  if (settings().TRGLOT == 1) {
    // With batches the first attribute carries the batch and the quantity in thousandths.
    a = {};
    if (!s.trid.trimmed().isEmpty() && !s.job.trimmed().isEmpty())
      a[0] = s.job.leftJustified(20, QLatin1Char(' '), true) +
             QString::number(qint64(std::trunc(Round(l.kol * 1000, 6))));
  }
  for (int i = 0; i < 8; ++i) set(column("PNAB_A", i + 1), a[size_t(i)].left(32));
  for (int i = 0; i < 10; ++i) set(column("PNAB_V", i + 1), float(s.v[size_t(i)]));
  setL("PNAB_TRID", s.trid.left(40));
  setL("PNAB_JOB", s.job.left(20));
  setL("PNAB_DOBZNAR", s.dobznar);
  setL("PNAB_SKALO", float(s.skalo));
  setL("PNAB_KKALO", float(s.kkalo));
  setL("PNAB_IKALO", money(s.ikalo));
  setL("PNAB_NAB", s.nab.left(15));
  if (adding) {
    setL("DCIJ_ISP", snapshot.isp.left(3));
    setL("DCIJ_RBR", float(snapshot.rbr));
    if (snapshot.dat.isValid()) setL("DCIJ_DAT", snapshot.dat);
    setL("DCIJ_ZAL", float(snapshot.zal));
    setL("DCIJ_NC", QVariant::fromValue(snapshot.nc));
    setL("DCIJ_CBP", QVariant::fromValue(snapshot.cbp));
    setL("DCIJ_CPN", QVariant::fromValue(snapshot.cpn));
    setL("DCIJ_CSP", QVariant::fromValue(snapshot.csp));
  }
  if (lines.Update()) return true;
  lines.CancelUpdate();
  return false;
}

bool VrstaDozvoljena(const QString& tip) {
  const QString t = tip.trimmed().toUpper();
  return t.size() == 1 && QStringLiteral("RMGAK").contains(t);
}

bool VrstaNaZalihi(const QString& tip) {
  const QString t = tip.trimmed().toUpper();
  return t.size() == 1 && QStringLiteral("RMGA").contains(t);
}

Nalaz Artikl_Pronadji(const QString& typed, Artikl* a) {
  *a = Artikl();
  if (typed.trimmed().isEmpty()) return Nalaz::Prazno;
  const QString code = stockline::SifraZaPretragu(typed, true);
  if (!articleWhere(QStringLiteral("DART_SIF = ? OR DART_EAN = ? ORDER BY DART_SIF"),
                    {key(code, 25), key(code, 25)}, a))
    return Nalaz::NemaArtikla;
  if (a->akt) return Nalaz::Neaktivan;
  return VrstaDozvoljena(a->tip) ? Nalaz::Nadjen : Nalaz::VrstaNedozvoljena;
}

tradedb::Found Artikl_PoSifriIliEanu(const QString& typed, Artikl* a) {
  *a = Artikl();
  const QString code = typed.trimmed();
  if (code.isEmpty()) return tradedb::Found::NoRow;
  const tradedb::Found byCode =
      articleRow(QStringLiteral("DART_SIF = ? OR DART_EAN = ? ORDER BY DART_SIF"),
                 {key(code, 25), key(code, 25)}, a);
  if (byCode != tradedb::Found::NoRow || settings().DCFG_TRG_ADDEAN != 1) return byCode;
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  const tradedb::Found byEan =
      c ? tradedb::firstRow(*c, QStringLiteral("DEAN_ART"), QStringLiteral("DEAN"),
                            QStringLiteral("DEAN_EAN = ? ORDER BY DEAN_ART"), {key(code, 25)}, &row)
        : tradedb::Found::Failed;
  if (byEan != tradedb::Found::Row) return byEan;
  return articleRow(QStringLiteral("DART_SIF = ?"), {key(tradedb::text(row[0]), 25)}, a);
}

Cjenik Cjenik_Ucitaj(const QString& jed, const QString& art) {
  Cjenik p;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c ||
      !c->query(
          QStringLiteral("SELECT DCIJ_ISP, DCIJ_RBR, DCIJ_DAT, DCIJ_ZAL, DCIJ_BFC, DCIJ_NFC, "
                         "DCIJ_NC, DCIJ_CBP, DCIJ_CPN, DCIJ_CSP, DCIJ_POR, DCIJ_DSR, "
                         "DCIJ_WEBMSR, DCIJ_STP FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ? "
                         "ORDER BY AUTOID DESC"),
          {key(jed, 4), key(art, 25)}, r) ||
      r.rows.isEmpty())
    return p;
  const auto& row = r.rows[0];
  const auto m = [&](int i) { return Currency::fromDouble(tradedb::num(row[i])); };
  p.found = true;
  p.isp = tradedb::text(row[0]);
  p.rbr = tradedb::num(row[1]);
  p.dat = tradedb::date(row[2]);
  p.zal = tradedb::num(row[3]);
  p.bfc = m(4);
  p.nfc = m(5);
  p.nc = m(6);
  p.cbp = m(7);
  p.cpn = m(8);
  p.csp = m(9);
  p.por = tradedb::text(row[10]);
  p.dsr = tradedb::num(row[11]);
  p.webmsr = tradedb::num(row[12]);
  p.stp = tradedb::num(row[13]);
  return p;
}

std::vector<pricechain::Component> Normativ(const QString& jed, const QString& art) {
  std::vector<pricechain::Component> out;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(QStringLiteral("SELECT DNOR_ART, DNOR_KOL FROM DNOR WHERE DNOR_SIF = ? "
                                     "ORDER BY DNOR_SIF, AUTOID"),
                      {key(art, 25)}, r))
    return out;
  for (const auto& row : r.rows) {
    pricechain::Component k;
    k.art = tradedb::text(row[0]);
    k.dnorKol = tradedb::num(row[1]);
    QVector<QVariant> p;
    if (tradedb::firstRow(*c, QStringLiteral("DCIJ_POR, DCIJ_STP, DCIJ_CSP"),
                          QStringLiteral("DCIJ"), QStringLiteral("DCIJ_JED = ? AND DCIJ_ART = ?"),
                          {key(jed, 4), key(k.art, 25)}, &p) == tradedb::Found::Row) {
      k.por = tradedb::text(p[0]);
      k.stp = float(tradedb::num(p[1]));
      k.csp = Currency::fromDouble(tradedb::num(p[2]));
    }
    out.push_back(k);
  }
  return out;
}

Currency PovratnaNaknada(int year) {
  if (year >= 2025) return Currency::fromRaw(1000);
  if (year >= 2023) return Currency::fromRaw(700);
  return Currency::fromRaw(5000);
}

double StopaPoreza(const QString& por) {
  return stockline::StopaPoreza(por);
}

int SljedecaPozicija(const Recordset& lines) {
  const int n = lines.VisibleRowCount();
  return n == 0 ? 1 : int(numAt(lines, n - 1, "PNAB_POZ")) + 1;
}

QString NoviTrid(const Zaglavlje& h, const Recordset& lines, bool checkHeld) {
  stockdoc::Header header;
  header.jed = h.jed;
  header.isp = h.isp;
  header.rbr = h.rbr;
  header.dat = h.dat;
  return stockline::NoviTrid(header, lines, checkHeld ? QStringLiteral("PNAB_TRID") : QString());
}

double KolicinaArtiklaUIspravi(const Recordset& lines, const QString& art) {
  double q = 0;
  for (int i = 0; i < lines.VisibleRowCount(); ++i)
    if (tradedb::sameCode(textAt(lines, i, "PNAB_ART"), art)) q += numAt(lines, i, "PNAB_KOL");
  return q;
}

namespace {
// The article's commission code as stored now; empty for a missing article.
QString KomisijaArtikla(const QString& code) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, QStringLiteral("DART_KOMKPR"), QStringLiteral("DART"),
                              QStringLiteral("DART_SIF = ?"), {key(code, 25)},
                              &row) != tradedb::Found::Row)
    return QString();
  return tradedb::text(row.value(0)).trimmed();
}
}  // namespace

std::optional<Polje> Pohrani_Provjera(const Zaglavlje& h, const Stavka& s, const Artikl& art,
                                      Recordset& lines, const Recordset* quantities, bool adding,
                                      double minRuc) {
  const SessionSettings& set = settings();
  const pricechain::Line& l = s.l;
  const QString code = l.art.trimmed();
  if (!sy_util::CheckSifArtikl(code, -1)) return Polje::Art;
  if (l.vp.trimmed().isEmpty()) return Polje::Art;
  if (!sy_util::CheckSifGrupaPoreza(s.por.trimmed())) return Polje::Por;
  if (!sy_util::CheckGrupaPorezaStope(s.por.trimmed(), l.stp, h.dat)) return Polje::Por;
  if (l.kol == 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos količine."));
    return Polje::Kol;
  }
  if (set.DCFG_TRG_VPN == 1 && art.vpn &&
      !sy_utrg::KontrolaPovratneNaknade(Currency::fromDouble(l.cpn)))
    return Polje::Cpn;
  if (set.DCFG_TRG_SIZE == 1 && art.vspi) {
    double sum = 0;
    for (double v : s.v) sum = Round(sum + v, 3);
    if (sum != Round(l.kol, 3)) {
      codelookup::warn(QStringLiteral("Obvezan je ispravan unos količina po veličinama."));
      return Polje::Kol;
    }
  }
  if (!sy_utrg::KontrolaCijeleKolicine(l.kol, s.jart)) return Polje::Kol;
  const bool onStock = VrstaNaZalihi(l.vp);
  if (onStock && l.bfc == 0) {
    codelookup::warn(QStringLiteral("Obvezan je ispravan unos bruto fakturne cijene."));
    return Polje::Bfc;
  }
  if (set.DCFG_TRG_NEGZAL != 2 && onStock) {
    double stock = sy_utrg::ZalihaArtikla(h.jed, h.isp, h.rbr, code);
    // The price list's stock already holds the saved document: take it out, or an edit would
    // count the document's own quantity twice.
    if (set.DCFG_TRG_IZRZAL != 2 && quantities)
      stock = Round(stock - tradedb::sign(h.smjer) * procdoc::StaraKolicina(*quantities, code), 3);
    double quantity = l.kol + KolicinaArtiklaUIspravi(lines, code);
    if (!adding && !lines.Eof() && !lines.Bof() &&
        tradedb::sameCode(tradedb::text(lines.Fields(QStringLiteral("PNAB_ART")).Value()), code))
      quantity -= tradedb::num(lines.Fields(QStringLiteral("PNAB_KOL")).Value());
    if (!sy_utrg::KontrolaNegativneZalihe(code, h.smjer, stock, Round(quantity, 3)))
      return Polje::Kol;
  }
  if (set.DCFG_TRG_PROMCIJUL != 2 &&
      !sy_utrg::KontrolaPromjeneCijeneUlaz(sy_utrg::ZadnjaCijenaSP(h.jed, code, h.dat),
                                           Currency::fromDouble(l.csp)))
    return Polje::None;
  if (set.DCFG_TRG_DSR == 1 && s.dsr > l.sm) {
    codelookup::warn(QStringLiteral("Stopa dozvoljenog rabata ne može biti veća od stope marže."));
    return Polje::Dsr;
  }
  if (minRuc != 0 && l.sm < minRuc) {
    codelookup::warn(
        QStringLiteral("Stopa marže ne može biti manja od definirane minimalne marže."));
    return Polje::Sm;
  }
  if (set.DCFG_FIN_UKAL == 1 && !s.job.trimmed().isEmpty() && !sy_util::CheckSifUgovor(s.job))
    return Polje::Job;
  if (set.TRGLOT == 1 && art.lot && s.job.trimmed().isEmpty()) {
    codelookup::warn(QStringLiteral("Serija (lot) mora biti unešena."));
    return Polje::Job;
  }
  if (set.DCFG_TRG_ZUIAUPI == 1 &&
      !sy_utrg::KontrolaIstogArtikla(code, lines, QStringLiteral("PNAB_ART"), adding ? 2 : 1))
    return Polje::None;
  if (set.DCFG_TRG_KOMISIJA == 1 && h.komisija && KomisijaArtikla(code) != h.kik.trimmed()) {
    codelookup::warn(
        QStringLiteral("Šifra komisije koja je dodjeljena/nedodjeljena artiklu nije jednaka "
                       "šifri komisije na ispravi!"));
    return Polje::Art;
  }
  if (!s.kpdart.trimmed().isEmpty() && !sy_util::CheckSifKpd(s.kpdart.trimmed(), 1, code))
    return Polje::Kpd;
  return std::nullopt;
}

procdoc::Totals Razlika(const Recordset& lines, const Stavka& s, bool adding) {
  procdoc::Totals t;
  const pricechain::Line& l = s.l;
  const double values[procdoc::TotalCount] = {l.bfvv, l.bfv, l.ir, l.nfv, l.izt, l.nv,
                                              l.im,   l.vbp, l.ip, l.vpn, l.vsp};
  for (int i = 0; i < procdoc::TotalCount; ++i) t.t[i] = money(values[i]).value<Currency>();
  if (adding || lines.Eof() || lines.Bof()) return t;
  const int row = lines.RowOfBookmark(lines.Bookmark());
  return row < 0 ? t : t - procdoc::RowAmounts(lines, row);
}

}  // namespace procline

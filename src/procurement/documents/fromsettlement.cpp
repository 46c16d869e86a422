#include "procurement/documents/fromsettlement.h"

#include <QVariant>
#include <functional>

#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/format.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procline.h"
#include "procurement/documents/procsave.h"
#include "trade/tradedb.h"

namespace obrkal {

namespace {

using tradedb::key;

QString keyText(const QString& jed, const QString& isp, qint32 rbr) {
  return jed.trimmed() + QLatin1Char('/') + isp.trimmed() + QLatin1Char('/') + QString::number(rbr);
}

QString existing(DbConnection& c, const Obracun& o, const procsave::Zaglavlje* own) {
  QString sql = QStringLiteral("ZNAB_BPI = ?");
  QVariantList params = {Veza(o)};
  if (own) {
    sql += QStringLiteral(" AND NOT (ZNAB_JED = ? AND ZNAB_ISP = ? AND ZNAB_RBR = ?)");
    params << key(own->jed, 4) << key(own->isp, 3) << own->rbr;
  }
  QVector<QVariant> row;
  if (tradedb::firstRow(c, QStringLiteral("ZNAB_JED, ZNAB_ISP, ZNAB_RBR"), procdoc::ZnabTable(),
                        sql, params, &row) != tradedb::Found::Row)
    return {};
  return keyText(tradedb::text(row[0]), tradedb::text(row[1]), tradedb::whole(row[2]));
}

QString refusal(const QString& doc) {
  return QStringLiteral("Za ovaj obračun već postoji kalkulacija %1.").arg(doc);
}

// A row the document needs: without it the step refuses with the text of missing, or with the
// database's error when the read failed.
bool needed(DbConnection& c, tradedb::Found found, QString* poruka,
            const std::function<QString()>& missing) {
  if (found == tradedb::Found::Row) return true;
  *poruka = found == tradedb::Found::NoRow ? missing() : c.lastError();
  return false;
}

// The settled goods are the article of the same code; goods without one give no line.
QString noArticle(DbConnection& c, const QString& goods) {
  QVector<QVariant> row;
  QString named = goods;
  if (tradedb::firstRow(c, QStringLiteral("VAGADART_NAZ"), QStringLiteral("VAGADART"),
                        QStringLiteral("VAGADART_SIF = ?"), {key(goods, 25)},
                        &row) == tradedb::Found::Row &&
      !tradedb::text(row[0]).isEmpty())
    named += QStringLiteral(" - ") + tradedb::text(row[0]);
  return QStringLiteral(
             "Za robu %1 ne postoji artikl šifre %2. Kalkulacija nije kreirana: u matičnim "
             "podacima (Artikli) dodajte artikl šifre %2 pa kreiranje ponovite.")
      .arg(named, goods);
}

}  // namespace

QString Veza(const Obracun& o) {
  return QStringLiteral("OBR.") + keyText(o.jed, o.isp, o.rbr);
}

QString PostojecaIsprava(const Obracun& o) {
  DbConnection* c = tradedb::connection();
  return c ? existing(*c, o, nullptr) : QString();
}

Ishod Kreiraj(const Obracun& o, Isprava& n, QString* poruka) {
  DbConnection* c = tradedb::connection();
  const QString vagazobr = tradedb::yearTable("VAGAZOBR");
  if (!c || vagazobr.isEmpty()) {
    *poruka = QStringLiteral("Otvaranje baze podataka nije uspjelo!");
    return Ishod::Odbijeno;
  }
  QVector<QVariant> s;
  const tradedb::Found settled = tradedb::firstRow(
      *c, QStringLiteral("VAGAZOBR_ART, VAGAZOBR_RASUKKOL, VAGAZOBR_RASUKCIJ, VAGAZOBR_RASUKIZN"),
      vagazobr, QStringLiteral("VAGAZOBR_JED = ? AND VAGAZOBR_ISP = ? AND VAGAZOBR_RBR = ?"),
      {key(o.jed, 4), key(o.isp, 3), o.rbr}, &s);
  if (!needed(*c, settled, poruka,
              [] { return QStringLiteral("Nema slogova koji zadovoljavaju uvjete!"); }))
    return Ishod::Odbijeno;
  if (const QString doc = existing(*c, o, nullptr); !doc.isEmpty()) {
    *poruka = refusal(doc);
    return Ishod::Odbijeno;
  }
  const QString art = tradedb::text(s[0]);
  const double q = tradedb::num(s[1]);
  const Currency cij = Currency::fromDouble(tradedb::num(s[2]));
  const Currency value = Currency::fromDouble(tradedb::num(s[3]));
  // From 2023 the settlement's price is per tonne; the line's is per kilogram.
  const Currency p = procdoc::Year() >= 2023 ? Currency::fromDouble(cij.toDouble() / 1000) : cij;

  QVector<QVariant> row;
  QString naz;
  if (tradedb::firstRow(*c, QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                        QStringLiteral("PART_SIF = ?"), {key(n.par, 10)},
                        &row) == tradedb::Found::Row)
    naz = tradedb::text(row[0]).left(80);
  const tradedb::Found article = tradedb::firstRow(
      *c, QStringLiteral("DART_NAZ, DART_KAT, DART_JM, DART_TIP, DART_POR"), QStringLiteral("DART"),
      QStringLiteral("DART_SIF = ?"), {key(art, 25)}, &row);
  if (!needed(*c, article, poruka, [&] { return noArticle(*c, art); })) return Ishod::Odbijeno;
  const QString nart = tradedb::text(row[0]), kart = tradedb::text(row[1]),
                jart = tradedb::text(row[2]), vp = tradedb::text(row[3]),
                dartPor = tradedb::text(row[4]);
  const procline::Cjenik cjenik = procline::Cjenik_Ucitaj(n.jed, art);
  const QString por = cjenik.found && !cjenik.por.trimmed().isEmpty() ? cjenik.por : dartPor;
  const double stp = cjenik.found ? cjenik.stp : 0;
  const bool ownPrice = !cjenik.found || cjenik.cbp == Currency();
  const Currency cbp = ownPrice ? p : cjenik.cbp;
  // The document is worth what the settlement settled, to the cent.
  const Currency vbp = ownPrice ? value : Round(Currency::fromDouble(cbp * q), 2);
  const Currency cpn = cjenik.found ? cjenik.cpn : Currency();
  const Currency vpn = Round(Currency::fromDouble(cpn * q), 2);
  const Currency csp = cbp + Round(Currency::fromDouble(cbp * stp / 100), 2) + cpn;
  const Currency vsp = vbp + Round(Currency::fromDouble(vbp * stp / 100), 2) + vpn;

  auto lines = procdoc::TmpRs991();
  if (!lines->AddNew()) {
    *poruka = lines->LastError();
    return Ishod::Odbijeno;
  }
  sy_util::RsSetDefaults(*lines);
  const auto m = [](Currency v) { return QVariant::fromValue(v); };
  for (const auto& [name, v] : QVector<QPair<const char*, QVariant>>{
           {"PNAB_PRI", "001"},    {"PNAB_XX", 1},        {"PNAB_POZ", 1},
           {"PNAB_ART", art},      {"PNAB_NART", nart},   {"PNAB_KART", kart},
           {"PNAB_JART", jart},    {"PNAB_VP", vp},       {"PNAB_POR", por},
           {"PNAB_STP", stp},      {"PNAB_KOL", q},       {"PNAB_BFC", m(p)},
           {"PNAB_NFC", m(p)},     {"PNAB_NC", m(p)},     {"PNAB_BFV", m(value)},
           {"PNAB_NFV", m(value)}, {"PNAB_NV", m(value)}, {"PNAB_CBP", m(cbp)},
           {"PNAB_VBP", m(vbp)},   {"PNAB_CPN", m(cpn)},  {"PNAB_VPN", m(vpn)},
           {"PNAB_CSP", m(csp)},   {"PNAB_VSP", m(vsp)},  {"PNAB_USR", tradedb::user()}}) {
    if (lines->FieldIndex(QLatin1String(name)) < 0) continue;
    if (!lines->Fields(QLatin1String(name)).SetValue(v)) {
      *poruka = lines->LastError();
      return Ishod::Odbijeno;
    }
  }
  if (!lines->Update()) {
    *poruka = lines->LastError();
    return Ishod::Odbijeno;
  }

  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM %1 WHERE ZNAB_JED = ? AND ZNAB_ISP = ? ORDER BY "
                                "ZNAB_RBR")
                     .arg(procdoc::ZnabTable()),
                 *c, {key(n.jed, 4), key(n.isp, 3)})) {
    *poruka = list.LastError();
    return Ishod::Odbijeno;
  }
  procsave::Pohrana save;
  save.mode = procdoc::New;
  save.header.jed = n.jed;
  save.header.isp = n.isp;
  save.header.rbr = n.rbr;
  save.header.dat = n.dat;
  save.header.time = n.time;
  save.header.par = n.par;
  save.header.pri = QStringLiteral("001");
  save.header.npar = naz;
  save.header.ostalo = {{"ZNAB_NPRI", naz},
                        {"ZNAB_BPI", Veza(o)},
                        {"ZNAB_DPI", QDateTime(n.dat, QTime(0, 0))},
                        {"ZNAB_VPI", QDateTime(n.dat, QTime(0, 0))}};
  save.lines = lines.get();
  save.list = &list;
  save.uz = [&](DbConnection& db, const procsave::Zaglavlje& h, QString* why, bool* final) {
    // The settlement's row lock makes a second save from it wait and then see this document.
    if (!db.exec(QStringLiteral("UPDATE %1 SET VAGAZOBR_STA = VAGAZOBR_STA WHERE VAGAZOBR_JED = "
                                "? AND VAGAZOBR_ISP = ? AND VAGAZOBR_RBR = ?")
                     .arg(vagazobr),
                 {key(o.jed, 4), key(o.isp, 3), o.rbr})) {
      *why = db.lastError();
      return false;
    }
    if (const QString doc = existing(db, o, &h); !doc.isEmpty()) {
      *why = refusal(doc);
      *final = true;
      return false;
    }
    return true;
  };
  if (!procsave::Pohrani(save)) return Ishod::Neuspjelo;
  n.rbr = save.header.rbr;
  return Ishod::Pohranjeno;
}

}  // namespace obrkal

#include "stock/generators/copydocuments.h"

#include "company/dbconnection.h"
#include "core/appcontext.h"
#include "stock/documents/stockdocument.h"
#include "stock/generators/newdocument.h"
#include "trade/tradedb.h"

namespace stockgen {

namespace {

using tradedb::key;

// The columns a copy takes over from its source line as they stand; lots use all eight
// attribute slots.
const char* const kCopied[] = {
    "PDOK_POR", "PDOK_STP", "PDOK_PAK", "PDOK_NC",  "PDOK_NV",  "PDOK_CBP", "PDOK_VBP", "PDOK_CPN",
    "PDOK_VPN", "PDOK_CSP", "PDOK_VSP", "PDOK_A01", "PDOK_A02", "PDOK_A03", "PDOK_A04", "PDOK_A05",
    "PDOK_A06", "PDOK_A07", "PDOK_A08", "PDOK_V01", "PDOK_V02", "PDOK_V03", "PDOK_V04", "PDOK_V05",
    "PDOK_V06", "PDOK_V07", "PDOK_V08", "PDOK_V09", "PDOK_V10"};

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

void report(const QString& module, const QString& why) {
  app().err.Log(0, why, module, QStringLiteral("Isprave_Kreiraj"), module);
}

}  // namespace

bool Kopija_Izvori(const KopijaIzvor& k, std::vector<IzvornaIsprava>* out, QString* error) {
  out->clear();
  DbConnection* c = tradedb::connection();
  const QString zdok = stockdoc::ZdokTable();
  if (!c || zdok.isEmpty()) return fail(error, QStringLiteral("Poslovna godina nije zadana."));
  DbResult r;
  if (!c->query(QStringLiteral("SELECT ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_PAR, ZDOK_NPAR FROM %1 "
                               "WHERE ZDOK_JED = ? AND ZDOK_ISP = ? AND ZDOK_RBR BETWEEN ? AND ? "
                               "AND ZDOK_DAT BETWEEN ? AND ? ORDER BY ZDOK_JED, ZDOK_ISP, "
                               "ZDOK_RBR")
                    .arg(zdok),
                {key(k.jed.trimmed(), 4), key(k.isp.trimmed(), 3), k.rbrOd, k.rbrDo,
                 QDateTime(k.datOd, QTime(0, 0)), QDateTime(k.datDo, QTime(0, 0))},
                r))
    return fail(error, c->lastError());
  for (const auto& row : r.rows)
    out->push_back({tradedb::text(row[0]).trimmed(), tradedb::text(row[1]).trimmed(),
                    tradedb::whole(row[2]), tradedb::text(row[3]).trimmed(),
                    tradedb::text(row[4])});
  return true;
}

Ishod Kopija_Kreiraj(const IzvornaIsprava& izvor, const KopijaCilj& cilj, qint32* broj,
                     const QString& module) {
  *broj = 0;
  DbConnection* c = tradedb::connection();
  const QString pdok = stockdoc::PdokTable();
  if (!c || pdok.isEmpty()) return Ishod::Greska;
  QVector<QVariant> risp;
  NewDocument d;
  d.smjer = 1;
  switch (tradedb::firstRow(*c, QStringLiteral("RISP_TIP, RISP_NOKUR"), QStringLiteral("RISP"),
                            QStringLiteral("RISP_SIF = ?"), {key(cilj.isp.trimmed(), 3)}, &risp)) {
    case tradedb::Found::Row:
      if (tradedb::whole(risp[1]) == 1) return Ishod::Preskocena;
      d.smjer = tradedb::whole(risp[0]);
      break;
    case tradedb::Found::NoRow:
      break;
    case tradedb::Found::Failed:
      report(module, c->lastError());
      return Ishod::Greska;
  }
  QStringList columns = {QStringLiteral("PDOK_VP"), QStringLiteral("PDOK_ART"),
                         QStringLiteral("PDOK_KOL")};
  for (const char* col : kCopied) columns << QLatin1String(col);
  DbResult lines;
  if (!c->query(QStringLiteral("SELECT %2 FROM %1 WHERE PDOK_JED = ? AND PDOK_ISP = ? AND "
                               "PDOK_RBR = ? ORDER BY PDOK_POZ, AUTOID")
                    .arg(pdok, columns.join(QLatin1Char(','))),
                {key(izvor.jed, 4), key(izvor.isp, 3), izvor.rbr}, lines)) {
    report(module, c->lastError());
    return Ishod::Greska;
  }
  d.jed = cilj.jed.trimmed();
  d.isp = cilj.isp.trimmed();
  d.rbr = cilj.rbr;
  d.dat = cilj.dat;
  d.time = cilj.time;
  d.par = izvor.par;
  d.npar = izvor.npar;
  d.txt = izvor.npar.left(80);
  for (const auto& row : lines.rows) {
    NewLine l;
    l.vp = tradedb::text(row[0]);
    l.art = tradedb::text(row[1]);
    l.kol = tradedb::num(row[2]);
    for (int i = 0; i < int(std::size(kCopied)); ++i)
      l.values.append({QLatin1String(kCopied[i]), row[3 + i]});
    d.lines.push_back(std::move(l));
  }
  if (!Isprava_Spremi(d, module)) return Ishod::Greska;
  *broj = d.rbr;
  return Ishod::Kreirana;
}

}  // namespace stockgen

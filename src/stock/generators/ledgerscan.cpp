#include "stock/generators/ledgerscan.h"

#include <QDateTime>
#include "company/dbconnection.h"
#include "stock/documents/stockdocument.h"
#include "stock/generators/newdocument.h"
#include "trade/tradedb.h"

namespace stockgen {

namespace {
bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

QString ArtiklKljuc(const QString& code) {
  return code.trimmed().toUpper();
}

bool Promet_Ucitaj(const QString& jed, const QDate& od, const QDate& do_,
                   std::vector<PrometStavka>* out, QString* error) {
  out->clear();
  DbConnection* c = tradedb::connection();
  const QString pdok = stockdoc::PdokTable();
  if (!c || pdok.isEmpty()) return fail(error, QStringLiteral("Poslovna godina nije zadana."));
  const QDate from = od.isValid() ? od : QDate(1899, 12, 30);
  DbResult r;
  if (!c->query(QStringLiteral("SELECT PDOK_ART, PDOK_XX, PDOK_KOL, PDOK_POR, PDOK_STP, PDOK_NC, "
                               "PDOK_CBP, PDOK_CPN, PDOK_CSP, PDOK_NV, PDOK_VBP, PDOK_VPN, "
                               "PDOK_VSP FROM %1 WHERE PDOK_JED = ? AND PDOK_DAT BETWEEN ? AND ? "
                               "ORDER BY PDOK_JED, PDOK_ART, PDOK_DAT, PDOK_XX, AUTOID")
                    .arg(pdok),
                {tradedb::key(jed.trimmed(), 4), QDateTime(from, QTime(0, 0)),
                 QDateTime(do_, QTime(0, 0))},
                r))
    return fail(error, c->lastError());
  out->reserve(size_t(r.rows.size()));
  for (const auto& row : r.rows) {
    PrometStavka s;
    s.art = tradedb::text(row[0]);
    s.xx = tradedb::whole(row[1]);
    s.kol = tradedb::num(row[2]);
    s.por = tradedb::text(row[3]);
    s.stp = tradedb::num(row[4]);
    s.nc = AsCurrency(row[5]);
    s.cbp = AsCurrency(row[6]);
    s.cpn = AsCurrency(row[7]);
    s.csp = AsCurrency(row[8]);
    s.nv = AsCurrency(row[9]);
    s.vbp = AsCurrency(row[10]);
    s.vpn = AsCurrency(row[11]);
    s.vsp = AsCurrency(row[12]);
    out->push_back(std::move(s));
  }
  return true;
}

bool Artikli_Ucitaj(QHash<QString, Artikl>* out, QString* error) {
  out->clear();
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka nije otvorena."));
  DbResult r;
  if (!c->query(QStringLiteral("SELECT DART_SIF, DART_TIP, DART_POVRAT, DART_KALO FROM DART"), {},
                r))
    return fail(error, c->lastError());
  for (const auto& row : r.rows)
    out->insert(ArtiklKljuc(tradedb::text(row[0])), {tradedb::text(row[1]).trimmed().toUpper(),
                                                     tradedb::whole(row[2]), tradedb::num(row[3])});
  return true;
}

}  // namespace stockgen

#include "stock/documents/stocklist.h"

#include "company/dbconnection.h"
#include "company/recordset.h"
#include "stock/documents/stockdocument.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/tradedb.h"

namespace stocklist {

namespace {

using tradedb::key;

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

Query Upit(const Filter& f) {
  return doclist::Upit(stockdoc::Family, f);
}

QStringList IspraveFiltera() {
  return QStringList{QStringLiteral("<Sve>")} +
         doclist::Stavke(QStringLiteral("SELECT RISP_SIF, RISP_NAZ FROM RISP ORDER BY RISP_SIF"),
                         {}, 3);
}

bool Korekcija_Pohrani(Recordset& list, const Korekcija& k, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(list);
  const bool timeChanged = k.time != h.time;
  DbTransaction tx(*c);
  if (!tx.ok()) return fail(error, c->lastError());
  if (timeChanged &&
      !c->exec(QStringLiteral("UPDATE %1 SET PDOK_TIME = ? WHERE PDOK_JED = ? AND PDOK_ISP = ? AND "
                              "PDOK_RBR = ?")
                   .arg(stockdoc::PdokTable()),
               {k.time, key(h.jed, 4), key(h.isp, 3), h.rbr}))
    return fail(error, c->lastError());
  bool ok = list.Fields(QStringLiteral("ZDOK_ADVZKP")).SetValue(QVariant::fromValue(k.advzkp)) &&
            list.Fields(QStringLiteral("ZDOK_ADVRKP")).SetValue(QVariant::fromValue(k.advrkp)) &&
            list.Fields(QStringLiteral("ZDOK_ADVCOD")).SetValue(k.advcod);
  if (ok && timeChanged) ok = list.Fields(QStringLiteral("ZDOK_TIME")).SetValue(k.time);
  if (!ok || !list.Update()) {
    fail(error, list.LastError());
    list.CancelUpdate();
    return false;
  }
  if (tx.commit()) return true;
  fail(error, c->lastError());
  // The list holds what the database did not keep.
  doclist::RequeryAt(list, list.Fields(QStringLiteral("AUTOID")).Value());
  return false;
}

bool CjenikIzIsprave(Recordset& list, QString* error) {
  DbConnection* c = tradedb::connection();
  if (!c) return fail(error, QStringLiteral("Baza podataka tvrtke nije otvorena."));
  const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(list);
  DbTransaction tx(*c);
  if (!tx.ok()) return fail(error, c->lastError());
  if (!sy_utrg::CjenikIzDokumenta_Azuriraj(h.jed, h.isp, h.rbr, true, error) ||
      !sy_utrg::ZapisnikPromjeneCijenaAuto(h.jed, h.isp, h.rbr, h.dat, error))
    return false;
  return tx.commit() || fail(error, c->lastError());
}

}  // namespace stocklist

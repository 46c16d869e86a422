#include "stock/documents/stocklist.h"

#include <QDateTime>
#include "codes/sy_util_rights.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "stock/documents/stockdocument.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/tradedb.h"

namespace stocklist {

namespace {

using tradedb::key;

QVariant day(const QDate& d) {
  return QDateTime(d, QTime(0, 0));
}

int businessYear() {
  const QString y = app().company ? app().company->CompanyGod : QString();
  return y.isEmpty() ? QDate::currentDate().year() : y.toInt();
}

bool fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QStringList entries(const QString& sql, const QVariantList& params, int width) {
  QStringList out;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(sql, params, r)) return out;
  for (const auto& row : r.rows)
    out << sy_util::FixLen(tradedb::text(row[0]), width) + QStringLiteral(" - ") +
               tradedb::text(row[1]);
  return out;
}

}  // namespace

Query Upit(const Filter& f) {
  Query q;
  QStringList where;
  const QString p = f.prefix;
  if (!f.jed.trimmed().isEmpty()) {
    where << p + QStringLiteral("_JED = ?");
    q.params << key(f.jed, 4);
  }
  if (!f.isp.trimmed().isEmpty()) {
    where << p + QStringLiteral("_ISP = ?");
    q.params << key(f.isp, 3);
  }
  const QDate today = QDate::currentDate();
  if (f.razdoblje >= 1 && f.razdoblje <= 3) {
    where << p + QStringLiteral("_DAT = ?");
    q.params << day(today.addDays(f.razdoblje - 2));
  } else if (f.razdoblje >= 4 && f.razdoblje <= 15) {
    const QDate first(businessYear(), f.razdoblje - 3, 1);
    where << p + QStringLiteral("_DAT >= ? AND ") + p + QStringLiteral("_DAT <= ?");
    q.params << day(first) << day(QDate(first.year(), first.month(), first.daysInMonth()));
  }
  q.sql = QStringLiteral("SELECT * FROM ") + (f.table.isEmpty() ? stockdoc::ZdokTable() : f.table);
  if (!where.isEmpty()) q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  q.sql += QStringLiteral(" ORDER BY %1_JED, %1_ISP, %1_RBR").arg(p);
  if (app().session.settings.ISPSORTDESC == 1) q.sql += QStringLiteral(" DESC");
  return q;
}

QStringList RazdobljaFiltera() {
  const QDate today = QDate::currentDate();
  const auto dayEntry = [](const char* caption, const QDate& d) {
    return QLatin1String(caption) + QStringLiteral(" (") +
           sy_format::Format(d, QStringLiteral("dd.mm.yyyy")) + QLatin1Char(')');
  };
  QStringList out = {QStringLiteral("<Sve>"), dayEntry("Preth. dan", today.addDays(-1)),
                     QString::fromUtf8("Tekući dan (") +
                         sy_format::Format(today, QStringLiteral("dd.mm.yyyy")) + QLatin1Char(')'),
                     dayEntry("Slije. dan", today.addDays(1))};
  for (int m = 1; m <= 12; ++m)
    out << QStringLiteral("Mjesec (%1/%2)").arg(m, 2, 10, QLatin1Char('0')).arg(businessYear());
  return out;
}

QStringList JediniceFiltera() {
  const QString login = sy_util::FixLen(app().session.user.SUSR_LOG, 20);
  if (sy_util::SveJediniceKorisnika())
    return QStringList{QStringLiteral("<Sve>")} +
           entries(QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED ORDER BY PJED_SIF"), {}, 4);
  return entries(
      QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED WHERE PJED_SIF IN (SELECT "
                     "SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?) ORDER BY PJED_SIF"),
      {login}, 4);
}

QStringList IspraveFiltera() {
  return QStringList{QStringLiteral("<Sve>")} +
         entries(QStringLiteral("SELECT RISP_SIF, RISP_NAZ FROM RISP ORDER BY RISP_SIF"), {}, 3);
}

bool Postoji(Recordset& list) {
  if (!list.IsOpen() || list.Eof() || list.Bof() || list.EditMode() == Recordset::EditAdd)
    return false;
  const stockdoc::Header h = stockdoc::Zaglavlje_Ucitaj(list);
  DbConnection* c = tradedb::connection();
  return c &&
         tradedb::firstRow(*c, QStringLiteral("ZDOK_RBR"), stockdoc::ZdokTable(),
                           QStringLiteral("ZDOK_JED = ? AND ZDOK_ISP = ? AND ZDOK_RBR = ?"),
                           {key(h.jed, 4), key(h.isp, 3), h.rbr}, nullptr) == tradedb::Found::Row;
}

bool Stanje(Recordset& list, int stanje, QString* error) {
  if (list.Fields(QStringLiteral("ZDOK_STA")).SetValue(stanje) && list.Update()) return true;
  fail(error, list.LastError());
  list.CancelUpdate();
  return false;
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
  const QVariant id = list.Fields(QStringLiteral("AUTOID")).Value();
  list.Requery();
  list.Find(QStringLiteral("AUTOID = ") + QString::number(id.toLongLong()));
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

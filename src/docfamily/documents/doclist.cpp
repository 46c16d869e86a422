#include "docfamily/documents/doclist.h"

#include <QDateTime>

#include "codes/sy_util_guards.h"
#include "codes/sy_util_rights.h"
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace doclist {

namespace {

using tradedb::key;

QVariant day(const QDate& d) {
  return QDateTime(d, QTime(0, 0));
}

int businessYear() {
  const QString y = app().company ? app().company->CompanyGod : QString();
  return y.isEmpty() ? QDate::currentDate().year() : y.toInt();
}

QVariant field(Recordset& list, const docfamily::Family& f, const char* name) {
  return list.Fields(f.Column(name)).Value();
}

bool passes(Recordset& list, const docfamily::Family& f, Guard g) {
  const QString right = QLatin1String(f.right);
  switch (g) {
    case Guard::Exists:
      return Postoji(list, f);
    case Guard::WriteRight:
      return sy_util::CheckPravoUpis(right, QString());
    case Guard::OwnerWrite:
      return sy_util::CheckPravoUpis(right, tradedb::text(field(list, f, "USR")));
    case Guard::OwnerDelete:
      return sy_util::CheckPravoBrisanje(right, tradedb::text(field(list, f, "USR")));
    case Guard::NotPosted:
      return !sy_util::CheckProknjizeno(tradedb::text(field(list, f, "FIN")));
    case Guard::NotLocked:
      return !sy_util::CheckSlogZakljucan(qint16(tradedb::whole(field(list, f, "STA"))));
    case Guard::InPeriod:
      return sy_util::CheckDatumRazdoblje(tradedb::date(field(list, f, "DAT")), -1);
    case Guard::UnlockRight:
      return sy_util::CheckPravoOtkljucavanje();
  }
  return false;
}

}  // namespace

Query Upit(const docfamily::Family& f, const Filter& filter) {
  Query q;
  QStringList where;
  const QString p = QLatin1String(f.header);
  if (!filter.jed.trimmed().isEmpty()) {
    where << p + QStringLiteral("_JED = ?");
    q.params << key(filter.jed, 4);
  }
  if (!filter.isp.trimmed().isEmpty()) {
    where << p + QStringLiteral("_ISP = ?");
    q.params << key(filter.isp, 3);
  }
  const QDate today = QDate::currentDate();
  if (filter.razdoblje >= 1 && filter.razdoblje <= 3) {
    where << p + QStringLiteral("_DAT = ?");
    q.params << day(today.addDays(filter.razdoblje - 2));
  } else if (filter.razdoblje >= 4 && filter.razdoblje <= 15) {
    const QDate first(businessYear(), filter.razdoblje - 3, 1);
    where << p + QStringLiteral("_DAT >= ? AND ") + p + QStringLiteral("_DAT <= ?");
    q.params << day(first) << day(QDate(first.year(), first.month(), first.daysInMonth()));
  }
  q.sql = QStringLiteral("SELECT * FROM ") + f.HeaderTable();
  if (!where.isEmpty()) q.sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  q.sql += (f.kinds ? QStringLiteral(" ORDER BY %1_JED, %1_ISP, %1_RBR")
                    : QStringLiteral(" ORDER BY %1_JED, %1_RBR"))
               .arg(p);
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
           Stavke(QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED ORDER BY PJED_SIF"), {}, 4);
  return Stavke(QStringLiteral("SELECT PJED_SIF, PJED_NAZ FROM PJED WHERE PJED_SIF IN (SELECT "
                               "SUSRJED_JED FROM SUSRJED WHERE SUSRJED_USR = ?) ORDER BY PJED_SIF"),
                {login}, 4);
}

QStringList Stavke(const QString& sql, const QVariantList& params, int width) {
  QStringList out;
  DbConnection* c = tradedb::connection();
  DbResult r;
  if (!c || !c->query(sql, params, r)) return out;
  for (const auto& row : r.rows)
    out << sy_util::FixLen(tradedb::text(row[0]), width) + QStringLiteral(" - ") +
               tradedb::text(row[1]);
  return out;
}

Zadano ZadaniFilteri(const QString& form) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c ||
      tradedb::firstRow(*c, QStringLiteral("DOBR_DEFJED, DOBR_DEFISP"), QStringLiteral("DOBR"),
                        QStringLiteral("DOBR_SIF = ?"), {form}, &row) != tradedb::Found::Row)
    return {};
  return {tradedb::text(row[0]), tradedb::text(row[1])};
}

bool Postoji(Recordset& list, const docfamily::Family& f) {
  if (!list.IsOpen() || list.Eof() || list.Bof() || list.EditMode() == Recordset::EditAdd)
    return false;
  DbConnection* c = tradedb::connection();
  const QString p = QLatin1String(f.header);
  QString where = QStringLiteral("%1_RBR = ?").arg(p);
  QVariantList params = {tradedb::whole(field(list, f, "RBR"))};
  if (f.kinds) {
    where.prepend(QStringLiteral("%1_ISP = ? AND ").arg(p));
    params.prepend(key(tradedb::text(field(list, f, "ISP")), 3));
  }
  // A family keyed by kind and number only (journal entries) has no unit column.
  if (list.FieldIndex(f.Column("JED")) >= 0) {
    where.prepend(QStringLiteral("%1_JED = ? AND ").arg(p));
    params.prepend(key(tradedb::text(field(list, f, "JED")), 4));
  }
  return c && tradedb::firstRow(*c, f.Column("RBR"), f.HeaderTable(), where, params, nullptr) ==
                  tradedb::Found::Row;
}

bool Guards(Recordset& list, const docfamily::Family& f, std::initializer_list<Guard> guards) {
  for (Guard g : guards)
    if (!passes(list, f, g)) return false;
  return true;
}

bool Stanje(Recordset& list, const docfamily::Family& f, int stanje, QString* error, int* number) {
  if (list.Fields(f.Column("STA")).SetValue(stanje) && list.Update()) return true;
  if (error) *error = list.LastError();
  if (number) *number = list.LastErrorNumber();
  list.CancelUpdate();
  return false;
}

void RequeryAt(Recordset& list, const QVariant& id) {
  list.CancelUpdate();
  if (!list.Requery()) return;
  if (id.isValid()) list.Find(QStringLiteral("AUTOID = ") + QString::number(id.toLongLong()));
  if (list.Eof() && list.RecordCount() > 0) list.MoveLast();
}

void Osvjezi(Recordset& list) {
  if (!list.IsOpen()) return;
  const bool onRow = !list.Eof() && !list.Bof() && list.EditMode() != Recordset::EditAdd;
  RequeryAt(list, onRow ? list.Fields(QStringLiteral("AUTOID")).Value() : QVariant());
}

}  // namespace doclist

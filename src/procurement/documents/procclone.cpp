#include <QDateTime>
#include <vector>

#include "company/docnumbers.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "company/unitofwork.h"
#include "core/appcontext.h"
#include "procurement/documents/procsave.h"
#include "schema/sy_table.h"
#include "trade/pricechangerecord.h"
#include "trade/pricelistupdate.h"
#include "trade/pricestock.h"
#include "trade/tradedb.h"

namespace procsave {

namespace {

using Values = QVector<QPair<QString, QVariant>>;

// Today's day and month in the year; 29 February of a year without it is 1 March.
QDate todayIn(int year) {
  const QDate today = QDate::currentDate();
  const QDate d(year, today.month(), today.day());
  return d.isValid() ? d : QDate(year, 3, 1);
}

// The rows of a key copied with the given columns replaced; *firstId gets the AUTOID of the
// first copy.
bool copyRows(DbConnection& c, const QString& from, const QString& to, const QString& p,
              const QVariantList& key, const Values& replaced, DbResult* rows, QString* error,
              qint64* firstId = nullptr) {
  if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE %2JED = ? AND %2ISP = ? AND %2RBR = ? "
                              "ORDER BY %2JED, %2ISP, %2RBR, AUTOID")
                   .arg(from, p),
               key, *rows)) {
    *error = c.lastError();
    return false;
  }
  tradedb::RowInserter insert(c, to);
  for (const auto& r : rows->rows) {
    Values v;
    for (int i = 0; i < rows->columns.size(); ++i) {
      const QString name = rows->columns[i].name;
      if (name.compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0) continue;
      QVariant value = r[i];
      for (const auto& [n, x] : replaced)
        if (n.compare(name, Qt::CaseInsensitive) == 0) value = x;
      if (!value.isNull()) v << qMakePair(name, value);
    }
    qint64 id = 0;
    if (!insert.insert(v, false, nullptr, firstId ? &id : nullptr)) {
      *error = insert.lastError();
      return false;
    }
    if (firstId && &r == &rows->rows.front()) *firstId = id;
  }
  return true;
}

}  // namespace

bool Isprava_Kloniraj(Recordset& list, int target, qint32* number) {
  DbConnection* c = tradedb::connection();
  if (!c || !app().dbCompany || list.Eof() || list.Bof()) return false;
  const auto f = [&](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  const QString jed = tradedb::text(f("ZNAB_JED")).trimmed();
  const QString isp = tradedb::text(f("ZNAB_ISP")).trimmed();
  const qint32 rbr = tradedb::whole(f("ZNAB_RBR"));
  const int year = procdoc::Year() + target;
  const QString y = QString::number(year);
  const QString znab = tradedb::yearTable("ZNAB", target),
                pnab = tradedb::yearTable("PNAB", target);
  const QString zdok = tradedb::yearTable("ZDOK", target),
                pdok = tradedb::yearTable("PDOK", target);
  for (const auto& [n, code] :
       {std::pair{231, "ZNAB"}, {232, "PNAB"}, {241, "ZDOK"}, {242, "PDOK"}})
    if (!sy_table::TableByNumber(*app().dbCompany, n, QLatin1String(code) + y, true)) return false;
  const QDate day = todayIn(year);
  const QVariant dat = QDateTime(day, QTime(0, 0));
  const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
  const QVariantList from = {tradedb::key(jed, 4), tradedb::key(isp, 3), rbr};
  qint32 copy = 0;
  qint64 copyId = 0;
  const bool stored = unitofwork::Run(
      *c, QStringLiteral("na_e_ur0"), QStringLiteral("Isprava_Kloniraj"),
      [&](unitofwork::Failure& failure) {
        const auto fail = [&](const QString& why) {
          failure.description = why;
          return false;
        };
        QString why;
        if (!docnumbers::Lock(*c, {znab, QStringLiteral("ZNAB_"), jed, isp}, &why))
          return fail(why);
        QVector<QVariant> top;
        if (tradedb::firstRow(*c, QStringLiteral("MAX(ZNAB_RBR)"), znab,
                              QStringLiteral("ZNAB_JED = ? AND ZNAB_ISP = ?"),
                              {tradedb::key(jed, 4), tradedb::key(isp, 3)},
                              &top) == tradedb::Found::Failed)
          return fail(c->lastError());
        copy = (top.isEmpty() ? 0 : tradedb::whole(top[0])) + 1;
        DbResult rows;
        const Values header = {{"ZNAB_RBR", copy},  {"ZNAB_DAT", dat},
                               {"ZNAB_TIME", time}, {"ZNAB_FIN", QString()},
                               {"ZNAB_STA", 0},     {"ZNAB_USR", tradedb::user()}};
        if (!copyRows(*c, procdoc::ZnabTable(), znab, QStringLiteral("ZNAB_"), from, header, &rows,
                      &why, &copyId) ||
            !copyRows(*c, procdoc::PnabTable(), pnab, QStringLiteral("PNAB_"), from,
                      {{"PNAB_RBR", copy}, {"PNAB_DAT", dat}, {"PNAB_TIME", time}}, &rows, &why) ||
            !copyRows(*c, tradedb::yearTable("ZDOK"), zdok, QStringLiteral("ZDOK_"), from,
                      {{"ZDOK_RBR", copy}, {"ZDOK_DAT", dat}, {"ZDOK_TIME", time}}, &rows, &why) ||
            !copyRows(*c, tradedb::yearTable("PDOK"), pdok, QStringLiteral("PDOK_"), from,
                      {{"PDOK_RBR", copy}, {"PDOK_DAT", dat}, {"PDOK_TIME", time}}, &rows, &why))
          return fail(why);
        // The price list has no year: only a copy into this year moves this year's stock.
        if (target != 0) return true;
        std::vector<sy_utrg::StavkaZalihe> added;
        const auto col = [&](const char* name) {
          for (int i = 0; i < rows.columns.size(); ++i)
            if (rows.columns[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
              return i;
          return -1;
        };
        for (const auto& r : rows.rows)
          added.push_back({tradedb::text(r[col("PDOK_JED")]), tradedb::text(r[col("PDOK_ART")]),
                           tradedb::text(r[col("PDOK_VP")]), tradedb::whole(r[col("PDOK_XX")]),
                           tradedb::num(r[col("PDOK_KOL")])});
        return sy_utrg::CjenikZaliha_Azuriraj(*c, sy_utrg::PromjeneZalihe({}, added), 1, &why) ||
               fail(why);
      },
      {});
  if (!stored) return false;
  if (number) *number = copy;
  if (target == 0) {
    // The number alone is not a key: other units and kinds have a document of that number.
    list.Requery();
    if (app().session.settings.ISPSORTDESC == 1) list.SetSort(QStringLiteral("ZNAB_RBR DESC"));
    list.MoveFirst();
    list.Find(QStringLiteral("AUTOID = ") + QString::number(copyId));
  }
  return true;
}

bool CjenikIzIsprave(Recordset& list) {
  DbConnection* c = tradedb::connection();
  if (!c || list.Eof() || list.Bof()) return false;
  const auto f = [&](const char* name) { return list.Fields(QLatin1String(name)).Value(); };
  const QString jed = tradedb::text(f("ZNAB_JED")).trimmed();
  const QString isp = tradedb::text(f("ZNAB_ISP")).trimmed();
  const qint32 rbr = tradedb::whole(f("ZNAB_RBR"));
  const QDate dat = tradedb::date(f("ZNAB_DAT"));
  return unitofwork::Run(
      *c, QStringLiteral("na_e_ur0"), QStringLiteral("cmdb_isprava_azur_dcij_Click"),
      [&](unitofwork::Failure& failure) {
        return sy_utrg::CjenikIzNabave_Azuriraj(jed, isp, rbr, true, &failure.description) &&
               sy_utrg::ZapisnikPromjeneCijenaAuto(jed, isp, rbr, dat, &failure.description);
      },
      {});
}

}  // namespace procsave

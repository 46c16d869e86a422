#include "trade/stockhistory.h"

#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace stockhistory {

namespace {

const char* const kColumns =
    "PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ, PDOK_DAT, PDOK_PAR, PDOK_XX, PDOK_ART, PDOK_KOL, "
    "PDOK_NC, PDOK_TRID, PDOK_JOB, PDOK_USR, PDOK_A01, PDOK_A02, PDOK_A03, PDOK_A04, PDOK_A05, "
    "PDOK_A06, PDOK_A07, PDOK_A08";

Line lineOf(const QVector<QVariant>& r) {
  Line l;
  l.jed = tradedb::text(r[0]);
  l.isp = tradedb::text(r[1]);
  l.rbr = tradedb::whole(r[2]);
  l.poz = tradedb::whole(r[3]);
  l.dat = r[4].toDateTime();
  l.par = tradedb::text(r[5]);
  l.xx = tradedb::whole(r[6]);
  l.art = tradedb::text(r[7]);
  l.kol = tradedb::num(r[8]);
  l.nc = Currency::fromDouble(tradedb::num(r[9]));
  l.trid = tradedb::text(r[10]);
  l.job = tradedb::text(r[11]);
  l.usr = tradedb::text(r[12]);
  for (int i = 0; i < 8; ++i) l.a[size_t(i)] = tradedb::text(r[13 + i]);
  return l;
}

bool own(const Request& q, const Line& l) {
  return !q.editJed.isEmpty() && !q.editIsp.isEmpty() && l.rbr == q.editRbr &&
         tradedb::sameCode(tradedb::key(l.jed, 4), tradedb::key(q.editJed, 4)) &&
         tradedb::sameCode(tradedb::key(l.isp, 3), tradedb::key(q.editIsp, 3));
}

}  // namespace

void Log(int number, const QString& description, const QString& procedure) {
  app().err.Log(number, description, app().appTitle, procedure, QStringLiteral("sy_utrg"), true);
}

History Read(const Request& q, const QString& procedure) {
  History h;
  DbConnection* c = tradedb::connection();
  const QString pdok = tradedb::yearTable("PDOK");
  if (!c || pdok.isEmpty()) {
    Log(-1, QStringLiteral("Baza podataka tvrtke nije otvorena."), procedure);
    return h;
  }
  QString where = QStringLiteral("PDOK_JED = ? AND PDOK_ART = ?");
  QVariantList params = {tradedb::key(q.jed, 4), tradedb::key(q.art, 25)};
  if (!q.trid.isEmpty()) {
    where += QStringLiteral(" AND PDOK_TRID = ?");
    params << tradedb::key(q.trid, 40);
  }
  auto read = [&](const QString& table, const QString& condition, const QVariantList& p,
                  std::vector<Line>* out) {
    DbResult r;
    if (!c->query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY PDOK_JED, PDOK_ART, "
                                 "PDOK_DAT, AUTOID")
                      .arg(QLatin1String(kColumns), table, condition),
                  p, r)) {
      Log(c->lastErrorNumber(), c->lastError(), procedure);
      return;
    }
    for (const auto& row : r.rows) out->push_back(lineOf(row));
  };

  if (q.previousYear) {
    // Looked for per unit and article: the year is opened for them only by a line of their
    // own, whatever other units and articles carry.
    DbResult opening;
    if (!c->query(
            c->dialect().limit(QStringLiteral("SELECT PDOK_RBR FROM %1 JOIN RISP ON PDOK_ISP = "
                                              "RISP_SIF WHERE RISP_VRS = 110 AND PDOK_JED = ? "
                                              "AND PDOK_ART = ?")
                                   .arg(pdok),
                               1),
            {params[0], params[1]}, opening)) {
      Log(c->lastErrorNumber(), c->lastError(), procedure);
    } else if (opening.rows.isEmpty()) {
      const QString previous = tradedb::yearTable("PDOK", -1);
      // A first year has no table before it, and nothing to count from it.
      if (tradedb::tableExists(*c, previous)) read(previous, where, params, &h.previous);
    }
  }
  std::vector<Line> current;
  read(pdok, where + QStringLiteral(" AND PDOK_DAT <= ?"),
       params + QVariantList{QDateTime(q.date, QTime(0, 0))}, &current);
  for (Line& l : current)
    if (!own(q, l)) h.current.push_back(std::move(l));
  return h;
}

double Negated(double q) {
  return Round(-q, 3);
}

QString PartnerName(const QString& par) {
  DbConnection* c = tradedb::connection();
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, QStringLiteral("PART_NAZ"), QStringLiteral("PART"),
                              QStringLiteral("PART_SIF = ?"), {tradedb::key(par, 10)},
                              &row) != tradedb::Found::Row)
    return {};
  return tradedb::text(row[0]).left(80);
}

bool AddRow(Recordset& rs, const std::vector<std::pair<const char*, QVariant>>& fields,
            const QString& procedure) {
  bool ok = rs.AddNew();
  for (const auto& [name, value] : fields)
    ok = ok && rs.Fields(QLatin1String(name)).SetValue(value);
  ok = ok && rs.Update();
  if (!ok) {
    Log(rs.LastErrorNumber(), rs.LastError(), procedure);
    rs.CancelUpdate();
  }
  return ok;
}

}  // namespace stockhistory

#include "ledger/reports/accountcard.h"

#include <QSet>

#include "company/dbconnection.h"
#include "core/format.h"
#include "trade/rowcells.h"
#include "trade/tradedb.h"

namespace accountcard {

namespace {

const char* const kColumns =
    "P.FPGP_DAT, P.FPGP_ISP, P.FPGP_RBR, P.FPGP_POZ, P.FPGP_VPR, P.FPGP_KON, P.FPGP_ANS, "
    "P.FPGP_MJT, P.FPGP_TRG, P.FPGP_TXT, P.FPGP_KOM, P.FPGP_RAC, P.FPGP_DVO, P.FPGP_VAL, "
    "P.FPGP_DUG, P.FPGP_POT, P.FPGP_DDUG, P.FPGP_DPOT";

class Sink : public DbRowSink {
 public:
  Sink(Lines* out, const QSet<QString>& openingKinds, const std::function<bool()>& checkpoint)
      : out_(out), openingKinds_(openingKinds), checkpoint_(checkpoint) {}
  void columns(const QVector<DbColumn>&) override {}
  bool row(const DbCells& c) override {
    using namespace rowcells;
    Line l;
    l.dat = dateAt(c, 0);
    l.isp = textAt(c, 1);
    l.rbr = wholeAt(c, 2);
    l.poz = wholeAt(c, 3);
    l.vpr = QString::number(wholeAt(c, 4));
    l.kon = textAt(c, 5);
    l.ans = textAt(c, 6);
    l.mjt = textAt(c, 7);
    l.trg = textAt(c, 8);
    l.txt = textAt(c, 9);
    l.kom = textAt(c, 10);
    l.rac = textAt(c, 11);
    l.dvo = dateAt(c, 12);
    l.val = dateAt(c, 13);
    l.dug = moneyAt(c, 14);
    l.pot = moneyAt(c, 15);
    l.ddug = moneyAt(c, 16);
    l.dpot = moneyAt(c, 17);
    l.opening = openingKinds_.contains(l.isp.trimmed());
    out_->push_back(std::move(l));
    if (checkpoint_ && out_->size() % 1000 == 0 && !checkpoint_()) {
      stopped = true;
      return false;
    }
    return true;
  }
  bool stopped = false;

 private:
  Lines* out_;
  const QSet<QString>& openingKinds_;
  const std::function<bool()>& checkpoint_;
};

QDate fromText(const QString& t) {
  return QDate(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
}

QString day(const QDate& d) {
  return d.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

QString YearTable(int year) {
  return QStringLiteral("FPGP%1").arg(year);
}

QString MissingYearMessage(DbConnection& c, int year, int businessYear) {
  if (year == businessYear || tradedb::tableExists(c, YearTable(year))) return QString();
  return QStringLiteral("Tabela prometa ") + YearTable(year) +
         QStringLiteral(" nije pronađena u bazi podataka!");
}

bool Read(DbConnection& c, const Query& q, Lines* out, QString* error,
          const std::function<bool()>& checkpoint) {
  out->clear();
  if (q.year < 1000 || q.year > 9999 || !q.to.isValid()) {
    if (error) *error = QStringLiteral("no year or no end of the period");
    return false;
  }
  // The few opening-balance kinds once, rather than a join on every line.
  DbResult kinds;
  if (!c.query(QStringLiteral("SELECT FISP_SIF FROM FISP WHERE FISP_TIP = 0"), {}, kinds)) {
    if (error) *error = c.lastError();
    return false;
  }
  QSet<QString> openingKinds;
  for (const auto& k : kinds.rows) openingKinds.insert(tradedb::text(k[0]).trimmed());
  QString sql = QStringLiteral("SELECT ") + QLatin1String(kColumns) +
                QStringLiteral(" FROM %1 P WHERE P.FPGP_KON = ?").arg(YearTable(q.year));
  QVariantList params{q.account.trimmed()};
  if (q.analytic) {
    sql += QStringLiteral(" AND P.FPGP_ANS = ?");
    params << q.analytic->trimmed();
  }
  if (q.from.isValid()) {
    sql += QStringLiteral(" AND P.FPGP_DAT >= ?");
    params << q.from;
  }
  // Lines carry a time of day at most: before the next midnight is "not after the day".
  sql += QStringLiteral(" AND P.FPGP_DAT < ? ORDER BY P.FPGP_DAT, P.AUTOID");
  params << q.to.addDays(1);
  Sink sink(out, openingKinds, checkpoint);
  if (!c.queryRows(sql, params, sink)) {
    if (error) *error = sink.stopped ? QStringLiteral("stopped") : c.lastError();
    out->clear();
    return false;
  }
  return true;
}

Balance BalanceOf(const Sides& s, bool creditOnTie) {
  const Currency d = s.debit.abs(), c = s.credit.abs();
  Balance b;
  if (d >= c) b.debit = s.debit - s.credit;
  if (d < c || (creditOnTie && d == c)) b.credit = s.credit - s.debit;
  return b;
}

Passes::Passes(const Lines& lines, const QDate& from, const QDate& to, bool foreign)
    : lines_(lines), to_(to), foreign_(foreign) {
  for (; at_ < lines_.size() && lines_[at_].dat < from; ++at_) {
    const Line& l = lines_[at_];
    if (l.opening) {
      add(l, openingBefore);
      add(l, opening);
      hasOpening = true;
    } else {
      add(l, before);
      hasTurnover = true;
    }
    add(l, running);
  }
}

void Passes::add(const Line& l, Sides& side) {
  side.add(debitOf(l), creditOf(l));
}

const Line* Passes::next() {
  if (at_ >= lines_.size() || lines_[at_].dat > to_) return nullptr;
  const Line& l = lines_[at_++];
  add(l, l.opening ? opening : period);
  add(l, running);
  return &l;
}

QString TurnoverLabel(const QDate& from, const QDate& to) {
  return QStringLiteral("Promet(") + day(from) + QLatin1Char('-') + day(to) + QStringLiteral("):");
}

QString BeforeLabel(int year, const QDate& from) {
  return TurnoverLabel(QDate(year, 1, 1), from.addDays(-1));
}

std::pair<QDate, QDate> PeriodOfYear(int year, int businessYear, const QString& periodFrom,
                                     const QString& periodTo) {
  const QDate a = fromText(periodFrom), b = fromText(periodTo);
  if (year == businessYear) return {a, b};
  const int span = b.year() - a.year();
  const auto moved = [](const QDate& d, int y) {
    return QDate(y, d.month(), std::min(d.day(), QDate(y, d.month(), 1).daysInMonth()));
  };
  return {moved(a, year), moved(b, year + (span > 0 ? 1 : 0))};
}

}  // namespace accountcard

#include "stock/valuation/runcontext.h"
#include <cmath>
#include "company/currencyvalue.h"
#include "company/dbvalue.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"

namespace stock {
namespace {
// Often enough for the window to repaint and for the cancel button to be heard at once.
constexpr qint64 kEventsEveryMs = 40;
}  // namespace

QString YearTable(const char* code, int year) {
  if (year < 1000 || year > 9999) return QString();
  return QLatin1String(code) + QString::number(year);
}

Currency CurrencyOf(const QVariant& v) {
  return dbvalue::toCurrency(v);
}

QString KeyOf(const QVariant& v) {
  return dbvalue::rightTrimmed(v.toString()).toUpper();
}

bool Differs(const QVariant& stored, Currency value) {
  return stored.isNull() || CurrencyOf(stored) != value;
}

qint64 QuantityThousandths(double quantity) {
  const float q = float(quantity);
  return qint64(std::floor(1000.0f * q));
}

int Rows::col(const char* column) const {
  if (index_.isEmpty())
    for (int i = 0; i < result.columns.size(); ++i)
      index_.insert(result.columns[i].name.toUpper(), i);
  return index_.value(QLatin1String(column), -1);
}

QVariant Rows::operator()(int row, const char* column) const {
  const int i = col(column);
  return i < 0 ? QVariant() : result.rows[row][i];
}

bool RunContext::CarryPriceValue(const char* code, const Rows& rows, int i, Currency nc,
                                 Currency nv) {
  const QByteArray p(code);
  if (!Differs(rows(i, (p + "_NC").constData()), nc) &&
      !Differs(rows(i, (p + "_NV").constData()), nv))
    return true;
  return Exec(QStringLiteral("UPDATE %1 SET %2_NC = ?, %2_NV = ? WHERE AUTOID = ?")
                  .arg(table(code), QLatin1String(code)),
              {QVariant::fromValue(nc), QVariant::fromValue(nv), rows(i, "AUTOID")},
              "ObracunNabavneVrijednosti");
}

bool RunContext::CarryToStockLine(const QString& unit, const QString& kind, qint32 number,
                                  int position, const QString& article, Currency nc, Currency nv) {
  Rows line;
  if (!Load(QStringLiteral("SELECT AUTOID, PDOK_NC, PDOK_NV FROM ") + table("PDOK") +
                QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ? AND "
                               "PDOK_POZ = ? AND PDOK_ART = ? ORDER BY AUTOID"),
            {sy_util::FixLen(unit, 4), sy_util::FixLen(kind, 3), number, position,
             sy_util::FixLen(article, 25)},
            line, "ObracunNabavneVrijednosti"))
    return false;
  return line.empty() || CarryPriceValue("PDOK", line, 0, nc, nv);
}

bool RunContext::HasTable(const QString& name) {
  if (!tablesRead_) {
    for (const QString& t : conn.tables()) tables_.insert(t.toUpper());
    tablesRead_ = true;
  }
  return tables_.contains(name.toUpper());
}

RunContext::RunContext(DbConnection& c, int y, RunView& v) : conn(c), year(y), view(v) {
  sinceEvents_.start();
}

void RunContext::StartProgress(qint64 total) {
  total_ = total;
  done_ = 0;
  percent_ = 0;
  view.Progress(0);
}

bool RunContext::Step() {
  ++done_;
  if (total_ > 0) {
    const int p = int(std::lround(double(done_) * 100.0 / double(total_)));
    if (p != percent_) {
      percent_ = p;
      view.Progress(p > 100 ? 100 : p);
    }
  }
  return Poll();
}

bool RunContext::Poll() {
  if (sinceEvents_.elapsed() >= kEventsEveryMs) {
    view.ProcessEvents();
    sinceEvents_.restart();
  }
  return running;
}

bool RunContext::Fail(const QString& procedure) {
  return Fail(procedure, QString());
}

bool RunContext::Fail(const QString& procedure, const QString& why) {
  if (!failed)
    app().err.Log(why.isEmpty() ? conn.lastErrorNumber() : -1,
                  why.isEmpty() ? conn.lastError() : why, module, procedure, module, true);
  failed = true;
  running = false;
  return false;
}

bool RunContext::Query(const QString& sql, const QVariantList& params, DbResult& out,
                       const char* procedure) {
  if (conn.query(sql, params, out)) return true;
  return Fail(QLatin1String(procedure));
}

bool RunContext::LoadInSteps(const QString& sql, const QVariantList& params, Rows& out,
                             const char* procedure, int rows) {
  struct Keep : DbRowSink {
    Keep(RunContext& ctx, DbResult& r) : ctx(ctx), r(r) {}
    void columns(const QVector<DbColumn>& c) override { r.columns = c; }
    bool row(const QVector<QVariant>& v) override {
      r.rows.append(v);
      return ctx.Poll();
    }
    RunContext& ctx;
    DbResult& r;
  } keep(*this, out.result);
  out = Rows();
  if (conn.queryRowsInSteps(sql, params, keep, rows)) return true;
  return running && Fail(QLatin1String(procedure));
}

bool RunContext::Exec(const QString& sql, const QVariantList& params, const char* procedure,
                      qint64* rowsAffected) {
  if (conn.exec(sql, params, rowsAffected)) return true;
  return Fail(QLatin1String(procedure));
}

}  // namespace stock

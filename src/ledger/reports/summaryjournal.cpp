#include "ledger/reports/summaryjournal.h"

#include "company/dbconnection.h"
#include "ledger/reports/accountcard.h"
#include "schema/sy_util_settings.h"
#include "trade/rowcells.h"

namespace summaryjournal {

namespace {

class Sink : public DbRowSink {
 public:
  explicit Sink(std::vector<Row>* out) : out_(out) {}
  void columns(const QVector<DbColumn>&) override {}
  bool row(const DbCells& c) override {
    using namespace rowcells;
    out_->push_back({textAt(c, 0), textAt(c, 1).left(120), moneyAt(c, 2), moneyAt(c, 3)});
    return true;
  }

 private:
  std::vector<Row>* out_;
};

}  // namespace

bool Read(DbConnection& c, int year, const Criteria& k, std::vector<Row>* out, QString* error) {
  out->clear();
  if (year < 1000 || year > 9999 || !k.from.isValid() || !k.to.isValid()) {
    if (error) *error = QStringLiteral("no year or no period");
    return false;
  }
  QString where = QStringLiteral(
      " WHERE FPGP_RBR >= ? AND FPGP_RBR <= ? AND FPGP_DAT >= ? AND "
      "FPGP_DAT < ?");
  QVariantList params{k.first, k.last, k.from, k.to.addDays(1)};
  if (!k.kind.trimmed().isEmpty()) {
    where += QStringLiteral(" AND FPGP_ISP = ?");
    params << k.kind.trimmed();
  }
  // The sums come from the engine, the names from one look-up per account afterwards.
  // Grouped by an expression, not the bare column: SQLite would otherwise walk the account
  // index and fetch every line through it, five times slower than reading the table once.
  const QString sql =
      QStringLiteral(
          "SELECT G.KON, F.FKON_NAZ, G.DUG, G.POT FROM (SELECT FPGP_KON || '' AS KON, "
          "SUM(FPGP_DUG) AS DUG, SUM(FPGP_POT) AS POT FROM %1%2 GROUP BY FPGP_KON || '') G "
          "LEFT JOIN FKON%3 F ON F.FKON_SIF = G.KON ORDER BY G.KON")
          .arg(accountcard::YearTable(year), where, sy_util::FkonSufiks());
  Sink sink(out);
  if (!c.queryRows(sql, params, sink)) {
    if (error) *error = c.lastError();
    out->clear();
    return false;
  }
  return true;
}

}  // namespace summaryjournal

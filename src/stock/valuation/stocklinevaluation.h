#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>
#include "stock/valuation/articlevaluation.h"
#include "stock/valuation/batchupdate.h"
#include "stock/valuation/runcontext.h"

// The first phase of the cost-of-goods run: every stock line of the unit (or of the
// document's articles) gets its purchase price and value.
//
// The lines are read some twenty thousand at a time, whole articles per read, in the order
// of the ledger. What the articles change is kept and written in transactions of whole
// articles (RunContext::rowsPerCommit), so a break-off or a crash leaves whole articles
// valued, and the write lock is held only while a transaction is written; a break-off drops
// what is not yet written. A later run starts again from the first line of the year and
// repairs the rest.
namespace stock {

class StockLineValuation {
 public:
  explicit StockLineValuation(RunContext& ctx);
  // False when the run was broken off or failed.
  bool Run();

  // Rows read per query, at least one whole article each.
  static constexpr qint64 kRowsPerRead = 20000;
  // Articles counted per step while the reads are planned.
  static constexpr int kArticlesPerStep = 50;
  // Lines fetched per step of a read: PostgreSQL would otherwise hand over none of a
  // read before it has sorted all of it.
  static constexpr int kRowsPerStep = 2000;

  struct Line {
    StockMove move;
    QString article;
  };

 private:
  struct Read {
    QString from, to;  // article codes of the read, both included
    qint64 rows = 0;
  };
  struct PriceRow {
    qint64 autoId = 0;
    PriceListRow row;
  };

  bool loadKinds();
  bool loadPriceList();
  bool planReads(std::vector<Read>& reads, qint64& total);
  bool readLines(const Read& read, std::vector<Line>& lines);
  // Values one article; false when the run flag was found clear (its writes are dropped).
  bool valueArticle(const std::vector<Line>& lines, size_t from, size_t to);
  bool commit();
  bool inPeriod(const QDate& d) const;

  RunContext& ctx_;
  QString pdok_;
  QSet<QString> notPostedKinds_;
  QHash<QString, PriceRow> priceList_;
  BatchUpdate lineWrites_;
  std::vector<qint64> priceListClears_;
};

}  // namespace stock

#include "stock/valuation/stocklinevaluation.h"
#include <QDateTime>
#include "core/appcontext.h"
#include "core/sy_util_text.h"

namespace stock {
namespace {

const QString kPhaseLine = QStringLiteral("Obračun nabavne vrijednosti u toku (1/3)...");

QVariant dayAfter(const QDate& d) {
  return QDateTime(d.addDays(1), QTime(0, 0));
}

QDate dateOf(const QVariant& v) {
  return v.toDateTime().date();
}

// Receives the lines of one read, converting each row as it comes; the window keeps
// answering while a large read comes in, and Esc stops it.
class LineSink : public DbRowSink {
 public:
  LineSink(RunContext& ctx, std::vector<StockLineValuation::Line>& out,
           const QSet<QString>& notPosted)
      : ctx_(ctx), out_(out), notPosted_(notPosted) {}
  void columns(const QVector<DbColumn>&) override {}
  bool row(const QVector<QVariant>& v) override {
    if (!ctx_.Poll()) return false;
    StockLineValuation::Line l;
    l.move.autoId = v[0].toLongLong();
    l.article = v[1].toString();
    l.move.date = dateOf(v[2]);
    l.move.direction = v[3].toInt();
    if (!notPosted_.isEmpty()) l.move.notPosted = notPosted_.contains(KeyOf(v[4]));
    l.move.quantity = v[5].toDouble();
    l.move.priceEmpty = v[6].isNull();
    l.move.price = CurrencyOf(v[6]);
    l.move.valueEmpty = v[7].isNull();
    l.move.value = CurrencyOf(v[7]);
    l.move.articleType = v[8].toString().trimmed().toUpper();
    out_.push_back(std::move(l));
    return true;
  }

 private:
  RunContext& ctx_;
  std::vector<StockLineValuation::Line>& out_;
  const QSet<QString>& notPosted_;
};

bool sameArticle(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

StockLineValuation::StockLineValuation(RunContext& ctx)
    : ctx_(ctx),
      pdok_(ctx.table("PDOK")),
      lineWrites_(ctx.conn, pdok_, {QStringLiteral("PDOK_NC"), QStringLiteral("PDOK_NV")}) {}

bool StockLineValuation::loadKinds() {
  DbResult r;
  if (!ctx_.Query(QStringLiteral("SELECT RISP_SIF, RISP_NOKUR FROM RISP ORDER BY RISP_SIF"), {}, r,
                  "ObracunNabavneVrijednosti"))
    return false;
  for (const auto& row : r.rows) {
    const int nokur = row[1].toInt();
    if (nokur == 1 || nokur == 2) notPostedKinds_.insert(KeyOf(row[0]));
  }
  return true;
}

bool StockLineValuation::loadPriceList() {
  DbResult r;
  if (!ctx_.Query(QStringLiteral("SELECT AUTOID, DCIJ_ART, DCIJ_NC, DCIJ_NC2 FROM DCIJ WHERE "
                                 "DCIJ_JED = ? ORDER BY AUTOID"),
                  {sy_util::FixLen(ctx_.criteria.unit, 4)}, r, "ObracunNabavneVrijednosti"))
    return false;
  for (const auto& row : r.rows) {
    const QString key = KeyOf(row[1]);
    if (priceList_.contains(key)) continue;
    PriceRow p;
    p.autoId = row[0].toLongLong();
    p.row.exists = true;
    p.row.DCIJ_NC = CurrencyOf(row[2]);
    p.row.DCIJ_NC2 = CurrencyOf(row[3]);
    priceList_.insert(key, p);
  }
  return true;
}

// The articles of the selection with their line counts, grouped into reads of whole articles.
// One query, taken a few hundred articles a step as the rows come, so the window keeps
// answering from the start: one with a limit per few hundred articles let the server choose
// to count the whole table each time, and one read at once waited for the whole count.
bool StockLineValuation::planReads(std::vector<Read>& reads, qint64& total) {
  const RunCriteria& c = ctx_.criteria;
  const QVariant unit = sy_util::FixLen(c.unit, 4);
  QString where;
  QVariantList params;
  if (c.callMode == 2) {
    // Only the document's unit: its method is the one the form shows, and its mark is the
    // one the run moves.
    where = QStringLiteral("PDOK_JED = ? AND PDOK_ART IN (SELECT PDOK_ART FROM ") + pdok_ +
            QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ISP = ? AND PDOK_RBR = ?)");
    params = {unit, unit, sy_util::FixLen(c.documentKind, 3), c.documentNumber};
  } else {
    where = QStringLiteral("PDOK_JED = ? AND PDOK_DAT < ?");
    params = {unit, dayAfter(c.periodTo)};
  }
  struct Counts : DbRowSink {
    Counts(RunContext& ctx, std::vector<Read>& reads, qint64& total)
        : ctx(ctx), reads(reads), total(total) {}
    void columns(const QVector<DbColumn>&) override {}
    bool row(const QVector<QVariant>& v) override {
      const QString art = v[0].toString();
      const qint64 n = v[1].toLongLong();
      total += n;
      // In call mode 2 every article is a read of its own: a range would take in the
      // articles between them.
      if (reads.empty() || ctx.criteria.callMode == 2 || reads.back().rows + n > kRowsPerRead)
        reads.push_back({art, art, 0});
      reads.back().to = art;
      reads.back().rows += n;
      return ctx.Poll();
    }
    RunContext& ctx;
    std::vector<Read>& reads;
    qint64& total;
  } counts(ctx_, reads, total);
  total = 0;
  if (!ctx_.conn.queryRowsInSteps(QStringLiteral("SELECT PDOK_ART, COUNT(*) FROM ") + pdok_ +
                                      QStringLiteral(" WHERE ") + where +
                                      QStringLiteral(" GROUP BY PDOK_ART ORDER BY PDOK_ART"),
                                  params, counts, kArticlesPerStep) &&
      ctx_.running)
    return ctx_.Fail(QStringLiteral("ObracunNabavneVrijednosti"));
  return ctx_.running;
}

bool StockLineValuation::readLines(const Read& read, std::vector<Line>& lines) {
  const RunCriteria& c = ctx_.criteria;
  const bool byTime = app().session.settings.TRGUZDOKTIME == 1;
  QString sql = QStringLiteral(
                    "SELECT AUTOID, PDOK_ART, PDOK_DAT, PDOK_XX, PDOK_ISP, PDOK_KOL, PDOK_NC, "
                    "PDOK_NV, PDOK_VP FROM ") +
                pdok_ + QStringLiteral(" WHERE PDOK_JED = ? AND PDOK_ART >= ? AND PDOK_ART <= ?");
  QVariantList params{sy_util::FixLen(c.unit, 4), read.from, read.to};
  if (c.callMode != 2) {
    sql += QStringLiteral(" AND PDOK_DAT < ?");
    params << dayAfter(c.periodTo);
  }
  // Inputs of a day come before its outputs, so an issue never waits for a receipt of the
  // same day; with document times on, the time of creation comes first (a line without a
  // time first on both engines).
  sql += byTime
             ? QStringLiteral(
                   " ORDER BY PDOK_JED, PDOK_ART, PDOK_DAT, PDOK_TIME NULLS FIRST, PDOK_XX, AUTOID")
             : QStringLiteral(" ORDER BY PDOK_JED, PDOK_ART, PDOK_DAT, PDOK_XX, AUTOID");
  lines.clear();
  lines.reserve(size_t(read.rows));
  LineSink sink(ctx_, lines, notPostedKinds_);
  if (!ctx_.conn.queryRowsInSteps(sql, params, sink, kRowsPerStep))
    return ctx_.running ? ctx_.Fail(QStringLiteral("ObracunNabavneVrijednosti")) : false;
  return true;
}

bool StockLineValuation::inPeriod(const QDate& d) const {
  return d >= ctx_.criteria.periodFrom && d <= ctx_.criteria.periodTo;
}

bool StockLineValuation::valueArticle(const std::vector<Line>& lines, size_t from, size_t to) {
  std::vector<StockMove> moves;
  moves.reserve(to - from);
  for (size_t i = from; i < to; ++i) moves.push_back(lines[i].move);
  const PriceRow price = priceList_.value(KeyOf(lines[from].article));
  const GroupStart start = StartGroup(moves, price.row);
  ArticleValuation valuation(MethodFromText(ctx_.criteria.methodText), ctx_.priceDecimals(), start);
  std::vector<std::pair<qint64, LineValue>> writes;
  for (const StockMove& m : moves) {
    if (!ctx_.Step()) return false;
    const LineValue v = valuation.Value(m);
    if (!v.valued || !valuation.WritesBack(m)) continue;
    // An empty stored value differs from every value.
    if (!m.valueEmpty && !m.priceEmpty && v.value == m.value && v.price == m.price) continue;
    if (inPeriod(m.date)) {
      writes.emplace_back(m.autoId, v);
    } else {
      ctx_.view.AddLine(QStringLiteral("Artikl:") + lines[from].article +
                        QStringLiteral(" - razlika nabavne vrijednost. Izvedite obračun od "
                                       "početka godine."));
      ctx_.view.AddLine(kPhaseLine);
    }
  }
  for (const auto& [id, v] : writes)
    lineWrites_.Add(id, {QVariant::fromValue(v.price), QVariant::fromValue(v.value)});
  if (start.clearPriceListPrice) priceListClears_.push_back(price.autoId);
  return true;
}

// Writes the kept articles in one transaction. A break-off met between the statements rolls
// the whole transaction back: those articles stay as they were, and no article is half-written.
bool StockLineValuation::commit() {
  if (lineWrites_.pending() == 0 && priceListClears_.empty()) return true;
  DbTransaction tx(ctx_.conn);
  bool stopped = false;
  bool ok = tx.ok() && lineWrites_.Flush([this] { return ctx_.Poll(); }, &stopped);
  for (qint64 id : priceListClears_) {
    if (!ok) break;
    ok = ctx_.conn.exec(QStringLiteral("UPDATE DCIJ SET DCIJ_NC = ? WHERE AUTOID = ?"),
                        {QVariant::fromValue(Currency()), id});
  }
  ok = ok && tx.commit();
  lineWrites_.Clear();
  priceListClears_.clear();
  if (stopped) return false;
  if (!ok) return ctx_.Fail(QStringLiteral("ObracunNabavneVrijednosti"));
  return true;
}

bool StockLineValuation::Run() {
  std::vector<Read> reads;
  qint64 total = 0;
  if (!loadKinds() || !loadPriceList() || !planReads(reads, total)) return false;
  ctx_.StartProgress(total);
  std::vector<Line> lines;
  for (const Read& read : reads) {
    if (!ctx_.Poll()) break;
    if (!readLines(read, lines)) return false;
    size_t first = 0;
    for (size_t i = 1; i <= lines.size(); ++i) {
      if (i < lines.size() && sameArticle(lines[i].article, lines[first].article)) continue;
      if (!valueArticle(lines, first, i)) break;
      first = i;
      if (lineWrites_.pending() >= ctx_.rowsPerCommit && !commit()) return false;
    }
    // A break-off drops what is not yet written, so the run ends at once; a later run
    // values those articles again.
    if (!ctx_.running) return false;
  }
  return commit() && ctx_.running;
}

}  // namespace stock

#include "stock/reports/articleledger.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "core/format.h"
#include "trade/rowcells.h"
#include "trade/tradedb.h"

namespace articleledger {

namespace {

// The columns in the order the sink reads them; AUTOID, the posting text and the partner name
// follow.
const char* const kColumnNames[] = {
    "PDOK_JED",  "PDOK_ART", "PDOK_NOR", "PDOK_VP",  "PDOK_POR",   "PDOK_STP",   "PDOK_DAT",
    "PDOK_TIME", "PDOK_ISP", "PDOK_RBR", "PDOK_POZ", "PDOK_PAR",   "PDOK_KIK",   "PDOK_XX",
    "PDOK_BLR",  "PDOK_KOL", "PDOK_PAK", "PDOK_NC",  "PDOK_CBP",   "PDOK_CPN",   "PDOK_CSP",
    "PDOK_NV",   "PDOK_VBP", "PDOK_VPN", "PDOK_VSP", "PDOK_MPVSP", "PDOK_MPVBP", "PDOK_TRID",
    "PDOK_JOB",  "PDOK_A01", "PDOK_A02", "PDOK_A03", "PDOK_A04",   "PDOK_A05",   "PDOK_A06",
    "PDOK_A07",  "PDOK_A08", "PDOK_V01", "PDOK_V02", "PDOK_V03",   "PDOK_V04",   "PDOK_V05",
    "PDOK_V06",  "PDOK_V07", "PDOK_V08", "PDOK_V09", "PDOK_V10"};
constexpr int kColumns = int(std::size(kColumnNames));

// What the prints leave unread in a narrow read.
bool printsNeed(int column) {
  switch (column) {
    case 2:
    case 4:
    case 5:
    case 12:
    case 14:
    case 19:
    case 23:
      return false;
    default:
      return column < 27;
  }
}

// The columns read, each a plain column of the table: a computed one has no declared type,
// which would send the whole read through the database's buffered path. at[i] is where
// column i of kColumnNames stands in the read, -1 when it is not read; AUTOID, the posting
// text and the partner name follow the read ones.
struct Columns {
  QString list;
  std::array<int, kColumns> at{};
  int id = 0, posting = 0, partner = 0;
};

Columns columnsFor(bool narrow) {
  Columns c;
  QStringList cols;
  for (int i = 0; i < kColumns; ++i) {
    c.at[size_t(i)] = -1;
    if (narrow && !printsNeed(i)) continue;
    c.at[size_t(i)] = int(cols.size());
    cols << QStringLiteral("P.") + QLatin1String(kColumnNames[i]);
  }
  c.id = int(cols.size());
  c.posting = c.id + 1;
  c.partner = c.id + 2;
  cols << QStringLiteral("P.AUTOID");
  c.list = cols.join(QStringLiteral(", "));
  return c;
}

// Lines of one unit, article and day in their posting order: time, direction, AUTOID. The
// database returns them by unit, article and day along its index, which spares it sorting a
// year of wide rows.
void orderWithinDays(std::vector<Line>& lines) {
  const auto sameDay = [](const Line& a, const Line& b) {
    return a.dat == b.dat && tradedb::sameCode(a.art, b.art) && tradedb::sameCode(a.jed, b.jed);
  };
  const auto before = [](const Line& a, const Line& b) {
    const int t = QString::compare(a.time, b.time, Qt::CaseInsensitive);
    if (t != 0) return t < 0;
    if (a.xx != b.xx) return a.xx < b.xx;
    return a.id < b.id;
  };
  size_t first = 0;
  while (first < lines.size()) {
    size_t last = first + 1;
    while (last < lines.size() && sameDay(lines[last], lines[first])) ++last;
    if (last - first > 1)
      std::sort(lines.begin() + qsizetype(first), lines.begin() + qsizetype(last), before);
    first = last;
  }
}

using rowcells::dateAt;
using rowcells::moneyAt;
using rowcells::realAt;
using rowcells::textAt;
using rowcells::wholeAt;

class Sink : public DbRowSink {
 public:
  Sink(std::vector<Line>* out, const Columns& cols, bool names,
       const std::function<bool()>& checkpoint)
      : out_(out), cols_(cols), names_(names), checkpoint_(checkpoint) {}
  void columns(const QVector<DbColumn>&) override {}
  bool row(const DbCells& c) override {
    const auto at = [this](int i) { return cols_.at[size_t(i)]; };
    Line& l = out_->emplace_back();
    l.jed = textAt(c, at(0));
    l.art = textAt(c, at(1));
    l.nor = textAt(c, at(2));
    l.vp = textAt(c, at(3));
    l.por = textAt(c, at(4));
    l.stp = float(realAt(c, at(5)));
    l.dat = dateAt(c, at(6));
    l.time = textAt(c, at(7));
    l.isp = textAt(c, at(8));
    l.rbr = wholeAt(c, at(9));
    l.poz = wholeAt(c, at(10));
    l.par = textAt(c, at(11));
    l.kik = textAt(c, at(12));
    l.xx = wholeAt(c, at(13));
    l.blr = wholeAt(c, at(14));
    l.kol = realAt(c, at(15));
    l.pak = float(realAt(c, at(16)));
    Currency* money[] = {&l.nc,  &l.cbp, &l.cpn, &l.csp,   &l.nv,
                         &l.vbp, &l.vpn, &l.vsp, &l.mpvsp, &l.mpvbp};
    for (int i = 0; i < 10; ++i) *money[i] = moneyAt(c, at(17 + i));
    l.trid = textAt(c, at(27));
    l.job = textAt(c, at(28));
    for (int i = 0; i < 8; ++i) l.a[size_t(i)] = textAt(c, at(29 + i));
    for (int i = 0; i < 10; ++i) l.v[size_t(i)] = float(realAt(c, at(37 + i)));
    int64_t id = 0;
    if (!c.isNull(cols_.id) && c.integer(cols_.id, &id))
      l.id = id;
    else
      l.id = c.value(cols_.id).toLongLong();
    l.posting = textAt(c, cols_.posting);
    if (names_) l.partnerName = textAt(c, cols_.partner);
    if (checkpoint_ && out_->size() % 1000 == 0 && !checkpoint_()) {
      stopped = true;
      return false;
    }
    return true;
  }
  bool stopped = false;

 private:
  std::vector<Line>* out_;
  const Columns& cols_;
  bool names_;
  const std::function<bool()>& checkpoint_;
};

}  // namespace

bool Read(DbConnection& c, int year, const Selection& s, std::vector<Line>* out, QString* error,
          const std::function<bool()>& checkpoint) {
  out->clear();
  if (year < 1000 || year > 9999) {
    if (error) *error = QStringLiteral("no business year");
    return false;
  }
  const QString pdok = QStringLiteral("PDOK%1").arg(year);
  const QString zdok = QStringLiteral("ZDOK%1").arg(year);
  // The document header is unique by unit, kind and number, the partner by its code: the
  // joins add at most one row to a line.
  const Columns cols = columnsFor(s.narrow);
  QString sql = QStringLiteral("SELECT ") + cols.list + QStringLiteral(", Z.ZDOK_TXT AS ZTXT");
  if (s.partnerNames) sql += QStringLiteral(", R.PART_NAZ AS PNAZ");
  sql += QStringLiteral(
             " FROM %1 P LEFT JOIN %2 Z ON Z.ZDOK_JED = P.PDOK_JED AND Z.ZDOK_ISP = "
             "P.PDOK_ISP AND Z.ZDOK_RBR = P.PDOK_RBR")
             .arg(pdok, zdok);
  if (s.partnerNames) sql += QStringLiteral(" LEFT JOIN PART R ON R.PART_SIF = P.PDOK_PAR");
  sql += QStringLiteral(" WHERE P.PDOK_JED = ?");
  QVariantList params{s.unit.trimmed()};
  if (s.article) {
    sql += QStringLiteral(" AND P.PDOK_ART = ?");
    params << s.article->trimmed();
  }
  if (s.range) {
    // Codes compare as fixed-width texts: padding both ends keeps "A1" before "A10".
    sql += QStringLiteral(" AND P.PDOK_ART >= ? AND P.PDOK_ART <= ?");
    params << s.range->first.trimmed() << s.range->second.trimmed();
  }
  if (s.withoutKits) sql += QStringLiteral(" AND P.PDOK_VP <> 'N' AND P.PDOK_VP <> 'S'");
  if (s.group) {
    const QString g = s.group->left(10).trimmed();
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM DART D WHERE D.DART_SIF = P.PDOK_ART AND ") +
           c.dialect().left(QStringLiteral("D.DART_GRU"), int(g.size())) + QStringLiteral(" = ?)");
    params << g;
  }
  if (s.direction) {
    sql += QStringLiteral(" AND P.PDOK_XX = ?");
    params << *s.direction;
  }
  const auto code = [&](const std::optional<QString>& v, const char* column) {
    if (!v) return;
    const QString col = QLatin1String(column);
    if (v->trimmed().isEmpty()) {
      sql += QStringLiteral(" AND (%1 IS NULL OR %1 = '')").arg(col);
    } else {
      sql += QStringLiteral(" AND %1 = ?").arg(col);
      params << v->trimmed();
    }
  };
  code(s.kind, "P.PDOK_ISP");
  code(s.partner, "P.PDOK_PAR");
  code(s.commission, "P.PDOK_KIK");
  sql += QStringLiteral(" ORDER BY P.PDOK_JED, P.PDOK_ART, P.PDOK_DAT");
  Sink sink(out, cols, s.partnerNames, checkpoint);
  if (!c.queryRows(sql, params, sink)) {
    if (error) *error = sink.stopped ? QStringLiteral("stopped") : c.lastError();
    out->clear();
    return false;
  }
  orderWithinDays(*out);
  return true;
}

QStringList PriceKindItems() {
  return {QStringLiteral("1 - nabavne cijene"), QStringLiteral("2 - cijene bez poreza"),
          QStringLiteral("3 - cijene s porezom")};
}

Currency PriceOf(const Line& l, PriceKind k) {
  switch (k) {
    case PriceKind::WithoutTax:
      return l.cbp;
    case PriceKind::WithTax:
      return l.csp;
    default:
      return l.nc;
  }
}

Currency ValueOf(const Line& l, PriceKind k) {
  switch (k) {
    case PriceKind::WithoutTax:
      return l.vbp + l.mpvbp;
    case PriceKind::WithTax:
      return l.vsp + l.mpvsp;
    default:
      return l.nv;
  }
}

PriceKind PriceKindForUnitType(int type, PriceKind current) {
  if ((type >= 1 && type <= 4) || type == 6) return PriceKind::Purchase;
  if (type == 5) return PriceKind::WithTax;
  return current;
}

Sides Split(int direction, double quantity, double pieces, Currency value) {
  Sides s;
  // Directions other than 0 to 4 do not occur in the ledger; they count as entries.
  switch (direction) {
    case 2:
      s.outQty = quantity;
      s.outPcs = pieces;
      s.outVal = value;
      break;
    case 3:
      s.inQty = -quantity;
      s.inPcs = -pieces;
      s.inVal = -value;
      break;
    case 4:
      s.outQty = -quantity;
      s.outPcs = -pieces;
      s.outVal = -value;
      break;
    default:
      s.inQty = quantity;
      s.inPcs = pieces;
      s.inVal = value;
      break;
  }
  return s;
}

void Sums::add(const Sides& s, int pieceDecimals) {
  inQty = Round(inQty + s.inQty, 3);
  outQty = Round(outQty + s.outQty, 3);
  qty = Round(qty + (s.inQty - s.outQty), 3);
  inPcs = Round(inPcs + s.inPcs, pieceDecimals);
  outPcs = Round(outPcs + s.outPcs, pieceDecimals);
  pcs = Round(pcs + (s.inPcs - s.outPcs), pieceDecimals);
  inVal = Round(inVal + s.inVal, 2);
  outVal = Round(outVal + s.outVal, 2);
  val = Round(val + (s.inVal - s.outVal), 2);
}

QString CardText(const Line& l, int profile) {
  QString t;
  if (profile == 14)
    t = l.blr != 0 ? QStringLiteral("(RN.%1)").arg(l.blr) + l.partnerName : l.posting;
  else
    t = l.blr != 0 ? l.posting.trimmed() + QStringLiteral(" (%1)").arg(l.blr) : l.posting.trimmed();
  return t.left(40);
}

std::vector<CardRow> Card(const std::vector<Line>& lines, int callMode, int profile,
                          CardTotals* totals) {
  std::vector<CardRow> rows;
  rows.reserve(lines.size());
  CardTotals t;
  for (const Line& l : lines) {
    CardRow r;
    const bool withTax = callMode == 5;
    const double q = Round(l.kol, 3);
    const double p = Round(double(l.pak), 2);
    r.sides = Split(l.xx, q, p, withTax ? l.vsp : l.nv);
    r.price = withTax ? l.csp : l.nc;
    t.sums.add(r.sides, 2);
    // Net values count on the line's own side, negated for the stornos.
    const int sign = (l.xx == 2 || l.xx == 3) ? -1 : 1;
    t.nv = Round(t.nv + l.nv * sign, 2);
    t.vbp = Round(t.vbp + l.vbp * sign, 2);
    t.vsp = Round(t.vsp + l.vsp * sign, 2);
    t.mpvsp = Round(t.mpvsp + l.mpvsp * sign, 2);
    r.qty = t.sums.qty;
    r.pcs = t.sums.pcs;
    r.val = t.sums.val;
    r.margin = l.nv == Currency() ? 0 : Round((l.vbp - l.nv).toDouble() * 100 / l.nv.toDouble(), 2);
    r.text = CardText(l, profile);
    rows.push_back(std::move(r));
  }
  if (totals) *totals = t;
  return rows;
}

std::vector<PrintRow> PrintRows(const Line* first, const Line* last, PriceKind kind) {
  std::vector<PrintRow> rows;
  rows.reserve(size_t(last - first));
  Sums run;
  for (const Line* l = first; l != last; ++l) {
    PrintRow r;
    r.line = l;
    r.sides = Split(l->xx, Round(l->kol, 3), Round(double(l->pak), 2), ValueOf(*l, kind));
    r.price = PriceOf(*l, kind);
    run.add(r.sides, 2);
    r.qty = run.qty;
    r.pcs = run.pcs;
    r.val = run.val;
    rows.push_back(r);
  }
  return rows;
}

}  // namespace articleledger

#include "stock/yearend/stockrebuild.h"

#include <QHash>
#include <QSet>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "trade/documentkinds.h"
#include "trade/reservations.h"
#include "trade/tradedb.h"

namespace stock::yearend {

namespace {

const char* kProc = "Zalihe_Azuriraj";

// The last input (direction 1) of a unit and article, as the price list takes it.
struct LastInput {
  QString isp;
  qint32 rbr = 0;
  QDate dat;
  QString por;
  double stp = 0;
  QVariant nc, cbp, cpn, csp;
};

struct ArticleSum {
  QString art;
  double qty = 0;
  LastInput in;
};

QVariant zeroDate() {
  return QDateTime(EmptyDate(), QTime(0, 0));
}

QVariant money(const QVariant& v) {
  return QVariant::fromValue(CurrencyOf(v));
}

// The year's lines of one unit summed per article in one pass, in article and date order.
// Only the kinds of line that a save moves stock by are counted, so the rebuilt stock is the
// sum of what the saves moved.
class LedgerSink : public DbRowSink {
 public:
  explicit LedgerSink(RunLog& log) : log_(log) {}
  QVector<ArticleSum> sums;
  void columns(const QVector<DbColumn>&) override {}
  bool row(const DbCells& c) override {
    if (!sy_utrg::VrstaStavkeNaZalihi(tradedb::text(c.value(12)))) return log_.Step();
    QByteArray raw;
    const char* data = nullptr;
    qsizetype size = 0;
    if (c.isNull(0))
      raw.clear();
    else if (c.bytes(0, &data, &size))
      raw = QByteArray(data, size);
    else
      raw = c.value(0).toString().toUtf8();
    if (sums.isEmpty() || raw != lastRaw_) {
      const QString art = QString::fromUtf8(raw);
      const QString key = Key(art);
      if (sums.isEmpty() || key != lastKey_) {
        ArticleSum s;
        s.art = art;
        s.in.dat = EmptyDate();
        s.in.por = tradedb::text(c.value(5));
        s.in.stp = tradedb::num(c.value(6));
        s.in.nc = s.in.cbp = s.in.cpn = s.in.csp = QVariant::fromValue(Currency());
        sums.push_back(s);
        lastKey_ = key;
      }
      lastRaw_ = raw;
    }
    int64_t xx = 0;
    if (c.isNull(4))
      xx = 0;
    else if (!c.integer(4, &xx))
      xx = c.value(4).toInt();
    double kol = 0;
    if (!c.isNull(7) && !c.real(7, &kol)) kol = c.value(7).toDouble();
    ArticleSum& s = sums.last();
    if (xx == 1) {
      s.qty += kol;
      s.in.isp = tradedb::text(c.value(1));
      s.in.rbr = tradedb::whole(c.value(2));
      s.in.dat = tradedb::date(c.value(3));
      s.in.por = tradedb::text(c.value(5));
      s.in.stp = tradedb::num(c.value(6));
      s.in.nc = money(c.value(8));
      s.in.cbp = money(c.value(9));
      s.in.cpn = money(c.value(10));
      s.in.csp = money(c.value(11));
    } else if (xx == 4) {
      s.qty += kol;
    } else if (xx == 2 || xx == 3) {
      s.qty -= kol;
    }
    s.qty = Round(s.qty, 3);
    return log_.Step();
  }

 private:
  RunLog& log_;
  QByteArray lastRaw_;
  QString lastKey_;
};

// One price-list row as the run reads it.
struct PriceRow {
  QString art;
  double zal = 0;
  QString por;
  QDate dat;
  bool seen = false;
};

QVariantList keyOf(const QString& unit, const QString& art) {
  return {sy_util::FixLen(unit, 4), sy_util::FixLen(art, 25)};
}

}  // namespace

RebuildSettings RebuildSettings::FromSession() {
  const auto& s = app().session.settings;
  RebuildSettings r;
  r.reserved = s.TRGVREZCIJ == 1;
  r.ordered = s.TRGVNARCIJ == 1;
  r.supplierOrders = s.TRGDOBNAR == 1;
  r.compositePrices = s.TRGPROCIJSLOART == 2;
  return r;
}

StockRebuild::StockRebuild(DbConnection& c, int year, RunView& view)
    : log_(c, view, QStringLiteral("rk_u_zal")), year_(year) {}

bool StockRebuild::loadKinds() {
  DbResult r;
  if (!log_.Query(QStringLiteral("SELECT DART_SIF, DART_TIP FROM DART"), {}, r, kProc))
    return false;
  kinds_.clear();
  for (const auto& row : r.rows) kinds_.insert(Key(row[0]), tradedb::text(row[1]).trimmed());
  return true;
}

// Goods, finished products, material and packaging are reserved and ordered, and so is an
// article missing from the article table.
bool StockRebuild::isStockKind(const QString& article) const {
  const auto it = kinds_.constFind(Key(article));
  if (it == kinds_.constEnd() || it->isEmpty()) return true;
  const QString k = it->toUpper();
  return k == QLatin1String("R") || k == QLatin1String("G") || k == QLatin1String("M") ||
         k == QLatin1String("A");
}

QStringList StockRebuild::units(const RebuildCriteria& c, bool* ok) {
  *ok = true;
  if (!c.unit.trimmed().isEmpty()) return {c.unit.trimmed()};
  DbResult r;
  const QString pdok = YearTable("PDOK", year_);
  if (!log_.Query(QStringLiteral("SELECT DISTINCT PDOK_JED AS JED FROM %1 UNION SELECT DISTINCT "
                                 "DCIJ_JED AS JED FROM DCIJ")
                      .arg(pdok),
                  {}, r, kProc)) {
    *ok = false;
    return {};
  }
  QStringList out;
  QSet<QString> seen;
  for (const auto& row : r.rows) {
    const QString u = tradedb::text(row[0]).trimmed();
    if (seen.contains(u.toUpper())) continue;
    seen.insert(u.toUpper());
    out << u;
  }
  out.sort(Qt::CaseInsensitive);
  return out;
}

bool StockRebuild::Zalihe_Azuriraj(const RebuildCriteria& c, const RebuildSettings& s) {
  log_.running = true;
  log_.failed = false;
  done_ = {};
  log_.view.AddLine(QStringLiteral("Početak ažuriranja zaliha."));
  auto finish = [&] {
    log_.view.AddLine(QStringLiteral("Ažuriranje zaliha završeno."));
    log_.view.Progress(0);
    log_.running = false;
    return !log_.failed;
  };
  if (YearTable("PDOK", year_).isEmpty()) {
    log_.Fail(QLatin1String(kProc), QStringLiteral("Poslovna godina nije zadana."));
    return finish();
  }
  if (c.stock) {
    if ((s.reserved || s.ordered) && !loadKinds()) return finish();
    log_.view.AddLine(QStringLiteral("Ažuriranje zaliha u toku..."));
    bool ok = true;
    const QStringList list = units(c, &ok);
    if (!ok) return finish();
    for (const QString& u : list) {
      if (!log_.running) break;
      if (!rebuildUnit(u, c)) break;
    }
    if (s.reserved && log_.running) {
      log_.view.AddLine(QStringLiteral("Ažuriranje rezervacija u toku..."));
      if (!rebuildQuantities(c, false)) return finish();
    }
    if (s.ordered && log_.running) {
      log_.view.AddLine(QStringLiteral("Ažuriranje narudžbi u toku..."));
      if (!rebuildQuantities(c, true)) return finish();
    }
    if (log_.failed) return finish();
    done_.stock = true;
    done_.prices = c.prices;
    if (s.supplierOrders && log_.running) {
      log_.view.AddLine(QStringLiteral("Ažuriranje narudžbi kod dobavljača u toku..."));
      if (!closeSupplierOrders(c)) return finish();
    }
    if (s.compositePrices && !compositePrices()) return finish();
  }
  if (c.deleteIdle) {
    log_.view.AddLine(QStringLiteral("Brisanje cijena bez prometa u datoteci DCIJ u toku..."));
    if (!deleteIdle()) return finish();
    done_.deleted = true;
  }
  return finish();
}

bool StockRebuild::rebuildUnit(const QString& unit, const RebuildCriteria& c) {
  DbConnection& conn = log_.conn;
  DbTransaction tx(conn);
  if (!tx.ok()) return log_.Fail(QLatin1String(kProc));
  // Saves of other workstations wait from here to the commit; the ledger is read after the
  // lock, so every save either is counted here or moves the rebuilt stock afterwards.
  const QString lock = conn.dialect().lockTable(QStringLiteral("DCIJ"));
  if (!lock.isEmpty() && !log_.Exec(lock, {}, kProc)) return false;

  const bool oneArticle = !c.article.trimmed().isEmpty();
  QString where = QStringLiteral(" WHERE PDOK_JED = ?");
  QVariantList params{sy_util::FixLen(unit, 4)};
  if (oneArticle) {
    where += QStringLiteral(" AND PDOK_ART = ?");
    params << sy_util::FixLen(c.article, 25);
  }
  const QString pdok = YearTable("PDOK", year_);
  DbResult count;
  if (!log_.Query(QStringLiteral("SELECT COUNT(*) FROM ") + pdok + where, params, count, kProc))
    return false;
  log_.StartProgress(count.rows.isEmpty() ? 0 : tradedb::num(count.rows[0][0]));
  LedgerSink sink(log_);
  if (!conn.queryRows(QStringLiteral("SELECT PDOK_ART, PDOK_ISP, PDOK_RBR, PDOK_DAT, PDOK_XX, "
                                     "PDOK_POR, PDOK_STP, PDOK_KOL, PDOK_NC, PDOK_CBP, PDOK_CPN, "
                                     "PDOK_CSP, PDOK_VP FROM ") +
                          pdok + where +
                          QStringLiteral(" ORDER BY PDOK_JED, PDOK_ART, PDOK_DAT, PDOK_XX, AUTOID"),
                      params, sink)) {
    if (!log_.running && !log_.failed) return true;  // broken off: nothing of the unit written
    return log_.Fail(QLatin1String(kProc));
  }
  if (!log_.running) return true;

  // The unit's price-list rows.
  QString dcijWhere = QStringLiteral(" WHERE DCIJ_JED = ?");
  QVariantList dcijParams{sy_util::FixLen(unit, 4)};
  if (oneArticle) {
    dcijWhere += QStringLiteral(" AND DCIJ_ART = ?");
    dcijParams << sy_util::FixLen(c.article, 25);
  }
  DbResult rows;
  if (!log_.Query(
          QStringLiteral("SELECT DCIJ_ART, DCIJ_ZAL, DCIJ_POR, DCIJ_DAT FROM DCIJ") + dcijWhere,
          dcijParams, rows, kProc))
    return false;
  QHash<QString, PriceRow> price;
  for (const auto& r : rows.rows) {
    PriceRow p;
    p.art = tradedb::text(r[0]);
    p.zal = tradedb::num(r[1]);
    p.por = tradedb::text(r[2]).trimmed();
    p.dat = tradedb::date(r[3]);
    price.insert(Key(p.art), p);
  }

  tradedb::RowInserter inserter(conn, QStringLiteral("DCIJ"));
  const QString stamp = tradedb::stamp();
  auto update = [&](const QString& art, const QVector<QPair<QString, QVariant>>& set) {
    if (set.isEmpty()) return true;
    QStringList parts;
    QVariantList p;
    for (const auto& [col, v] : set) {
      parts << col + QStringLiteral(" = ?");
      p << v;
    }
    parts << QStringLiteral("DCIJ_TIMESTAMP = ?");
    p << stamp << keyOf(unit, art);
    return log_.Exec(QStringLiteral("UPDATE DCIJ SET ") + parts.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
                     p, kProc);
  };

  for (const ArticleSum& s : sink.sums) {
    if (!log_.Poll()) return true;
    auto it = price.find(Key(s.art));
    QVector<QPair<QString, QVariant>> set;
    QString rowPor;
    QDate rowDat;
    if (it != price.end()) {
      it->seen = true;
      rowPor = it->por;
      rowDat = it->dat;
      if (Milli(it->zal) != Milli(s.qty)) set.append({QStringLiteral("DCIJ_ZAL"), s.qty});
      if (rowPor.isEmpty() && rowPor != s.in.por.trimmed()) {
        set.append({QStringLiteral("DCIJ_POR"), s.in.por});
        set.append({QStringLiteral("DCIJ_STP"), float(s.in.stp)});
        rowPor = s.in.por.trimmed();
      }
    } else {
      const QVariant dat =
          s.in.dat.isValid() ? QVariant(QDateTime(s.in.dat, QTime(0, 0))) : zeroDate();
      if (!inserter.insert({{QStringLiteral("DCIJ_JED"), unit},
                            {QStringLiteral("DCIJ_ART"), s.art},
                            {QStringLiteral("DCIJ_ISP"), s.in.isp},
                            {QStringLiteral("DCIJ_RBR"), s.in.rbr},
                            {QStringLiteral("DCIJ_DAT"), dat},
                            {QStringLiteral("DCIJ_POR"), s.in.por},
                            {QStringLiteral("DCIJ_STP"), float(s.in.stp)},
                            {QStringLiteral("DCIJ_NC"), s.in.nc},
                            {QStringLiteral("DCIJ_CBP"), s.in.cbp},
                            {QStringLiteral("DCIJ_CPN"), s.in.cpn},
                            {QStringLiteral("DCIJ_CSP"), s.in.csp},
                            {QStringLiteral("DCIJ_ZAL"), s.qty},
                            {QStringLiteral("DCIJ_TIMESTAMP"), stamp}}))
        return log_.Fail(QLatin1String(kProc), inserter.lastError());
      continue;  // a new row already carries the last input's prices
    }
    if (c.prices) {
      if (s.in.stp == 0 && rowPor != s.in.por.trimmed()) {
        set.append({QStringLiteral("DCIJ_POR"), s.in.por});
      }
      if (IsEmptyDate(rowDat) || rowDat <= s.in.dat) {
        const QVariant dat =
            s.in.dat.isValid() ? QVariant(QDateTime(s.in.dat, QTime(0, 0))) : zeroDate();
        set.append({QStringLiteral("DCIJ_ISP"), s.in.isp});
        set.append({QStringLiteral("DCIJ_RBR"), s.in.rbr});
        set.append({QStringLiteral("DCIJ_DAT"), dat});
        set.append({QStringLiteral("DCIJ_POR"), s.in.por});
        set.append({QStringLiteral("DCIJ_STP"), float(s.in.stp)});
        set.append({QStringLiteral("DCIJ_NC"), s.in.nc});
        set.append({QStringLiteral("DCIJ_CBP"), s.in.cbp});
        set.append({QStringLiteral("DCIJ_CPN"), s.in.cpn});
        set.append({QStringLiteral("DCIJ_CSP"), s.in.csp});
      }
      // A column named twice keeps its last value.
      QVector<QPair<QString, QVariant>> unique;
      for (int i = set.size() - 1; i >= 0; --i) {
        bool dup = false;
        for (const auto& u : unique) dup = dup || u.first == set[i].first;
        if (!dup) unique.prepend(set[i]);
      }
      set = unique;
    }
    if (!update(s.art, set)) return false;
  }
  // With every article chosen, a row without a line in the year holds no stock.
  if (!oneArticle) {
    for (const PriceRow& p : price) {
      if (p.seen || Milli(p.zal) == 0) continue;
      if (!update(p.art, {{QStringLiteral("DCIJ_ZAL"), 0.0}})) return false;
    }
  }
  if (!tx.commit()) return log_.Fail(QLatin1String(kProc));
  return true;
}

// The reserved (or ordered) quantities of the scope, reset and summed again from the year's
// auxiliary documents in one transaction, so a break-off or a failure leaves them as they were.
bool StockRebuild::rebuildQuantities(const RebuildCriteria& c, bool orders) {
  DbConnection& conn = log_.conn;
  const QString column = orders ? QStringLiteral("DCIJ_NAR") : QStringLiteral("DCIJ_REZ");
  const QString flag =
      orders ? QStringLiteral("ZPIS_NARUDZBA") : QStringLiteral("ZPIS_REZERVACIJA");
  DbTransaction tx(conn);
  if (!tx.ok()) return log_.Fail(QLatin1String(kProc));
  const QString lock = conn.dialect().lockTable(QStringLiteral("DCIJ"));
  if (!lock.isEmpty() && !log_.Exec(lock, {}, kProc)) return false;

  DbResult lines;
  if (!log_.Query(QStringLiteral("SELECT PPIS_JED, PPIS_ART, PPIS_KOL, RISP_APRE, RISP_IJED FROM "
                                 "%1 JOIN %2 ON ZPIS_JED = PPIS_JED AND ZPIS_ISP = PPIS_ISP AND "
                                 "ZPIS_RBR = PPIS_RBR LEFT JOIN RISP ON RISP_SIF = ZPIS_ISP "
                                 "WHERE %3 = 1 ORDER BY PPIS_JED, PPIS_ISP, PPIS_RBR, PPIS_ART")
                      .arg(YearTable("PPIS", year_), YearTable("ZPIS", year_), flag),
                  {}, lines, kProc))
    return false;
  const QString unitKey = Key(c.unit);
  const QString artKey = Key(c.article);
  auto inScope = [&](const QString& unit, const QString& art) {
    return (unitKey.isEmpty() || Key(unit) == unitKey) && (artKey.isEmpty() || Key(art) == artKey);
  };
  struct Sum {
    QString unit, art;
    double qty = 0;
  };
  QVector<Sum> sums;
  QHash<QString, int> at;
  log_.StartProgress(lines.rows.size());
  for (const auto& l : lines.rows) {
    if (!log_.Step()) return true;  // broken off: rolled back, the quantities stay as they were
    // A kind that transfers goods automatically reserves them in its issuing unit.
    const QString unit = tradedb::whole(l[3]) == 1 ? tradedb::text(l[4]) : tradedb::text(l[0]);
    const QString art = tradedb::text(l[1]);
    if (!inScope(unit, art) || !isStockKind(art)) continue;
    const QString k = Key(unit) + QLatin1Char('\x1f') + Key(art);
    auto it = at.constFind(k);
    if (it == at.constEnd()) {
      it = at.insert(k, int(sums.size()));
      sums.push_back({unit, art, 0});
    }
    sums[*it].qty = Round(sums[*it].qty + tradedb::num(l[2]), 3);
  }
  QString reset = QStringLiteral("UPDATE DCIJ SET %1 = 0 WHERE %1 <> 0").arg(column);
  QVariantList params;
  if (!unitKey.isEmpty()) {
    reset += QStringLiteral(" AND DCIJ_JED = ?");
    params << sy_util::FixLen(c.unit, 4);
  }
  if (!artKey.isEmpty()) {
    reset += QStringLiteral(" AND DCIJ_ART = ?");
    params << sy_util::FixLen(c.article, 25);
  }
  if (!log_.Exec(reset, params, kProc)) return false;
  tradedb::RowInserter inserter(conn, QStringLiteral("DCIJ"));
  const QString stamp = tradedb::stamp();
  for (const Sum& s : sums) {
    qint64 changed = 0;
    if (!log_.Exec(QStringLiteral("UPDATE DCIJ SET %1 = ?, DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? "
                                  "AND DCIJ_ART = ?")
                       .arg(column),
                   {s.qty, stamp, sy_util::FixLen(s.unit, 4), sy_util::FixLen(s.art, 25)}, kProc,
                   &changed))
      return false;
    if (changed == 0 && !inserter.insert({{QStringLiteral("DCIJ_JED"), s.unit},
                                          {QStringLiteral("DCIJ_ART"), s.art},
                                          {column, s.qty},
                                          {QStringLiteral("DCIJ_TIMESTAMP"), stamp}}))
      return log_.Fail(QLatin1String(kProc), inserter.lastError());
  }
  if (!tx.commit()) return log_.Fail(QLatin1String(kProc));
  return true;
}

bool StockRebuild::closeSupplierOrders(const RebuildCriteria& c) {
  Q_UNUSED(c);
  DbResult docs;
  if (!log_.Query(QStringLiteral("SELECT DISTINCT PNAB_JED, PNAB_ISP, PNAB_RBR FROM %1 WHERE "
                                 "PNAB_DOBZNAR >= 1 ORDER BY PNAB_JED, PNAB_ISP, PNAB_RBR")
                      .arg(YearTable("PNAB", year_)),
                  {}, docs, kProc))
    return false;
  log_.StartProgress(docs.rows.size());
  for (const auto& d : docs.rows) {
    if (!log_.Step()) return true;
    QString why;
    DbTransaction tx(log_.conn);
    if (!sy_utrg::NarudzbaDobavljacu_Zatvori(tradedb::text(d[0]), tradedb::text(d[1]),
                                             tradedb::whole(d[2]), &why))
      return log_.Fail(QLatin1String(kProc), why);
    if (!tx.commit()) return log_.Fail(QLatin1String(kProc));
  }
  return true;
}

// Composite articles priced as the sum of their components' prices in the same unit.
bool StockRebuild::compositePrices() {
  DbResult rows;
  if (!log_.Query(QStringLiteral("SELECT DCIJ_JED, DCIJ_ART, DCIJ_NC, DCIJ_CBP, DCIJ_CSP FROM DCIJ "
                                 "JOIN DART ON DART_SIF = DCIJ_ART WHERE DART_TIP = 'S' ORDER BY "
                                 "DCIJ_JED, DCIJ_ART"),
                  {}, rows, kProc))
    return false;
  DbTransaction tx(log_.conn);
  for (const auto& r : rows.rows) {
    DbResult parts;
    if (!log_.Query(
            QStringLiteral("SELECT DNOR_KOL, DCIJ_NC, DCIJ_CBP, DCIJ_CSP FROM DNOR JOIN "
                           "DCIJ ON DCIJ_ART = DNOR_ART AND DCIJ_JED = ? WHERE DNOR_SIF = ? "
                           "ORDER BY DNOR_SIF, DNOR.AUTOID"),
            {r[0], r[1]}, parts, kProc))
      return false;
    Currency nc, cbp, csp;
    for (const auto& p : parts.rows) {
      const double kol = tradedb::num(p[0]);
      nc += Currency::fromDouble(Round(CurrencyOf(p[1]) * kol, 2));
      cbp += Currency::fromDouble(Round(CurrencyOf(p[2]) * kol, 2));
      csp += Currency::fromDouble(Round(CurrencyOf(p[3]) * kol, 2));
    }
    if (!Differs(r[2], nc) && !Differs(r[3], cbp) && !Differs(r[4], csp)) continue;
    if (!log_.Exec(QStringLiteral("UPDATE DCIJ SET DCIJ_NC = ?, DCIJ_CBP = ?, DCIJ_CSP = ?, "
                                  "DCIJ_TIMESTAMP = ? WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
                   {QVariant::fromValue(nc), QVariant::fromValue(cbp), QVariant::fromValue(csp),
                    tradedb::stamp(), r[0], r[1]},
                   kProc))
      return false;
  }
  if (!tx.commit()) return log_.Fail(QLatin1String(kProc));
  return true;
}

bool StockRebuild::deleteIdle() {
  return log_.Exec(QStringLiteral("DELETE FROM DCIJ WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE "
                                  "PDOK_JED = DCIJ_JED AND PDOK_ART = DCIJ_ART)")
                       .arg(YearTable("PDOK", year_)),
                   {}, kProc);
}

}  // namespace stock::yearend

#include "stock/datacheck/articlechecks.h"

#include <QHash>
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace datacheck {

namespace {
const char* kProc = "Provjera";

QString qty(double v) {
  return sy_format::Format(v, QStringLiteral("########0.000")).trimmed();
}
}  // namespace

bool ArticleChecks::loadKinds() {
  DbResult r;
  if (!log_.Query(QStringLiteral("SELECT DART_SIF, DART_TIP FROM DART ORDER BY AUTOID"), {}, r,
                  kProc))
    return false;
  kinds_.clear();
  for (const auto& row : r.rows)
    if (!kinds_.contains(stock::KeyOf(row[0])))
      kinds_.insert(stock::KeyOf(row[0]), tradedb::text(row[1]).trimmed());
  return true;
}

void ArticleChecks::heading(const QString& text) {
  log_.StartProgress(0);
  log_.view.AddLine(text);
}

void ArticleChecks::finding(const QStringList& columns) {
  log_.view.AddLine(QStringLiteral("        ") + columns.join(QLatin1Char('\t')));
}

bool ArticleChecks::Provjera_DART() {
  const QString pdok = stock::YearTable("PDOK", year_);
  heading(QStringLiteral("Provjera vrste artikla u tabelama PDOK") + y() +
          QStringLiteral(" i DART"));
  DbResult lines;
  if (!loadKinds() ||
      !log_.Query(QStringLiteral("SELECT PDOK_ART, PDOK_VP FROM %1 ORDER BY PDOK_ART").arg(pdok),
                  {}, lines, kProc))
    return false;
  log_.StartProgress(lines.rows.size());
  for (const auto& l : lines.rows) {
    if (!log_.Step()) return false;
    const auto k = kinds_.constFind(stock::KeyOf(l[0]));
    const QString kind = k == kinds_.constEnd() ? QStringLiteral("*") : *k;
    const QString vp = tradedb::text(l[1]).trimmed();
    if (vp == QLatin1String("P") || vp.compare(kind, Qt::CaseInsensitive) == 0) continue;
    finding({sy_util::FixLen(QStringLiteral("Artikl:") + tradedb::text(l[0]).trimmed(), 35),
             sy_util::FixLen(QStringLiteral("PDOK") + y() + QLatin1Char('=') + vp, 13),
             sy_util::FixLen(QStringLiteral("DART=") + kind, 15)});
  }
  if (app().session.settings.TRGPROCIJSLOART == 2) {
    heading(QStringLiteral("Provjera cijena složenih artikala"));
    DbResult rows;
    if (!log_.Query(QStringLiteral("SELECT DCIJ_JED, DCIJ_ART, DCIJ_CSP FROM DCIJ JOIN DART ON "
                                   "DCIJ_ART = DART_SIF WHERE DART_TIP = 'S' ORDER BY DCIJ_JED, "
                                   "DCIJ_ART"),
                    {}, rows, kProc))
      return false;
    for (const auto& r : rows.rows) {
      DbResult parts;
      if (!log_.Query(QStringLiteral("SELECT DNOR_KOL, DCIJ_CSP FROM DNOR JOIN DCIJ ON DCIJ_ART = "
                                     "DNOR_ART AND DCIJ_JED = ? WHERE DNOR_SIF = ? ORDER BY "
                                     "DNOR_SIF, DNOR.AUTOID"),
                      {r[0], r[1]}, parts, kProc))
        return false;
      Currency total;
      for (const auto& p : parts.rows)
        total += Currency::fromDouble(stock::CurrencyOf(p[1]) * tradedb::num(p[0]));
      total = total.roundTo(2);
      if (total == stock::CurrencyOf(r[2])) continue;
      finding({sy_util::FixLen(QStringLiteral("Artikl: ") + tradedb::text(r[0]).trimmed() +
                                   QLatin1Char('/') + tradedb::text(r[1]).trimmed(),
                               30),
               sy_util::FixLen(QStringLiteral(" DNOR=") + qty(total.toDouble()), 20),
               sy_util::FixLen(QStringLiteral(" DCIJ=") + qty(stock::CurrencyOf(r[2]).toDouble()),
                               20)});
    }
  }
  heading(QStringLiteral("Provjera duplih šifri artikala"));
  DbResult dup;
  if (!log_.Query(QStringLiteral("SELECT DART_SIF, DART_NAZ FROM DART WHERE AUTOID NOT IN (SELECT "
                                 "MIN(AUTOID) FROM DART GROUP BY DART_SIF) ORDER BY AUTOID"),
                  {}, dup, kProc))
    return false;
  for (const auto& d : dup.rows)
    finding({sy_util::FixLen(tradedb::text(d[0]), 10), tradedb::text(d[1])});
  return true;
}

bool ArticleChecks::Provjera_PART() {
  heading(QStringLiteral("Provjera duplih šifri partnera"));
  DbResult dup;
  if (!log_.Query(QStringLiteral("SELECT PART_SIF, PART_NAZ FROM PART WHERE AUTOID NOT IN (SELECT "
                                 "MIN(AUTOID) FROM PART GROUP BY PART_SIF) ORDER BY AUTOID"),
                  {}, dup, kProc))
    return false;
  for (const auto& d : dup.rows)
    finding({sy_util::FixLen(tradedb::text(d[0]), 10), tradedb::text(d[1])});
  return true;
}

bool ArticleChecks::Provjera_ZAL() {
  heading(QStringLiteral("Provjera zaliha u tabelama PDOK") + y() + QStringLiteral(" i DCIJ"));
  DbResult sums;
  if (!loadKinds()) return false;
  // One sum per unit and article with the price list's stock beside it.
  if (!log_.Query(QStringLiteral("SELECT PDOK_JED, PDOK_ART, SUM(CASE WHEN PDOK_XX IN (1, 4) THEN "
                                 "PDOK_KOL WHEN PDOK_XX IN (2, 3) THEN -PDOK_KOL ELSE 0 END), "
                                 "MAX(DCIJ_ZAL) FROM %1 LEFT JOIN DCIJ ON DCIJ_JED = PDOK_JED AND "
                                 "DCIJ_ART = PDOK_ART GROUP BY PDOK_JED, PDOK_ART ORDER BY "
                                 "PDOK_JED, PDOK_ART")
                      .arg(stock::YearTable("PDOK", year_)),
                  {}, sums, kProc))
    return false;
  log_.StartProgress(sums.rows.size());
  for (const auto& s : sums.rows) {
    if (!log_.Step()) return false;
    const QString kind = kinds_.value(stock::KeyOf(s[1])).toUpper();
    if (!kind.isEmpty() && kind != QLatin1String("R") && kind != QLatin1String("M") &&
        kind != QLatin1String("G") && kind != QLatin1String("A"))
      continue;
    const double lines = Round(tradedb::num(s[2]), 3), list = Round(tradedb::num(s[3]), 3);
    if (stock::yearend::Milli(lines) == stock::yearend::Milli(list)) continue;
    finding({sy_util::FixLen(QStringLiteral("Artikl: ") + tradedb::text(s[0]).trimmed() +
                                 QLatin1Char('/') + tradedb::text(s[1]).trimmed(),
                             30),
             sy_util::FixLen(QStringLiteral(" PDOK") + y() + QLatin1Char('=') + qty(lines), 20),
             sy_util::FixLen(QStringLiteral(" DCIJ=") + qty(list), 20)});
  }
  return true;
}

bool ArticleChecks::Provjera_CIJ() {
  const QString pdok = stock::YearTable("PDOK", year_);
  heading(QStringLiteral("Provjera cijena u tabelama PDOK") + y() + QStringLiteral(" i DCIJ"));
  DbResult lines, units, prices;
  if (!loadKinds() ||
      !log_.Query(
          QStringLiteral("SELECT PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_DAT, PDOK_ART, PDOK_XX, "
                         "PDOK_KOL, PDOK_NC, PDOK_CBP, PDOK_CSP FROM %1 ORDER BY PDOK_JED, "
                         "PDOK_ART, PDOK_DAT, PDOK_XX, AUTOID")
              .arg(pdok),
          {}, lines, kProc) ||
      !log_.Query(QStringLiteral("SELECT PJED_SIF, PJED_TIP FROM PJED"), {}, units, kProc) ||
      !log_.Query(
          QStringLiteral("SELECT DCIJ_JED, DCIJ_ART, DCIJ_ISP, DCIJ_RBR, DCIJ_DAT, DCIJ_NC, "
                         "DCIJ_CSP FROM DCIJ"),
          {}, prices, kProc))
    return false;
  QHash<QString, int> unitType;
  for (const auto& u : units.rows) unitType.insert(stock::KeyOf(u[0]), tradedb::whole(u[1]));
  QHash<QString, int> priceRow;
  auto key = [](const QVariant& unit, const QVariant& art) {
    return stock::KeyOf(unit) + QLatin1Char('\x1f') + stock::KeyOf(art);
  };
  for (int i = 0; i < prices.rows.size(); ++i)
    priceRow.insert(key(prices.rows[i][0], prices.rows[i][1]), i);
  const QDate newYear(year_, 1, 1);
  auto day = [](const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); };
  auto price = [](Currency c) { return qty(c.roundTo(2).toDouble()); };
  log_.StartProgress(lines.rows.size());
  int i = 0;
  while (i < lines.rows.size()) {
    const auto& first = lines.rows[i];
    const QString unit = tradedb::text(first[0]), art = tradedb::text(first[4]);
    const int type = unitType.value(stock::KeyOf(first[0]), 0);
    bool hasEntry = false, hasNc = false;
    QString isp;
    qint32 rbr = 0;
    QDate dat;
    Currency csp, nc;
    for (; i < lines.rows.size() &&
           key(lines.rows[i][0], lines.rows[i][4]) == key(first[0], first[4]);
         ++i) {
      if (!log_.Step()) return false;
      const auto& l = lines.rows[i];
      if (tradedb::whole(l[5]) != 1) continue;
      const double kol = tradedb::num(l[6]);
      const QDate d = tradedb::date(l[3]);
      if (kol >= 0 || d == newYear) {
        hasEntry = true;
        isp = tradedb::text(l[1]);
        rbr = tradedb::whole(l[2]);
        dat = d;
        csp = stock::CurrencyOf(l[9]);
      }
      if (kol >= 0 && d != newYear) {
        hasNc = true;
        nc = stock::CurrencyOf(l[7]);
      }
    }
    const auto row = priceRow.constFind(key(first[0], first[4]));
    if (row != priceRow.constEnd()) {
      const auto& p = prices.rows[*row];
      bool documentMissing = false;
      const QDate pdat = tradedb::date(p[4]);
      if (pdat.isValid() && pdat.year() == year_) {
        DbResult doc;
        if (!log_.Query(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PDOK_JED = ? AND PDOK_ART = ? "
                               "AND PDOK_ISP = ? AND PDOK_RBR = ?")
                    .arg(pdok),
                {sy_util::FixLen(unit, 4), sy_util::FixLen(art, 25),
                 sy_util::FixLen(tradedb::text(p[2]), 3), tradedb::whole(p[3])},
                doc, kProc))
          return false;
        documentMissing = doc.rows.isEmpty() || tradedb::whole(doc.rows[0][0]) == 0;
      }
      const Currency listNc = stock::CurrencyOf(p[5]).roundTo(2),
                     listCsp = stock::CurrencyOf(p[6]).roundTo(2);
      auto line = [&](const QString& label, Currency ours, Currency theirs) {
        finding(
            {sy_util::FixLen(label + unit.trimmed() + QLatin1Char('/') + art.trimmed(), 30),
             sy_util::FixLen(QStringLiteral(" PDOK") + y() + QLatin1Char('=') + price(ours), 20),
             sy_util::FixLen(QStringLiteral(" DCIJ=") + price(theirs), 20),
             sy_util::FixLen(QStringLiteral(" PDOK") + y() + QLatin1Char('=') + unit +
                                 QLatin1Char('/') + isp + QLatin1Char('/') + QString::number(rbr) +
                                 QLatin1Char('/') + day(dat),
                             30),
             sy_util::FixLen(QStringLiteral(" DCIJ=") + unit + QLatin1Char('/') +
                                 tradedb::text(p[2]) + QLatin1Char('/') +
                                 QString::number(tradedb::whole(p[3])) + QLatin1Char('/') +
                                 day(pdat),
                             30),
             documentMissing ? QStringLiteral("*") : QString()});
      };
      if (type == 5 && hasEntry && csp.roundTo(2) != listCsp && listCsp != Currency())
        line(QStringLiteral("Artikl(CSP): "), csp.roundTo(2), listCsp);
      if (hasNc && nc.roundTo(2) != listNc && listNc != Currency())
        line(type == 5 ? QStringLiteral("Artikl(NC): ") : QStringLiteral("Artikl: "), nc.roundTo(2),
             listNc);
    }
    if (!kinds_.contains(stock::KeyOf(first[4])))
      finding({sy_util::FixLen(QStringLiteral("Artikl: ") + art, 30),
               QStringLiteral(" nije pronađen u datoteci PDOK") + y()});
  }
  return true;
}

}  // namespace datacheck

#include "stock/reports/negativestock.h"

#include <algorithm>
#include "core/format.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "stock/valuation/runcontext.h"
#include "trade/tradedb.h"

namespace negativestock {

bool Lista_Kreiraj(DbConnection& c, int year, const Criteria& k, QVector<Day>& out, QString* why) {
  out.clear();
  const QString pdok = stock::YearTable("PDOK", year);
  if (pdok.isEmpty()) {
    if (why) *why = QStringLiteral("Poslovna godina nije zadana.");
    return false;
  }
  QString kind;
  QVariantList params{sy_util::FixLen(k.unit, 4), QDateTime(k.to, QTime(0, 0))};
  const QString letter = k.kind.left(1).toUpper();
  if (letter.isEmpty())
    kind = QStringLiteral("AND PDOK_VP <> 'S' AND PDOK_VP <> 'K' AND PDOK_VP <> 'N' ");
  else if (letter == QLatin1String("R") || letter == QLatin1String("M")) {
    // A component line (P) counts as the kind its article has.
    kind = QStringLiteral("AND (PDOK_VP = ? OR PDOK_VP = 'P' AND DART.DART_TIP = ?) ");
    params << letter << letter;
  } else {
    kind = QStringLiteral("AND PDOK_VP = ? ");
    params << letter;
  }
  DbResult r;
  if (!c.query(QStringLiteral("SELECT PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_POZ, PDOK_DAT, PDOK_XX, "
                              "PDOK_ART, PDOK_KOL, DART.DART_NAZ, DART.DART_JM FROM %1 LEFT JOIN "
                              "DART ON %1.PDOK_ART = DART.DART_SIF WHERE PDOK_JED = ? AND PDOK_DAT "
                              "<= ? ")
                       .arg(pdok) +
                   kind +
                   QStringLiteral("ORDER BY PDOK_ART, PDOK_DAT, PDOK_XX, %1.AUTOID").arg(pdok),
               params, r)) {
    if (why) *why = c.lastError();
    return false;
  }
  int i = 0;
  while (i < r.rows.size()) {
    const QString artKey = stock::KeyOf(r.rows[i][6]);
    float in = 0, outQty = 0;
    double stock = 0;
    while (i < r.rows.size() && stock::KeyOf(r.rows[i][6]) == artKey) {
      const QDate day = tradedb::date(r.rows[i][4]);
      const double before = stock;
      int last = -1;
      for (; i < r.rows.size() && stock::KeyOf(r.rows[i][6]) == artKey &&
             tradedb::date(r.rows[i][4]) == day;
           ++i) {
        const auto& l = r.rows[i];
        const float q = float(tradedb::num(l[7]));
        switch (tradedb::whole(l[5])) {
          case 0:
          case 1:
            in += q;
            break;
          case 2:
            outQty += q;
            break;
          case 3:
            in -= q;
            break;
          case 4:
            outQty -= q;
            break;
          default:
            break;
        }
        stock = Round(double(in) - double(outQty), 3);
        if (stock < 0) last = i;
      }
      if (stock < 0 && day >= k.from && last >= 0) {
        // The line that closed the day: its last one, the day ending below zero.
        const auto& l = r.rows[i - 1];
        Day d;
        d.jed = tradedb::text(l[0]);
        d.isp = tradedb::text(l[1]);
        d.rbr = tradedb::whole(l[2]);
        d.poz = tradedb::whole(l[3]);
        d.dat = day;
        d.art = tradedb::text(l[6]);
        d.nart = tradedb::text(l[8]);
        d.jart = tradedb::text(l[9]);
        d.before = before;
        d.after = stock;
        out.push_back(d);
      }
    }
  }
  auto docOrder = [](const Day& a, const Day& b) {
    const int i = a.isp.compare(b.isp, Qt::CaseInsensitive);
    if (i != 0) return i < 0;
    if (a.rbr != b.rbr) return a.rbr < b.rbr;
    return a.poz < b.poz;
  };
  if (k.byArticles)
    std::stable_sort(out.begin(), out.end(), [&](const Day& a, const Day& b) {
      const int c = a.art.compare(b.art, Qt::CaseInsensitive);
      return c != 0 ? c < 0 : docOrder(a, b);
    });
  else
    std::stable_sort(out.begin(), out.end(), docOrder);
  return true;
}

namespace {

ReportTable table(const QString& format, int border) {
  ReportTable t(format, TableBorderFromCode(border));
  ReportFont f;
  f.size = 8;
  t.setFont(f);
  return t;
}

QString qty(double v) {
  return sy_format::Format(v, QStringLiteral("###,###,##0.000"));
}

QString number(qint32 v) {
  return sy_format::Format(double(v), QStringLiteral("######")).trimmed();
}

}  // namespace

void Ispis(ReportDocument& doc, const Criteria& k, const QString& unitName,
           const QVector<Day>& days, int borderHeader, int borderDetails) {
  const QString columns = QStringLiteral("<70%|>15%|>15%");
  doc.onPageStart = [=](ReportDocument& d) {
    if (d.currentPage() == 1) {
      ReportTable title(QStringLiteral("^100%"), TableBorder::Bottom);
      ReportFont big;
      big.size = 14;
      title.setFont(big);
      title.addRow({QStringLiteral("ULAZ U NEGATIVNU ZALIHU")});
      d.addTable(title);
      ReportTable crit(QStringLiteral("^100%"));
      ReportFont f;
      f.size = 10;
      crit.setFont(f);
      crit.addRow({QStringLiteral("Posl.jedinica: ") + k.unit.trimmed() + QStringLiteral(" - ") +
                   unitName.trimmed()});
      crit.addRow({QStringLiteral("Za razdoblje od ") +
                   k.from.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" do ") +
                   k.to.toString(QStringLiteral("dd.MM.yyyy"))});
      crit.addRow({QStringLiteral("Za vrstu artikala: ") +
                   (k.kindText.isEmpty() ? QStringLiteral("Sve") : k.kindText)});
      d.addTable(crit);
      d.paragraph(QString());
    }
    ReportTable head = table(columns, borderHeader);
    head.addRow({k.byArticles ? QStringLiteral("Artikl/Isprava") : QStringLiteral("Isprava/Artikl"),
                 QStringLiteral("Stara zaliha"), QStringLiteral("Nova zaliha")});
    d.addTable(head);
  };
  doc.startDoc();
  int i = 0;
  while (i < days.size()) {
    if (!doc.keepGoing()) break;
    const Day& first = days[i];
    ReportTable heading = table(QStringLiteral("<100%"), borderDetails);
    if (k.byArticles)
      heading.addRow(
          {first.art + QStringLiteral(" - ") + first.nart + QStringLiteral(" - ") + first.jart});
    else
      heading.addRow({first.isp.trimmed() + QLatin1Char('/') + number(first.rbr) +
                      QLatin1Char(' ') + first.dat.toString(QStringLiteral("dd.MM.yyyy"))});
    doc.addTable(heading);
    auto same = [&](const Day& d) {
      return k.byArticles ? stock::KeyOf(d.art) == stock::KeyOf(first.art)
                          : stock::KeyOf(d.isp) == stock::KeyOf(first.isp) && d.rbr == first.rbr;
    };
    for (; i < days.size() && same(days[i]); ++i) {
      const Day& d = days[i];
      const QString what = k.byArticles
                               ? d.isp.trimmed() + QLatin1Char('/') + number(d.rbr) +
                                     QLatin1Char('/') + number(d.poz) + QLatin1Char('\t') +
                                     d.dat.toString(QStringLiteral("dd.MM.yyyy"))
                               : d.art.trimmed() + QStringLiteral(" - ") + d.nart.trimmed() +
                                     QStringLiteral(" - ") + d.jart.trimmed();
      ReportTable row = table(columns, borderDetails);
      row.addRow({QStringLiteral("        ") + what, qty(d.before), qty(d.after)});
      doc.addTable(row);
    }
    doc.paragraph(k.byArticles ? QString() : QStringLiteral(" "));
  }
  doc.endDoc();
}

}  // namespace negativestock

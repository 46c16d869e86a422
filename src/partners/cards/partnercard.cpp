#include "partners/cards/partnercard.h"

#include <QDateTime>
#include <cmath>

#include "company/currencyvalue.h"
#include "company/dbconnection.h"
#include "core/format.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"

namespace partnercard {

namespace {

const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kBalance = QStringLiteral("###,###,##0.00");

QDate dateOf(const QVariant& v) {
  if (v.isNull()) return QDate();
  return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

Line lineOf(const QVector<QVariant>& r) {
  Line l;
  l.isp = tradedb::text(r[0]);
  l.rbr = tradedb::whole(r[1]);
  l.poz = tradedb::whole(r[2]);
  l.dat = dateOf(r[3]);
  l.vpr = tradedb::whole(r[4]);
  l.kon = tradedb::text(r[5]);
  l.ans = tradedb::text(r[6]);
  l.rac = tradedb::text(r[7]);
  l.dvo = dateOf(r[8]);
  l.val = dateOf(r[9]);
  l.kom = tradedb::text(r[10]);
  l.mjt = tradedb::text(r[11]);
  l.txt = tradedb::text(r[12]);
  l.dug = dbvalue::toCurrency(r[13]);
  l.pot = dbvalue::toCurrency(r[14]);
  l.ddug = dbvalue::toCurrency(r[15]);
  l.dpot = dbvalue::toCurrency(r[16]);
  l.dval = tradedb::text(r[17]);
  return l;
}

QString amount(Currency v) {
  return sy_format::Format(v, kAmount);
}
QString balance(Currency v) {
  return sy_format::Format(v, kBalance);
}

ReportFont sized(double points) {
  ReportFont f;
  f.size = points;
  return f;
}

struct Sums {
  Currency dug, pot, ddug, dpot;
  int count = 0;
  void add(const Line& l, int mode) {
    ++count;
    if (mode != Foreign) dug += l.dug, pot += l.pot;
    if (mode != Domestic) ddug += l.ddug, dpot += l.dpot;
  }
  Currency domestic() const { return Round(dug - pot, 2); }
  Currency foreign() const { return Round(ddug - dpot, 2); }
};

const QString kLineSingle =
    QStringLiteral("<+7%|<+8%|<+3%|<+12%|<+7%|<+7%|<+5%|<+5%|<+12%|<+4%|>+10%|>+10%|>+10%");
const QString kLineBoth = QStringLiteral(
    "<+5%|<+6%|<+2%|<+10%|<+5%|<+5%|<+4%|<+4%|<+10%|^+3%|>+7%|>+7%|>+7%|^+4%|>+7%|>+7%|>+7%");
const QString kSumSingle = QStringLiteral("<+18%|>+52%|>+10%|>+10%|>+10%");
const QString kSumBoth = QStringLiteral("<+13%|>+41%|>+7%|>+7%|>+7%|>+4%|>+7%|>+7%|>+7%");

void small(ReportTable& t, std::initializer_list<int> columns) {
  for (int c : columns) t.columns()[size_t(c)].font.size = 6;
}

void columnHeader(ReportDocument& doc, const PrintOptions& o, bool repeated) {
  const QString mt = repeated ? QStringLiteral("MT") : QStringLiteral("M.T.");
  const QString kom = repeated ? QStringLiteral("Kom") : QStringLiteral("Kom.");
  const QString label = QStringLiteral("\n") + o.currencyLabel;
  QStringList common{QStringLiteral("Datum"),
                     QStringLiteral("Isprava"),
                     QStringLiteral("V"),
                     QStringLiteral("Broj računa"),
                     QStringLiteral("D.V.O"),
                     QStringLiteral("D.P."),
                     mt,
                     kom,
                     QStringLiteral("Opis"),
                     QString()};
  if (o.mode != Both) {
    ReportTable t(QStringLiteral("<7%|<8%|<3%|<12%|<7%|<7%|<5%|<5%|<12%|<4%|>10%|>10%|>10%"),
                  TableBorder::BoxColumns);
    t.setFont(sized(7));
    const bool home = o.mode == Domestic;
    t.addRow(common + QStringList{QStringLiteral("Duguje") + (home ? label : QString()),
                                  QStringLiteral("Potražuje") + (home ? label : QString()),
                                  QStringLiteral("Saldo") + (home ? label : QString())});
    doc.addTable(t);
    return;
  }
  ReportTable t(
      QStringLiteral("<5%|<6%|<2%|<10%|<5%|<5%|<4%|<4%|<10%|^3%|>7%|>7%|>7%|^4%|>7%|>7%|>7%"),
      TableBorder::All);
  t.setFont(sized(7));
  ReportRow& top = t.addRow(QStringList(17, QString()));
  top.cells[0].span = 9;
  top.cells[9].text = QStringLiteral("DOMICILNI IZNOSI");
  top.cells[9].span = 4;
  top.cells[9].align = Qt::AlignHCenter;
  top.cells[13].text = QStringLiteral("DEVIZNI IZNOSI");
  top.cells[13].span = 4;
  top.cells[13].align = Qt::AlignHCenter;
  t.addRow(common + QStringList{QStringLiteral("Duguje") + label,
                                QStringLiteral("Potražuje") + label,
                                QStringLiteral("Saldo") + label, QStringLiteral("Valuta"),
                                QStringLiteral("Duguje"), QStringLiteral("Potražuje"),
                                QStringLiteral("Saldo")});
  doc.addTable(t);
}

QString addressLine(const Partner& p) {
  const QString country = p.country.trimmed(), postal = p.postal.trimmed();
  const QString place = p.place.trimmed(), street = p.street.trimmed();
  QString s = country;
  if (!country.isEmpty()) s += QLatin1Char('-');
  s += postal;
  if (!(country + postal).isEmpty()) s += QLatin1Char(' ');
  s += place;
  if (!(country + postal + place).isEmpty()) s += QStringLiteral(", ");
  return s + street;
}

QString idLine(const Partner& p) {
  QString s;
  if (!p.oib.trimmed().isEmpty()) s += QStringLiteral("OIB: ") + p.oib.trimmed() + QLatin1Char(' ');
  if (!p.vatId.trimmed().isEmpty()) s += QStringLiteral("PDVID: ") + p.vatId.trimmed();
  return s;
}

void heading(ReportDocument& doc, const PrintOptions& o, const QString& partner,
             const QString& account) {
  const Partner p = o.partner ? o.partner(partner) : Partner();
  ReportTable pt(QStringLiteral("<10%|<90%"), TableBorder::Box);
  pt.setFont(sized(9));
  pt.addRow({partner.trimmed(), p.name.trimmed()});
  pt.addRow({QString(), addressLine(p)});
  pt.addRow({QString(), idLine(p)});
  doc.addTable(pt);
  ReportTable at(QStringLiteral("<10%|<90%"), TableBorder::Box);
  at.setFont(sized(9));
  at.addRow({account.trimmed(), o.accountName ? o.accountName(account).trimmed() : QString()});
  doc.addTable(at);
  columnHeader(doc, o, false);
}

QStringList commonCells(const Line& l) {
  return {sy_format::Format(l.dat, QStringLiteral("dd.mm.yy")),
          l.isp.trimmed() + QLatin1Char('/') +
              (l.rbr == 0 ? QString()
                          : sy_format::Format(double(l.rbr), QStringLiteral("######")).trimmed()),
          QString::number(l.vpr),
          l.rac,
          DateText(l.dvo, QStringLiteral("dd.mm.yy")),
          DateText(l.val, QStringLiteral("dd.mm.yy")),
          l.mjt,
          l.kom,
          l.txt};
}

void printLine(ReportDocument& doc, const Line& l, const Sums& all, int mode) {
  QStringList cells = commonCells(l);
  if (mode == Both) {
    ReportTable t(kLineBoth, TableBorder::BoxColumns);
    t.setFont(sized(7));
    small(t, {1, 8, 9, 13});
    t.addRow(cells + QStringList{QString(), amount(l.dug), amount(l.pot), balance(all.domestic()),
                                 l.dval, amount(l.ddug), amount(l.dpot), balance(all.foreign())});
    doc.addTable(t);
    return;
  }
  ReportTable t(kLineSingle, TableBorder::BoxColumns);
  t.setFont(sized(7));
  if (mode == Domestic) {
    small(t, {1, 8});
    ReportRow& r = t.addRow(
        cells + QStringList{QString(), amount(l.dug), amount(l.pot), balance(all.domestic())});
    r.cells[8].span = 2;
  } else {
    small(t, {1, 8, 9});
    t.addRow(cells + QStringList{l.dval, amount(l.ddug), amount(l.dpot), balance(all.foreign())});
  }
  doc.addTable(t);
}

void printSum(ReportDocument& doc, const QString& count, const QString& label, const Sums& s,
              const Sums& all, int mode) {
  if (mode == Both) {
    ReportTable t(kSumBoth, TableBorder::BoxColumns);
    t.setFont(sized(7));
    t.addRow({count, label, amount(s.dug), amount(s.pot), balance(all.domestic()), QString(),
              amount(s.ddug), amount(s.dpot), balance(all.foreign())});
    doc.addTable(t);
    return;
  }
  ReportTable t(kSumSingle, TableBorder::BoxColumns);
  t.setFont(sized(7));
  const bool home = mode == Domestic;
  t.addRow({count, label, amount(home ? s.dug : s.ddug), amount(home ? s.pot : s.dpot),
            balance(home ? all.domestic() : all.foreign())});
  doc.addTable(t);
}

QString countText(int n) {
  return QStringLiteral("Broj stavki: ") + sy_format::Format(double(n), QStringLiteral("#####0"));
}

QString ddmmyyyy(const QDate& d) {
  return sy_format::Format(d, QStringLiteral("dd.mm.yyyy"));
}

}  // namespace

bool Read(DbConnection& c, int year, const QString& partner, const QString& account,
          const QDate& from, const QDate& to, std::vector<Line>* out, QString* why) {
  out->clear();
  QString where = QStringLiteral("FPGP_ANS = ?");
  QVariantList params{partner.trimmed()};
  if (!account.trimmed().isEmpty()) {
    where += QStringLiteral(" AND FPGP_KON = ?");
    params << account.trimmed();
  }
  where += QStringLiteral(" AND FPGP_DAT >= ? AND FPGP_DAT < ?");
  params << QDateTime(from, QTime(0, 0)) << QDateTime(to.addDays(1), QTime(0, 0));
  DbResult r;
  const QString sql =
      QStringLiteral(
          "SELECT FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, FPGP_RAC, "
          "FPGP_DVO, FPGP_VAL, FPGP_KOM, FPGP_MJT, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_DDUG, "
          "FPGP_DPOT, FPGP_DVAL FROM FPGP%1 WHERE %2 ORDER BY FPGP_ANS, FPGP_KON, FPGP_DAT, AUTOID")
          .arg(year)
          .arg(where);
  if (!c.query(sql, params, r)) {
    if (why) *why = c.lastError();
    return false;
  }
  out->reserve(size_t(r.rows.size()));
  for (const auto& row : r.rows) out->push_back(lineOf(row));
  return true;
}

Partner PartnerOf(DbConnection& c, const QString& code) {
  Partner p;
  QVector<QVariant> r;
  if (code.trimmed().isEmpty() ||
      tradedb::firstRow(c,
                        QStringLiteral("PART_NAZ, PART_ULI, PART_DRZ, PART_PTT, PART_MJE, "
                                       "PART_OIB, PART_PDVID"),
                        QStringLiteral("PART"), QStringLiteral("PART_SIF = ?"), {code.trimmed()},
                        &r) != tradedb::Found::Row)
    return p;
  p.name = tradedb::text(r[0]);
  p.street = tradedb::text(r[1]);
  p.country = tradedb::text(r[2]);
  p.postal = tradedb::text(r[3]);
  p.place = tradedb::text(r[4]);
  p.oib = tradedb::text(r[5]);
  p.vatId = tradedb::text(r[6]);
  return p;
}

QString AccountName(DbConnection& c, const QString& code, const QString& year) {
  QVector<QVariant> r;
  if (code.trimmed().isEmpty() ||
      tradedb::firstRow(
          c, QStringLiteral("FKON_NAZ"), QStringLiteral("FKON") + sy_util::FkonSufiks(year),
          QStringLiteral("FKON_SIF = ?"), {code.trimmed()}, &r) != tradedb::Found::Row)
    return QString();
  return tradedb::text(r[0]);
}

Balance ScreenBalance(Currency d, Currency p) {
  Balance b;
  const double ad = std::fabs(d.toDouble()), ap = std::fabs(p.toDouble());
  if (ad >= ap) b.debit = d - p;
  if (ap > ad) b.credit = p - d;
  return b;
}

QString DateText(const QDate& d, const QString& format) {
  if (!d.isValid() || d <= QDate(1899, 12, 30)) return QString();
  return sy_format::Format(d, format);
}

std::pair<QDate, QDate> YearPeriod(const QDate& start, const QDate& end, int y) {
  const int endYear = start.year() != end.year() ? y + 1 : y;
  return {QDate(y, start.month(), start.day()), QDate(endYear, end.month(), end.day())};
}

PrintResult Print(ReportDocument& doc, const std::vector<Line>& lines, const PrintOptions& o) {
  PrintResult res;
  const int from = o.from.year() * 10000 + o.from.month() * 100 + o.from.day();
  const int to = o.to.year() * 10000 + o.to.month() * 100 + o.to.day();
  const auto day = [](const Line& l) {
    return l.dat.year() * 10000 + l.dat.month() * 100 + l.dat.day();
  };
  size_t i = 0;
  while (i < lines.size() && day(lines[i]) <= to) {
    if (res.sections > 0) {
      doc.paragraph(QStringLiteral(" "));
      doc.paragraph(QStringLiteral(" "));
    }
    ++res.sections;
    res.complete = false;
    const QString partner = lines[i].ans, account = lines[i].kon;
    res.lastPartner = partner;
    res.lastAccount = account;
    const auto same = [&](const Line& l) {
      return tradedb::sameCode(l.ans, partner) && tradedb::sameCode(l.kon, account);
    };
    heading(doc, o, partner, account);
    Sums opening, period, all;
    bool opened = false;
    for (; i < lines.size() && same(lines[i]) && day(lines[i]) < from; ++i) {
      opened = true;
      opening.add(lines[i], o.mode);
      all.add(lines[i], o.mode);
    }
    if (opened)
      printSum(doc, countText(opening.count), QStringLiteral("Promet do ") + ddmmyyyy(o.from),
               opening, all, o.mode);
    bool stopped = false;
    for (; i < lines.size() && same(lines[i]) && day(lines[i]) <= to; ++i) {
      period.add(lines[i], o.mode);
      all.add(lines[i], o.mode);
      printLine(doc, lines[i], all, o.mode);
      ++res.lines;
      if (i + 1 < lines.size() && o.keepGoing && !o.keepGoing()) {
        stopped = true;
        break;
      }
    }
    if (stopped) return res;
    if (opened)
      printSum(doc, countText(period.count),
               QStringLiteral("Promet za razdoblje od ") + ddmmyyyy(o.from) +
                   QStringLiteral(" do ") + ddmmyyyy(o.to),
               period, all, o.mode);
    printSum(doc, countText(all.count), QStringLiteral("Ukupno"), all, all, o.mode);
    res.complete = true;
    // Lines of the section dated after the end are not part of the card.
    while (i < lines.size() && same(lines[i])) ++i;
  }
  return res;
}

void PageTitle(ReportDocument& doc, const PrintOptions& o) {
  ReportTable t(QStringLiteral("^100%"), TableBorder::None);
  ReportRow& title = t.addRow({QStringLiteral("Analitička kartica partnera")});
  title.font.size = 14;
  if (o.mode == Foreign) t.addRow({QStringLiteral("(devizni iznosi)")}).font.size = 10;
  if (o.mode == Both) t.addRow({QStringLiteral("(domicilni i devizni iznosi)")}).font.size = 10;
  t.addRow({QStringLiteral("od ") + ddmmyyyy(o.from) + QStringLiteral(" do ") + ddmmyyyy(o.to)})
      .font.size = 10;
  doc.addTable(t);
  doc.paragraph(QStringLiteral(" "));
  if (doc.currentPage() > 1) columnHeader(doc, o, true);
}

}  // namespace partnercard

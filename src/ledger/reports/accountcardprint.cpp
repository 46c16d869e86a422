#include "ledger/reports/accountcardprint.h"

#include <QVariantList>

#include "core/format.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"

namespace accountcardprint {

namespace {

using accountcard::Balance;
using accountcard::BalanceOf;
using accountcard::Line;
using accountcard::Sides;

const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kSumFormat = QStringLiteral(">56%|>11%|>11%|>11%|>11%");
const QString kLineFormat = QStringLiteral("<8%|<8%|<4%|<3%|<5%|<16%|<6%|<6%|>11%|>11%|>11%|>11%");
const QString kPlainFormat = QStringLiteral("<8%|<8%|<4%|<3%|<5%|<28%|>11%|>11%|>11%|>11%");

ReportFont sized(double points, bool bold = false) {
  ReportFont f;
  f.size = points;
  f.bold = bold;
  return f;
}

QString money(Currency v) {
  return sy_format::Format(v, kAmount);
}

void sumRow(ReportTable& t, const QString& label, const Sides& s) {
  const Balance b = BalanceOf(s, true);
  t.addRow({label, money(s.debit), money(s.credit), money(b.debit), money(b.credit)});
}

double rounded(Currency v) {
  return v.roundTo(2).toDouble();
}

// The spreadsheet row of a summary: the first twelve columns empty.
bool sheetSum(ReportSheet* sheet, const QString& label, const Sides& s) {
  if (!sheet) return true;
  const Balance b = BalanceOf(s, true);
  QVariantList row;
  for (int i = 0; i < 12; ++i) row << QString();
  row << label << rounded(s.debit) << rounded(s.credit) << rounded(b.debit) << rounded(b.credit);
  return sheet->addRow(row);
}

QString shortDate(const QDate& d) {
  return IsEmptyDate(d) ? QString() : d.toString(QStringLiteral("dd.MM.yy"));
}

QString longDate(const QDate& d) {
  return IsEmptyDate(d) ? QString() : d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString number(qint32 v, const char* fmt) {
  return sy_format::Format(double(v), QLatin1String(fmt)).trimmed();
}

}  // namespace

QString AddressLine(const Heading& h) {
  const QString drz = h.country.trimmed(), ptt = h.postCode.trimmed(), mje = h.place.trimmed();
  QString s = drz;
  if (!drz.isEmpty()) s += QLatin1Char('-');
  s += ptt;
  if (!drz.isEmpty() || !ptt.isEmpty()) s += QLatin1Char(' ');
  s += mje;
  if (!drz.isEmpty() || !ptt.isEmpty() || !mje.isEmpty()) s += QStringLiteral(", ");
  return s + h.street.trimmed();
}

void PageHeading(ReportDocument& doc, const Heading& h) {
  ReportTable title(QStringLiteral("^100%"));
  title.addRow({QStringLiteral("Analitička kartica konta")}).font.size = 14;
  title.addRow({QStringLiteral("od ") + longDate(h.from) + QStringLiteral(" do ") + longDate(h.to)})
      .font.size = 10;
  if (h.foreign) title.addRow({QStringLiteral("(devizni iznosi)")}).font.size = 10;
  doc.addTable(title);
  doc.paragraph(QString());

  ReportTable account(QStringLiteral("<10%|<90%"));
  account.setFont(sized(10, true));
  account.addRow({h.account.trimmed(), h.accountName.trimmed()});
  doc.addTable(account);
  if (h.analyticKind > 0) {
    ReportTable band(QStringLiteral("<10%|<90%"));
    band.setFont(sized(10));
    if (h.all)
      band.addRow({QString(), QStringLiteral("Sve analitičke šifre")});
    else
      band.addRow({h.analytic.trimmed(), h.analyticName.trimmed()});
    if (h.analyticKind == 1) {
      band.addRow({QString(), h.all ? QString() : AddressLine(h)});
      QString ids;
      if (!h.all) {
        if (!h.oib.trimmed().isEmpty())
          ids = QStringLiteral("OIB: ") + h.oib.trimmed() + QLatin1Char(' ');
        if (!h.vatId.trimmed().isEmpty()) ids += QStringLiteral("PDVID: ") + h.vatId.trimmed();
      }
      band.addRow({QString(), ids});
    }
    doc.addTable(band);
  }

  const QString cur = h.foreign ? QString() : h.currency;
  ReportTable heads(h.analyticKind > 0 ? kLineFormat : kPlainFormat, TableBorder::All);
  heads.setFont(sized(7));
  if (h.analyticKind > 0) {
    heads.addRow({QStringLiteral("Datum"), QStringLiteral("Isprava"), QStringLiteral("Poz"),
                  QStringLiteral("V"), QStringLiteral("M.T."), QStringLiteral("Opis knjiženja"),
                  QString(), QString(), QStringLiteral("Duguje"), QStringLiteral("Potražuje"),
                  QStringLiteral("Saldo (Dug)"), QStringLiteral("Saldo (Pot)")});
    heads.addRow({QString(), h.all ? QStringLiteral("Anal.šifra") : QString(), QString(), QString(),
                  QStringLiteral("Kom."), QStringLiteral("Račun"), QStringLiteral("Dvo"),
                  QStringLiteral("Val"), cur, cur, cur, cur});
  } else {
    heads.addRow({QStringLiteral("Datum"), QStringLiteral("Isprava"), QStringLiteral("Poz"),
                  QStringLiteral("V"), QStringLiteral("M.T."), QStringLiteral("Opis knjiženja"),
                  QStringLiteral("Duguje"), QStringLiteral("Potražuje"),
                  QStringLiteral("Saldo (Dug)"), QStringLiteral("Saldo (Pot)")});
    heads.addRow(
        {QString(), QString(), QString(), QString(), QString(), QString(), cur, cur, cur, cur});
  }
  doc.addTable(heads);
}

QStringList SheetColumns() {
  return {QStringLiteral("DatumIsprave"),        QStringLiteral("SifraIsprave"),
          QStringLiteral("BrojIsprave"),         QStringLiteral("PozicijaIsprave"),
          QStringLiteral("VrstaPrometa"),        QStringLiteral("BrojKonta"),
          QStringLiteral("AnalitickaSifra"),     QStringLiteral("MjestoTroska"),
          QStringLiteral("SifraKomercijaliste"), QStringLiteral("BrojRacuna"),
          QStringLiteral("DatumRacuna"),         QStringLiteral("DatumPlacanjaRacuna"),
          QStringLiteral("OpisKnjizenja"),       QStringLiteral("Duguje"),
          QStringLiteral("Potrazuje"),           QStringLiteral("SaldoDuguje"),
          QStringLiteral("SaldoPotrazuje")};
}

Written Body(ReportDocument& doc, const accountcard::Lines& lines, const Heading& h, int year,
             ReportSheet* sheet, const std::function<bool()>& keepGoing) {
  Written w;
  if (lines.empty()) return w;
  const auto sheetFailed = [&](bool ok) {
    if (!ok && w.sheetError.isEmpty())
      w.sheetError = QStringLiteral("Red %1 tablice nije zapisan.").arg(sheet->rowCount() + 1);
    if (!ok) sheet = nullptr;
  };
  accountcard::Passes p(lines, h.from, h.to, h.foreign);
  w.hasTurnover = p.hasTurnover;
  const QString beforeLabel = accountcard::BeforeLabel(year, h.from);
  if (p.hasOpening) {
    ReportTable t(kSumFormat, TableBorder::All);
    t.setFont(sized(7));
    sumRow(t, QStringLiteral("Početno stanje:"), p.openingBefore);
    doc.addTable(t);
    sheetFailed(sheetSum(sheet, QStringLiteral("Početno stanje:"), p.openingBefore));
  }
  if (p.hasTurnover) {
    ReportTable t(kSumFormat, TableBorder::All);
    t.setFont(sized(7));
    sumRow(t, beforeLabel, p.before);
    doc.addTable(t);
    sheetFailed(sheetSum(sheet, beforeLabel, p.before));
  }
  const bool analytics = h.analyticKind > 0;
  ReportTable lineTemplate(kLineFormat, TableBorder::All);
  lineTemplate.setFont(sized(7));
  while (const Line* l = p.next()) {
    const Currency d = p.debitOf(*l), c = p.creditOf(*l);
    const Balance b = BalanceOf(p.running, true);
    ReportTable t = lineTemplate;
    ReportRow& r =
        t.addRow({shortDate(l->dat), l->isp.trimmed() + QLatin1Char('/') + number(l->rbr, "######"),
                  number(l->poz, "####"), l->vpr, l->mjt, l->txt, QString(), QString(), money(d),
                  money(c), money(b.debit), money(b.credit)});
    r.cells[5].span = 3;
    if ((analytics && h.all) || l->vpr != QLatin1String("0")) {
      ReportRow& s = t.addRow(QStringList(12, QString()));
      s.font.size = 6;
      if (h.all) s.cells[1].text = l->ans;
      s.cells[4].text = l->kom;
      s.cells[5].text = l->rac;
      s.cells[6].text = shortDate(l->dvo);
      s.cells[7].text = shortDate(l->val);
    }
    doc.addTable(t);
    ++w.lines;
    if (sheet)
      sheetFailed(sheet->addRow(
          {longDate(l->dat), l->isp.trimmed(), number(l->rbr, "######"), number(l->poz, "######"),
           l->vpr.trimmed(), l->kon.trimmed(), l->ans.trimmed(), l->mjt.trimmed(), l->kom.trimmed(),
           l->rac.trimmed(), longDate(l->dvo), longDate(l->val), l->txt.trimmed(), rounded(d),
           rounded(c), rounded(b.debit), rounded(b.credit)}));
    if (keepGoing && !keepGoing()) {
      w.stopped = true;
      break;
    }
  }
  w.opening = p.opening, w.before = p.before, w.period = p.period, w.running = p.running;
  if (w.stopped) return w;
  ReportTable totals(kSumFormat, TableBorder::All);
  totals.setFont(sized(7));
  const std::vector<std::pair<QString, Sides>> rows = [&] {
    std::vector<std::pair<QString, Sides>> r{{QStringLiteral("Početno stanje:"), p.opening}};
    if (p.hasTurnover) r.push_back({beforeLabel, p.before});
    r.push_back({accountcard::TurnoverLabel(h.from, h.to), p.period});
    r.push_back({QStringLiteral("Ukupno:"), p.running});
    return r;
  }();
  for (const auto& [label, sides] : rows) {
    sumRow(totals, label, sides);
    sheetFailed(sheetSum(sheet, label, sides));
  }
  doc.addTable(totals);
  return w;
}

}  // namespace accountcardprint

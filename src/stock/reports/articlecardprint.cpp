#include "stock/reports/articlecardprint.h"

#include <QVariantList>
#include "core/format.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "trade/articletexts.h"

namespace articlecardprint {

using articleledger::PrintRow;
using articleledger::Sums;

namespace {

const QString kLineFormat =
    QStringLiteral("<6%|<8%|<2%|<10%|>5%|>8%|>5%|>8%|>5%|>8%|>8%|>9%|>9%|>9%");
const QString kSumFormat = QStringLiteral(">26%|>5%|>8%|>5%|>8%|>5%|>8%|>8%|>9%|>9%|>9%");
const double kLineWithPieces[] = {6, 8, 2, 10, 5, 8, 5, 8, 5, 8, 8, 9, 9, 9};
const double kLineWithout[] = {6, 8, 2, 14, 0, 10, 0, 10, 0, 10, 10, 10, 10, 10};
const double kSumWithPieces[] = {26, 5, 8, 5, 8, 5, 8, 8, 9, 9, 9};
const double kSumWithout[] = {30, 0, 10, 0, 10, 0, 10, 10, 10, 10, 10};
const QString kAmount = QStringLiteral("###,###,##0.00;;#;#");
const QString kBalance = QStringLiteral("###,###,##0.00");
const QString kPrice = QStringLiteral("###,###,##0.00##;;#;#");
const QString kSumQty = QStringLiteral("########0.000");

ReportFont sized(double points) {
  ReportFont f;
  f.size = points;
  return f;
}

void widths(ReportTable& t, const double* w, size_t n) {
  for (size_t i = 0; i < n && i < t.columns().size(); ++i) t.columns()[i].width = w[i];
}

ReportTable lineTable(const Options& o) {
  ReportTable t(kLineFormat, TableBorder::All);
  t.setFont(sized(8.25));
  widths(t, o.pieces ? kLineWithPieces : kLineWithout, 14);
  return t;
}

QString general(double v) {
  return sy_format::Format(v, QString());
}

// Empty for 0, else the general form.
QString generalOrEmpty(double v) {
  return v == 0 ? QString() : general(v);
}

QString documentText(const articleledger::Line& l) {
  return l.isp.trimmed() + QStringLiteral("/ ") +
         sy_format::Format(double(l.rbr), QStringLiteral("######")).trimmed();
}

void sumLine(ReportDocument& doc, const QString& label, const Sums& s, const Options& o,
             bool generalBalances) {
  ReportTable t(kSumFormat, TableBorder::All);
  t.setFont(sized(8.25));
  widths(t, o.pieces ? kSumWithPieces : kSumWithout, 11);
  const auto q = [](double v) { return sy_format::Format(v, kSumQty); };
  const double pcs = Round(s.inPcs - s.outPcs, 3);
  const double qty = Round(s.inQty - s.outQty, 3);
  t.addRow({label, q(s.inPcs), q(s.inQty), q(s.outPcs), q(s.outQty),
            generalBalances ? general(pcs) : q(pcs), generalBalances ? general(qty) : q(qty),
            QString(), sy_format::Format(s.inVal, kAmount), sy_format::Format(s.outVal, kAmount),
            sy_format::Format(Round(s.inVal - s.outVal, 2), kBalance)});
  doc.addTable(t);
}

void sheetSum(ReportSheet* sheet, const QString& label, const Sums& s) {
  if (!sheet) return;
  sheet->addRow({QString(), QString(), QString(), label, Round(s.inQty, 3), Round(s.outQty, 3),
                 Round(s.inQty - s.outQty, 3), 0.0, s.inVal.toDouble(), s.outVal.toDouble(),
                 Round(s.inVal - s.outVal, 2).toDouble()});
}

}  // namespace

QStringList SheetColumns() {
  return {QStringLiteral("DatumIsprave"),   QStringLiteral("BrojIsprave"),
          QStringLiteral("VrstaPrometa"),   QStringLiteral("OpisKnjizenja"),
          QStringLiteral("KolicinaUlaz"),   QStringLiteral("KolicinaIzlaz"),
          QStringLiteral("KolicinaStanje"), QStringLiteral("Cijena"),
          QStringLiteral("VrijednostUlaz"), QStringLiteral("VrijednostIzlaz"),
          QStringLiteral("VrijednostSaldo")};
}

void ArticleBlock(ReportDocument& doc, const QString& code, const QString& name,
                  const QString& unitOfMeasure) {
  ReportTable t(QStringLiteral("<16%|<64%|<20%"), TableBorder::All);
  t.setFont(sized(10));
  t.addRow(
      {QStringLiteral("Šifra artikla:"), QStringLiteral("Naziv artikla:"), QStringLiteral("JM:")});
  ReportRow& r = t.addRow({code.trimmed(), name.trimmed(), unitOfMeasure.trimmed()});
  r.font.bold = 1;
  doc.addTable(t);
}

void ColumnTitles(ReportDocument& doc, const Options& o) {
  ReportTable t = lineTable(o);
  t.setRows(2);
  const auto set = [&](int r, int c, const QString& text, int span = 1) {
    ReportCell& cell = t.cell(r, c);
    cell.text = text;
    cell.span = span;
    if (r == 0) cell.align = Qt::AlignHCenter;
  };
  if (o.pieces) {
    set(0, 4, QStringLiteral("U L A Z"), 2);
    set(0, 6, QStringLiteral("I Z L A Z"), 2);
    set(0, 8, QStringLiteral("S T A NJ E"), 2);
  } else {
    set(0, 4, QStringLiteral("K O L I Č I N A"), 6);
  }
  const bool purchase = o.kind == articleledger::PriceKind::Purchase;
  set(0, 10, purchase ? QStringLiteral("Nabavna") : QStringLiteral("Cijena"));
  set(0, 11, QStringLiteral("V R I J E D N O S T"), 3);
  const QString second[] = {QStringLiteral("Datum"),
                            QStringLiteral("Isprava"),
                            QStringLiteral("V"),
                            QStringLiteral("Opis"),
                            QStringLiteral("Ul.kom."),
                            QStringLiteral("Ulaz"),
                            QStringLiteral("Iz.kom."),
                            QStringLiteral("Izlaz"),
                            QStringLiteral("St.kom."),
                            QStringLiteral("Stanje"),
                            QString(),
                            QStringLiteral("Ulaz"),
                            QStringLiteral("Izlaz"),
                            QStringLiteral("Saldo")};
  for (int c = 0; c < 14; ++c) set(1, c, second[c]);
  set(1, 10,
      purchase                                         ? QStringLiteral("cijena")
      : o.kind == articleledger::PriceKind::WithoutTax ? QStringLiteral("bez PDV")
                                                       : QStringLiteral("s PDV"));
  doc.addTable(t);
}

Totals Article(ReportDocument& doc, const std::vector<PrintRow>& rows, const QDate& from,
               const QDate& to, const Options& o, ReportSheet* sheet,
               const QString& articleCaption) {
  Totals t;
  if (sheet)
    sheet->addRow(
        {articleCaption, QString(), QString(), QString(), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  // Days compare as their "yyyymmdd" texts would.
  size_t i = 0;
  for (; i < rows.size() && rows[i].line->dat < from; ++i) {
    t.before.add(rows[i].sides, 3);
    t.total.add(rows[i].sides, 3);
    t.broughtForward = true;
  }
  if (t.broughtForward) {
    sumLine(doc, QStringLiteral("DONOS"), t.before, o, o.generalDonos);
    sheetSum(sheet, QStringLiteral("Donos:"), t.before);
  }
  // One line table, copied for every line: the format is read once.
  const ReportTable lineTemplate = lineTable(o);
  for (; i < rows.size() && rows[i].line->dat <= to; ++i) {
    const PrintRow& r = rows[i];
    const articleledger::Line& l = *r.line;
    t.period.add(r.sides, 3);
    t.total.add(r.sides, 3);
    ReportTable line = lineTemplate;
    const auto pieces = [&](double v) { return o.pieces ? generalOrEmpty(v) : QString(); };
    line.addRow({sy_format::Format(l.dat, QStringLiteral("dd.mm.yy")), documentText(l),
                 sy_format::Format(double(l.xx), QStringLiteral("#")), l.posting.left(40),
                 pieces(r.sides.inPcs), generalOrEmpty(r.sides.inQty), pieces(r.sides.outPcs),
                 generalOrEmpty(r.sides.outQty), pieces(r.pcs), general(r.qty),
                 sy_format::Format(r.price, kPrice), sy_format::Format(r.sides.inVal, kAmount),
                 sy_format::Format(r.sides.outVal, kAmount), sy_format::Format(r.val, kBalance)});
    if (o.sizes) {
      std::array<double, 10> q{};
      for (size_t k = 0; k < 10; ++k) q[k] = double(l.v[k]);
      const auto texts = sy_utrg::ArtiklVelicine_Tekst(l.art, q);
      if (!texts[0].isEmpty()) {
        for (const QString& text : texts) {
          ReportRow& sr = line.addRow(QStringList(14, QString()));
          sr.cells[3].text = text;
          sr.cells[3].span = 11;
          sr.font.name = QStringLiteral("Courier New");
          sr.font.size = 8;
        }
      }
    }
    doc.addTable(line);
    ++t.printed;
    if (sheet)
      sheet->addRow({sy_format::Format(l.dat, QStringLiteral("dd.mm.yyyy")), documentText(l),
                     sy_format::Format(double(l.xx), QStringLiteral("#")), l.posting.left(40),
                     r.sides.inQty, r.sides.outQty, r.qty, r.price.toDouble(),
                     r.sides.inVal.toDouble(), r.sides.outVal.toDouble(), r.val.toDouble()});
  }
  if (t.broughtForward) {
    sumLine(doc, QStringLiteral("PROMET"), t.period, o, false);
    sheetSum(sheet, QStringLiteral("Promet:"), t.period);
  }
  sumLine(doc, QStringLiteral("UKUPNO"), t.total, o, false);
  sheetSum(sheet, QStringLiteral("Ukupno:"), t.total);
  return t;
}

}  // namespace articlecardprint

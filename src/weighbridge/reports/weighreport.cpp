#include "weighbridge/reports/weighreport.h"

#include <QCoreApplication>
#include <QDir>

#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"
#include "weighbridge/reckoning/odvaga.h"

namespace vaga_izv {

namespace {

QString name(DbConnection& conn, const QString& sql, const QVariantList& key) {
  return QueryFirstRow(conn, sql, key).value(0).toString().trimmed();
}

QString codeLine(const QString& label, const std::optional<QString>& code, const QString& found) {
  if (!code) return label + QStringLiteral("SVI");
  return label + *code + QStringLiteral(" - ") + found;
}

QString partyName(DbConnection& conn, const std::optional<QString>& code) {
  if (!code) return QString();
  return name(conn, QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = ?"),
              {sy_util::FixLen(*code, 10)});
}

}  // namespace

QString FormName(Report r) {
  switch (r) {
    case Report::NotesByGoods:
      return QStringLiteral("vaga_i_odvage_ppa");
    case Report::NotesByPartners:
      return QStringLiteral("vaga_i_odvage_ppp");
    case Report::SettlementsByGoods:
      return QStringLiteral("vaga_i_obrotkupa_ppa");
    case Report::SettlementsInOut:
      return QStringLiteral("vaga_i_obrotkupa_ouir");
  }
  return QString();
}

QString RightOf(Report r) {
  return r == Report::NotesByGoods || r == Report::NotesByPartners
             ? QString::fromLatin1(vaga_odv::Right)
             : QStringLiteral("920833");
}

QString SheetPath(Report r) {
  return QDir(app().dataDir)
      .filePath(QStringLiteral("TEMP/") + FormName(r) + QStringLiteral(".xlsx"));
}

QString CheckPeriod(const Criteria& c) {
  if (!c.from.isValid() || !c.to.isValid()) return QStringLiteral("Obvezan je unos razdoblja.");
  if (c.to < c.from) return QStringLiteral("Datum \"do\" ne može biti prije datuma \"od\"!");
  return QString();
}

QStringList CriteriaLines(DbConnection& conn, Report r, const Criteria& c) {
  QStringList lines;
  lines << QStringLiteral("Razdoblje: ") + Date(c.from) + QStringLiteral(" - ") + Date(c.to);
  lines << QStringLiteral("Skladište: ") + c.unit + QStringLiteral(" - ") +
               name(conn, QStringLiteral("SELECT PJED_NAZ FROM PJED WHERE PJED_SIF = ?"),
                    {sy_util::FixLen(c.unit, 4)});
  const bool notes = r == Report::NotesByGoods || r == Report::NotesByPartners;
  if (notes) {
    lines << codeLine(QStringLiteral("Vaga: "), c.scale,
                      c.scale ? name(conn,
                                     QStringLiteral("SELECT VAGADVAG_NAZ FROM VAGADVAG WHERE "
                                                    "VAGADVAG_JED = ? AND VAGADVAG_SIF = ?"),
                                     {sy_util::FixLen(c.unit, 4), sy_util::FixLen(*c.scale, 3)})
                              : QString());
  } else if (r == Report::SettlementsInOut) {
    lines << QStringLiteral("Tip obračuna: 1-obračun otkupa");
  } else {
    static const char* const types[] = {"1-obračun otkupa žitarice", "2-obračun usluge vaganja",
                                        "3-obračun skladištenja i sušenja"};
    const int t = c.settlementType.value_or(0);
    lines << QStringLiteral("Tip obračuna: ") +
                 (t >= 1 && t <= 3 ? QString::fromUtf8(types[t - 1]) : QStringLiteral("SVI"));
  }
  lines << codeLine(
      QStringLiteral("Roba: "), c.goods,
      c.goods
          ? name(conn, QStringLiteral("SELECT VAGADART_NAZ FROM VAGADART WHERE VAGADART_SIF = ?"),
                 {sy_util::FixLen(*c.goods, 25)})
          : QString());
  if (r == Report::SettlementsInOut) return lines;
  lines << codeLine(QStringLiteral("Vlasnik: "), c.owner, partyName(conn, c.owner));
  lines << codeLine(QStringLiteral("Isporučitelj: "), c.sender, partyName(conn, c.sender));
  lines << codeLine(QStringLiteral("Primatelj: "), c.receiver, partyName(conn, c.receiver));
  if (r == Report::NotesByGoods)
    lines << codeLine(QStringLiteral("Mjesto istovara: "), c.place,
                      c.place ? name(conn,
                                     QStringLiteral("SELECT VAGADIST_NAZ FROM VAGADIST WHERE "
                                                    "VAGADIST_SIF = ?"),
                                     {sy_util::FixLen(*c.place, 10)})
                              : QString());
  lines << QStringLiteral("Tok robe: ") +
               (c.out ? QStringLiteral("Izlaz") : QStringLiteral("Ulaz"));
  return lines;
}

QString JoinedSelect(const QString& table, const QString& prefix) {
  const QString x = QStringLiteral("X.") + prefix;
  return QStringLiteral(
             "SELECT X.*, A.VAGADART_NAZ AS ART_NAZ, V.PART_NAZ AS VLA_NAZ, V.PART_MJE AS "
             "VLA_MJE, I.PART_NAZ AS ISP_NAZ, I.PART_MJE AS ISP_MJE, P.PART_NAZ AS PRI_NAZ, "
             "P.PART_MJE AS PRI_MJE FROM ") +
         table + QStringLiteral(" X LEFT JOIN VAGADART A ON A.VAGADART_SIF = ") + x +
         QStringLiteral("_ART LEFT JOIN PART V ON V.PART_SIF = ") + x +
         QStringLiteral("_PARVLA LEFT JOIN PART I ON I.PART_SIF = ") + x +
         QStringLiteral("_PARISP LEFT JOIN PART P ON P.PART_SIF = ") + x +
         QStringLiteral("_PARPRI WHERE ") + x + QStringLiteral("_JED = ?");
}

HeadColumns FindHead(const QHash<QString, int>& index, const QString& prefix) {
  const auto at = [&](const QString& n) { return index.value(n, -1); };
  const QString c = prefix + QLatin1Char('_');
  HeadColumns h;
  h.goods = at(c + QStringLiteral("ART"));
  h.goodsName = at(QStringLiteral("ART_NAZ"));
  const char* const parties[] = {"VLA", "ISP", "PRI"};
  for (size_t i = 0; i < 3; ++i) {
    const QString p = QLatin1String(parties[i]);
    h.parties[i] = {at(c + QStringLiteral("PAR") + p), at(p + QStringLiteral("_NAZ")),
                    at(p + QStringLiteral("_MJE"))};
  }
  h.date = at(c + QStringLiteral("DAT"));
  h.unit = at(c + QStringLiteral("JED"));
  h.kind = at(c + QStringLiteral("ISP"));
  h.number = at(c + QStringLiteral("RBR"));
  return h;
}

void ReadHead(RowHead& h, const HeadColumns& c, const DbCells& cells) {
  const auto text = [&](int col) {
    return col < 0 ? QString() : cells.value(col).toString().trimmed();
  };
  h.goods = text(c.goods);
  h.goodsName = text(c.goodsName).left(80);
  Party* parties[] = {&h.owner, &h.sender, &h.receiver};
  for (size_t i = 0; i < 3; ++i) {
    parties[i]->code = text(c.parties[i][0]);
    parties[i]->name = text(c.parties[i][1]).left(80);
    parties[i]->place = text(c.parties[i][2]).left(20);
  }
  if (c.date >= 0) h.date = cells.value(c.date).toDateTime().date();
  h.unit = text(c.unit);
  h.kind = text(c.kind);
  if (c.number >= 0) h.number = cells.value(c.number).toDouble();
}

void Sums::add(const std::vector<double>& q, double base, const Quality& values) {
  for (size_t i = 0; i < quantity.size() && i < q.size(); ++i) quantity[i] += q[i];
  for (int p = 0; p < vaga_standard::kProperties; ++p) {
    if (!values[size_t(p)]) continue;
    weighted[size_t(p)] += double(*values[size_t(p)]) / 100 * base;
    basis[size_t(p)] += base;
  }
}

void Sums::subtract(const Sums& o) {
  for (size_t i = 0; i < quantity.size() && i < o.quantity.size(); ++i)
    quantity[i] -= o.quantity[i];
  for (size_t p = 0; p < weighted.size(); ++p) {
    weighted[p] -= o.weighted[p];
    basis[p] -= o.basis[p];
  }
}

std::optional<double> Sums::average(int property) const {
  const double b = basis[size_t(property)];
  // Sums of kilograms: a basis that cancels out to a rounding rest is no basis.
  if (std::abs(b) < 0.0005) return std::nullopt;
  return Round(weighted[size_t(property)] * 100 / b, 2);
}

QString Number(double v, bool emptyWhenZero) {
  if (v == 0 && emptyWhenZero) return QString();
  return sy_format::Format(v, QStringLiteral("General Number"));
}

QString Date(const QDate& d) {
  if (!d.isValid() || IsEmptyDate(d)) return QString();
  // The rows of a list come in date order: the last date's text serves its run.
  thread_local QDate last;
  thread_local QString text;
  if (d != last) {
    text = sy_format::Format(d, QStringLiteral("dd.mm.yyyy"));
    last = d;
  }
  return text;
}

QString DocumentNumber(const QString& unit, const QString& kind, double number) {
  return unit + QLatin1Char('/') + kind + QLatin1Char('/') +
         sy_format::Format(number, QStringLiteral("#####0"));
}

void RowPair(ReportDocument& doc, const QString& format, QStringList one, QStringList two,
             const std::function<QString(int property)>& property, const QString& secondFormat) {
  for (int p = 0; p < 5; ++p) {
    one << property(p);
    two << property(p + 5);
  }
  ReportTable t(format, TableBorder::BoxColumns);
  t.addRow(one).font.size = 7;
  (secondFormat.isEmpty() ? t.addRow(two) : t.addRow(secondFormat, two)).font.size = 7;
  doc.addTable(t);
}

void SetUpDocument(ReportDocument& doc) {
  doc.clear();
  doc.exportFile = QDir(app().dataDir).filePath(QStringLiteral("report.rtf"));
  doc.pageSetup.landscape = true;
  doc.font = ReportFont();
  doc.font.size = 10;
  doc.headerFont.size = 8;
  doc.footerFont.size = 8;
  doc.setHeaderText(sy_util::ReportHeaderText());
  doc.setFooterText(sy_util::ReportFooterText(QString()));
}

void CentredLine(ReportDocument& doc, const QString& text, double size) {
  ReportTable t(QStringLiteral("^100%"));
  ReportRow& r = t.addRow({text});
  r.font.size = size;
  doc.addTable(t);
}

void PageTitle(ReportDocument& doc, const QString& title, const QStringList& criteria) {
  CentredLine(doc, title, 14);
  if (doc.currentPage() < 2)
    for (const QString& line : criteria) CentredLine(doc, line, 10);
  doc.paragraph(QStringLiteral(" "));
}

void Caption(ReportDocument& doc, const QString& text, bool grey) {
  ReportTable t(QStringLiteral("<100%"), TableBorder::BoxColumns);
  ReportRow& r = t.addRow({text});
  r.font.size = 8;
  r.font.bold = 1;
  if (grey) r.fill = QColor(191, 191, 191);
  doc.addTable(t);
}

void Breathe(size_t row) {
  if (row % 256 == 255) QCoreApplication::processEvents();
}

void Gap(ReportDocument& doc) {
  doc.paragraph(QStringLiteral(" "));
}

bool GroupDone(ReportDocument& doc, Outcome& o) {
  if (doc.keepGoing()) return true;
  o.complete = false;
  return false;
}

void Finish(ReportDocument& doc, const Outcome& o, const std::function<void()>& grandTotal) {
  if (o.complete && grandTotal) {
    doc.paragraph(QStringLiteral(" "));
    grandTotal();
  } else if (!o.complete) {
    doc.paragraph(QStringLiteral(" "));
    CentredLine(doc, QStringLiteral("ISPIS JE PREKINUT - LISTA NIJE POTPUNA!"), 10);
  }
  doc.endDoc();
  doc.onPageStart = nullptr;
}

int CompareCodes(const QString& a, const QString& b) {
  return QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive);
}

void WriteRow(ReportSheet* sheet, const QVariantList& row, Outcome& o) {
  if (!sheet) return;
  if (sheet->addRow(row))
    ++o.sheetRows;
  else
    ++o.sheetFailures;
}

QString QualityCell(const Quality& q, int property) {
  const std::optional<float>& v = q[size_t(property)];
  return v ? Number(sy_format::DecimalOfSingle(*v)) : QString();
}

QString AverageCell(const Sums& s, int property) {
  const std::optional<double> a = s.average(property);
  return a ? Number(*a, false) : QString();
}

}  // namespace vaga_izv

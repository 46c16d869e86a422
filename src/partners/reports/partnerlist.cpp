#include "partners/reports/partnerlist.h"

#include "company/dbconnection.h"
#include "company/recordset.h"
#include "partners/reports/printparts.h"
#include "report/reportdocument.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"

namespace partner_list {

namespace {

const QString kBlock = QStringLiteral("<11%|<27%|<20%|<12%|<15%|<15%");

QString field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value().toString().trimmed();
}

void sideRow(ReportSheet* side, Recordset& rs) {
  if (!side) return;
  QVariantList row;
  for (const char* f : {"PART_SIF", "PART_NAZ", "PART_ULI", "PART_DRZ", "PART_PTT", "PART_MJE",
                        "PART_OIB", "PART_TEL", "PART_FAX", "PART_EMA", "PART_IBAN"})
    row << field(rs, f);
  side->addRow(row);
}

void printLists(ReportDocument& doc, const Criteria& c, Recordset& rs, bool ibanOnly,
                ReportSheet* side) {
  QString heading;
  bool first = true;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    QString key;
    if (c.sort == 2) key = field(rs, "PART_NAZ").left(1).toUpper();
    if (c.sort == 3) key = field(rs, "PART_MJE");
    if (c.sort == 4) key = field(rs, "PART_GRU");
    if (c.sort != 1 && (first || key != heading)) {
      heading = key;
      doc.paragraph(QString());
      ReportTable h = partner_print::Sized(QStringLiteral("<100%"), TableBorder::None, 10);
      h.font.bold = true;
      h.addRow({key});
      doc.addTable(h);
    }
    first = false;
    ReportTable block = partner_print::Sized(kBlock, TableBorder::Box, 6);
    block.addRow({field(rs, "PART_SIF"), field(rs, "PART_NAZ"), field(rs, "PART_ULI"),
                  field(rs, "PART_OIB"), field(rs, "PART_TEL"),
                  field(rs, ibanOnly ? "PART_IBAN" : "PART_ZRN")});
    block.addRow({QString(), field(rs, "PART_OPI"),
                  field(rs, "PART_DRZ") + QLatin1Char(' ') + field(rs, "PART_PTT") +
                      QLatin1Char(' ') + field(rs, "PART_MJE"),
                  field(rs, "PART_MBR"), field(rs, "PART_FAX"), QString()});
    block.addRow({QString(), QString(), QString(), QString(), field(rs, "PART_EMA"), QString()});
    doc.addTable(block);
    sideRow(side, rs);
    if (!doc.keepGoing()) break;
  }
}

QStringList label(Recordset& rs) {
  const QString pad = QStringLiteral("     ");
  const QString naz = field(rs, "PART_NAZ"), opi = field(rs, "PART_OPI");
  QStringList place;
  for (const char* f : {"PART_DRZ", "PART_PTT", "PART_MJE"})
    if (!field(rs, f).isEmpty()) place << field(rs, f);
  auto line = [&pad](const QString& s) { return s.isEmpty() ? QString() : pad + s; };
  return {QString(),
          line(opi.isEmpty() ? QString() : naz),
          line(opi.isEmpty() ? naz : opi),
          line(field(rs, "PART_ULI")),
          line(place.join(QLatin1Char(' '))),
          line(field(rs, "PART_NDRZ"))};
}

void printLabels(ReportDocument& doc, Recordset& rs, ReportSheet* side) {
  rs.MoveFirst();
  while (!rs.Eof()) {
    const QStringList left = label(rs);
    sideRow(side, rs);
    rs.MoveNext();
    QStringList right(6);
    if (!rs.Eof()) {
      right = label(rs);
      sideRow(side, rs);
      rs.MoveNext();
    }
    ReportTable block = partner_print::Sized(QStringLiteral("<50%|<50%"), TableBorder::Box, 10);
    for (int i = 0; i < 6; ++i) block.addRow({left[i], right[i]});
    // A block is never split across pages.
    const double height = 6 * (doc.lineHeight(block.font) + 2 * block.padY) + 60;
    if (doc.currentY() + height > doc.bodyBottom()) doc.newPage();
    doc.addTable(block);
    if (!doc.keepGoing()) break;
  }
}

}  // namespace

QString SelectionSql(DbConnection& conn, const Criteria& c, int codeType, QVariantList* params) {
  QStringList where;
  params->clear();
  if (c.codes) {
    where << QStringLiteral("PART_SIF >= ?") << QStringLiteral("PART_SIF <= ?");
    *params << c.codeFrom.trimmed() << c.codeTo.trimmed();
  }
  if (c.group) {
    where << QStringLiteral("PART_GRU = ?");
    *params << c.groupValue.trimmed();
  }
  if (c.kind && c.kindValue != 0) {
    where << QStringLiteral("PART_VRS = ?");
    *params << c.kindValue;
  }
  if (c.vatClass) {
    where << QStringLiteral("PART_VRN = ?");
    *params << c.vatClassValue;
  }
  if (c.onlyActive) where << QStringLiteral("(PART_AKT IS NULL OR PART_AKT <> 1)");
  if (c.onlyWeb) where << QStringLiteral("PART_WEB = 1");
  if (c.onlyEracun) where << QStringLiteral("PART_ERACUN = 1");
  QString order;
  switch (c.sort) {
    case 2:
      order = QStringLiteral("PART_NAZ, PART_SIF");
      break;
    case 3:
      order = QStringLiteral("PART_MJE, PART_NAZ");
      break;
    case 4:
      order = QStringLiteral("PART_GRU, PART_NAZ");
      break;
    default:
      order = codeType == 2 ? conn.dialect().castInt(QStringLiteral("PART_SIF"))
                            : QStringLiteral("PART_SIF");
  }
  return QStringLiteral("SELECT * FROM PART") +
         (where.isEmpty() ? QString()
                          : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "))) +
         QStringLiteral(" ORDER BY ") + order;
}

QStringList SideColumns() {
  return {QStringLiteral("SifraPartnera"), QStringLiteral("NazivPartnera"),
          QStringLiteral("UlicaPartnera"), QStringLiteral("DrzavaPartnera"),
          QStringLiteral("PttPartnera"),   QStringLiteral("MjestoPartnera"),
          QStringLiteral("OibPartnera"),   QStringLiteral("TelPartnera"),
          QStringLiteral("FaxPartnera"),   QStringLiteral("EmailPartnera"),
          QStringLiteral("IbanPartnera")};
}

void InstallPageTop(ReportDocument& doc, const Criteria& c, bool ibanOnly) {
  if (c.form == 3) {
    doc.onPageStart = nullptr;
    return;
  }
  doc.onPageStart = [c, ibanOnly](ReportDocument& d) {
    ReportTable title = partner_print::Sized(QStringLiteral("^100%"), TableBorder::None, 12);
    title.addRow({QStringLiteral("Partneri")});
    d.addTable(title);
    d.paragraph(QString());
    if (d.currentPage() == 1) {
      auto yes = [](bool b) { return b ? QStringLiteral("Da") : QStringLiteral("Ne"); };
      ReportTable crit = partner_print::Sized(QStringLiteral("^100%"), TableBorder::None, 8);
      crit.addRow(
          {QStringLiteral("Za šifre partnera: ") +
           (c.codes ? QStringLiteral("od: ") + c.codeFrom + QStringLiteral(" do: ") + c.codeTo
                    : QStringLiteral("Sve"))});
      crit.addRow({QStringLiteral("Za grupu partnera: ") +
                   (c.group ? c.groupValue : QStringLiteral("Sve"))});
      crit.addRow(
          {QStringLiteral("Za vrstu partnera: ") + (c.kind ? c.kindText : QStringLiteral("Sve"))});
      crit.addRow({QStringLiteral("Za vrstu računa partnera: ") +
                   (c.vatClass ? c.vatClassText : QStringLiteral("Sve"))});
      crit.addRow({QStringLiteral("Samo aktivni partneri: ") + yes(c.onlyActive)});
      crit.addRow({QStringLiteral("Samo web partneri: ") + yes(c.onlyWeb)});
      crit.addRow({QStringLiteral("Samo e-račun partneri: ") + yes(c.onlyEracun)});
      d.addTable(crit);
      d.paragraph(QString());
    }
    ReportTable head = partner_print::Sized(kBlock, TableBorder::Box, 6);
    head.fill = QColor(191, 191, 191);
    head.addRow({QStringLiteral("Šifra"), QStringLiteral("Naziv"), QStringLiteral("Ulica"),
                 QStringLiteral("OIB"), QStringLiteral("Telefon"),
                 ibanOnly ? QStringLiteral("IBAN") : QStringLiteral("Žiro-račun")});
    head.addRow({QString(), QString(), QStringLiteral("Država/Ptt/Mjesto"),
                 QStringLiteral("Matični broj"), QStringLiteral("Fax"), QString()});
    head.addRow({QString(), QString(), QString(), QString(), QStringLiteral("E-mail"), QString()});
    d.addTable(head);
  };
}

void PrintList(ReportDocument& doc, const Criteria& c, Recordset& selection, bool ibanOnly,
               ReportSheet* side) {
  if (selection.RecordCount() == 0) return;
  if (c.form == 3)
    printLabels(doc, selection, side);
  else
    printLists(doc, c, selection, ibanOnly, side);
}

}  // namespace partner_list

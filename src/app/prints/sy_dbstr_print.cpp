#include "app/prints/sy_dbstr_print.h"
#include <QEventLoop>
#include <algorithm>
#include "core/format.h"
#include "report/reportoutput.h"
#include "report/reportsheet.h"
#include "report/reporttable.h"

namespace {
const QString kColumns = QStringLiteral("<10%|<20%|<50%|>20%");
const QColor kGrey(225, 225, 225);

ReportTable smallTable(const QString& format, TableBorder border) {
  ReportTable t(format, border);
  ReportFont f;
  f.size = 8;
  t.setFont(f);
  return t;
}
}  // namespace

sy_dbstr_print::sy_dbstr_print(const ListPrintSettings& s, const std::vector<CatalogueRow>& rows,
                               const Database& db, QWidget* parent)
    : ListPrintWindow(s, parent), rows_(rows), db_(db) {
  setObjectName(QStringLiteral("sy_dbstr_print"));
}

void sy_dbstr_print::Form_Init(const ListPrintSettings& settings,
                               const std::vector<CatalogueRow>& rows, const Database& db) {
  sy_dbstr_print w(settings, rows, db);
  w.ShowModal();
}

QStringList sy_dbstr_print::SideColumns() {
  return {QStringLiteral("RedniBroj"), QStringLiteral("NazivTabele"), QStringLiteral("OpisTabele"),
          QStringLiteral("BrojZapisa")};
}

void sy_dbstr_print::setPageTexts() {
  doc.setHeaderText(
      sy_util::ReportHeaderText(settings.company, settings.country, settings.datumListe));
  doc.setFooterText(sy_util::ReportFooterText(QStringLiteral("IZV100261"), settings.copyright));
}

void sy_dbstr_print::PrintList(ReportDocument& doc, std::vector<CatalogueRow> rows,
                               const Database& db, ReportSheet* side) {
  std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
    return a.TMP_NAZTAB.compare(b.TMP_NAZTAB, Qt::CaseInsensitive) < 0;
  });

  ReportTable base = smallTable(QStringLiteral("<100%"), TableBorder::Box);
  QString source = db.dataSource;
  if (db.provider == QLatin1String("MSSQL"))
    source += QStringLiteral(" (") + db.initCatalog + QLatin1Char(')');
  base.addRow({QStringLiteral("Baza podataka:")});
  base.addRow({source});
  doc.addTable(base);
  doc.paragraph(QStringLiteral(" "));

  ReportTable head = smallTable(kColumns, TableBorder::BoxColumns);
  head.fill = kGrey;
  head.addRow({QStringLiteral("Popis tabela:")}).cells[0].span = 4;
  head.addRow({QStringLiteral("Redni broj"), QStringLiteral("Naziv tabele"),
               QStringLiteral("Opis tabele"), QStringLiteral("Broj zapisa")});
  doc.addTable(head);

  int n = 0;
  for (const CatalogueRow& r : rows) {
    ++n;
    const QStringList cells = {
        sy_format::Format(double(n), QStringLiteral("#####0")) + QLatin1Char('.'), r.TMP_NAZTAB,
        r.TMP_OPITAB, sy_format::Format(r.TMP_RNOTAB, QStringLiteral("#####0"))};
    ReportTable row = smallTable(kColumns, TableBorder::BoxColumns);
    row.addRow(cells);
    doc.addTable(row);
    if (side) side->addRow({cells[0], cells[1], cells[2], cells[3]});
    if (!doc.keepGoing()) break;
  }
}

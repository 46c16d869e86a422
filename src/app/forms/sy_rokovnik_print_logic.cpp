#include "app/forms/sy_rokovnik_print_logic.h"
#include "app/forms/sy_rokovnik_logic.h"
#include "company/recordset.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "ui/sy_color.h"

namespace sy_rokovnik_print_logic {

namespace {

const char* const kShort[] = {"Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned"};

ReportFont sized(double points, bool bold = false) {
  ReportFont f;
  f.size = points;
  f.bold = bold;
  return f;
}

void title(ReportDocument& doc, const QString& second, bool whole) {
  ReportTable t(QStringLiteral("^100%"), TableBorderFromCode(1));
  t.setFont(whole ? sized(14, true) : sized(10, true));
  t.addRow({QStringLiteral("ROKOVNIK")});
  t.addRow({second});
  doc.addTable(t);
  doc.paragraph(QStringLiteral(" "));
}

QColor fillOf(const QVariant& v) {
  return sy_color::ToQColor(v.isValid() ? v.toLongLong() : sy_color::White);
}

}  // namespace

QString DayCaption(int k, const QDate& monday) {
  return QString::fromUtf8(kShort[k - 1]) + QStringLiteral(", ") +
         monday.addDays(k - 1).toString(QStringLiteral("dd.MM.yyyy"));
}

void PrintBody(ReportDocument& doc, Recordset& week, const QDate& monday, const Choice& choice) {
  const QString day = QStringLiteral("TMP_DAY%1"), bck = QStringLiteral("TMP_BCK%1");
  if (!choice.byDays) {
    title(doc, sy_rokovnik_logic::WeekLabel(monday), true);
    const QString format = QStringLiteral("<9%|<13%|<13%|<13%|<13%|<13%|<13%|<13%");
    ReportTable head(format, TableBorderFromCode(9));
    head.setFont(sized(10));
    QStringList headings{QString()};
    for (int k = 1; k <= 7; ++k) headings << sy_rokovnik_logic::DayHeading(k, monday);
    head.addRow(headings);
    doc.addTable(head);
    for (week.MoveFirst(); !week.Eof(); week.MoveNext()) {
      ReportTable row(format, TableBorderFromCode(9));
      QStringList cells{week.Fields(QStringLiteral("TMP_SAT")).Value().toString()};
      for (int k = 1; k <= 7; ++k) cells << week.Fields(day.arg(k)).Value().toString();
      ReportRow& r = row.addRow(cells);
      for (int k = 1; k <= 7; ++k)
        r.cells[size_t(k)].fill = fillOf(week.Fields(bck.arg(k)).Value());
      doc.addTable(row);
      if (!doc.keepGoing()) return;
    }
    return;
  }
  bool first = true;
  for (int k = 1; k <= 7; ++k) {
    if (!choice.days[size_t(k - 1)]) continue;
    if (!first) doc.newPage();
    first = false;
    title(doc, DayCaption(k, monday), false);
    const QString format = QStringLiteral("<10%|<90%");
    ReportTable head(format, TableBorderFromCode(9));
    head.setFont(sized(10));
    head.addRow({QString(), sy_rokovnik_logic::DayHeading(k, monday)});
    doc.addTable(head);
    for (week.MoveFirst(); !week.Eof(); week.MoveNext()) {
      ReportTable row(format, TableBorderFromCode(9));
      ReportRow& r = row.addRow({week.Fields(QStringLiteral("TMP_SAT")).Value().toString(),
                                 week.Fields(day.arg(k)).Value().toString()});
      r.cells[1].fill = fillOf(week.Fields(bck.arg(k)).Value());
      doc.addTable(row);
      if (!doc.keepGoing()) return;
    }
  }
}

}  // namespace sy_rokovnik_print_logic

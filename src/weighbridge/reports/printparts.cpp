#include "weighbridge/reports/printparts.h"

#include <QDateTime>
#include <QTextDocument>

#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "report/reportdocument.h"
#include "ui/sy_rtf.h"

namespace wb_print {

namespace {

QString html(const QVariant& rtf) {
  const QString t = rtf.toString();
  if (!sy_rtf::IsRtf(t)) return t.toHtmlEscaped();
  QTextDocument doc;
  sy_rtf::ToTextDocument(sy_rtf::Read(t), doc);
  return doc.toHtml();
}

double number(const codelist::Record& r, const char* column) {
  return r.value(QLatin1String(column)).toDouble();
}

}  // namespace

std::optional<codelist::Record> Settings(DbConnection& conn, const QString& code) {
  const DbFirstRow row =
      QueryFirstRow(conn, QStringLiteral("SELECT * FROM DOBR WHERE DOBR_SIF = ?"), {code});
  if (!row.found()) return std::nullopt;
  codelist::Record r;
  for (int i = 0; i < row.columns.size(); ++i)
    r.insert(row.columns[i].name.toUpper(), row.values[i]);
  return r;
}

QString IncomeStatement() {
  return QStringLiteral(
      "Izjavljujem da nisam porezni obveznik po čl. 29. st. 3. Zakona o porezu na dohodak i da "
      "sam upisan u Upisnik poljoprivrednih gospodarstava");
}

QString StatementText(DbConnection& conn, const std::optional<codelist::Record>& settings,
                      const char* column, const QString& builtIn) {
  if (!settings) return builtIn;
  const QString code = settings->value(QLatin1String(column)).toString().trimmed();
  if (code.isEmpty()) return builtIn;
  const DbFirstRow stored =
      QueryFirstRow(conn, QStringLiteral("SELECT DTXT_MTXT FROM DTXT WHERE DTXT_SIF = ?"),
                    {sy_util::FixLen(code, 10)});
  return stored.found() ? stored.value(0).toString() : builtIn;
}

QString Place(DbConnection& conn, const QString& unit) {
  const QString mje =
      QueryFirstRow(conn, QStringLiteral("SELECT PJED_MJE FROM PJED WHERE PJED_SIF = ?"),
                    {sy_util::FixLen(unit, 4)})
          .value(0)
          .toString()
          .trimmed();
  if (!mje.isEmpty() || !app().company) return mje;
  return app().company->CompanyMje.trimmed();
}

ReportFontOverride Font(double size, bool bold, const char* name) {
  ReportFontOverride f;
  f.size = size;
  f.bold = bold ? 1 : -1;
  if (name) f.name = QLatin1String(name);
  return f;
}

QString SetUp(ReportDocument& doc, double left, double right, bool printDate,
              const QString& label) {
  doc.clear();
  doc.pageSetup.landscape = false;
  doc.pageSetup.marginLeft = left;
  doc.pageSetup.marginTop = 720;
  doc.pageSetup.marginRight = right;
  doc.pageSetup.marginBottom = 720;
  doc.font = ReportFont();
  doc.font.size = 10;
  doc.setHeaderText(QString());
  return printDate
             ? label + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
             : QString();
}

void Gap(ReportDocument& doc) {
  doc.paragraph(QStringLiteral(" "));
}

void HeaderBlock(ReportDocument& doc, const std::optional<codelist::Record>& settings) {
  if (!settings) return;
  const double left = doc.pageSetup.marginLeft;
  const double top = doc.pageSetup.marginTop;
  const double h = number(*settings, "DOBR_HRTFH");
  doc.richText(html(settings->value(QStringLiteral("DOBR_HRTF"))),
               QRectF(left, top, number(*settings, "DOBR_HRTFW"), h));
  doc.setCurrentY(top + h);
}

void BottomBlocks(ReportDocument& doc, const std::optional<codelist::Record>& settings) {
  if (!settings) return;
  const double left = doc.pageSetup.marginLeft;
  const double bh = number(*settings, "DOBR_BRTFH");
  if (doc.currentY() > doc.pageHeight() - doc.pageSetup.marginBottom - bh) doc.newPage();
  doc.richText(html(settings->value(QStringLiteral("DOBR_BRTF"))),
               QRectF(left, doc.currentY(), number(*settings, "DOBR_BRTFW"), bh));
  const double fh = number(*settings, "DOBR_FRTFH");
  doc.richText(html(settings->value(QStringLiteral("DOBR_FRTF"))),
               QRectF(left, doc.pageHeight() - doc.pageSetup.marginBottom - fh,
                      number(*settings, "DOBR_FRTFW"), fh));
}

}  // namespace wb_print

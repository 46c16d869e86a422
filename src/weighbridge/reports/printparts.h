#pragma once
#include <QString>
#include <QVariant>
#include <optional>

#include "masterdata/reckoning/codelist.h"
#include "report/reporttable.h"

class DbConnection;
class ReportDocument;

// What the weighbridge prints share: the form settings row with its rich-text header,
// bottom and page-foot blocks, the unit's place, fonts and blank lines.
namespace wb_print {

// The settings row of a print form ("VAGAODV", "VAGAOBR"); none when there is no row.
std::optional<codelist::Record> Settings(DbConnection& conn, const QString& code);

// The seller's statement on income tax and the farm register that the blocks print when the
// settings name no text of their own.
QString IncomeStatement();

// The document text whose code the settings row holds in column, or builtIn when the row, the
// code or the text is missing.
QString StatementText(DbConnection& conn, const std::optional<codelist::Record>& settings,
                      const char* column, const QString& builtIn);

// The unit's place, or the company's when the unit has none.
QString Place(DbConnection& conn, const QString& unit);

ReportFontOverride Font(double size, bool bold = false, const char* name = nullptr);

// A portrait page in 10 pt with these margins (twips) and no header text, the document
// cleared. Answers the print time as label + "dd.mm.yyyy hh:mm:ss", or empty when the time
// is not printed.
QString SetUp(ReportDocument& doc, double left, double right, bool printDate, const QString& label);
void Gap(ReportDocument& doc);  // a paragraph of one blank

// The header block at the top margin; the writing position moves below it.
void HeaderBlock(ReportDocument& doc, const std::optional<codelist::Record>& settings);
// The bottom block where the writing stands (on a new page when it does not fit) and the
// page-foot block above the bottom margin.
void BottomBlocks(ReportDocument& doc, const std::optional<codelist::Record>& settings);

}  // namespace wb_print

#pragma once
#include <QString>

class ReportDocument;

// The PDF of a document written from its pages directly, several pages at a time: text as
// the glyphs Qt's layout places, in subsets of the TrueType fonts embedded with their
// Unicode map (the text can be searched and copied), lines, boxes, pictures and barcodes.
// Unsupported: the document holds what only the painter draws alike (rich text,
// underlined or translucent drawing, a font that is not TrueType or is synthesised);
// nothing was written and the painter's PDF is to be used.
enum class ReportPdfResult { Written, Failed, Unsupported };
ReportPdfResult WriteReportPdf(const ReportDocument& doc, const QString& path,
                               const QString& title);

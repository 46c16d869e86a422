#pragma once
#include <QByteArray>
#include <QString>

class ReportDocument;

// The RTF copy of a document: its paragraphs and table rows in the order drawn, with
// page breaks, fonts, alignment, shading, borders and the page texts ("%d" as the page
// field). Free drawings (boxes at positions, pictures, barcodes) have no place in it.
QByteArray ReportRtf(const ReportDocument& doc);
bool WriteReportRtf(const ReportDocument& doc, const QString& path);

#pragma once
#include <QDateTime>
#include <QString>

class QToolBar;
class ReportFileDialog;
class ReportWindow;
class SyLibClsCompany;

// The common parts of every report window: page texts, toolbar pictures, the ways out of
// the preview into files, and the printer choice. The routes through the Windows PDF
// printers are direct PDF output here.
namespace sy_util {

// The page header: the company block on the left (by the company's country, `DCFG_DRZ`),
// on the right date and time (when "Ispis_DatumListe" is not 0) and "Stranica: %d".
QString ReportHeaderText(const SyLibClsCompany& company, int country, int datumListe,
                         const QDateTime& now = QDateTime::currentDateTime());
// The same for the open company and the workstation's options.
QString ReportHeaderText();
// "Nostrel " and the version when "Ispis_Copyright" is 1.
QString VerzijaProgramaTekst(int copyright);
QString VerzijaProgramaTekst();
QString ReportFooterText(const QString& left, int copyright);
QString ReportFooterText(const QString& left);

// Pictures of the toolbar buttons: by position (the first six) or by key.
void ReportToolbarInit(QToolBar* toolbar);
void ReportToolbarSetup(QToolBar* toolbar);

// Save dialog for PDF or RTF; the PDF opens in the viewer, the RTF is the copy written
// while the document was built. Nothing happens while the preview is hidden.
void ReportSaveAs(ReportWindow& vsp, ReportFileDialog& cdlg, const QString& suggestedName);
// Formerly a PDF printer that asked for the file: the save dialog, then the PDF.
void ReportToPdfPrinter(ReportWindow& vsp);
// The save dialog (PDF only) in the TEMP folder, the PDF, then the viewer.
void ReportToPdfFile(ReportWindow& vsp, ReportFileDialog& cdlg, const QString& suggestedName);
// The PDF of the given path without asking; the caller checks for the file.
void ReportToPdfPath(ReportWindow& vsp, const QString& path);

// The program's current printer (at start the system's default); an empty text when none.
QString PrinterNaziv();
bool PrinterExists(const QString& deviceName);
bool PrinterSelect(const QString& deviceName);
void PrinterSet(const QString& deviceName);

}  // namespace sy_util

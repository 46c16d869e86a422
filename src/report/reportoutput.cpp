#include "report/reportoutput.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStyle>
#include <QToolBar>
#include "company/sylibclscompany.h"
#include "core/appcontext.h"
#include "report/reportwindow.h"
#include "ui/shellhelpers.h"

namespace sy_util {

namespace {

const QString kLineBreak = QStringLiteral("\n");
const QString kSaveTitle = QStringLiteral("Pohrani listu kao");
const QString kPdfFilter = QStringLiteral("Adobe PDF Files (*.pdf)|*.pdf");

QString tempDir() {
  return QDir(app().dataDir).filePath(QStringLiteral("TEMP"));
}

bool previewShown(ReportWindow& w) {
  return w.vsp && w.vsp->isVisible();
}

// Writes the PDF of the preview's document over an existing file of that path.
bool writePdf(ReportWindow& w, const QString& path) {
  if (w.doc.pageCount() == 0) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (QFile::exists(path)) QFile::remove(path);
  return w.doc.writePdf(path);
}

const char* const kToolbarKeys[] = {"tbclose", "tbpdf",   "tbxls", "tboptions",
                                    "tbprint", "tbsetup", "tbhelp"};

QIcon toolbarIcon(const QString& key) {
  QStyle* st = QApplication::style();
  if (key == QLatin1String("tbclose")) return st->standardIcon(QStyle::SP_DialogCloseButton);
  if (key == QLatin1String("tbpdf")) return st->standardIcon(QStyle::SP_DialogSaveButton);
  if (key == QLatin1String("tbxls")) return st->standardIcon(QStyle::SP_FileDialogDetailedView);
  if (key == QLatin1String("tboptions")) return st->standardIcon(QStyle::SP_FileDialogContentsView);
  if (key == QLatin1String("tbprint")) return st->standardIcon(QStyle::SP_DriveNetIcon);
  if (key == QLatin1String("tbsetup")) return st->standardIcon(QStyle::SP_FileDialogInfoView);
  if (key == QLatin1String("tbhelp")) return st->standardIcon(QStyle::SP_MessageBoxQuestion);
  return QIcon();
}

// The program's own printer choice, kept for the run; empty until a printer is selected.
struct PrinterChoice {
  QString name;
};
QString& chosenPrinter() {
  return app().Get<PrinterChoice>().name;
}

}  // namespace

QString ReportHeaderText(const SyLibClsCompany& c, int country, int datumListe,
                         const QDateTime& now) {
  QString h;
  if (country >= 2 && country <= 5) {
    h = c.CompanyNaz + kLineBreak + c.CompanyUli + kLineBreak;
    QString ptt = c.CompanyPtt + QLatin1Char(' ');
    while (ptt.startsWith(QLatin1Char(' '))) ptt.remove(0, 1);
    h += ptt + c.CompanyMje;
  } else {
    const QString drz = c.CompanyDrz.trimmed(), ptt = c.CompanyPtt.trimmed(),
                  mje = c.CompanyMje.trimmed(), oib = c.CompanyOib.trimmed();
    h = c.CompanyNaz + kLineBreak;
    if (!drz.isEmpty()) h += drz + QLatin1Char('-');
    if (!(drz + ptt).isEmpty()) h += ptt + QLatin1Char(' ');
    if (!(drz + ptt + mje).isEmpty()) h += mje + QStringLiteral(", ");
    h += c.CompanyUli + kLineBreak;
    if (!oib.isEmpty()) h += QStringLiteral("OIB: ");
    h += oib;
  }
  h += QStringLiteral("||");
  if (datumListe != 0)
    h += QStringLiteral("Datum: ") + now.date().toString(QStringLiteral("dd.MM.yyyy"));
  h += kLineBreak;
  if (datumListe != 0)
    h += QStringLiteral("Vrijeme: ") + now.time().toString(QStringLiteral("hh:mm"));
  h += kLineBreak + QStringLiteral("Stranica: %d");
  return h;
}

QString ReportHeaderText() {
  const SyLibClsCompany none;
  return ReportHeaderText(app().company ? *app().company : none, app().euro.DCFG_DRZ,
                          app().options.Ispis_DatumListe);
}

QString VerzijaProgramaTekst() {
  return VerzijaProgramaTekst(app().options.Ispis_Copyright);
}

QString ReportFooterText(const QString& left) {
  return ReportFooterText(left, app().options.Ispis_Copyright);
}

QString VerzijaProgramaTekst(int copyright) {
  if (copyright != 1) return QString();
  QString v = QCoreApplication::applicationVersion();
  if (v.isEmpty()) v = QStringLiteral(KORVENA_VERSION);
  const QStringList p = v.split(QLatin1Char('.'));
  return QStringLiteral("Nostrel ") + p.value(0, QStringLiteral("0")) + QLatin1Char('.') +
         p.value(1, QStringLiteral("0")) + QLatin1Char('.') + p.value(2, QStringLiteral("0"));
}

QString ReportFooterText(const QString& left, int copyright) {
  return left + QLatin1Char('|') + VerzijaProgramaTekst(copyright) + QLatin1Char('|');
}

void ReportToolbarInit(QToolBar* toolbar) {
  if (!toolbar) return;
  const QList<QAction*> actions = toolbar->actions();
  for (int i = 0; i < 6 && i < actions.size(); ++i)
    actions[i]->setIcon(toolbarIcon(QString::fromLatin1(kToolbarKeys[i])));
}

void ReportToolbarSetup(QToolBar* toolbar) {
  if (!toolbar) return;
  for (const char* key : kToolbarKeys) {
    const QString k = QString::fromLatin1(key);
    for (QAction* a : toolbar->actions())
      if (a->objectName() == k) a->setIcon(toolbarIcon(k));
  }
}

void ReportSaveAs(ReportWindow& vsp, ReportFileDialog& cdlg, const QString& suggestedName) {
  if (!previewShown(vsp)) return;
  cdlg.DialogTitle = kSaveTitle;
  cdlg.InitDir = tempDir();
  cdlg.FileName = suggestedName;
  cdlg.Filter = kPdfFilter + QStringLiteral("|Rich Text Format (*.rtf)|*.rtf");
  cdlg.FilterIndex = 1;
  // A cancelled dialog answers false; a file chosen under the proposed name is saved too.
  if (!cdlg.ShowSave(&vsp)) return;
  const QString path = QDir(cdlg.InitDir).absoluteFilePath(cdlg.FileName);
  if (cdlg.FilterIndex == 2) {
    if (vsp.doc.exportFile.isEmpty() || !QFile::exists(vsp.doc.exportFile)) return;
    if (QFile::exists(path)) QFile::remove(path);
    QFile::copy(vsp.doc.exportFile, path);
    return;
  }
  if (cdlg.FilterIndex != 1) return;
  if (writePdf(vsp, path)) OpenPdf(path, vsp.pdfViewer);
}

void ReportToPdfPrinter(ReportWindow& vsp) {
  if (!previewShown(vsp)) return;
  ReportFileDialog& cdlg = vsp.cdlg_vsp;
  cdlg.DialogTitle = kSaveTitle;
  cdlg.InitDir = tempDir();
  cdlg.FileName = QString();
  cdlg.Filter = kPdfFilter;
  cdlg.FilterIndex = 1;
  if (!cdlg.ShowSave(&vsp)) return;
  writePdf(vsp, QDir(cdlg.InitDir).absoluteFilePath(cdlg.FileName));
}

void ReportToPdfFile(ReportWindow& vsp, ReportFileDialog& cdlg, const QString& suggestedName) {
  if (!previewShown(vsp)) return;
  QDir().mkpath(tempDir());
  cdlg.DialogTitle = kSaveTitle;
  cdlg.InitDir = tempDir();
  cdlg.FileName = suggestedName;
  cdlg.Filter = kPdfFilter;
  cdlg.FilterIndex = 1;
  if (!cdlg.ShowSave(&vsp)) return;
  const QString path = QDir(cdlg.InitDir).absoluteFilePath(cdlg.FileName);
  if (writePdf(vsp, path)) OpenPdf(path, vsp.pdfViewer);
}

void ReportToPdfPath(ReportWindow& vsp, const QString& path) {
  if (!previewShown(vsp)) return;
  writePdf(vsp, path);
}

QString PrinterNaziv() {
  if (!chosenPrinter().isEmpty()) return chosenPrinter();
  return QPrinterInfo::defaultPrinterName();
}

bool PrinterExists(const QString& deviceName) {
  return QPrinterInfo::availablePrinterNames().contains(deviceName, Qt::CaseSensitive);
}

bool PrinterSelect(const QString& deviceName) {
  if (!PrinterExists(deviceName)) return false;
  chosenPrinter() = deviceName;
  return true;
}

void PrinterSet(const QString& deviceName) {
  PrinterSelect(deviceName);
}

}  // namespace sy_util

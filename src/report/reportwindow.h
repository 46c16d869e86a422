#pragma once
#include <QWidget>
#include <functional>
#include "report/reportdocument.h"
#include "report/reportfiledialog.h"
#include "report/reportpreview.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPrinter;
class QToolBar;

// The report window: the toolbar `tbar_vsp` over the preview `vsp` of the document.
// The toolbar buttons are actions named by their keys ("tbclose", "tbpdf", "tbxls",
// "tboptions", "tbprint", "tbsetup", "tbhelp"); close, print and page set-up act here,
// every click is also announced to the form by toolbarClicked.
class ReportWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ReportWindow(QWidget* parent = nullptr);
  ~ReportWindow() override;

  ReportDocument doc;
  ReportFileDialog cdlg_vsp;
  // Viewer program for written PDF files (a workstation setting; empty: the desktop's).
  QString pdfViewer;
  // The spreadsheet button is offered only when the list writes its side table.
  bool createXls = false;

  QToolBar* tbar_vsp = nullptr;
  ReportPreview* vsp = nullptr;
  QCheckBox* chkb_vsp_state = nullptr;
  QFrame* line_cursor = nullptr;
  QLabel* statusLabel = nullptr;

  // Adds a toolbar button with its key and caption.
  QAction* addButton(const QString& key, const QString& caption);
  QAction* button(const QString& key) const;
  // The seven buttons of the list prints: "Zatvori", "Export", "Export", "Opcije", "Tisak",
  // "Stranica", "Pomoć".
  void addStandardButtons();
  // The buttons of the document prints: "Zatvori", "Pohrani", ("Export" with withXls), "Opcije",
  // "Tisak", "Stranica" and a disabled "Pomoć"; pictures by position.
  void addPrintButtons(bool withXls = false);

  void setStatusText(const QString& text);
  QString statusText() const;

  // The print dialog (page range), then the chosen pages without a further dialog.
  bool printWithDialog();
  // The whole document on the program's current printer, no dialog.
  bool printDirect();
  // Answers in place of the print dialog (tests): set up the printer, false to cancel.
  std::function<bool(QPrinter&)> printDialogResponder;
  void pageSetupDialog();

  // Shows the window maximised and application-modal, and returns when it is closed.
  void ShowModal();

  // The PDF export of the list prints by the workstation's PDF route ("Ispis_ExportPdf").
  void exportPdf(int pdfRoute, const QString& suggestedName);
  // "tbxls": a copy of the spreadsheet file under a name the user chooses ("Pohrani listu
  // kao", proposed name, .xlsx); nothing without the preview or the file, and a copy that
  // cannot be written is told.
  void saveSheetCopy(const QString& sheet, const QString& proposedName);

 Q_SIGNALS:
  void toolbarClicked(const QString& key);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void onDocState(int state);
  void applyScreenState(bool preview);
  void onAction(QAction* a);
};

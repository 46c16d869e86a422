#pragma once
#include "company/sylibclscompany.h"
#include "report/reportwindow.h"

class ReportSheet;

// Workstation and session values the list prints read (from "Options.dat" and the session).
struct ListPrintSettings {
  int datumListe = 0;  // "Ispis_DatumListe"
  int copyright = 0;   // "Ispis_Copyright"
  int exportPdf = 0;   // "Ispis_ExportPdf"
  int createXls = 0;   // "Ispis_CreateXls"
  int country = 1;     // DCFG_DRZ
  SyLibClsCompany company;

  // The values of the running program: workstation options, session and open company.
  static ListPrintSettings FromApp();
};

// The frame shared by the company and database list prints: caption, toolbar, the
// document rebuilt on every activation, PDF by the workstation's route and the
// spreadsheet side table "TEMP/REPORT.xlsx" saved under a name of the user's choice.
class ListPrintWindow : public ReportWindow {
  Q_OBJECT
 public:
  explicit ListPrintWindow(const ListPrintSettings& settings, QWidget* parent = nullptr);

  ListPrintSettings settings;

  // Builds the document anew: set-up, page texts, the list.
  void refresh();
  // The side table of the last list, in the TEMP folder.
  static QString sideTablePath();
  // "tbxls": copies the side table to a file chosen in the save dialog.
  void exportXls(const QString& proposedName);

 protected:
  virtual void setPageTexts() = 0;
  virtual QStringList sideColumns() const = 0;
  virtual void buildList(ReportSheet* side) = 0;
  virtual QString xlsName() const = 0;
  bool event(QEvent* e) override;

 private:
  void onToolbar(const QString& key);
};

#pragma once
#include "report/reportwindow.h"

class DbConnection;
class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class Recordset;
class TdbNumber;

// The prints of a range of document numbers of one unit and kind (weighbridge tickets,
// settlement and purchase blocks, procurement purchase blocks). The criteria (numbers "Od"/"Do",
// copies when the print has them, screen display) give way to the preview, from which the documents
// are printed or saved as PDF or RTF; without screen display they are printed at once and the
// window closes. A print supplies how its documents are read and drawn.
class RangePrintWindow : public ReportWindow {
  Q_OBJECT
 public:
  struct Setup {
    const char* objectName;
    QString title;
    QString screenCaption;  // the caption of the screen-display box
    bool copies = true;     // the print has a copies box
    int emptyStyle = 0;     // message style of "Nema slogova za zadane uvjete."
  };
  RangePrintWindow(const Setup& setup, const QString& unit, const QString& kind, int from, int to,
                   QWidget* parent = nullptr);
  ~RangePrintWindow() override;

  // "&U redu": the checks, then the documents built into the preview.
  void cmdb_uredu_Click();
  // "tbopcije": back to the criteria.
  void ShowOptions();

  QTabWidget* tabone_vsp;
  QComboBox* cbox_rbr_tip;
  TdbNumber* tdbn_krit_rbr_od;
  TdbNumber* tdbn_krit_rbr_do;
  TdbNumber* tdbn_krit_bkopija = nullptr;
  QCheckBox* chkb_krit_ekran;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  // Opens the documents numbered from..to of the window's unit and kind.
  virtual bool openDocuments(Recordset& rs, DbConnection& conn, int from, int to) = 0;
  // Draws them into doc.
  virtual void build(DbConnection& conn, Recordset& rs) = 0;

  void keyPressEvent(QKeyEvent* e) override;

  QString unit_, kind_;

 private:
  void onToolbar(const QString& key);

  QWidget* options_ = nullptr;
  int emptyStyle_ = 0;
};

#pragma once
#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>
#include "report/reportwindow.h"
#include "ui/sy_ctrla.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QTabWidget;
class TdbDate;
class TdbText;

// The criteria-then-preview window of the stock prints: a panel of criteria rows under the
// headings "Filter", "Tip", "Od", "Do" with "&U redu" and "&Odustani"; on OK the form's checks,
// its data step and, when that found rows, the document built into the preview. A form gives
// its differences as a Variant and its steps as overrides.
//
// A long step calls checkpoint(): it lets the window take input and says whether to go on.
// Esc while a document is built, and a close request while a step runs, set the break
// request; a close then waits for the step to stop, and the window closes after it.
class CriteriaWindow : public ReportWindow, public sy_ctrla_events {
  Q_OBJECT
 public:
  struct Variant {
    const char* objectName = "";
    QString caption;
    QString reportId;  // the name proposed by the PDF and RTF save
    bool landscape = true;
    bool monthChooser = true;      // "Od/Do" and "01/yyyy" to "12/yyyy"; else "Od/Do" disabled
    bool keyedToolbar = false;     // "tbclose", "tbpdf", "tbxls", "tboptions", ... by key
    int allIndex = 1;              // the index of "Sve" in the type combos ("=", "Sve")
    bool emptyTest = true;         // "Nema slogova za zadane uvjete." when the data step finds none
    bool pageTexts = true;         // the page header and footer texts of the report routines
    int topMargin = -1;            // twips; -1 keeps the default
    int enabledWhileBuilding = 0;  // a button position (1-6) left enabled while building
    bool unitRow = true;           // "Za posl.jedinicu:" shown and checked
    bool periodRow = true;         // the period row
  };

  CriteriaWindow(const Variant& variant, int year, QWidget* parent = nullptr);
  ~CriteriaWindow() override;

  const Variant& variant() const { return variant_; }
  int businessYear() const { return year_; }

  QTabWidget* tabone_vsp = nullptr;
  QComboBox* cbox_jed_tip = nullptr;
  TdbText* tdbt_krit_jed = nullptr;
  QComboBox* cbox_raz_tip = nullptr;
  TdbDate* tdbd_krit_raz_od = nullptr;
  TdbDate* tdbd_krit_raz_do = nullptr;
  QPushButton* cmdb_uredu = nullptr;
  QPushButton* cmdb_odustani = nullptr;

  // "&U redu": the unit check, the form's checks, the data step, then the document.
  void cmdb_uredu_Click();
  // Back to the criteria.
  void PrikaziOpcije();
  // Builds the document: set-up, the body between the start and the end.
  void KreirajListu();
  // "tbpdf": PDF or RTF under the report id.
  virtual void PohraniKao();
  // The month chooser: index 1 to 12 sets the period to that month of the business year
  // (or of the year setMonthYear gave).
  void cbox_raz_tip_Click();
  // The month items "01/yyyy" to "12/yyyy" of another year; "Od/Do" chosen.
  void setMonthYear(int year);

  bool breakRequested() const { return break_; }
  // The document could not be written in full: the writing stops, and once the document is
  // ended the error is shown and the preview says that the document is incomplete.
  void failBuild(const QString& error);
  bool incomplete() const { return !failure_.isEmpty(); }
  void requestBreak();
  // Lets the window take input; false when the step is to stop.
  bool checkpoint();
  // Whether the preview or the criteria are shown.
  bool previewShown() const;
  // A file of this window's own in the user's temporary folder (the RTF copy, side tables).
  QString workFile(const QString& name) const;

 protected:
  // Rows of the panel, added in order below the unit and the period.
  // A type combo with its items and the code fields it switches; "Sve" empties and disables.
  QComboBox* addTypeRow(const QString& label, const char* typeName, const QStringList& items,
                        const std::vector<TdbText*>& boxes);
  TdbText* codeBox(const char* name);
  QComboBox* addListRow(const QString& label, const char* name, const QStringList& items);
  QCheckBox* addCheckRow(const QString& label, const char* name);
  // The Enter and arrow-key order of the criteria.
  void setChain(const std::vector<QWidget*>& controls);
  // A row of any widgets under the headings (type, from, to; each may be null).
  void addRowWidgets(const QString& label, QWidget* type, QWidget* from, QWidget* to);
  // The control that takes the focus when the criteria are shown.
  virtual QWidget* criteriaFocus() const;
  // "Sve" chosen in the type combo.
  bool isAll(const QComboBox* type) const;

  // The form's checks after the unit's; false stops (the form shows its message and focus).
  virtual bool checkCriteria() { return true; }
  // The data step: the rows found, or -1 when it failed or was stopped.
  virtual int collect() = 0;
  // The document's content (between its start and end).
  virtual void body() = 0;
  // The orientation of the next document (the variant's unless the criteria choose).
  virtual bool landscape() const { return variant_.landscape; }
  // Each page's start (page heading).
  virtual void pageStart(ReportDocument& doc) { (void)doc; }
  // Toolbar keys the window does not handle itself.
  virtual void toolbarKey(const QString& key) { (void)key; }
  // F2 in a code field.
  virtual void lookUp(QWidget* ctrl) { (void)ctrl; }

  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool refuse(QWidget* focus);
  int exclaim(const QString& text);

 private:
  void onToolbar(const QString& key);
  void onBuildState(int state);

  Variant variant_;
  int year_;
  int monthYear_;
  QWidget* panel_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int rows_ = 0;
  sy_ctrla chain_{this};
  QTemporaryDir files_;
  bool break_ = false;
  bool running_ = false;
  bool closePending_ = false;
  QString failure_;
  bool shown_ = false;
  QElapsedTimer sinceEvents_;
};

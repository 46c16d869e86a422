#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include "stock/generators/returndocument.h"
#include "ui/syformdialog.h"

class QFormLayout;
class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolBar;
class QVBoxLayout;
class TdbDate;
class TdbNumber;
class TdbText;

// What the forms that make stock documents by themselves share: the criteria frame with its
// start button, the run's log and progress, the break-off and close button, and (for the return
// and the shrinkage) the fields of the new document with its number proposal.
class StockGeneratorForm : public SyFormDialog {
  Q_OBJECT
 public:
  QToolBar* tbar_tbar = nullptr;
  QGroupBox* fram_krit = nullptr;
  QPushButton* cmdb_krit_ok = nullptr;
  QGroupBox* fram_proc = nullptr;
  QListWidget* lbox_proc = nullptr;
  QProgressBar* pbar_proc = nullptr;
  QPushButton* cmdb_proc = nullptr;  // "&Prekid" during a run, "&Kraj" after it

  // The new document's fields (buildDocumentFields).
  TdbText* tdbt_krit_jed = nullptr;
  TdbText* tdbt_krit_isp = nullptr;
  TdbNumber* tdbn_krit_rbr = nullptr;
  TdbDate* tdbd_krit_dat = nullptr;
  TdbText* tdbt_krit_time = nullptr;
  TdbText* tdbt_krit_txt = nullptr;
  TdbNumber* tdbn_pjed_tip = nullptr;
  TdbNumber* tdbn_risp_tip = nullptr;

  bool running() const { return running_; }

  // The tables a generator needs (definition numbers), made when missing; false after
  // "Otvaranje baze podataka nije uspjelo!".
  static bool TablesReady(std::initializer_list<int> numbers);

 protected:
  StockGeneratorForm(const char* name, const QString& title, const char* procButton,
                     QWidget* parent);
  QFormLayout* criteria() const { return criteria_; }
  // Unit, kind, number, date, time and description with their lookups and number checks.
  void buildDocumentFields(bool unitPickerEdits);
  // The start button and the process frame; the criteria are complete.
  void finishLayout(const QString& okCaption);

  virtual void Start() = 0;

  // "[hh:mm:ss]   text", selected so the list follows the run.
  void Log(const QString& text);
  void runBegins();
  void runEnds();
  // Moves the bar and lets the window repaint; false once the user has broken the run off.
  bool Progress(int percent);
  // The new document of the fields: unit, kind, number, date, time and description.
  stockgen::NewDocument NewDocument(int smjer) const;
  // One new document: its lines worked out with the progress shown, then saved whole; the log
  // says how the run ended.
  using Lines = std::function<stockgen::Rezultat(stockgen::NewDocument&, const stockgen::Napredak&,
                                                 QString* error)>;
  void RunDocument(stockgen::NewDocument& d, const QString& what, const QString& module,
                   const Lines& lines);

  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;
  void closeEvent(class QCloseEvent* e) override;

  QString unit() const;
  QString kind() const;
  // The number the unit and kind would get next.
  void proposeNumber();

 private:
  void procClicked();
  void unitChanged();
  void kindChanged();

  QVBoxLayout* box_ = nullptr;
  QFormLayout* criteria_ = nullptr;
  bool running_ = false;
  bool broken_ = false;
  bool finished_ = false;
  bool unitPickerEdits_ = true;
};

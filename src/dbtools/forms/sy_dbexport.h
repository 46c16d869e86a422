#pragma once
#include <memory>
#include "dbtools/forms/filechoice.h"
#include "dbtools/forms/wizardpages.h"
#include "dbtools/reckoning/sy_dbexport_logic.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Recordset;
class TdbText;

// The export wizard "Export (izvoz) podataka": the fields, the format and the file of the
// export of a list's open recordset on the choice page, the progress and the outcome on
// the result page. The reckoning is sy_dbexport_logic's.
class sy_dbexport : public SyFormDialog {
  Q_OBJECT
 public:
  sy_dbexport(const QString& p_filename, Recordset* p_rs, QWidget* parent = nullptr);
  ~sy_dbexport() override;

  // Shows the wizard modally for the list's recordset.
  static void Form_Init(const QString& p_filename, Recordset& p_rs);

  QRadioButton* optb_export_tip_xml;
  QRadioButton* optb_export_tip_xls;
  QRadioButton* optb_export_tip_txt;
  QRadioButton* optb_export_tip_json;
  TdbText* tdbt_export_filename;
  QPushButton* cmdb_export_filename;  // "..."
  QListWidget* listbox1;
  QListWidget* listbox2;
  QCheckBox* chkb_listbox1;
  QCheckBox* chkb_listbox2;
  QPushButton* cmdb_desno;   // ">>"
  QPushButton* cmdb_lijevo;  // "<<"
  QGroupBox* fram_rezultat;
  QProgressBar* pbar_export;
  QPlainTextEdit* txt_rezultat;
  QLabel* label_hint;
  QPushButton* cmdb_naprijed;
  QPushButton* cmdb_odustani;

  filechoice::Chooser ChooseFile;
  const sy_dbexport_logic& logic() const { return *logic_; }

 protected:
  // The wizard has no confirming key: its pages go by its buttons.
  void Confirm() override {}

 private:
  void chooseFormat(sy_dbexport_logic::Format f);
  void browse();
  void move(bool right);
  void fillLists();
  void next();
  void showResultPage(bool result);

  std::unique_ptr<sy_dbexport_logic> logic_;
  WizardPages pages_;
};

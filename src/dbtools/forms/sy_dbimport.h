#pragma once
#include <memory>
#include "dbtools/forms/filechoice.h"
#include "dbtools/forms/wizardpages.h"
#include "dbtools/reckoning/sy_dbimport_logic.h"
#include "ui/syformdialog.h"

class DbConnection;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class Recordset;
class TdbText;

// The import wizard "Import (uvoz) podataka": a file of rows (our XML, text or a
// workbook) with its preview and field map on the choice page; the import into the table
// in one transaction and its outcome on the result page. Guarded by the administrator
// password. The reckoning is sy_dbimport_logic's.
class sy_dbimport : public SyFormDialog {
  Q_OBJECT
 public:
  sy_dbimport(DbConnection& conn, const QString& p_tablename, Recordset* p_rs, const QString& p_key,
              bool p_uniquekey, QWidget* parent = nullptr);
  ~sy_dbimport() override;

  // The import command of a list: the table, the list's recordset (re-queried after an
  // import), the key fields separated by ",", the list's grid (it follows its recordset)
  // and whether rows whose key is present are skipped.
  static void Form_Init(const QString& p_tablename, Recordset* p_rs, const QString& p_key,
                        QWidget* p_tdbgrid, bool p_uniquekey);
  // False (after the message) when the table cannot be imported into.
  bool ready() const { return ready_; }

  TdbText* tdbt_import_filename;
  QPushButton* cmdb_import_filename;  // "..."
  TdbText* tdbt_import_table;
  QCheckBox* chkb_opcije_del;
  QComboBox* cbox_import_codepage;
  QTableWidget* tdbg_import_preview;
  QTableWidget* tdbg_import_mapa;
  QGroupBox* fram_rezultat;
  QProgressBar* pbar_import;
  QPlainTextEdit* txt_rezultat;
  QLabel* label_hint;
  QPushButton* cmdb_naprijed;
  QPushButton* cmdb_odustani;

  filechoice::Chooser ChooseFile;
  sy_dbimport_logic& logic() { return *logic_; }

 protected:
  // The wizard has no confirming key: its pages go by its buttons.
  void Confirm() override {}

 private:
  void browse();
  void loadPreview();
  void next();
  void showResultPage(bool result);

  std::unique_ptr<sy_dbimport_logic> logic_;
  Recordset* rs_;
  WizardPages pages_;
  bool ready_ = false;
};

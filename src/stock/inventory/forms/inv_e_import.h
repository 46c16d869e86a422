#pragma once
#include <QDate>
#include <memory>
#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class Recordset;
class SyGrid;
class TdbText;

// "Import podataka za inventuru": a text file of codes and counted quantities read into a
// list, then added to the inventory as new lines in one transaction.
class inv_e_import : public SyFormDialog {
  Q_OBJECT
 public:
  explicit inv_e_import(QWidget* parent = nullptr);
  ~inv_e_import() override;

  // Call mode, the inventory's unit, number and date; shown modally.
  void Form_Init(int callMode, const QString& jed, qint32 rbr, const QDate& dat);
  // The empty list of the file's rows (TMP_FLD1, TMP_FLD2, TMP_NAP, TMP_LOK).
  static std::unique_ptr<Recordset> crTMPIMPORT();

  void Ucitaj();
  void Import();
  Recordset& List() { return *list_; }

  QGroupBox* frame_importfile;
  TdbText* tdbt_importfile_format;
  TdbText* tdbt_ascii_file;
  QPushButton* cmdb_ascii_file;
  QComboBox* cbox_importfile_delimiter;
  QCheckBox* chkb_importfile_header;
  TdbText* tdbt_importfile_field1;
  TdbText* tdbt_importfile_field2;
  QPushButton* cmdb_ascii_file_ucitaj;
  QLabel* label_ascii_file_row;
  QProgressBar* ProgressBarImport;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_ascii_import;
  QPushButton* cmdb_ascii_zatvori;
  QPushButton* cmdb_ascii_pomoc;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QString jed_;
  qint32 rbr_ = 0;
  QDate dat_;
  bool busy_ = false;
  std::unique_ptr<Recordset> list_;
};

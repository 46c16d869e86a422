#pragma once
#include "masterdata/forms/codeeditform.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class TdbNumber;
class TdbText;

// The scale dialog: one row of VAGADVAG with its serial-port and frame settings (caption
// "Dodavanje..." for add and copy, "Ispravak..." for edit). Unit and code are fixed once the
// scale is written; typing them shows the name of a scale that has them already.
class vaga_e_vage1 : public CodeEditForm {
  Q_OBJECT
 public:
  explicit vaga_e_vage1(QWidget* parent = nullptr);

  // On the list's recordset, modally; true when the scale was saved. Clone starts from the
  // current row as a new scale (as add on an empty list).
  bool Stavka_Add(Recordset& prsVAGADVAG);
  bool Stavka_Clone(Recordset& prsVAGADVAG);
  bool Stavka_Edit(Recordset& prsVAGADVAG);
  static void Stavka_BrSif_Add();

  static QString ListSql();
  static bool Tables(SyLibClsDataBase& db);

  TdbText* tdbt_vagadvag_jed;
  TdbText* tdbt_vagadvag_sif;
  TdbText* tdbt_vagadvag_naz;
  QCheckBox* chkb_vagadvag_on;
  QComboBox* cbox_vagadvag_tip;
  QComboBox* cbox_vagadvag_comport;
  QComboBox* cbox_vagadvag_baudrate;
  QComboBox* cbox_vagadvag_databits;
  QComboBox* cbox_vagadvag_parity;
  QComboBox* cbox_vagadvag_stopbits;
  TdbNumber* tdbn_vagadvag_lentxt;
  TdbText* tdbt_vagadvag_prefix;
  TdbText* tdbt_vagadvag_sufix;
  QCheckBox* chkb_vagadvag_chk;
  QCheckBox* chkb_vagadvag_akt;
  QPushButton* cmdb_vagadvag_lentxt;
  QPushButton* cmdb_vagadvag_prefix;
  QPushButton* cmdb_vagadvag_sufix;

 protected:
  codelist::Result save(const codelist::Record& row) override;
  void loaded() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  QComboBox* addList(QFormLayout* form, const char* name, const char* field, const QString& caption,
                     const QStringList& items);
  void refreshName();

  bool cloning_ = false;
};

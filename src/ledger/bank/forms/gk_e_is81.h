#pragma once
#include <QList>
#include <memory>

#include "ledger/bank/izvoduvoz.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class SyGrid;
class TdbDate;
class TdbNumber;
class TdbText;

// The bank-statement import "Učitavanje datoteke izvoda banke (Fina format)": the settings of
// the journal kind, the file loaded by its type into statement lines (grid, file view,
// totals), a line corrected in gk_e_is82, and "&Kreiraj ispravu" that hands the lines back.
// Esc, Shift+F10, "&Odustani" and the close box cancel: nothing is handed back.
class gk_e_is81 : public SyFormDialog {
  Q_OBJECT
 public:
  struct Rezultat {
    std::unique_ptr<Recordset> stavke;  // TmpRs998; empty after a cancel
    QList<ledger::UcitaniIzvod> izvodi;
  };
  static Rezultat gk_e_is81_MNizvod(const QString& kind, QWidget* parent = nullptr);

  explicit gk_e_is81(const QString& kind, QWidget* parent = nullptr);
  ~gk_e_is81() override;

  void cmdb_krit_file_Click();
  void cmdb_krit_file_ucitaj_Click();
  void cmdb_krit_uredu_Click();
  void cmdb_krit_odustani_Click();
  // The line dialog on the grid's current line.
  void Stavka_Edit();
  izvod::Uvoz& Uvoz() { return uvoz_; }

  TdbText* tdbt_krit_file;
  QPushButton* cmdb_krit_file;
  QPushButton* cmdb_krit_file_ucitaj;
  TdbText* tdbt_krit_isp;
  TdbNumber* tdbn_krit_rbr;
  TdbDate* tdbd_krit_dat;
  TdbText* tdbt_krit_txt;
  QPushButton* cmdb_krit_uredu;
  QPushButton* cmdb_krit_pomoc;
  QPushButton* cmdb_krit_odustani;
  TdbNumber* tdbn_uk_dug;
  TdbNumber* tdbn_uk_pot;
  QProgressBar* ProgressBar1;
  QTabWidget* TabOnePoz;
  SyGrid* TDBGridPoz;
  QPlainTextEdit* tdbt_file_view;
  TdbText* tdbt_fisp_mni_isp;
  TdbText* tdbt_fisp_mni_tipizv;
  TdbText* tdbt_fisp_mni_ktodob;
  TdbText* tdbt_fisp_mni_ktodobeu;
  TdbText* tdbt_fisp_mni_ktodobtz;
  TdbText* tdbt_fisp_mni_ktokup;
  TdbText* tdbt_fisp_mni_ktokupeu;
  TdbText* tdbt_fisp_mni_ktokuptz;
  TdbText* tdbt_fisp_mni_ktozrn;
  QCheckBox* chkb_fisp_mni_pnb1;
  QCheckBox* chkb_fisp_mni_pnb2;
  QCheckBox* chkb_fisp_mni_pnb3;
  TdbText* tdbt_fisp_mni_velmorinka;

 protected:
  void Confirm() override;
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;

 private:
  QWidget* buildSettings();
  void showSettings();
  void takeSettings();
  void showCriteria();
  void takeCriteria();
  void showLines();
  void focusOn(izvod::Uvoz::Polje p);

  izvod::Uvoz uvoz_;
  bool kreirano_ = false;
  bool loading_ = false;
};

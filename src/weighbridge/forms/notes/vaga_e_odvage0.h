#pragma once
#include "company/recordset.h"
#include "ui/syformdialog.h"
#include "weighbridge/reckoning/odvaga.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolBar;
class SyGrid;
class TdbNumber;
class TdbText;
class syLibClsPopUpMenu;

// "EVIDENCIJA ODVAGA...": the weighing notes of the chosen scale in the business year, under
// the tabs open, locked, all, in and out. The list holds the current scale: a new note takes
// its unit and scale from the chooser, and the weighing dialogs (registered as
// "vaga_e_odvage2.Isprava_PrvoVaganje" and "vaga_e_odvage3.Isprava_DrugoVaganje", given the
// notes recordset, the note's AUTOID and this list) read the scale's settings from its panel.
// Every command that changes a note asks its guards first (vaga_odv::Allowed).
class vaga_e_odvage0 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit vaga_e_odvage0(QWidget* parent = nullptr);
  ~vaga_e_odvage0() override;

  static void Form_Init();

  // The notes of the chosen scale under the current tab, on the newest note.
  void Reload();
  void PopUpMenu1_ItemClick(const QString& key);

  void Isprava_Add();
  void Isprava_Edit();
  void Isprava_Shift_Edit();
  void Isprava_View();
  void Isprava_Del();
  void Isprava_Vaganje(bool second);
  void Isprava_Print();
  void Isprava_Lock(bool locked);
  void Refresh();
  // A click on a column heading: the notes sorted by its field, ascending, or descending when
  // they are sorted ascending by it already.
  void SortBy(int column);

  Recordset& notes() { return notes_; }
  double netTotal() const { return netTotal_; }

  QToolBar* Toolbar1;
  QComboBox* cbox_filter_vaga;
  QTabBar* TabOne1;
  SyGrid* TDBGrid1;
  QLabel* lbl_neto;
  // The chosen scale's settings, as the weighing dialogs read them.
  QCheckBox* chkb_vagadvag_on;
  TdbText* tdbt_vagadvag_tip;
  TdbText* tdbt_vagadvag_comport;
  TdbText* tdbt_vagadvag_baudrate;
  TdbText* tdbt_vagadvag_databits;
  TdbText* tdbt_vagadvag_parity;
  TdbText* tdbt_vagadvag_stopbits;
  TdbNumber* tdbn_vagadvag_lentxt;
  TdbText* tdbt_vagadvag_prefix;
  TdbText* tdbt_vagadvag_sufix;
  QCheckBox* chkb_vagadvag_chk;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_odvaga1;
  QPushButton* cmdb_isprava_odvaga2;
  QPushButton* cmdb_isprava_print_vagarinka;
  QPushButton* cmdb_isprava_print_report_art;
  QPushButton* cmdb_isprava_print_report_par;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  void Confirm() override {}
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void layOut();
  void fillScales();
  void loadScaleSettings();
  void toolAction(const QString& key);
  bool hasNote() const;
  bool scaleChosen() const;
  void afterHeader(bool saved, int number);
  void goToNumber(int number);
  void sumNet();

  Recordset notes_;
  double netTotal_ = 0;
};

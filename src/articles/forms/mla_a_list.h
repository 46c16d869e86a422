#pragma once
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;
class TdbDate;
class TdbNumber;
class TdbText;

// One line of the export set, added or changed ("Dodavanje...", "Ispravak..."): the article
// code fills name, unit, barcode and catalogue number.
class mla_a_list2 : public SyFormDialog {
  Q_OBJECT
 public:
  static bool Stavka_Add(Recordset& set);
  static bool Stavka_Edit(Recordset& set);

  mla_a_list2(bool edit, Recordset& set, QWidget* parent = nullptr);
  void Pohrani();

  TdbText* tdbt_minv_sifart;
  TdbText* tdbt_minv_nazart;
  TdbText* tdbt_minv_jmart;
  TdbText* tdbt_minv_eanart;
  TdbText* tdbt_minv_katart;
  TdbNumber* tdbn_minv_kolart;
  TdbNumber* tdbn_minv_cijart;
  TdbText* tdbt_minv_napart;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override { Pohrani(); }
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  void articleChanged();
  bool edit_;
  Recordset& set_;
};

// "Izvoz u mobilnu listu...": a document's lines saved as a new mobile article list under a
// name, date and note the user completes; the lines may be edited first.
class mla_a_list1 : public SyFormDialog {
  Q_OBJECT
 public:
  // The name the list was saved under; empty when nothing was saved.
  static QString mla_a_list1_ret(const QString& pvar_lista, Recordset& prsMINVTMP);

  mla_a_list1(const QString& lista, Recordset& set, QWidget* parent = nullptr);
  void Pohrani();
  void PopUpMenu_ItemClick(const QString& sItemKey);
  QString result() const { return result_; }

  TdbText* tdbt_minv_lista;
  TdbDate* tdbd_minv_datum;
  TdbText* tdbt_minv_time;
  TdbText* tdbt_minv_napomena;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_sta_add;
  QPushButton* cmdb_sta_edit;
  QPushButton* cmdb_sta_del;
  QPushButton* cmdb_sta_filter;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  syLibClsPopUpMenu* PopUpMenu;

 protected:
  void Confirm() override { Pohrani(); }
  void firstActivation() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void deleteLine();
  void toggleFilter();

  Recordset& set_;
  QString result_;
};

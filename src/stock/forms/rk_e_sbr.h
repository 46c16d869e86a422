#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;
class TdbNumber;
class TdbText;

// "Unos serijskih brojeva...": the serial numbers of a document line, one a row, kept in the
// line's additional text as "SB: <number>" lines.
class rk_e_sbr : public SyFormDialog {
  Q_OBJECT
 public:
  // True when confirmed: text then holds the serial-number lines and nothing else.
  static bool Stavka_SerBroj_Add(float poz, const QString& art, float kol, QString& text);

  rk_e_sbr(float poz, const QString& art, float kol, const QString& text,
           QWidget* parent = nullptr);
  ~rk_e_sbr() override;

  QString text() const;
  Recordset* rows() const { return rows_.get(); }
  void Stavka_Add();
  void Stavka_Del();

  TdbNumber* tdbn_poz_poz;
  TdbText* tdbt_poz_art;
  TdbText* tdbt_poz_nart;
  TdbText* tdbt_poz_jart;
  TdbText* tdbt_poz_tart;
  TdbNumber* tdbn_poz_kol;
  SyGrid* TDBGrid1;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  syLibClsPopUpMenu* PopUpMenu1;

 protected:
  void Confirm() override { accept(); }
  void firstActivation() override;

 private:
  std::unique_ptr<Recordset> rows_;
};

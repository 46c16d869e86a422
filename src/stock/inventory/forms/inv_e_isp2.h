#pragma once
#include <QVector>
#include "ui/syokcanceldialog.h"

class QGroupBox;
class Recordset;
class TdbNumber;
class TdbText;

// The line editor of the count entry: a new line (article and counted quantity), the counted
// quantity of a line, or with the shift edit also its book quantity, prices and tax group.
// The save is one transaction under the inventory's lock (inventura::Stavka_Spremi); the
// count entry's lines are read again onto the saved line.
class inv_e_isp2 : public SyOkCancelDialog {
  Q_OBJECT
 public:
  explicit inv_e_isp2(QWidget* parent);

  void Stavka_Add(int callMode, Recordset& lines);
  void Stavka_Edit(int callMode, Recordset& lines);
  void Stavka_ShiftEdit(int callMode, Recordset& lines);

  // The article of the code field (Enter or Tab in it); false when refused or not found.
  bool ArtiklTrazi();
  // The size entry (F6, the size button).
  void Stavka_Size();

  TdbNumber* tdbn_pinv_poz;
  TdbText* tdbt_pinv_art;
  TdbText* tdbt_pinv_nart;
  TdbText* tdbt_pinv_kart;
  TdbText* tdbt_pinv_jart;
  TdbText* tdbt_pinv_tart;
  TdbNumber* tdbn_pinv_kalo;
  TdbText* tdbt_pinv_gru;
  TdbText* tdbt_pinv_lok;
  TdbText* tdbt_pinv_por;
  TdbNumber* tdbn_pinv_stp;
  TdbNumber* tdbn_pinv_nc;
  TdbNumber* tdbn_pinv_cbp;
  TdbNumber* tdbn_pinv_cpn;
  TdbNumber* tdbn_pinv_csp;
  TdbNumber* tdbn_pinv_k_kol;
  TdbNumber* tdbn_pinv_s_kol;
  QVector<TdbNumber*> tdbn_pinv_s_v;  // tdbn_pinv_s_v01 .. v10
  QGroupBox* ElasticOne_Lager;
  TdbNumber* tdbn_lager_kol_iznos;
  TdbNumber* tdbn_lager_ruc_stopa;
  TdbNumber* tdbn_lager_dsr_stopa;
  TdbNumber* tdbn_lager_znc_iznos;
  TdbNumber* tdbn_lager_cbp_iznos;
  TdbNumber* tdbn_lager_csp_iznos;
  QPushButton* cmdb_poz_dartdcij;
  QPushButton* cmdb_poz_size;

 protected:
  void Confirm() override;
  void LookUp(QWidget* ctrl) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void open(int callMode, Recordset& lines, int mode);
  void taxGroupChanged();
  bool sizedArticle() const;

  enum { Add, Edit, ShiftEdit };
  int mode_ = Add;
  int callMode_ = 5;
  Recordset* lines_ = nullptr;
  bool lookedUp_ = false;
};

#pragma once
#include <QVector>
#include <memory>

#include "docfamily/forms/docheaderform.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procheader.h"
#include "procurement/documents/procline.h"
#include "procurement/reckoning/depcosts.h"
#include "procurement/reckoning/vatsummary.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QToolBar;
class DregPanel;
class Recordset;
namespace procsave {
struct Zaglavlje;
}
class TdbDate;
class TdbNumber;
class TdbText;

// The entry form of one procurement document: the header on its tabs (the document and the
// supplier with the VAT summary of the supplier's invoice; the currency and the dependent
// costs), the lines grid with its commands and the totals of the lines. The lines are entered
// by the line editor into the form's working line set. Esc and Shift+F10 leave, asking first
// when anything was changed.
class na_e_ur1 : public DocHeaderForm {
  Q_OBJECT
 public:
  explicit na_e_ur1(QWidget* parent = nullptr);
  ~na_e_ur1() override;

  // Each shows the form modally on the list's header recordset (its current row is the
  // document in edit and view mode); the filters give a new document its unit and kind.
  void Isprava_Add(Recordset& list, const QString& filterJed = {}, const QString& filterIsp = {});
  void Isprava_Edit(Recordset& list);
  void Isprava_View(Recordset& list);

  // The save of the document (Shift+F2): the checks, then procsave::Pohrani.
  bool Pohrani() override;
  // After a save's commit, with DCFG_TRG_NABTOFIN 1: the saved document posted to the ledger.
  void UKnjigu(const procsave::Zaglavlje& h);
  void ObracunUlaznogPdv();
  void AzuriranjePozicija();
  // Lines added to or taken from the working set by another dialog: the totals follow.
  void addTotals(const procdoc::Totals& delta);

  procline::Zaglavlje Zaglavlje() const;
  // The attachment list of the tab "&Prilozi".
  Recordset& Attachments() { return *dreg_; }
  // A new, empty attachment list; none, with the error shown, when it cannot be made.
  static std::unique_ptr<Recordset> TmpRsDReg();
  const vatsummary::PdvRekap& PdvRekap() const { return pdv_; }

  QToolBar* Toolbar1;
  QTabWidget* TabOne_Zaglavlje;
  TdbText* tdbt_znab_jed;
  TdbText* tdbt_znab_isp;
  TdbNumber* tdbn_znab_rbr;
  TdbDate* tdbd_znab_dat;
  TdbText* tdbt_znab_par;
  TdbText* tdbt_znab_npar;
  TdbText* tdbt_znab_pri;
  TdbText* tdbt_znab_npri;
  TdbText* tdbt_znab_edok_internibroj;
  TdbDate* tdbd_znab_edok_issuedate;
  TdbText* tdbt_znab_bpi;
  TdbDate* tdbd_znab_dpi;
  TdbNumber* tdbn_znab_bdan;
  TdbDate* tdbd_znab_vpi;
  QComboBox* cbox_znab_pdvk_1pdvobr;
  QComboBox* cbox_znab_pdvk_z;
  QVector<TdbNumber*> pdvk;  // by vatsummary::Amount: tdbn_znab_pdvk_1racuk ... 1poruk
  TdbText* tdbt_znab_val;
  TdbNumber* tdbn_znab_tec;
  TdbNumber* tdbn_znab_iruv;
  TdbNumber* tdbn_znab_ozt;
  QVector<TdbNumber*> costAmount;  // by depcosts::Cost: tdbn_znab_icar ... iost
  QVector<TdbNumber*> costRate;    // tdbn_znab_scar ... sost
  QVector<TdbText*> costText;      // tdbt_znab_tcar ... tost
  TdbText* tdbt_znab_kik;
  TdbText* tdbt_work_nkik;
  QComboBox* cbox_znab_vrspla;
  TdbDate* tdbd_znab_datpla;
  TdbNumber* tdbn_znab_iznpla;
  QPushButton* cmdb_znab_datpla;
  QPushButton* cmdb_znab_iznpla;
  TdbText* tdbt_znab_kom;
  TdbText* tdbt_work_nkom;
  TdbNumber* tdbn_znab_izt;
  TdbNumber* tdbn_znab_szt;
  QPushButton* cmdb_znab_szt;
  TdbNumber* tdbn_pjed_tip;
  TdbNumber* tdbn_risp_tip;
  QCheckBox* chkb_kal_chpzu;
  QCheckBox* chkb_kal_chanv;
  QPushButton* cmdb_poz_obrulpdv;
  QVector<TdbNumber*> uk;  // by procdoc::Total: tdbn_uk_bfvv ... tdbn_uk_vsp
  TdbNumber* tdbn_uk_nfvv;
  // The tab "&Prilozi": TDBGrid_DReg with its commands.
  DregPanel* Prilozi;

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  qint32 sljedeciBroj(const QString& jed, const QString& isp) override;
  bool brojPostoji(const QString& jed, const QString& isp, qint32 rbr) override;
  QString brojPostojiPoruka() const override;
  bool Stavka_Otvori(int how) override;
  void lineDeleting() override;
  void lineDeleted() override;
  void lineMenu(const QString& key) override;

 private:
  QWidget* buildBasicTab();
  QWidget* buildCostTab();
  QWidget* buildCommissionTab();
  QWidget* buildPaymentTab();
  void buildLines();
  void gridColumns();
  void open(int mode, Recordset& list, const QString& filterJed, const QString& filterIsp);
  void clearHeader();
  void loadAttachments();
  void Zaglavlje_Prikazi();
  void jedChanged();
  void ispChanged();
  void parChanged();
  void valChanged();
  void komChanged();
  void fieldLeft(QObject* w);
  void showTotals();
  void readPdv();
  // typing: the amount being typed, whose text is left alone.
  void showPdv(int typing = -1);
  void readCosts();
  void showCosts();
  void costChanged(QObject* w);

  std::unique_ptr<Recordset> dreg_;
  // The stored attachments could not be read: the save leaves the registry alone.
  bool dregUnread_ = false;
  procdoc::Totals totals_;
  procdoc::Totals deleting_;  // the amounts of the line being deleted
  vatsummary::PdvRekap pdv_;
  depcosts::ZavisniTroskovi costs_;
  procheader::Postavke postavke_;
  bool rules_ = false;  // a rule is writing fields: its own change handlers stay quiet
};

#pragma once
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "docfamily/forms/docheaderform.h"
#include "sales/invoices/forms/pr_e_rac2.h"
#include "trade/salesline.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QTabWidget;
class QToolBar;
class DregPanel;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;

// One sales invoice added, edited or viewed: the header on its pages (the invoice, payment,
// e-invoice and fiscal data, the export page of profile 51, history, attachments), the lines
// grid with the document totals. The unit, kind and partner fields fill the defaults as they
// change; a stored invoice is shown with its own values written after those defaults. Its
// lines are edited in the working sets (the line editor pr_e_rac2, copies, deletion, moving,
// composite articles, export to a mobile list); the save of the invoice, which this form does
// not have yet, says so and writes nothing.
class pr_e_rac1 : public DocHeaderForm {
  Q_OBJECT
 public:
  explicit pr_e_rac1(QWidget* parent = nullptr);
  ~pr_e_rac1() override;

  // Each shows the form modally on the register's header recordset (its current row is the
  // invoice in edit and view mode; its stored lines fill the working sets and the totals); form
  // is the register's document-form code, the filters'
  // unit and kind give a new invoice its unit and kind.
  void Isprava_Add(Recordset& list, const QString& form, const QString& filterJed = {},
                   const QString& filterIsp = {});
  void Isprava_Edit(Recordset& list, const QString& form);
  void Isprava_View(Recordset& list, const QString& form);

  // In view mode it closes the form; the invoice's save is not in the program yet, so in the
  // other modes it says so, nothing is written and the form stays open.
  bool Pohrani() override;

  Recordset& Components() { return *components_; }

  // The line commands of the working sets beside add, edit and delete.
  void Stavka_AddCopy();
  void Stavka_Shift_Edit();
  void StavkaGore();
  void StavkaDolje();
  void SlozeniArtikl();
  void IzvozMobilneListe();
  // The header's values the line editor reads.
  pr_e_rac2::Zaglavlje LineHeader() const;
  // The line editor, made at its first use and kept.
  pr_e_rac2& LineEditor();
  // The attachment list of the page "PRILOZI".
  Recordset& Attachments() { return *dreg_; }

  QToolBar* Toolbar1;
  QTabWidget* TabOne_Zaglavlje;
  TdbText* tdbt_zpro_jed;
  TdbText* tdbt_zpro_isp;
  TdbNumber* tdbn_zpro_rbr;
  TdbDate* tdbd_zpro_dat;
  TdbText* tdbt_zpro_time;
  TdbText* tdbt_zpro_par;
  TdbText* tdbt_zpro_npar;
  TdbText* tdbt_zpro_opar;
  TdbText* tdbt_zpro_upar;
  TdbText* tdbt_zpro_dpar;
  TdbText* tdbt_zpro_ppar;
  TdbText* tdbt_zpro_mpar;
  TdbText* tdbt_zpro_pri;
  TdbText* tdbt_work_npri;
  TdbText* tdbt_zpro_botp;
  TdbDate* tdbd_zpro_dotp;
  TdbText* tdbt_zpro_notp;
  QComboBox* cbox_zpro_notp;
  TdbText* tdbt_zpro_bnar;
  TdbDate* tdbd_zpro_dnar;
  TdbText* tdbt_zpro_vpl;
  TdbDate* tdbd_zpro_ddvo;
  TdbNumber* tdbn_zpro_bdan;
  TdbDate* tdbd_zpro_dpla;
  TdbText* tdbt_zpro_mpla;
  TdbText* tdbt_zpro_oval;
  TdbNumber* tdbn_zpro_tval;
  TdbText* tdbt_zpro_kom;
  TdbText* tdbt_work_nkom;
  TdbText* tdbt_zpro_txt;
  TdbText* tdbt_zpro_mtxt;
  QPushButton* cmdb_mtxt;
  QComboBox* cbox_zpro_pdvk_z;
  QComboBox* cbox_zpro_pdvk_2pdvobr;
  QPushButton* cmdb_pdvk_2pdvobr;
  QCheckBox* chkb_zpro_opnnzd;
  TdbText* tdbt_zpro_bnal;
  TdbText* tdbt_zpro_nobj;
  TdbText* tdbt_zpro_bugo;
  QComboBox* cbox_zpro_bugo;
  TdbText* tdbt_zpro_iani;
  TdbText* tdbt_zpro_color;
  QFrame* shape_dsif_color;
  TdbText* tdbt_zpro_nap;
  QCheckBox* chkb_zpro_ref_ind;
  TdbText* tdbt_zpro_ref_rbr;
  TdbDate* tdbd_zpro_ref_dat;
  TdbText* tdbt_zpro_pardel;
  TdbText* tdbt_zpro_ijed;
  QCheckBox* chkb_zpro_depo;
  QPushButton* cmdb_kupac_kupgra;
  QPushButton* cmdb_uvjeti;
  QPushButton* cmdb_part_status;
  // NAPLATA
  TdbNumber* tdbn_zpro_iznpla;
  TdbDate* tdbd_zpro_datpla;
  QComboBox* cbox_zpro_vrspla;
  QPushButton* cmdb_zpro_iznpla;
  QPushButton* cmdb_zpro_datpla;
  // ERACUN and the fiscal data
  TdbText* tdbt_zpro_erprofil;
  TdbText* tdbt_zpro_erid;
  TdbText* tdbt_zpro_erstatus;
  QPushButton* cmdb_erstatus_log;
  QComboBox* cbox_zpro_ozntipdok;
  QComboBox* cbox_zpro_oznpospro;
  TdbText* tdbt_zpro_oznsemmod;
  TdbText* tdbt_zpro_datplatxt;
  TdbText* tdbt_zpro_zastkod;
  TdbText* tdbt_zpro_jir;
  QPushButton* cmdb_jir_log;
  TdbText* tdbt_zpro_fbr;
  // VRX (customer profile 51)
  TdbText* tdbt_zpro_vrx_izvzak;
  TdbText* tdbt_zpro_vrx_paritet;
  TdbText* tdbt_zpro_vrx_nasznak;
  TdbText* tdbt_zpro_vrx_xfak;
  TdbText* tdbt_zpro_vrx_xkon;
  TdbText* tdbt_zpro_vrx_xodo;
  QComboBox* cbox_zpro_vrx_xfak;
  QComboBox* cbox_zpro_vrx_xkon;
  QComboBox* cbox_zpro_vrx_xodo;
  // Hidden working values.
  TdbNumber* tdbn_pjed_tip;
  TdbNumber* tdbn_pjed_nic;
  TdbNumber* tdbn_risp_tip;
  TdbNumber* tdbn_risp_pcbp;
  TdbNumber* tdbn_risp_fistip;
  TdbNumber* tdbn_part_rsustav;
  TdbNumber* tdbn_part_orab;
  TdbNumber* tdbn_part_rgru;
  TdbNumber* tdbn_part_eracun;
  TdbNumber* tdbn_part_lim;
  TdbNumber* tdbn_part_stanje;
  TdbNumber* tdbn_part_kupgra;
  // The totals: pvsp, impr, pvbp, ir, isr, vbp, ip, vpn, vsp.
  QVector<TdbNumber*> uk;
  QFrame* frame_pozicije;
  QPushButton* cmdb_poz_importminv;
  QPushButton* cmdb_poz_exportminv;
  DregPanel* Prilozi;

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void firstActivation() override;
  qint32 sljedeciBroj(const QString& jed, const QString& isp) override;
  bool brojPostoji(const QString& jed, const QString& isp, qint32 rbr) override;
  QString brojPostojiPoruka() const override;
  bool Stavka_Otvori(int how) override;
  void lineDeleting() override;
  void lineDeleted() override;
  void lineMenu(const QString& key) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QWidget* buildMainPage();
  QWidget* buildPaymentPage();
  QWidget* buildEracunPage();
  QWidget* buildExportPage();
  void buildLines();
  // The line columns' defaults by the company's settings, before the user's own layout.
  void gridColumns();
  void open(int mode, Recordset& list, const QString& form, const QString& filterJed,
            const QString& filterIsp);
  void IspravaPripremi(const QString& filterJed, const QString& filterIsp);
  void ZaglavljeUcitaj();
  void wireRules();
  void jedChanged();
  void ispChanged();
  void parChanged();
  void fieldLeft(QObject* w);
  void dueDate();
  void paymentReference();
  void colourChanged();
  void referenceLookup();
  void contracts();
  // Each total gains the difference.
  void addTotals(const salesline::Totals& t);
  bool lineCommand(const std::function<std::optional<salesline::Totals>(pr_e_rac2&)>& open);

  QString form_;
  std::unique_ptr<Recordset> components_;
  std::unique_ptr<Recordset> dreg_;
  pr_e_rac2* editor_ = nullptr;
  salesline::Totals deleting_;
  bool rules_ = false;  // a rule is writing fields: the handlers of what it writes stay quiet
};

#pragma once
#include <QVector>
#include <array>
#include <memory>

#include "docfamily/forms/docheaderform.h"
#include "sales/auxdocs/documents/auxdocument.h"
#include "sales/auxdocs/documents/auxline.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolBar;
class Recordset;
class SyRichTextBox;
class TdbDate;
class TdbNumber;
class TdbText;

// The header form of an auxiliary sales document of one of the nine kinds: the header on its
// seven tabs, the lines grid over the working line set with the totals of the lines, and the
// save. The line editor and the register open and are opened by name.
class pr_e_pis1 : public DocHeaderForm {
  Q_OBJECT
 public:
  explicit pr_e_pis1(QWidget* parent = nullptr);
  ~pr_e_pis1() override;

  // Each shows the form modally for a kind 1-9 on the register's header set (its current row
  // is the document in edit and view); the register's unit and kind filters ("<Sve>" or
  // empty: none) give a new document its unit and kind.
  void Isprava_Add(int kind, Recordset& list, const QString& filterJed = {},
                   const QString& filterIsp = {});
  void Isprava_Edit(int kind, Recordset& list);
  void Isprava_View(int kind, Recordset& list);
  // The shell's entries: build the form and run one of the three above.
  static bool Open(int mode, int kind, Recordset& list, const QString& filterJed = {},
                   const QString& filterIsp = {});

  bool Pohrani() override;
  qint32 SljedeciBroj();
  // The lines' totals, the line editor's share of them.
  auxdoc::Totals& Totals() { return totals_; }
  void showTotals();
  Recordset& Components() { return *components_; }
  void Povijest_Load();
  // Bold, italic or underline toggled on the selection of a text: set unless all of it has it.
  static void ToggleFormat(SyRichTextBox* box, const QString& key);
  int Kind() const { return kind_; }
  // What the line editor reads of the header.
  auxline::Dokument Dokument() const;
  // The line commands of the grid besides add, edit and delete.
  void Stavka_AddTxt();
  void Stavka_AddCopy();
  void Stavka_EditNormativ();

  QToolBar* Toolbar1;
  QAction* tbok;
  QAction* tbcancel;
  QTabWidget* TabOne_Zaglavlje;
  QLabel* lbl_isprava;
  TdbText *tdbt_zpis_jed, *tdbt_zpis_isp, *tdbt_zpis_time;
  TdbNumber* tdbn_zpis_rbr;
  TdbDate* tdbd_zpis_dat;
  TdbText *tdbt_zpis_par, *tdbt_zpis_npar, *tdbt_zpis_opar, *tdbt_zpis_upar, *tdbt_zpis_dpar,
      *tdbt_zpis_ppar, *tdbt_zpis_mpar, *tdbt_zpis_ndpar, *tdbt_zpis_pri, *tdbt_work_npri;
  QPushButton *cmdb_kupac_kupgra, *cmdb_kupac_stanje, *cmdb_kupac_uvjeti;
  TdbText *tdbt_zpis_notp, *tdbt_zpis_rokisp, *tdbt_zpis_opl, *tdbt_zpis_bnar, *tdbt_zpis_vpl,
      *tdbt_zpis_mpla;
  QComboBox *cbox_zpis_notp, *cbox_zpis_rokisp, *cbox_zpis_opl;
  TdbDate *tdbd_zpis_dnar, *tdbd_zpis_ddvo, *tdbd_zpis_dpla;
  TdbNumber* tdbn_zpis_bdan;
  TdbText *tdbt_zpis_htxt, *tdbt_zpis_txt, *tdbt_zpis_txt2, *tdbt_zpis_txt3;
  SyRichTextBox *rtxt_zpis_hmtxt, *rtxt_zpis_mtxt;
  SyRichTextBox* rtxt_ppis_nart;  // hidden: turns a line's rich-text name into its plain text
  QPushButton *cmdb_hmtxt, *cmdb_mtxt;
  TdbText *tdbt_zpis_kom, *tdbt_work_nkom, *tdbt_zpis_kospp, *tdbt_work_nkospp, *tdbt_zpis_kostp,
      *tdbt_work_nkostp, *tdbt_zpis_oval;
  TdbNumber* tdbn_zpis_tval;
  QCheckBox *chkb_zpis_rezervacija, *chkb_zpis_narudzba, *chkb_zpis_opnnzd;
  TdbText *tdbt_zpis_nap, *tdbt_zpis_color, *tdbt_zpis_bnal, *tdbt_zpis_nobj, *tdbt_zpis_bugo;
  QComboBox* cbox_zpis_bugo;
  QWidget* shape_dsif_color;
  TdbText *tdbt_zpis_vuz_kontakt, *tdbt_zpis_vuz_vasznak, *tdbt_zpis_vuz_nasznak,
      *tdbt_zpis_vuz_dostava, *tdbt_zpis_vuz_placanje, *tdbt_zpis_vuz_izvzak,
      *tdbt_zpis_vuz_paritet, *tdbt_zpis_vuz_vrijedi, *tdbt_zpis_vuz_jezik;
  TdbDate *tdbd_zpis_vuz_datvasznak, *tdbd_zpis_vuz_datnasznak;
  QComboBox *cbox_zpis_vuz_kontakt, *cbox_zpis_vuz_dostava, *cbox_zpis_vuz_placanje,
      *cbox_zpis_vuz_paritet, *cbox_zpis_vuz_vrijedi, *cbox_zpis_vuz_jezik;
  SyGrid* TDBGridSysLog;
  TdbNumber *tdbn_part_rsustav, *tdbn_part_orab, *tdbn_part_rgru, *tdbn_part_kupgra;
  TdbNumber *tdbn_risp_tip, *tdbn_risp_pcbp, *tdbn_pjed_tip, *tdbn_pjed_nic;
  TdbNumber *tdbn_uk_pvbp, *tdbn_uk_ir, *tdbn_uk_isr, *tdbn_uk_vbp, *tdbn_uk_ip, *tdbn_uk_vsp,
      *tdbn_uk_impr, *tdbn_uk_pvsp;
  QPushButton *cmdb_poz_importminv, *cmdb_poz_exportminv, *cmdb_poz_moveup, *cmdb_poz_movedown;

 protected:
  qint32 sljedeciBroj(const QString& jed, const QString& isp) override;
  bool brojPostoji(const QString& jed, const QString& isp, qint32 rbr) override;
  QString brojPostojiPoruka() const override;
  bool Stavka_Otvori(int how) override;
  void lineDeleting() override;
  void lineDeleted() override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;
  void lineMenu(const QString& key) override;

 private:
  QWidget* buildBasicTab();
  QWidget* buildTextTab();
  QWidget* buildNoteTab();
  QWidget* buildOrderTab();
  QWidget* buildTermsTab();
  QWidget* buildHistoryTab();
  void buildLines();
  void gridColumns();
  void open(int mode, int kind, Recordset& list, const QString& filterJed,
            const QString& filterIsp);
  void Pripremi(const QString& filterJed, const QString& filterIsp);
  void PrikaziZaglavlje();
  void PrikaziStavke();
  void fillEarlierValues();
  void jedChanged();
  void ispChanged();
  void parChanged();
  void parLeft();
  void datChanged();
  void dueDate();
  void codeName(TdbText* code, TdbText* name, bool kome);
  void lowerText(int which);
  void fieldLeft(QObject* w);
  void moveLine(int by);
  bool textLine();

  int kind_ = 1;
  auxdoc::Totals totals_{};
  std::unique_ptr<Recordset> components_;
  std::unique_ptr<Recordset> history_;
  bool rules_ = false;  // a rule is writing fields: the leave checks stay quiet
};

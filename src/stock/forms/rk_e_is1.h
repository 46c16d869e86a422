#pragma once
#include <memory>
#include "docfamily/forms/docheaderform.h"
#include "stock/documents/stockdocument.h"

class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;
class TdbTime;

// The entry form of one stock document: the header above (unit, kind, number, date, time,
// partner, commission, work order, order, description) and the line grid below, whose lines
// the line form rk_e_is2 enters into the form's working line set. The form owns the document
// until Shift+F2 saves it (one unit of work) or Esc / Shift+F10 closes it, asking first when
// anything was changed. Opened by the list on its own recordsets; the list shows what the save
// wrote at once.
class rk_e_is1 : public DocHeaderForm {
  Q_OBJECT
 public:
  explicit rk_e_is1(QWidget* parent = nullptr);
  ~rk_e_is1() override;

  // Each shows the form modally; true when a document was saved. The filters of the list give
  // a new document its unit and kind when the list has no current row.
  bool Isprava_Add(int callMode, Recordset& list, Recordset& lines, const QString& filterJed = {},
                   const QString& filterIsp = {});
  bool Isprava_Edit(int callMode, Recordset& list, Recordset& lines);
  bool Isprava_View(int callMode, Recordset& list, Recordset& lines);
  bool Isprava_Clone(int callMode, Recordset& list, Recordset& lines, const QString& filterJed = {},
                     const QString& filterIsp = {});

  // The save (Shift+F2): in view mode it only closes the form.
  bool Pohrani() override;
  void Stavka_Shift_Edit();
  // The lines to a new mobile list (the editor mla_a_list1 gets the list's name and the set
  // of its rows as the Recordset object), and the picker of mobile lists for an import.
  void cmdb_poz_exportminv_Click();
  void cmdb_poz_importminv_Click();

  // The header as the fields hold it.
  stockdoc::Header Zaglavlje() const;
  int CallMode() const { return callMode_; }

  QToolBar* Toolbar1;
  QTabWidget* TabOne_Zaglavlje;
  TdbText* tdbt_zdok_jed;
  TdbText* tdbt_zdok_isp;
  TdbNumber* tdbn_zdok_rbr;
  TdbDate* tdbd_zdok_dat;
  TdbTime* tdbt_zdok_time;
  TdbText* tdbt_zdok_par;
  TdbText* tdbt_zdok_npar;
  TdbText* tdbt_zdok_kik;
  TdbText* tdbt_work_nkik;
  TdbText* tdbt_zdok_rnl;
  TdbText* tdbt_work_nrnl;
  TdbText* tdbt_zdok_nar;
  TdbText* tdbt_zdok_txt;
  TdbText* tdbt_zdok_bpi;
  TdbNumber* tdbn_risp_tip;
  TdbNumber* tdbn_risp_par;
  TdbNumber* tdbn_pjed_tip;
  TdbNumber* tdbn_pjed_mnv;
  QPushButton* cmdb_poz_importminv;
  QPushButton* cmdb_poz_exportminv;
  TdbNumber* tdbn_uk_kol;
  TdbNumber* tdbn_uk_nv;
  TdbNumber* tdbn_uk_vbp;
  TdbNumber* tdbn_uk_vpn;
  TdbNumber* tdbn_uk_vsp;
  QProgressBar* pbar_poz;

 protected:
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void keyPressEvent(QKeyEvent* e) override;
  qint32 sljedeciBroj(const QString& jed, const QString& isp) override;
  bool brojPostoji(const QString& jed, const QString& isp, qint32 rbr) override;
  QString brojPostojiPoruka() const override;
  bool Stavka_Otvori(int how) override;
  void lineDeleted() override { showTotals(); }
  void lineMenu(const QString& key) override;

 private:
  bool open(int mode, int callMode, Recordset& list, Recordset& lines, const QString& filterJed,
            const QString& filterIsp, bool clone);
  void buildGrid();
  void Zaglavlje_Ucitaj();
  void clearHeader();
  void jedChanged();
  void ispChanged();
  void parChanged();
  void showTotals();
  void lineColumns();

  int callMode_ = 5;
  bool saved_ = false;
  bool storedLayout_ = false;
};

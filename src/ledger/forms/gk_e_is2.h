#pragma once
#include <QString>
#include <memory>

#include "docfamily/forms/doclineform.h"
#include "ledger/documents/journallines.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class Recordset;
class TdbDate;
class TdbNumber;
class TdbText;
class gk_e_is1;

// The journal-line editor: one line of the entry form's working lines, added, cloned or
// changed there; the kind and the account decide which fields are open and which side takes
// the amount, every code is checked against its register, and the entry's totals follow the
// line. Payment lines take their amounts from the partner's open items (Enter in the empty
// invoice number), one line per marked invoice, or from the automatic closing ("cmdb_azr").
// An invoice line hands over to the VAT-book record form, a line on a KPI account to the KPI
// row editor, both opened by name when they are registered.
class gk_e_is2 : public DocLineForm {
  Q_OBJECT
 public:
  explicit gk_e_is2(gk_e_is1* entry);
  ~gk_e_is2() override;

  // True when lines were written into prsTMP991.
  bool Stavka_Add(Recordset& prsTMP991);
  bool Stavka_Edit(Recordset& prsTMP991);
  bool Stavka_Clone(Recordset& prsTMP991);

  bool Pohrani() override;
  // The open items of the line's account and partner, the editor's own lines counted; the
  // picker ("FOSTXXXX") and the automatic closing ("cmdb_azr") work on them.
  Recordset* OpenItems() { return fost_.get(); }

  TdbNumber* tdbn_fpgp_poz;
  TdbDate* tdbd_fpgp_dat;
  QComboBox* cbox_fpgp_vpr;
  TdbText* tdbt_fpgp_kon;
  TdbText* tdbt_fpgp_ans;
  TdbText* tdbt_fpgp_rac;
  QLabel* lbl_fpgp_dvo;
  TdbDate* tdbd_fpgp_dvo;
  TdbNumber* tdbn_work_dan;
  TdbDate* tdbd_fpgp_val;
  QLabel* lcbox_fpgp_vpl;
  QComboBox* cbox_fpgp_vpl;
  TdbText* tdbt_fpgp_kom;
  TdbText* tdbt_fpgp_mjt;
  TdbText* tdbt_fpgp_job;
  TdbText* tdbt_fpgp_rnl;
  TdbText* tdbt_fpgp_txt;
  TdbNumber* tdbn_fpgp_dug;
  TdbNumber* tdbn_fpgp_pot;
  QFrame* frame_dev;
  TdbText* tdbt_fpgp_dval;
  TdbNumber* tdbn_fpgp_dtec;
  QPushButton* cmdb_dtec_obr;
  TdbNumber* tdbn_fpgp_ddug;
  TdbNumber* tdbn_fpgp_dpot;
  TdbText* tdbt_work_nkon;
  TdbText* tdbt_work_nans;
  TdbText* tdbt_work_sans;
  TdbText* tdbt_work_nkom;
  TdbText* tdbt_work_nmjt;
  TdbText* tdbt_work_njob;
  TdbText* tdbt_work_nrnl;
  QPushButton* cmdb_karticakonta;
  QPushButton* cmdb_azr;
  TdbNumber* tdbn_fost_vpr;
  TdbText* tdbt_azr_txt;
  TdbNumber* tdbn_azr_izn;

 protected:
  bool articleEntered() override { return false; }
  void fieldLeft(QObject* w) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;

 private:
  void build();
  bool open(Recordset& rs, bool adding, bool load, const QString& caption);
  void clearFields();
  void loadLine();
  ledger::Stavka line() const;
  void afterSave();
  // The field rules (gk_e_is2_rules.cpp).
  void kindChanged();
  void accountChanged();
  void analyticChanged();
  void invoiceChanged();
  void sidesAndCurrency();
  void codeChanged(TdbText* box);
  void dueFromDays();
  void currencyChanged();
  void rateButton();
  bool accountLeft();
  bool analyticLeft();
  bool invoiceUnique();
  void strangeDate(TdbDate* box);
  // The invoice number and the open items (gk_e_is2_items.cpp).
  bool buildOpenItems(const QString& invoice, bool ownLines);
  void invoicePicker();
  void directFill();
  void autoClosing();
  void accountCard();
  ledger::Placanje payment() const;
  void finishWith(const ledger::Iznosi& added, bool ok, const QString& why);

  gk_e_is1* entry_;
  bool written_ = false;
  ledger::Konto konto_;
  ledger::Partner partner_;
  QString fansAnsNaz_;
  QString pdvkPar_, pdvkNpar_, pdvkBpar_, pdvkRac_;
  std::unique_ptr<Recordset> fost_;
  bool activated_ = false;
};

#pragma once
#include "masterdata/forms/codelistform.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/reckoning/partner.h"

class QComboBox;
class QRadioButton;
class TdbText;

// The partner list ("Partneri"): opens empty and is filled by the search of the name, kind and
// activity filters; add, add as a copy, edit and delete of partners, and the bulk change of
// the partners' status and kind.
class mp_e_part0 : public CodeListFormOf<mp_e_part1> {
  Q_OBJECT
 public:
  explicit mp_e_part0(QWidget* parent = nullptr);

  static void Form_Init();
  // The list of the filters, ascending or descending by code.
  void Search(const QString& direction = QStringLiteral("ASC"));
  void Stavka_Add() override;
  void Stavka_Edit() override;
  void Stavka_Del() override;
  void Stavka_Clone();
  // The balance command: the six balance columns of every partner from the journal, then
  // shown over every partner (or those of the name filter, when it holds a text).
  void ShowBalances();

  SyGrid* tdbg_part() const { return grid_; }
  TdbText* tdbt_krit_npar;
  QComboBox* cbox_krit_vrs;
  QRadioButton* obtn_filter_akt_da;
  QRadioButton* obtn_filter_akt_ne;
  QRadioButton* obtn_filter_akt_svi;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void toolAction(const QString& key) override;
  void filterBarSwitched(bool on) override;
  void firstActivation() override;

 private:
  static Names names();
  // The list read again by the last search, on the partner of the code.
  void reload(const QString& code);
  // The current partner's code, empty without one.
  QString currentCode() const;
  void added(mp_e_part1& dlg, bool saved);
  partner::Search search_;
  void PopUpMenu1_ItemClick(const QString& key);
  void addCommandButtons();
};

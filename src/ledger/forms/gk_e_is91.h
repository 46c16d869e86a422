#pragma once
#include <QPointer>

#include "core/currency.h"
#include "ui/syformdialog.h"

class QLabel;
class QPushButton;
class Recordset;
class SyGrid;
class TdbNumber;
class TdbText;

// The automatic closing of invoices by age: the partner's open items of a payment line, the
// payment amount and text; the invoices to close are ticked by hand (Space or a click in
// "Sel.") or by age ("&Automatski izaberi račune po starosti", oldest due date first). OK hands
// the text and amount back to the line editor, which writes the lines; Cancel and Esc hand
// back nothing.
class gk_e_is91 : public SyFormDialog {
  Q_OBJECT
 public:
  // Modal; the marks are left in SLOG_SEL of the caller's open items. vpr is the kind of the
  // payment line, 3 or 4.
  static void Form_Init(Recordset& items, TdbText* text, TdbNumber* amount, int vpr,
                        QWidget* parent = nullptr);

  // The mark of the grid's current row set and the totals counted again.
  void Oznaci(bool marked);
  void cmdb_krit_izn_Click();

  SyGrid* TDBGrid1;
  TdbText* tdbt_krit_txt;
  TdbNumber* tdbn_krit_izn;
  QPushButton* cmdb_krit_izn;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  TdbNumber* tdbn_uk_fost_dug;
  TdbNumber* tdbn_uk_fost_pot;
  TdbNumber* tdbn_uk_fost_ddug;
  TdbNumber* tdbn_uk_fost_dpot;
  TdbNumber* tdbn_sel_fost_dug;
  TdbNumber* tdbn_sel_fost_pot;
  TdbNumber* tdbn_sel_fost_ddug;
  TdbNumber* tdbn_sel_fost_dpot;
  QLabel* lbl_footer;

 protected:
  void Confirm() override;
  void Cancel() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  gk_e_is91(Recordset& items, TdbText* text, TdbNumber* amount, int vpr, QWidget* parent);
  void countTotals();

  Recordset& items_;
  QPointer<TdbText> text_;
  QPointer<TdbNumber> amount_;
  int vpr_;
};

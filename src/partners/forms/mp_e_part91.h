#pragma once
#include <QVector>
#include <array>
#include <memory>

#include "company/recordset.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QToolBar;
class SyGrid;
class TdbText;

// The partner status view ("Stanje partnera"): the partner's ledger balance per account,
// its open items, its procurement, sales, auxiliary documents and advances over up to ten
// business years, and its notes. The reckoning is partner_status's.
class mp_e_part91 : public SyFormDialog {
  Q_OBJECT
 public:
  enum Panel { Nab, Pro, Pis, Avans };

  mp_e_part91(QWidget* parent, Recordset& prsPART);
  ~mp_e_part91() override;
  // Silent when the books' tables cannot be made ready.
  static void Form_Init(Recordset& prsPART);

  // "Prikaži" of a history panel: its recordset rebuilt from the ticked years.
  void Prikazi(Panel panel);
  void LoadNotes();
  // The notes' buttons: 0 add, 1 edit, 2 delete the current note.
  void Note(int action);
  void TabChange(int index);
  void FiltersOff();

  TdbText* tdbt_work_spar;
  TdbText* tdbt_work_npar;
  TdbText* tdbt_work_mpar;
  TdbText* tdbt_work_tpar;
  QToolBar* Toolbar1;
  QTabWidget* TabOne1;
  SyGrid* TDBGrid1;
  SyGrid* TDBGrid2;
  SyGrid* TDBGrid3;
  SyGrid* TDBGrid4;
  SyGrid* TDBGrid5;
  SyGrid* TDBGrid6;
  SyGrid* TDBGrid7;
  QComboBox* cbox_konto;
  std::array<QVector<QCheckBox*>, 4> years;

  Recordset* balances() const { return t901_.get(); }
  Recordset* openItems() const { return t902_.get(); }
  Recordset* history(Panel p) const { return work_[p].get(); }

 protected:
  void Confirm() override {}
  void showEvent(QShowEvent* e) override;

 private:
  // Builds both ledger recordsets; false when the books cannot be read (logged).
  bool build();
  QWidget* historyPage(Panel p, SyGrid* grid);
  void toolAction(const QString& key);
  SyGrid* gridOf(Panel p) const;
  void print(Panel p);
  void exportPanel(Panel p);

  Recordset& partner_;
  Recordset row_;  // the partner's whole row
  int year_;
  bool opening_ = false;
  std::unique_ptr<Recordset> t901_, t902_, notes_;
  std::array<std::unique_ptr<Recordset>, 4> work_;
};

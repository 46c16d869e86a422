#pragma once
#include <QHash>
#include <memory>
#include <optional>

#include "docfamily/forms/doclistform.h"

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class syLibClsPopUpMenu;

// "RAČUNI": the register of the year's sales invoices, narrowed by unit, kind and period. Add
// (F9 or "+"), edit (F4) and view (F3, double click) open the header form on the register's
// recordset; lock and unlock work on the list; the pop-up menu also refreshes the list. Rows
// are painted by their colour mark and the e-invoice status. The commands whose forms the
// program does not have yet are shown greyed.
class pr_e_rac0 : public DocListForm {
  Q_OBJECT
 public:
  explicit pr_e_rac0(const QString& form, QWidget* parent = nullptr);
  ~pr_e_rac0() override;

  // The read right and the tables, then the register of that document-form code ("RAC").
  static void Form_Init(const QString& form);
  // The register made ready to show: filters, grid, default filters, colour marks. The list is
  // read at its first activation.
  static std::unique_ptr<pr_e_rac0> Pripremi(const QString& form, QWidget* parent);

  void Isprava_Add();
  void Isprava_Edit();
  // Ctrl+Shift+F4: edit without the fiscal, lock and period checks.
  void Isprava_EditBezProvjera();
  void Isprava_View();
  // Lock (1) or unlock (0) of the selected rows, or of the current one.
  void Isprava_Stanje(int state);
  // The current invoice is still stored; false, silently, when not (or the list is empty).
  bool IspravaPostoji();
  // The current invoice is fiscalised, or sent as an e-invoice: said, and true.
  bool ProvjeraFiskaliziran();
  bool ProvjeraEracun();
  // The list read again on the same row.
  void OsvjeziPopis() { Lista_Osvjezi(); }
  void PopUpMenu1_ItemClick(const QString& key);
  void Toolbar1_ButtonClick(const QString& key);
  // The grid's heading click: ascending, then descending, by the column's field.
  void SortirajPo(int column);

  // How the grid shows a cell of the list's visible row: its background (none: the grid's)
  // and its text (none: the value as formatted).
  std::optional<int> Pozadina(int row, const QString& field) const;
  std::optional<QString> Tekst(int row, const QString& field) const;

  const QString& Obrazac() const { return form_; }

  QToolBar* Toolbar1;
  QLabel* lcbox_filter_isp;
  QLabel* lcbox_filter_raz;
  QPushButton* cmdb_isprava_add;
  QPushButton* cmdb_isprava_edit;
  QPushButton* cmdb_isprava_del;
  QPushButton* cmdb_isprava_view;
  QPushButton* cmdb_isprava_clone;
  QPushButton* cmdb_isprava_clone_add;
  QPushButton* cmdb_isprava_storno;
  QPushButton* cmdb_isprava_fr_b2c;
  QPushButton* cmdb_isprava_eracun;
  QPushButton* cmdb_isprava_eracun_add;
  QPushButton* cmdb_isprava_print;
  QPushButton* cmdb_isprava_print_add;
  QPushButton* cmdb_isprava_addfin;
  QPushButton* cmdb_isprava_editfin;
  QPushButton* cmdb_isprava_delfin;
  QPushButton* cmdb_isprava_racun;
  QPushButton* cmdb_isprava_intrastat;
  QPushButton* cmdb_isprava_lock;
  QPushButton* cmdb_isprava_unlock;
  syLibClsPopUpMenu* PopUpMenu1;
  syLibClsPopUpMenu* ptmenu_clone_add;
  syLibClsPopUpMenu* ptmenu_eracun_add;
  syLibClsPopUpMenu* ptmenu_print_add;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void firstActivation() override;

 private:
  void buildCommands();
  void buildMenus();
  void gridColumns();
  void filterBar(bool on);
  QString field(const char* name) const;

  const QString form_;
  QHash<QString, int> oznake_;  // colour marks: code -> colour
};

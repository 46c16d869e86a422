#pragma once
#include <memory>
#include "ui/syformdialog.h"

class QPushButton;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;

// "Mobilne liste": the stored mobile article lists and the articles of the current one; a list
// is chosen (its name returned) or deleted with all its rows.
class mla_b_list : public SyFormDialog {
  Q_OBJECT
 public:
  // The name of the list chosen; empty when none was chosen or the lists could not be read.
  static QString mla_b_list_ret();

  explicit mla_b_list(QWidget* parent = nullptr);
  ~mla_b_list() override;

  void PopUpMenuListe_ItemClick(const QString& sItemKey);
  QString chosen() const { return chosen_; }
  Recordset* lists() const { return tinv_.get(); }
  Recordset* articles() const { return articles_.get(); }
  // Builds the summary again and shows the first list's articles.
  void Osvjezi();

  SyGrid* TDBGrid_Liste;
  SyGrid* TDBGrid_Artikli;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;
  syLibClsPopUpMenu* PopUpMenuListe;

 protected:
  void Confirm() override;

 private:
  void showArticles();
  void deleteList();

  std::unique_ptr<Recordset> tinv_;
  std::unique_ptr<Recordset> articles_;
  QString chosen_;
  QString shownList_;
};

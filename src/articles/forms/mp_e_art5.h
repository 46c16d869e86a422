#pragma once
#include <QSet>
#include <memory>
#include "articles/reckoning/webattributes.h"
#include "company/recordset.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class SyGrid;
class TdbText;
class syLibClsPopUpMenu;

// The values of one web attribute for one article: the dialog chooses them from the
// attribute's values (narrowed by the parent values) and writes the article's working rows.
// The choice is kept by the dialog itself, so two users choosing at once do not meet. The
// grid shows the values as a list of its own (DWAP_SEL, DWAP_NTERM, the parents as shown,
// DWAP_TERM), which the filter bar of the pop-up menu narrows.
class mp_e_art5 : public SyFormDialog {
  Q_OBJECT
 public:
  mp_e_art5(QWidget* parent, const QString& pvarArt, Recordset& prsTMPDWAA);
  static void Stavka_Add(const QString& pvarArt, Recordset& prsTMPDWAA);
  static void Stavka_Edit(const QString& pvarArt, Recordset& prsTMPDWAA);

  void Pohrani();
  // Ticks or clears a value, as the grid's check box does.
  void Select(const QString& term, bool on);
  void PopUpMenu1_ItemClick(const QString& key);
  // The grid's rows as shown.
  Recordset& values() { return *values_; }

  TdbText *tdbt_dwaa_atr, *tdbt_dwaa_natr;
  QCheckBox *chkb_krit_rodind1, *chkb_krit_rodind2;
  TdbText *tdbt_krit_rodatr1, *tdbt_krit_rodnatr1, *tdbt_krit_rodterm1, *tdbt_krit_rodnterm1;
  TdbText *tdbt_krit_rodatr2, *tdbt_krit_rodnatr2, *tdbt_krit_rodterm2, *tdbt_krit_rodnterm2;
  QLabel *ltdbt_krit_rodterm1, *ltdbt_krit_rodterm2;
  SyGrid* TDBGrid1;
  syLibClsPopUpMenu* PopUpMenu1;
  QPushButton *cmdb_uredu, *cmdb_odustani;

 protected:
  void Confirm() override { Pohrani(); }
  void LookUp(QWidget* ctrl) override;

 private:
  void attributeChanged();
  void parentChanged(int which);
  void showValues();
  void loadRow();
  // "add" or "edit" of the pop-up menu: the value dialog on the attribute's values.
  void valueDialog(const QString& key);
  // The value of the grid's current row, empty without one.
  QString currentTerm() const;
  void showParentColumn(int column, bool on);

  QString article_;
  Recordset& rows_;
  bool adding_ = true;
  web_attributes::Attribute attribute_;
  QSet<QString> chosen_;
  std::unique_ptr<Recordset> values_;
};

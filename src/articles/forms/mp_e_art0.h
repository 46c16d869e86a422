#pragma once
#include <QHash>
#include <memory>
#include "articles/reckoning/articlelist.h"
#include "company/recordset.h"
#include "masterdata/forms/codelistform.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SyLibClsDataBase;

// The article list ("ARTIKLI"): opens empty and reads the articles of its kind, group, web
// category and activity filters on its first activation and on each filter change; a filter
// bar and heading clicks narrow and sort the rows on the client. Under it, when the company
// shows them, the price rows of the current article in every business unit.
class mp_e_art0 : public CodeListForm {
  Q_OBJECT
 public:
  explicit mp_e_art0(QWidget* parent = nullptr);
  ~mp_e_art0() override;

  static void Form_Init();
  static bool Tables(SyLibClsDataBase& db);

  // Reads the list again with the filters (nothing before the first activation).
  void ListReload();
  void PriceRowsLoad();
  // Every field of the listed articles, for the commands that read or write whole rows.
  bool OpenWhole(Recordset& rs);

  void Stavka_Add() override;
  void Stavka_Edit() override;
  void Stavka_Del() override;
  void Stavka_Clone();
  void CodeChangeArticle();
  void CodeChangeTax();
  void DiscountChange();
  void StockColumnsRecompute();
  void ListRefresh();
  void PictureShow(const QString& code);

  SyGrid* tdbg_dart() const { return grid_; }
  SyGrid* tdbg_dcij;
  QComboBox *cbox_krit_tip, *cbox_krit_gru, *cbox_krit_webkat;
  QRadioButton *obtn_filter_akt_da, *obtn_filter_akt_ne, *obtn_filter_akt_svi;
  QPushButton *cmdb_sta_print_art, *cmdb_sta_print_art_nor, *cmdb_sta_print_art_mat,
      *cmdb_sta_stanje, *cmdb_sta_kartica, *cmdb_sta_export_web, *cmdb_sta_ed;
  Recordset& prices() { return *prices_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void toolAction(const QString& key) override;
  void firstActivation() override;

 private:
  static Names names();
  void buildFilters();
  void buildButtons();
  void buildMenu();
  void applyColumnRules();
  void sortBy(int column);
  article_list::Filter filter() const;
  void read(const article_list::Filter& f);
  // Add (0), edit (1) or copy (2) on the article read whole; the list is read again when
  // the form stored something, on the stored article.
  void editArticle(int mode);
  void findCode(const QString& code);
  void combosChanged();
  // Type index and group of the filters, as the edit form takes them.
  int typeIndex() const;
  QString groupCode() const;
  // Runs a registered form; false when it is not there.
  bool run(const QString& name, const QVariantList& args = {});
  void PopUpMenu_Dart_ItemClick(const QString& key);

  std::unique_ptr<Recordset> prices_ = std::make_unique<Recordset>();
  QHash<QString, QString> unitNames_;
  bool activated_ = false;
  bool showPrices_ = false;
  QString lastCode_;
};

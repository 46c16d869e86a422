#pragma once
#include <QHash>
#include "articles/reckoning/article.h"
#include "ui/syformdialog.h"

class FormBinder;
class GridFooter;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class Recordset;
class TdbText;
class syLibClsPopUpMenu;

// The article edit form: one article of DART with its normatives, price rows of the
// business units, additional EAN codes and catalogue numbers, pictures and PDF files.
// Controls carry the design's names; the checks and the save are article::Check and
// article::Save.
class mp_e_art1 : public SyFormDialog {
  Q_OBJECT
 public:
  explicit mp_e_art1(QWidget* parent = nullptr);
  ~mp_e_art1() override;

  // The entry modes: pvarTip the default type's index (-1 none), pvarGru the default group,
  // prsDART the caller's article list (the saved row is written through it).
  static void Stavka_Add(int pvarTip, const QString& pvarGru, Recordset& prsDART);
  static void Stavka_Edit(int pvarTip, const QString& pvarGru, Recordset& prsDART);
  static void Stavka_Clone(int pvarTip, const QString& pvarGru, Recordset& prsDART);
  // From a list of articles joined with prices: the form opens the article on its own.
  static void Stavka_DartDcij_Edit(int pvarTip, const QString& pvarGru, Recordset& prsDART);

  // The page keys, by index.
  static const QStringList& PageKeys();

  QTabWidget* TabOne1 = nullptr;
  QComboBox* cbox_dart_tip = nullptr;
  QComboBox *cbox_dart_keubgr = nullptr, *cbox_dart_keubkl = nullptr, *cbox_dart_minimax = nullptr;
  QLabel* label_dart_bck = nullptr;
  QTableWidget *TDBGrid_Nor = nullptr, *TDBGrid_Cij = nullptr, *TDBGrid_DImg = nullptr,
               *TDBGrid_DPdf = nullptr, *TDBGrid_WebAtr = nullptr, *TDBGrid_WebOzn = nullptr;
  // The totals under the normative and price grids.
  GridFooter *TDBGrid_Nor_Footer = nullptr, *TDBGrid_Cij_Footer = nullptr;
  // The right-click menus of the picture and PDF grids and their items: "dimg_add" ...
  // "dimg_down" (and "dpdf_...") run the button of the same action.
  syLibClsPopUpMenu *PopUpMenuDimg = nullptr, *PopUpMenuDPdf = nullptr;
  void PopUpMenuDimg_ItemClick(const QString& key);
  void PopUpMenuDPdf_ItemClick(const QString& key);

 protected:
  void Confirm() override { Pohrani(); }
  void firstActivation() override;
  void LookUp(QWidget* ctrl) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  enum Mode { Editing = 1, Adding = 2 };
  bool enter(Mode mode, int tip, const QString& gru, Recordset& list, bool load, bool clone,
             const QString& caption);
  void build();
  void ClearFields();
  void LoadRecord();
  void Pohrani();
  QString NextArticleCode();
  void showSets();
  void ShowNormativeTotals();
  void ShowStockTotal();
  // The question before a row of a sub-list goes; true on Yes.
  bool confirmDelete(const QString& question);
  void buildFileMenus();
  void fileMenu(bool pdf, const QString& key);
  void applySections();
  void connectHandlers(TdbText* sif);
  void buildCombos();
  void loadCombos(const article::Record& r);
  void pageKey(int qtKey);
  QWidget* control(const QString& name) const;
  void refuse(const article::Refusal& r);
  // The sub-lists' buttons.
  void norAdd();
  void norEdit();
  void norDel();
  void cijAdd();
  void cijEdit();
  void cijDel();
  void fileAdd(bool pdf);
  void fileView(bool pdf);
  void fileDel(bool pdf);
  void fileMove(bool pdf, int by);
  void eanList();
  // The web page's attribute values and labels: add (0), edit (1) or delete (2).
  void buildWeb(QFormLayout* page);
  void webSub(bool attributes, int action);
  void showWeb();
  void katList();

  Mode mode_ = Adding;
  int tip_ = -1;
  QString gru_;
  Recordset* list_ = nullptr;
  article::Settings s_;
  article::Edit edit_;
  FormBinder* binder_ = nullptr;
  QHash<QString, QWidget*> controls_;
};

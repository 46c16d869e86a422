#pragma once
#include <QDate>
#include <memory>
#include "ui/syformdialog.h"

class QProgressBar;
class QPushButton;
class Recordset;
class SyGrid;
class TdbNumber;
class syLibClsPopUpMenu;

// "Import liste": the mobile counting lists of the business year, the articles of the chosen
// one, and loading it into the inventory; also merging its repeated codes, deleting and
// exporting it.
class inv_e_import_minv : public SyFormDialog {
  Q_OBJECT
 public:
  explicit inv_e_import_minv(QWidget* parent = nullptr);
  ~inv_e_import_minv() override;

  // The inventory's unit, number and date; shown modally.
  void Form_Init(const QString& jed, qint32 rbr, const QDate& dat);

  void Liste_Osvjezi();
  void Lista_Ucitaj();
  void Lista_Obrisi();
  void Lista_Zbroji();
  void Lista_Export();
  void PopUpMenuListe_ItemClick(const QString& key);
  void PopUpMenuArtikli_ItemClick(const QString& key);
  Recordset& Lists() { return *lists_; }
  Recordset& Articles() { return *articles_; }

  SyGrid* TDBGrid_Liste;
  SyGrid* TDBGrid_Artikli;
  TdbNumber* tdbn_uk_poz;
  TdbNumber* tdbn_uk_kol;
  QPushButton* cmdb_liste_import;
  QPushButton* cmdb_liste_delete;
  QPushButton* cmdb_liste_export;
  QPushButton* cmdb_liste_refresh;
  QPushButton* cmdb_liste_close;
  QProgressBar* ProgressBar1;
  syLibClsPopUpMenu* PopUpMenuListe;
  syLibClsPopUpMenu* PopUpMenuArtikli;

 protected:
  void Confirm() override {}

 private:
  QString current() const;
  bool exists(const QString& lista) const;
  void showArticles();

  QString jed_;
  qint32 rbr_ = 0;
  QDate dat_;
  std::unique_ptr<Recordset> lists_;
  std::unique_ptr<Recordset> articles_;
  QMetaObject::Connection rowChanged_;
};

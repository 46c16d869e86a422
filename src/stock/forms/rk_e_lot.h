#pragma once
#include <QDate>
#include <QStringList>
#include <memory>
#include "ui/syformdialog.h"

class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
class syLibClsPopUpMenu;
class TdbNumber;
class TdbText;

// The document and article a line's lots belong to.
struct LotKontekst {
  QString jed, isp;
  float rbr = 0;
  QDate dat;
  QString par;
  int smjer = 0;
  QString art;
};

// One lot of the lot set, added or changed ("Dodavanje...", "Ispravak..."); F2 in the lot box
// offers the article's lots that still have stock.
class rk_e_lot2 : public SyFormDialog {
  Q_OBJECT
 public:
  static bool Stavka_Add(const LotKontekst& k, Recordset& set, double lineKol);
  static bool Stavka_Edit(const LotKontekst& k, Recordset& set, double lineKol);

  rk_e_lot2(bool edit, const LotKontekst& k, Recordset& set, double lineKol,
            QWidget* parent = nullptr);

  void Pohrani();

  TdbNumber* tdbn_tmp_poz;
  TdbText* tdbt_tmp_lot;
  TdbNumber* tdbn_tmp_kol;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override { Pohrani(); }
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;

 private:
  bool edit_;
  LotKontekst k_;
  Recordset& set_;
  double lineKol_;
};

// The lots of a document line: the line's eight slots as rows, added, changed and deleted, and
// written back into the slots whichever way the list is closed.
class rk_e_lot1 : public SyFormDialog {
  Q_OBJECT
 public:
  // The slots are read when the list opens and rewritten when it closes.
  static void Stavka_Lot(const LotKontekst& k, const QString& naz, const QString& jm,
                         const QString& tip, float kol, QStringList& slots);

  rk_e_lot1(const LotKontekst& k, const QString& naz, const QString& jm, const QString& tip,
            float kol, const QStringList& slots, QWidget* parent = nullptr);
  ~rk_e_lot1() override;

  void Stavka_Add();
  void Stavka_Edit();
  void Stavka_Del();
  QStringList slots() const;
  Recordset* set() const { return set_.get(); }

  TdbText* tdbt_work_art;
  TdbText* tdbt_work_nart;
  TdbText* tdbt_work_jart;
  TdbText* tdbt_work_tart;
  TdbNumber* tdbn_work_kol;
  SyGrid* TDBGrid1;
  TdbNumber* tdbn_ukupno;
  QPushButton* cmdb_poz_add;
  QPushButton* cmdb_poz_edit;
  QPushButton* cmdb_poz_del;
  QToolBar* Toolbar1;
  syLibClsPopUpMenu* PTMenu1;

 protected:
  void Confirm() override { accept(); }
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Ukupno();

  LotKontekst k_;
  std::unique_ptr<Recordset> set_;
};

#pragma once
#include <QVector>
#include <array>
#include "ui/syformdialog.h"

class QPushButton;
class TdbNumber;
class TdbText;

// "Unos količina po veličinama...": the quantity of a document line split into the article's
// up to ten sizes, beside each the unit's stock of that size. Confirming gives the ten
// quantities and their sum as the line's quantity.
class rk_e_size : public SyFormDialog {
  Q_OBJECT
 public:
  // True when confirmed: kol then holds the sum and sizes the ten quantities.
  static bool Stavka_Size(const QString& jed, float poz, const QString& art, const QString& naz,
                          const QString& jm, const QString& tip, double& kol,
                          std::array<double, 10>& sizes);
  // The same on a line form's quantity and size fields, changed in place when confirmed.
  static bool Stavka_Size(const QString& jed, float poz, const QString& art, const QString& naz,
                          const QString& jm, const QString& tip, TdbNumber* kol,
                          const QVector<TdbNumber*>& fields);

  rk_e_size(const QString& jed, float poz, const QString& art, const QString& naz,
            const QString& jm, const QString& tip, double kol, const std::array<double, 10>& sizes,
            QWidget* parent = nullptr);

  std::array<double, 10> sizes() const;
  double total() const;
  // A click on the button of size n (0 to 9): +1 with the left button, -1 with the right one.
  void Velicina_Klik(int n, int delta);

  TdbNumber* tdbn_poz;
  TdbText* tdbt_art;
  TdbText* tdbt_nart;
  TdbText* tdbt_jart;
  TdbText* tdbt_tart;
  TdbNumber* tdbn_kol;
  QVector<QPushButton*> cmdb_v;  // cmdb_v01 .. cmdb_v10
  QVector<TdbNumber*> tdbn_v;    // tdbn_v01 .. tdbn_v10
  QVector<TdbNumber*> tdbn_zv;   // tdbn_zv01 .. tdbn_zv10
  TdbNumber* tdbn_vuk;
  TdbNumber* tdbn_zvuk;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override { accept(); }
  void firstActivation() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void recount();
};

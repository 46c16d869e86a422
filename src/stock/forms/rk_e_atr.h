#pragma once
#include <QStringList>
#include <QVector>
#include "ui/syformdialog.h"

class QPushButton;
class TdbNumber;
class TdbText;

// "Unos...": the up to eight attributes of a document line, named by the company settings,
// typed or picked from the article's open incoming stock items. The caller's values come in and,
// when confirmed, go back.
class rk_e_atr : public SyFormDialog {
  Q_OBJECT
 public:
  // True when confirmed: values then holds the eight fields (hidden ones as passed).
  static bool Stavka_Atributi(const QString& jed, float poz, const QString& art, const QString& naz,
                              const QString& jm, const QString& tip, float kol,
                              QStringList& values);
  // The same on a line form's attribute fields, changed in place when confirmed.
  static bool Stavka_Atributi(const QString& jed, float poz, const QString& art, const QString& naz,
                              const QString& jm, const QString& tip, float kol,
                              const QVector<TdbText*>& fields);

  rk_e_atr(const QString& jed, float poz, const QString& art, const QString& naz, const QString& jm,
           const QString& tip, float kol, const QStringList& values, QWidget* parent = nullptr);

  QStringList values() const;
  // The pick list of attribute n (1 to 8).
  void Atribut_Odabir(int n);

  TdbNumber* tdbn_poz;
  TdbText* tdbt_art;
  TdbText* tdbt_nart;
  TdbText* tdbt_jart;
  TdbText* tdbt_tart;
  TdbNumber* tdbn_kol;
  QVector<TdbText*> tdbt_a;      // tdbt_a01 .. tdbt_a08
  QVector<QPushButton*> cmdb_a;  // the pick buttons
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;

 private:
  QString jed_, art_;
};

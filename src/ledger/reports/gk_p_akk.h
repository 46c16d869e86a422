#pragma once
#include <QHash>
#include <memory>
#include "ui/syformdialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolBar;
class Recordset;
class SyGrid;
class TdbDate;
class TdbText;

// "Analitička kartica konta": the journal lines of one account (and analytic code) of a year
// of the year list up to the end of a period, in date order, with the opening balance and the
// turnover before the period as rows of their own, the running balance on every line and the
// summary lines under the grid.
class gk_p_akk : public SyFormDialog {
  Q_OBJECT
 public:
  // Mode 1 builds the card as the window first shows.
  static void Form_Init(int mode, const QString& account, const QString& analytic);
  // A new, empty card recordset; nullptr (logged) on failure.
  static std::unique_ptr<Recordset> TmpRs991();

  gk_p_akk(int mode, const QString& account, const QString& analytic, QWidget* parent = nullptr);
  ~gk_p_akk() override;

  void KarticaPrikazi();
  void NoviUpit();
  void KarticaIspis();
  void KarticaIzvoz();
  void FilterUkljuci();
  void FilterIskljuci();

  Recordset* card() const { return card_.get(); }
  bool cardShown() const { return shown_; }
  // The footer of a column by its field ("TMP_DUG"); lines separated by "\r\n".
  QString footer(const QString& field) const;

  QComboBox* cbox_krit_god;
  TdbText* tdbt_krit_kon;
  TdbText* tdbt_krit_nkon;
  TdbText* tdbt_krit_ans;
  TdbText* tdbt_krit_nans;
  TdbDate* tdbd_krit_raz_od;
  TdbDate* tdbd_krit_raz_do;
  QPushButton* cmdb_uredu;
  SyGrid* TDBGrid1;
  QToolBar* Toolbar1;

 protected:
  void Confirm() override {}
  void LookUp(QWidget* ctrl) override;
  void firstActivation() override;
  void keyPressEvent(QKeyEvent* e) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void CtrlArray_LostFocus(QWidget* ctrl) override;

 private:
  void accountChanged();
  void analyticChanged();
  void yearChosen();
  void setShown(bool on);
  void toolAction(const QString& key);
  int year() const;
  bool refuse(const QString& text, QWidget* focus);

  int mode_;
  QString account_, analytic_;
  int kind_ = 0;
  bool analyticFound_ = false;
  bool shown_ = false;
  std::unique_ptr<Recordset> card_;
  QHash<QString, QLabel*> footers_;
};

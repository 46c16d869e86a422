#pragma once
#include <QDate>

#include "ui/syformdialog.h"

class QFrame;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolBar;
class TdbDate;
class TdbNumber;
class TdbText;

// "Kreiranje isprave iz isprave": a new journal entry of a chosen kind, number and date
// written from an existing one (header, lines, the VAT-book rows its lines wrote) as one unit
// of work. The number is taken by the save: when another workstation took the typed one, the
// next free number is used and named in the run's log.
class gk_k_isp_isp : public SyFormDialog {
  Q_OBJECT
 public:
  explicit gk_k_isp_isp(QWidget* parent = nullptr);

  // Access right and the tables, then the dialog shown modally with the source proposed.
  static void Form_Init(const QString& isp, qint32 rbr, const QDate& dat);
  void Show(const QString& isp, qint32 rbr, const QDate& dat);

  // "&Kreiranje isprave": the checks, the question, then the copy.
  void cmdb_krit_ok_Click();

  TdbText* tdbt_krit_oldisp_isp;
  TdbNumber* tdbn_krit_oldisp_rbr;
  TdbDate* tdbd_krit_oldisp_dat;
  TdbText* tdbt_krit_newisp_isp;
  TdbNumber* tdbn_krit_newisp_rbr;
  TdbDate* tdbd_krit_newisp_dat;
  QPushButton* cmdb_krit_ok;
  QFrame* fram_proc;
  QListWidget* lbox_proc;
  QProgressBar* pbar_proc;
  QPushButton* cmdb_proc_cancel;
  QToolBar* tbar_tbar;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;

 private:
  void message(const QString& text);
  void proposeNumber();
  bool refuse(const QString& text, QWidget* field);

  bool busy_ = false;
};

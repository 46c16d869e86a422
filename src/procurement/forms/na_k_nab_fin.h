#pragma once
#include <memory>

#include "procurement/documents/procledger.h"
#include "ui/syformdialog.h"

class QGroupBox;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolBar;
class SyLibClsDataBase;
class TdbDate;
class TdbNumber;
class TdbText;

// "Knjiženje nabave u financijsko knjigovodstvo": the procurement documents of a unit, kind,
// number and date range posted to the general ledger, each into its own journal entry, into
// the company's own ledger or into the ledger database of another company (DSKFFIRMA
// settings). Opened by the procurement list for its current document, and by the procurement
// save in automatic mode (no questions, closes by itself after the run).
class na_k_nab_fin : public SyFormDialog {
  Q_OBJECT
 public:
  // ledger: the other company's opened database, or nullptr.
  na_k_nab_fin(std::unique_ptr<SyLibClsDataBase> ledger, bool automatic, QWidget* parent = nullptr);
  ~na_k_nab_fin() override;

  // The caller's recordset positioned on the document (ZNAB_BPI, ZNAB_NPAR and ZNAB_FIN are
  // read), the document's unit, kind, number and date, and the automatic flag.
  static void Form_Init(QObject* recordset, const QString& jed, const QString& isp, float rbr,
                        const QDate& dat, bool automatic);

  QGroupBox* fram_krit;
  TdbText* tdbt_krit_jed;
  TdbText* tdbt_krit_isp;
  TdbNumber* tdbn_krit_rbr_od;
  TdbNumber* tdbn_krit_rbr_do;
  TdbDate* tdbd_krit_raz_od;
  TdbDate* tdbd_krit_raz_do;
  QGroupBox* fram_krit_fin;
  TdbText* tdbt_krit_fin_isp;
  TdbNumber* tdbn_krit_fin_rbr;
  TdbDate* tdbd_krit_fin_dat;
  TdbText* tdbt_krit_fin_txt;
  QPushButton* cmdb_krit_ok;
  QGroupBox* fram_proc;
  QProgressBar* pbar_proc;
  QListWidget* lbox_proc;
  QPushButton* cmdb_proc_cancel;
  QToolBar* tbar_tbar;

  void KriterijPocetni(const procledger::Kriterij& k);
  void TemeljniceKreiraj();
  void Zatvori();

 protected:
  void Confirm() override {}
  void Cancel() override;
  void LookUp(QWidget* ctrl) override;
  void CtrlArray_KeyDown(QWidget* ctrl, int& KeyCode, int& Shift) override;
  void firstActivation() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  procledger::Kriterij kriterij() const;
  void brojevi();
  void focus(procledger::Polje p);
  void log(const QString& text);
  QList<QWidget*> criteria() const;

  std::unique_ptr<SyLibClsDataBase> ledger_;
  bool automatic_ = false;
  bool running_ = false;
  procledger::Kriterij pocetni_;
};

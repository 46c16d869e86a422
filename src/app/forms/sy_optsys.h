#pragma once
#include "ui/settingsform.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TdbNumber;

// The system settings of the open company ("Sistemske postavke"): the SCFG keys and the
// DCFG row, for administrators only. OK checks the values, writes them in one transaction
// and only then takes them into the session.
class sy_optsys : public SyFormDialog {
  Q_OBJECT
 public:
  explicit sy_optsys(QWidget* parent = nullptr);

  // Checks the right and the settings tables, then shows the dialog modally.
  static void Form_Init();

  // The values the controls hold, over the session's.
  SettingsForm::Values ControlValues() const;

 protected:
  void Confirm() override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildGeneral(QWidget* page);
  void buildFinance(QWidget* page);
  void buildTrade(QWidget* page);
  void buildTradeDocuments(QWidget* page);
  void buildTradePos(QWidget* page);
  void buildTradeArticles(QWidget* page);
  void buildPayroll(QWidget* page);
  void buildOthers(QTabWidget* tabs);
  QPushButton* helpButton(QGroupBox* f, int index);
  void load();
  void chartToggled(bool on);
  void lookUpCurrency();
  bool sideDatabasesOpen();

  SettingsForm* form_;
  QTabWidget* TabOne_opt;
  QComboBox* cbox_dcfg_drz;
  QComboBox* cbox_dcfg_kor;
  QCheckBox* chkb_kvdatdreg;
  QCheckBox* chkb_kvdatdimg;
  QLineEdit* tdbt_dcfg_val;
  QCheckBox* chkb_finfkon16;
  TdbNumber* tdbn_finfkon16;
  QCheckBox* chkb_pdv_brbi;
  QCheckBox* chkb_kpi_brbi;
  QCheckBox* chkb_pos_akfblupl;
  QCheckBox* chkb_pos_akfblisp;
  QCheckBox* chkb_meridola;
  QLineEdit* tdbt_meridolapath;
  QLineEdit* tdbt_trgartcurdirpic;
};

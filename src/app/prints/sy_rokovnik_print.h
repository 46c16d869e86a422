#pragma once
#include <QDate>
#include <memory>
#include "report/reportwindow.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Recordset;

// "Rokovnik - ispis": the options (the whole week, or the chosen days) and then the preview
// of the diary's week, from which it is printed or saved as PDF or RTF. Modal.
class sy_rokovnik_print : public ReportWindow {
  Q_OBJECT
 public:
  sy_rokovnik_print(const QDate& pvar_datum, Recordset& pvar_rokovnik, QWidget* parent = nullptr);
  ~sy_rokovnik_print() override;

  // Checks the read right, then shows the window on a copy of the week grid.
  static void Form_Init(const QDate& pvar_datum, Recordset& pvar_rokovnik);

  // "&U redu": the options give way to the preview of a fresh document.
  void cmdb_uredu_Click();
  // "Opcije": the document is discarded and the options come back.
  void ShowOptions();

  QTabWidget* tabone_vsp;
  QRadioButton* optb_krit_tjedan;
  QRadioButton* optb_krit_dan;
  QCheckBox* chkb_krit_dan[8];  // 1 Monday ... 7 Sunday
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void onToolbar(const QString& key);

  QDate monday_;
  std::unique_ptr<Recordset> week_;
};

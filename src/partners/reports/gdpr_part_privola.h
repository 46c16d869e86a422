#pragma once
#include <QVector>

#include "report/listprintwindow.h"

class QCheckBox;
class QPushButton;
class QWidget;
class TdbText;

// The consent form print ("Partneri - privola - ispis"): the purpose and the kinds of data
// first; "&U redu" prints the blank form into the preview.
class gdpr_part_privola : public ListPrintWindow {
  Q_OBJECT
 public:
  explicit gdpr_part_privola(QWidget* parent = nullptr);
  static void Form_Init();

  void ShowCriteria();
  void cmdb_uredu_Click();

  QWidget* fram_krit;
  TdbText* tdbt_krit_svrha;
  QVector<QCheckBox*> chkb_krit_podaci;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  bool event(QEvent* e) override { return ReportWindow::event(e); }
  void setPageTexts() override;
  QStringList sideColumns() const override { return {}; }
  void buildList(ReportSheet* side) override;
  QString xlsName() const override { return QStringLiteral("Privola"); }
};

#pragma once
#include <QVector>

#include "partners/exchange/partnerexport.h"
#include "ui/syformdialog.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class Recordset;

// The column choice of a partner export ("Izvoz podataka o partnerima..."): one box per
// column, the box of the channel's mark, and "&U redu", which builds the export table over
// the caller's partners and hands it to the export wizard.
class PartnerExportDialog : public SyFormDialog {
  Q_OBJECT
 public:
  PartnerExportDialog(QWidget* parent, partner_export::Kind kind, Recordset& partners);

  // False (after a beep) when no column is ticked; the dialog then stays open.
  bool cmdb_uredu_Click();

  QVector<QCheckBox*> columnBoxes;
  QCheckBox* chkb_only_marked;
  QProgressBar* ProgressBar1;
  QPushButton* cmdb_uredu;
  QPushButton* cmdb_odustani;

 protected:
  void Confirm() override { cmdb_uredu_Click(); }
  static bool Allowed();

 private:
  partner_export::Kind kind_;
  Recordset& partners_;
};

#pragma once
#include "weighbridge/forms/settlementlist.h"

class QTabBar;

// "EVIDENCIJA OBRAČUNA...": the purchase settlements of one business unit under the tabs in
// ("&ULAZ", kind 1) and out ("&IZLAZ", kind 2), optionally of one goods. Add, edit and view
// open the settlement editor on this list's recordset; delete frees the settlement's notes;
// lock and unlock work on the selected rows. The prints and the procurement document are
// the forms registered under their names, disabled while none is.
class vaga_e_obrotkupa0 : public SettlementList {
  Q_OBJECT
 public:
  explicit vaga_e_obrotkupa0(QWidget* parent = nullptr);
  ~vaga_e_obrotkupa0() override;

  static void Form_Init();

  QString kind() const override;

  QTabBar* TabOne1;
  QPushButton* cmdb_isprava_print_otkblok;
  QPushButton* cmdb_isprava_create_kal;

 protected:
  bool command(const QString& key) override;
  void openEditor(int mode) override;
};

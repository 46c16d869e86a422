#pragma once
#include "partners/forms/partnerexportdialog.h"

// The partner export for e-invoice exchange: name and OIB ticked at every opening.
class mp_e_part72 : public PartnerExportDialog {
  Q_OBJECT
 public:
  mp_e_part72(QWidget* parent, Recordset& prsPART);
  static void Form_Init(Recordset& prsPART);
};

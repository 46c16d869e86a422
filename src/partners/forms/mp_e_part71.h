#pragma once
#include "partners/forms/partnerexportdialog.h"

// The partner export for the web shop; the choice of columns is remembered (EXPORTWEBPAR).
class mp_e_part71 : public PartnerExportDialog {
  Q_OBJECT
 public:
  mp_e_part71(QWidget* parent, Recordset& prsPART);
  static void Form_Init(Recordset& prsPART);
};

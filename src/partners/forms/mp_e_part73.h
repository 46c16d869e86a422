#pragma once
#include <QVector>

#include "partners/exchange/partnerimport.h"
#include "partners/forms/partnerimportwindow.h"

class QTreeWidget;

// The import of e-invoice addresses: for each sheet row with a valid e-mail address the
// partners with the row's OIB are marked as e-invoice recipients with that address.
class mp_e_part73 : public PartnerImportWindow {
  Q_OBJECT
 public:
  explicit mp_e_part73(QWidget* parent = nullptr);
  // False when the tables cannot be made ready.
  static bool Form_Init();

  void Ucitaj() override;
  void Import() override;

  QTreeWidget* ListView1;

 private:
  QVector<partner_import::EracunRow> rows_;
};

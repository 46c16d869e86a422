#pragma once
#include "weighbridge/forms/standards/standardtableform.h"

// The price table by moisture range ("Otkupne cijene..."): a range "10-12" and its price per
// row, in the order the calculation reads them.
class vaga_e_dcij81 : public StandardTableForm {
  Q_OBJECT
 public:
  explicit vaga_e_dcij81(QWidget* parent = nullptr);

  static bool Form_Init(QLineEdit* pvar_vagadcij_otkcijtabela);

 protected:
  bool read(const QString& text, vaga_standard::TableRows& rows, QString& error) override;
  bool pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
            int* item) override;
};

namespace vaga_standard_forms {

// The column caption of a price: "Otk.cijena (EUR/tona)" from business year 2023, else
// "Otk.cijena (kn/kg)".
QString PriceCaption(int year);

// Opens the price table of the field in the editor of its layout: the layout the text was
// written in, and for an empty text the layout a new table of the goods gets in the year
// (classes for goods "5" in 2023, moisture ranges otherwise).
bool EditPriceTable(QLineEdit* field, const QString& goods, int year);

}  // namespace vaga_standard_forms

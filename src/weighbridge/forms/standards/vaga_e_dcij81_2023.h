#pragma once
#include "weighbridge/forms/standards/standardtableform.h"

// The price table by class, hectolitre weight and protein ("Otkupne cijene..."): one class a
// row, read by the calculation in this order.
class vaga_e_dcij81_2023 : public StandardTableForm {
  Q_OBJECT
 public:
  explicit vaga_e_dcij81_2023(QWidget* parent = nullptr);

  static bool Form_Init(QLineEdit* pvar_vagadcij_otkcijtabela);

 protected:
  bool read(const QString& text, vaga_standard::TableRows& rows, QString& error) override;
  bool pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
            int* item) override;
};

namespace vaga_standard_forms {
// The rows of a price table of the layout; false when the text is not of it or not readable.
bool ReadPriceRows(vaga_standard::PriceLayout layout, const QString& text,
                   vaga_standard::TableRows& rows, QString& error);
}  // namespace vaga_standard_forms

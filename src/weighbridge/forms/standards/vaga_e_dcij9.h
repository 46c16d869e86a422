#pragma once
#include "weighbridge/forms/standards/standardtableform.h"

// The drying-cost table of a standard or settlement ("Trošak sušenja..."): a moisture bound
// and the drying cost per row. The steps are stored in ascending order of moisture, whatever
// order they were typed in.
class vaga_e_dcij9 : public StandardTableForm {
  Q_OBJECT
 public:
  explicit vaga_e_dcij9(QWidget* parent = nullptr);

  // The caller's field holds the packed text; OK writes the new text into it.
  static bool Form_Init(QLineEdit* pvar_vagadcij_defvlatrs);

 protected:
  bool read(const QString& text, vaga_standard::TableRows& rows, QString& error) override;
  bool pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
            int* item) override;
};

#include "weighbridge/forms/standards/vaga_e_dcij9.h"

#include <QApplication>

vaga_e_dcij9::vaga_e_dcij9(QWidget* parent)
    : StandardTableForm(parent, QStringLiteral("vaga_e_dcij9"), 6400,
                        {{QStringLiteral("Ulazna vlaga (%)"), QStringLiteral("TMP_VLAGA"), 2000},
                         {QStringLiteral("Tr. sušenja (kn/t)"), QStringLiteral("TMP_TRS"), 2400}},
                        QString()) {
  setWindowTitle(QStringLiteral("Trošak sušenja..."));
}

bool vaga_e_dcij9::Form_Init(QLineEdit* pvar_vagadcij_defvlatrs) {
  vaga_e_dcij9 form(QApplication::activeWindow());
  return form.Edit(pvar_vagadcij_defvlatrs);
}

bool vaga_e_dcij9::read(const QString& text, vaga_standard::TableRows& rows, QString& error) {
  vaga_standard::DryingTable table;
  if (!vaga_standard::ReadDryingTable(text, table, error)) return false;
  rows = vaga_standard::DryingRows(table);
  return true;
}

bool vaga_e_dcij9::pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
                        int* item) {
  return vaga_standard::PackDryingRows(rows, text, error, item);
}

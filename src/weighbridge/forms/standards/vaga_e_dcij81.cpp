#include "weighbridge/forms/standards/vaga_e_dcij81.h"

#include <QApplication>
#include <QLineEdit>

#include "weighbridge/forms/standards/vaga_e_dcij81_2023.h"
#include "weighbridge/reckoning/vaga_dcij.h"

using vaga_standard::PriceLayout;

namespace {

// A table of the other layout is never shown in this editor's columns.
bool readLayout(PriceLayout layout, const QString& text, vaga_standard::TableRows& rows,
                QString& error) {
  vaga_standard::PriceTable table;
  if (!vaga_standard::ReadPriceTable(text, QString(), 0, table, error)) return false;
  if (!text.trimmed().isEmpty() && table.layout != layout) {
    error = QStringLiteral("Tablica otkupnih cijena upisana je u drugom obliku.");
    return false;
  }
  rows = vaga_standard::PriceRows(table);
  return true;
}

}  // namespace

vaga_e_dcij81::vaga_e_dcij81(QWidget* parent)
    : StandardTableForm(
          parent, QStringLiteral("vaga_e_dcij81"), 6400,
          {{QStringLiteral("Ulazna vlaga (%)"), QStringLiteral("TMP_VLAGA"), 2000},
           {vaga_standard_forms::PriceCaption(vaga_dcij::BusinessYear()),
            QStringLiteral("TMP_OTKCIJ"), 2400}},
          QStringLiteral("U kolonu ulazna vlaga upisuje se raspon vlage od/do npr. 10-12\r\n"
                         "U kolonu otkupna cijena unosi se cijena po toni\r\n")) {
  setWindowTitle(QStringLiteral("Otkupne cijene..."));
}

bool vaga_e_dcij81::Form_Init(QLineEdit* pvar_vagadcij_otkcijtabela) {
  vaga_e_dcij81 form(QApplication::activeWindow());
  return form.Edit(pvar_vagadcij_otkcijtabela);
}

bool vaga_e_dcij81::read(const QString& text, vaga_standard::TableRows& rows, QString& error) {
  return readLayout(PriceLayout::Moisture, text, rows, error);
}

bool vaga_e_dcij81::pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
                         int* item) {
  return vaga_standard::PackPriceRows(PriceLayout::Moisture, rows, text, error, item);
}

namespace vaga_standard_forms {

QString PriceCaption(int year) {
  return year >= 2023 ? QStringLiteral("Otk.cijena (EUR/tona)")
                      : QStringLiteral("Otk.cijena (kn/kg)");
}

bool ReadPriceRows(PriceLayout layout, const QString& text, vaga_standard::TableRows& rows,
                   QString& error) {
  return readLayout(layout, text, rows, error);
}

bool EditPriceTable(QLineEdit* field, const QString& goods, int year) {
  if (vaga_standard::PriceLayoutFor(field->text(), goods, year) == PriceLayout::Class)
    return vaga_e_dcij81_2023::Form_Init(field);
  return vaga_e_dcij81::Form_Init(field);
}

}  // namespace vaga_standard_forms

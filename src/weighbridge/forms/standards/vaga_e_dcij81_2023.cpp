#include "weighbridge/forms/standards/vaga_e_dcij81_2023.h"

#include <QApplication>

#include "weighbridge/forms/standards/vaga_e_dcij81.h"
#include "weighbridge/reckoning/vaga_dcij.h"

using vaga_standard::PriceLayout;

vaga_e_dcij81_2023::vaga_e_dcij81_2023(QWidget* parent)
    : StandardTableForm(
          parent, QStringLiteral("vaga_e_dcij81_2023"), 9200,
          {{QStringLiteral("Klasa"), QStringLiteral("TMP_DEFKLA"), 1200},
           {QStringLiteral("Hektolit.masa (kg/hl) "), QStringLiteral("TMP_DEFHEK"), 2000},
           {QStringLiteral("Proteini (%)"), QStringLiteral("TMP_DEFPRO"), 1600},
           {vaga_standard_forms::PriceCaption(vaga_dcij::BusinessYear()),
            QStringLiteral("TMP_OTKCIJ"), 2400}},
          QStringLiteral("Klase se upisuju redom od najniže do najviše: u kolonu klasa broj "
                         "klase, u kolone hektolitarska masa i proteini najmanje vrijednosti "
                         "koje odvaga mora dostići za tu klasu (0 kada se ne traže), a u kolonu "
                         "otkupna cijena cijena po toni.")) {
  setWindowTitle(QStringLiteral("Otkupne cijene..."));
}

bool vaga_e_dcij81_2023::Form_Init(QLineEdit* pvar_vagadcij_otkcijtabela) {
  vaga_e_dcij81_2023 form(QApplication::activeWindow());
  return form.Edit(pvar_vagadcij_otkcijtabela);
}

bool vaga_e_dcij81_2023::read(const QString& text, vaga_standard::TableRows& rows, QString& error) {
  return vaga_standard_forms::ReadPriceRows(PriceLayout::Class, text, rows, error);
}

bool vaga_e_dcij81_2023::pack(const vaga_standard::TableRows& rows, QString& text, QString& error,
                              int* item) {
  return vaga_standard::PackPriceRows(PriceLayout::Class, rows, text, error, item);
}

#include "masterdata/forms/mp_e_txt0.h"

namespace {
const QString kModule = QStringLiteral("mp_e_txt0");
}

mp_e_txt0::mp_e_txt0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Tekstovi"),
                      QStringLiteral("DTXT"),
                      "tbar_dtxt",
                      "tdbg_dtxt",
                      QStringLiteral("označeni tekst"),
                      QStringLiteral("novi tekst"),
                      {{QStringLiteral("Šifra"), QStringLiteral("DTXT_SIF"), 1200},
                       {QStringLiteral("Naziv"), QStringLiteral("DTXT_NAZ"), 3000},
                       {QStringLiteral("Sadržaj"), QStringLiteral("DTXT_MTXT"), 4000},
                       {QStringLiteral("Neaktivan"), QStringLiteral("DTXT_AKT"), 1000}},
                      {}},
                     10200, 6000),
      tdbg_dtxt(grid_),
      tbar_dtxt(toolbar_) {}

void mp_e_txt0::Form_Init() {
  Open<mp_e_txt0>(kModule);
}

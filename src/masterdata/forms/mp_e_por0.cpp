#include "masterdata/forms/mp_e_por0.h"

namespace {
const QString kModule = QStringLiteral("mp_e_por0");
}

mp_e_por0::mp_e_por0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Porezi"),
                      QStringLiteral("DPOR"),
                      "tbar_dpor",
                      "tdbg_dpor",
                      QStringLiteral("označenu poreznu grupu"),
                      QStringLiteral("novu poreznu grupu"),
                      {{QStringLiteral("Šifra"), QStringLiteral("DPOR_SIF"), 800},
                       {QStringLiteral("Naziv"), QStringLiteral("DPOR_NAZ"), 3600},
                       {QStringLiteral("PDV %"), QStringLiteral("DPOR_SP1"), 900},
                       {QStringLiteral("PNP %"), QStringLiteral("DPOR_SP2"), 900},
                       {QStringLiteral("Vrijedi do"), QStringLiteral("DPOR_DVP"), 1200},
                       {QStringLiteral("Neaktivna"), QStringLiteral("DPOR_AKT"), 1000}},
                      {}},
                     9600, 6000),
      tdbg_dpor(grid_),
      tbar_dpor(toolbar_) {}

void mp_e_por0::Form_Init() {
  Open<mp_e_por0>(kModule);
}

#include "masterdata/forms/mp_e_irk0.h"

namespace {
const QString kModule = QStringLiteral("mp_e_irk0");
}

mp_e_irk0::mp_e_irk0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Vrste isprava"),
                      QStringLiteral("RISP"),
                      "tbar_risp",
                      "tdbg_risp",
                      QStringLiteral("označenu vrstu isprave"),
                      QStringLiteral("novu vrstu isprave"),
                      {{QStringLiteral("Šifra"), QStringLiteral("RISP_SIF"), 800},
                       {QStringLiteral("Naziv"), QStringLiteral("RISP_NAZ"), 3600},
                       {QStringLiteral("Vrsta"), QStringLiteral("RISP_VRS"), 800},
                       {QStringLiteral("Tip"), QStringLiteral("RISP_TIP"), 600},
                       {QStringLiteral("Neaktivna"), QStringLiteral("RISP_AKT"), 1000}},
                      {}},
                     9600, 6000),
      tdbg_risp(grid_),
      tbar_risp(toolbar_) {}

void mp_e_irk0::Form_Init() {
  Open<mp_e_irk0>(kModule);
}

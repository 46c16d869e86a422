#include "weighbridge/forms/registers/vaga_e_dart0.h"

#include <QKeyEvent>

#include "ui/sygrid.h"
#include "weighbridge/forms/listfilter.h"

namespace {
const QString kModule = QStringLiteral("vaga_e_dart0");
}

vaga_e_dart0::vaga_e_dart0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Evidencija roba..."),
                      QStringLiteral("VAGADART"),
                      "Toolbar1",
                      "TDBGrid1",
                      QStringLiteral("označenu robu"),
                      QStringLiteral("novu robu"),
                      {{QStringLiteral("Šifra"), QStringLiteral("VAGADART_SIF"), 1000},
                       {QStringLiteral("Naziv"), QStringLiteral("VAGADART_NAZ"), 4000},
                       {QStringLiteral("JM"), QStringLiteral("VAGADART_JM"), 800},
                       {QStringLiteral("Porez"), QStringLiteral("VAGADART_POR"), 800},
                       {QStringLiteral("Žitarica"), QStringLiteral("VAGADART_ZITO"), 1000}},
                      {{"tbfilter", QStringLiteral("Filter")}}},
                     11600, 7000),
      TDBGrid1(grid_),
      Toolbar1(toolbar_) {
  list_filter::Connect(grid_, &list_);
}

void vaga_e_dart0::Form_Init() {
  Open<vaga_e_dart0>(kModule);
}

void vaga_e_dart0::toolAction(const QString& key) {
  if (key == QLatin1String("tbfilter")) list_filter::Toggle(grid_, list_);
}

void vaga_e_dart0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    list_filter::Toggle(grid_, list_);
    return;
  }
  CodeListFormOf::keyPressEvent(e);
}

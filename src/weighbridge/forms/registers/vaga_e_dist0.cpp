#include "weighbridge/forms/registers/vaga_e_dist0.h"

#include <QKeyEvent>
#include <QPushButton>

#include "ui/sygrid.h"
#include "weighbridge/forms/listfilter.h"

namespace {
const QString kModule = QStringLiteral("vaga_e_dist0");
}

vaga_e_dist0::vaga_e_dist0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Mjesta istovara"),
                      QStringLiteral("VAGADIST"),
                      "Toolbar1",
                      "TDBGrid1",
                      QStringLiteral("označeno mjesto istovara"),
                      QStringLiteral("novo mjesto istovara"),
                      {{QStringLiteral("Šifra"), QStringLiteral("VAGADIST_SIF"), 1200},
                       {QStringLiteral("Naziv"), QStringLiteral("VAGADIST_NAZ"), 5000}},
                      {{"tbfilter", QStringLiteral("Filter")}}},
                     11600, 7000),
      TDBGrid1(grid_),
      Toolbar1(toolbar_),
      cmdb_sta_add(cmdb_dodaj),
      cmdb_sta_edit(cmdb_ispravi),
      cmdb_sta_del(cmdb_obrisi) {
  cmdb_sta_add->setObjectName(QStringLiteral("cmdb_sta_add"));
  cmdb_sta_edit->setObjectName(QStringLiteral("cmdb_sta_edit"));
  cmdb_sta_del->setObjectName(QStringLiteral("cmdb_sta_del"));
  list_filter::Connect(grid_, &list_);
}

void vaga_e_dist0::Form_Init() {
  Open<vaga_e_dist0>(kModule);
}

void vaga_e_dist0::toolAction(const QString& key) {
  if (key == QLatin1String("tbfilter")) list_filter::Toggle(grid_, list_);
}

void vaga_e_dist0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    list_filter::Toggle(grid_, list_);
    return;
  }
  CodeListFormOf::keyPressEvent(e);
}

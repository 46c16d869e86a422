#include "weighbridge/forms/registers/vaga_e_vage0.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "weighbridge/forms/listfilter.h"

namespace {
const QString kModule = QStringLiteral("vaga_e_vage0");
}

vaga_e_vage0::vaga_e_vage0(QWidget* parent)
    : CodeListFormOf(parent,
                     {kModule,
                      QStringLiteral("Vage"),
                      QStringLiteral("VAGADVAG"),
                      "Toolbar1",
                      "TDBGrid1",
                      QStringLiteral("označenu vagu"),
                      QStringLiteral("novu vagu"),
                      {{QStringLiteral("PJ"), QStringLiteral("VAGADVAG_JED"), 800},
                       {QStringLiteral("Vaga"), QStringLiteral("VAGADVAG_SIF"), 800},
                       {QStringLiteral("Naziv"), QStringLiteral("VAGADVAG_NAZ"), 4000},
                       {QStringLiteral("On/Off"), QStringLiteral("VAGADVAG_ON"), 900},
                       {QStringLiteral("Tip"), QStringLiteral("VAGADVAG_TIP"), 1200},
                       {QStringLiteral("Aktivnost"), QStringLiteral("VAGADVAG_AKT"), 1000}},
                      {{"tbfilter", QStringLiteral("Filter")}}},
                     11600, 7000),
      TDBGrid1(grid_),
      Toolbar1(toolbar_) {
  // The copy comes second in the menu, after adding.
  PopUpMenu1->AddItem(QStringLiteral("clone"),
                      QStringLiteral("&Dodaj novu vagu kao kopiju označene [SHIFT][F9]"));
  QMenu* menu = PopUpMenu1->menu();
  const QList<QAction*> items = menu->actions();
  menu->removeAction(items.last());
  menu->insertAction(items.at(1), items.last());
  connect(PopUpMenu1, &syLibClsPopUpMenu::ItemClick, this, [this](const QString& key) {
    if (key == QLatin1String("clone")) Stavka_Clone();
  });
  list_filter::Connect(grid_, &list_);
}

void vaga_e_vage0::Form_Init() {
  Open<vaga_e_vage0>(kModule);
}

void vaga_e_vage0::Stavka_Clone() {
  vaga_e_vage1 dlg(this);
  dlg.Stavka_Clone(*list_);
  setFocusToGrid();
}

void vaga_e_vage0::toolAction(const QString& key) {
  if (key == QLatin1String("tbfilter")) list_filter::Toggle(grid_, list_);
}

void vaga_e_vage0::keyPressEvent(QKeyEvent* e) {
  if (list_filter::IsToggleKey(e)) {
    list_filter::Toggle(grid_, list_);
    return;
  }
  if (sy_keys::KeyCode(e->key()) == sy_keys::F9 &&
      sy_keys::ShiftState(e->modifiers() & ~Qt::KeypadModifier) == sy_keys::ShiftMask) {
    Stavka_Clone();
    return;
  }
  CodeListFormOf::keyPressEvent(e);
}

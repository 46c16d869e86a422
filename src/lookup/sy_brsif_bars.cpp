#include "lookup/sy_brsif_bars.h"

#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif_commands.h"
#include "ui/sylibclspopupmenu.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using sy_brsif_commands::Available;
using sy_brsif_commands::Command;

namespace sy_brsif_bars {

QAction* BuildToolbar(QToolBar* bar, const QString& id, bool addEdit,
                      const LayoutSettings& settings,
                      const std::function<void(const QString& key)>& click) {
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto add = [&](const char* key, const QString& text, bool enabled = true) {
    QAction* a = bar->addAction(text);
    a->setObjectName(QString::fromLatin1(key));
    a->setEnabled(enabled);
    QObject::connect(a, &QAction::triggered, bar, [a, click] { click(a->objectName()); });
    return a;
  };
  add("IDOK", QStringLiteral("&U redu"));
  add("IDCANCEL", QStringLiteral("&Odustani"));
  if (addEdit) {
    add("IDNEW", QStringLiteral("&Novi"), Available(Command::Add, id));
    add("IDEDIT", QStringLiteral("&Ispravi"), Available(Command::Edit, id));
  } else if (sy_brsif_commands::Offered(Command::Add, id, settings)) {
    add("IDNEW", QStringLiteral("&Novi"));
  }
  add("IDSORT", QStringLiteral("&Sortiraj"));
  QAction* filter = add("IDFILTER_OFF", QStringLiteral("&Filter"));
  auto* modes = new QMenu(bar);
  for (auto [key, text] :
       {std::pair{"SADRZI", "Tekst sadrži..."}, std::pair{"POCIMA", "Tekst počima s..."}}) {
    QAction* mode = modes->addAction(QString::fromUtf8(text), bar,
                                     [click, key] { click(QString::fromLatin1(key)); });
    mode->setObjectName(QString::fromLatin1(key));
  }
  filter->setMenu(modes);
  if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(filter)))
    b->setPopupMode(QToolButton::MenuButtonPopup);
  add("IDFIND", QStringLiteral("&Traži"));
  add("IDHELP", QStringLiteral("&Pomoć"));
  // The exchange list has no dialog in this system to open.
  if (id == QLatin1String("DVAL")) add("IDTECLISTA", QStringLiteral("&Tečaj"), false);
  return filter;
}

void BuildMenu(syLibClsPopUpMenu* menu, const QString& id, bool addEdit,
               const LayoutSettings& settings) {
  const bool rows = addEdit && settings.Number(QStringLiteral("DCFG_TRG_BRSIFADD")) == 1;
  auto state = [&](Command c, bool allowed) {
    return allowed && Available(c, id) ? syLibClsPopUpMenu::Enabled : syLibClsPopUpMenu::Greyed;
  };
  menu->AddItem(
      QStringLiteral("add"), QStringLiteral("&Dodaj novi slog [F9]"), 0,
      state(Command::Add, rows || sy_brsif_commands::Offered(Command::Add, id, settings)));
  menu->AddItem(QStringLiteral("clone"),
                QStringLiteral("&Dodaj novi slog kao kopiju označenog [SHIFT][F9]"), 0,
                state(Command::Clone, rows));
  menu->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi odabrani slog [F4]"), 0,
                state(Command::Edit, rows));
  menu->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši odabrani slog [F8]"), 0,
                state(Command::Delete, rows));
  if (sy_brsif_commands::IdIn(id, {"PART", "DART", "DARTDCIJ", "DCZPDART"})) {
    menu->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
    menu->AddItem(QStringLiteral("view_st"), QStringLiteral("&Prikaži stanje [F3]"), 0,
                  state(Command::Status, true));
    menu->AddItem(QStringLiteral("view_ka"), QStringLiteral("&Prikaži karticu [F7]"), 0,
                  state(Command::Card, true));
  }
  menu->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  menu->AddItem(QStringLiteral("refresh"), QStringLiteral("&Osvježi prikaz"));
  // Pictures open in a viewer that this system does not have yet.
  if (settings.Number(QStringLiteral("DCFG_TRG_UPICTURE")) == 1 &&
      sy_brsif_commands::IdIn(id, {"DART", "DARTDCIJ", "DCZPDART"})) {
    menu->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
    menu->AddItem(QStringLiteral("image"), QStringLiteral("&Prikaži sliku za označeni artikl"), 0,
                  syLibClsPopUpMenu::Greyed);
  }
}

}  // namespace sy_brsif_bars

#pragma once
#include <QString>
#include <functional>

class LayoutSettings;
class QAction;
class QToolBar;
class syLibClsPopUpMenu;

// The lookup browser's commands as the user sees them: the toolbar's buttons and the grid's
// context menu, each entry keyed as the browser's command. A command whose list dialog is
// not there is shown disabled.
namespace sy_brsif_bars {

// The toolbar of a list; the filter button ("IDFILTER_OFF") carries the two filter modes
// ("SADRZI", "POCIMA") in its drop-down. "&Novi" and "&Ispravi" are there with the caller's
// add/edit flag; without it "&Novi" is there when the list's add is offered here. click
// receives the key of the button or mode chosen. Returns the filter button.
QAction* BuildToolbar(QToolBar* bar, const QString& id, bool addEdit,
                      const LayoutSettings& settings,
                      const std::function<void(const QString& key)>& click);
void BuildMenu(syLibClsPopUpMenu* menu, const QString& id, bool addEdit,
               const LayoutSettings& settings);

}  // namespace sy_brsif_bars

#pragma once
#include <QString>
#include <QVariantList>
#include <vector>

// The main menu, the toolbar and the side menu as data: captions, keys, order, the
// command of each entry and what shows or hides a group. The main window and the side
// menu build themselves from these tables; a command runs through the form registry.
//
// A command is the name of a registered form (its Form_Init, given the entry's arguments),
// a command of the main window itself (names starting with "@"), or empty: an entry
// without a command, shown disabled.
namespace shell_menu {

// When a top-level menu or a side-menu group is there.
enum class Show {
  Always,       // with or without a company
  WithCompany,  // while a company is open
  Setting,      // while a company is open and its DCFG switch is 1
  Never,        // designed hidden
};

struct Entry {
  enum Kind { Command, Separator, Submenu };
  QString name;  // objectName of the action or submenu
  QString caption;
  Kind kind = Command;
  QString command;
  QVariantList args;
  QString shortcut;            // as QKeySequence reads it
  int index = 0;               // member of a control array (property "Index") when above 0
  bool refresh = false;        // the main window refreshes menus and side menu afterwards
  bool needsCompany = false;   // a submenu usable only while a company is open
  bool disabled = false;       // designed disabled
  std::vector<Entry> entries;  // of a submenu
};

struct TopMenu {
  QString name;
  QString caption;
  Show show = Show::WithCompany;
  QString setting;  // the DCFG switch of Show::Setting
  bool disabled = false;
  std::vector<Entry> entries;
};

struct ToolButton {
  QString key;
  QString caption;
  QString command;  // as the menu entry it stands for
  bool needsCompany = false;
};

// The twelve top-level menus in their order.
const std::vector<TopMenu>& MainMenu();
const std::vector<ToolButton>& Toolbar();

// Side menu: the groups in the order their commands are searched; each has its entries
// under the root or under a sub-folder ("E" records, "P" views, "I" reports).
struct SideEntry {
  QString code;
  QString caption;
  QString parent;  // empty: under the root
  QString command;
  QVariantList args;
  bool refresh = false;
};

struct SideFolder {
  QString code;  // "E", "P" or "I"
  QString caption;
};

struct SideGroup {
  QString caption;
  Show show = Show::WithCompany;
  QString setting;
  bool disabled = false;
  bool folderPicture = false;  // root shows the picture "folder", else picture 1
  std::vector<SideFolder> folders;
  std::vector<SideEntry> entries;
};

// The eight groups, in the order of the search: "Matični podaci", "Odvage", "Obračuni
// otkupa", "Obračuni sušenja", "Nabava", "Prodaja", "Robno-materijalno", "Alati".
const std::vector<SideGroup>& SideGroups();
// The groups in the order they take the buttons from 0: "Alati", the three trade groups
// when their switches are on, then the four weighbridge and master-data groups.
const QStringList& SideButtonOrder();

// The value of a session setting by its name (a DCFG field or an SCFG key); 0 for a name
// the session does not know.
int SessionSetting(const QString& name);
// Whether a menu or group with this rule is there now.
bool Shown(Show show, const QString& setting, bool companyOpen);

// Every form name the tables name, once each (for the README and the registry check).
QStringList Commands();

}  // namespace shell_menu

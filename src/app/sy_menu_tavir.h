#pragma once
#include <QDockWidget>
#include <QIcon>
#include <QVariantList>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The side menu: a column of group buttons and the tree of the chosen group's entries; a
// double click on an entry runs its command. It docks at the main window's left edge and
// carries the tag "SYS", so it does not count as an open form. The user closing it turns
// the option Lbar off in "Options.dat".
class sy_menu_tavir : public QDockWidget {
  Q_OBJECT
 public:
  struct Commands {
    std::function<bool(const QString& command)> available;
    std::function<void(const QString& command, const QVariantList& args, bool refresh)> run;
  };

  sy_menu_tavir(Commands commands, QWidget* parent = nullptr);

  // Assigns the shown groups to buttons and chooses "Matični podaci".
  void BuildGroups();
  // Colours the buttons and fills the tree with the group of button n.
  void ShowGroup(int n);
  // Runs the entry of a node key ("C" + button index + code); false when nothing ran.
  bool RunKey(const QString& key);
  // The button index of a group by its caption, -1 when it has none.
  int GroupPosition(const QString& caption) const;
  void UpdateTitle();
  // Closes the window without touching the option Lbar (the main window's closing).
  void CloseFromCode();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void addNodes(int groupIndex, int button);

  Commands commands_;
  QLabel* Label_naslov;
  std::array<QPushButton*, 10> xpcmdb_menu_gmenu;
  QTreeWidget* TreeView_Menu;
  std::array<int, 8> position_;  // by the group's place in shell_menu::SideGroups()
  bool fromCode_ = false;
  // The pictures of the tree, one of each kind for all its nodes.
  std::array<QIcon, 5> pictures_;
};

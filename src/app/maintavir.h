#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>
#include "app/shellmenu.h"
#include "ui/formregistry.h"
#include "ui/mainwindowhost.h"

class MdiStatusBar;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;
class sy_menu_tavir;

// The frame window of the program: the MDI area, the main menu, the toolbar "tbar_mdi",
// the status bar "sbar_mdi" and the side menu, the company selection and the end of the
// program. Every menu, toolbar and side-menu entry runs its command through the form
// registry of the context; an entry whose form is not registered is disabled.
class maintavir : public QMainWindow, public MainWindowHost {
  Q_OBJECT
 public:
  explicit maintavir(QWidget* parent = nullptr);
  ~maintavir() override;

  // The login step of the company selection and of the user panel; start-up sets
  // sy_log::sy_login_susr(false). Without one no company can be opened.
  void SetLogin(std::function<bool()> login) { login_ = std::move(login); }
  // The form registry of the running program (that of the context).
  FormRegistry& Registry() const { return FormRegistry::Current(); }

  // Closes the connections and every other form; the program ends with the window.
  void Shut_down();
  // Status bar, menu groups and toolbar from the open company and its settings.
  void RefreshMenus();
  // Shows, hides or closes the side menu by the open company and the option Lbar.
  void ShowSideMenu();
  // The company selection (menu "&Izbor firme...").
  void mnuFirma_Izbor();

  // Runs the command of an entry; refresh runs RefreshMenus and ShowSideMenu after it.
  void RunCommand(const QString& command, const QVariantList& args = {}, bool refresh = false);
  // True when the command can run: a registered form, a command of the window, or an
  // outside program that is there.
  bool CommandAvailable(const QString& command) const;
  // The outside programs of the program folder the menus start.
  static QString ProgramPath(const QString& program);

  QMdiArea* MdiArea() const { return mdi_; }
  MdiStatusBar* StatusBar() const { return sbar_; }
  sy_menu_tavir* SideMenu() const;
  // Takes the window's size as MainWindowHeight and MainWindowWidth (after the first show).
  void RecordSize();

  void SetToolbarVisible(bool visible) override;
  void SetStatusPanelText(const QString& key, const QString& text) override;
  QList<QWidget*> OpenForms() const override;
  double MainHeightTw() const override { return heightTw_; }
  double MainWidthTw() const override { return widthTw_; }

 Q_SIGNALS:
  // After every company selection, whatever its outcome.
  void CompanySelectionDone();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  struct MenuAction {
    QAction* action;
    const shell_menu::Entry* entry;
  };
  struct SubMenu {
    QMenu* menu;
    const shell_menu::Entry* entry;
  };
  struct Top {
    QMenu* menu;
    const shell_menu::TopMenu* def;
  };
  struct Tool {
    QAction* action;
    const shell_menu::ToolButton* def;
  };

  void buildMenus();
  void addEntries(QMenu* menu, const std::vector<shell_menu::Entry>& entries);
  void buildToolbar();
  void panelClick(const QString& key);
  void newLogin();
  void arrange(Qt::Orientation orientation);
  void fillWindowList(QMenu* menu);
  void closeActiveChild();
  void startProgram(const QString& program, int showMode);
  QString chooseCompany(const QString& listDir);
  void selectCompany();

  std::function<bool()> login_;
  QMdiArea* mdi_;
  MdiStatusBar* sbar_;
  QToolBar* tbar_;
  QPointer<sy_menu_tavir> side_;
  std::vector<Top> tops_;
  std::vector<SubMenu> subs_;
  std::vector<MenuAction> actions_;
  std::vector<Tool> tools_;
  bool firstSelection_ = false;  // the first company selection has run
  bool activated_ = false;
  double heightTw_ = 0;
  double widthTw_ = 0;
};

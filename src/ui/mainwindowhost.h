#pragma once
#include <QList>
#include <QString>

class QTabWidget;
class QWidget;

// What the shared routines need of the main window. The application's main
// window implements it and puts itself into app().mainWindow while it lives.
class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  // The toolbar "tbar_mdi".
  virtual void SetToolbarVisible(bool visible) = 0;
  // One panel of the status bar "sbar_mdi", by its key ("nf", "tg", "rk",
  // "us").
  virtual void SetStatusPanelText(const QString& key, const QString& text) = 0;
  // The open forms in the order they were opened, the main window first. A
  // form's name is its objectName; its property "Tag" is "SYS" for system forms
  // that stay open.
  virtual QList<QWidget*> OpenForms() const = 0;
  // The main window's outer size in twips, measured when it was first shown.
  virtual double MainHeightTw() const = 0;
  virtual double MainWidthTw() const = 0;
};

namespace sy_util {

// The panel text of a status-bar key; false for a key whose panel is not
// written.
bool StatusPanelText(const QString& key, const QString& text, QString& panel);

void ToolbarMdiVisible(int flag);
void StatusBarText(const QString& key, const QString& text);
// True when an open form other than the main window has exactly this name.
bool IsFormLoaded(const QString& name);
// True when no form besides the main window is open, or only system forms are.
bool NemaOtvorenihFormi();
// Index of the first tab with exactly this caption; 0 when none has it.
int TabIndexByCaption(const QTabWidget* tabs, const QString& caption);

}  // namespace sy_util

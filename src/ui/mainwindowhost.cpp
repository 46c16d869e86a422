#include "ui/mainwindowhost.h"
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include "core/appcontext.h"

namespace sy_util {

bool StatusPanelText(const QString& key, const QString& text, QString& panel) {
  const auto bracket = [](const QString& t) { return QLatin1Char('[') + t + QLatin1Char(']'); };
  if (key == QLatin1String("nf")) {
    panel = text.isEmpty() || text == QLatin1String(" - ") ? bracket(QString(20, QLatin1Char('?')))
                                                           : bracket(text);
  } else if (key == QLatin1String("tg")) {
    panel = text.isEmpty() ? bracket(QStringLiteral("????")) : bracket(text);
  } else if (key == QLatin1String("rk")) {
    panel = text == QLatin1String("-") ? bracket(QString(10, QLatin1Char('?')) + QLatin1Char('-') +
                                                 QString(10, QLatin1Char('?')))
                                       : bracket(text);
  } else if (key == QLatin1String("us")) {
    panel = text;
  } else {
    return false;
  }
  return true;
}

void ToolbarMdiVisible(int flag) {
  if (MainWindowHost* h = app().mainWindow) h->SetToolbarVisible(flag == 1);
}

void StatusBarText(const QString& key, const QString& text) {
  QString panel;
  if (!StatusPanelText(key, text, panel)) return;
  if (MainWindowHost* h = app().mainWindow) h->SetStatusPanelText(key, panel);
}

bool IsFormLoaded(const QString& name) {
  const MainWindowHost* h = app().mainWindow;
  if (!h) return false;
  const QList<QWidget*> forms = h->OpenForms();
  for (int i = int(forms.size()) - 1; i >= 1; --i)
    if (forms.at(i) && forms.at(i)->objectName() == name) return true;
  return false;
}

bool NemaOtvorenihFormi() {
  const MainWindowHost* h = app().mainWindow;
  if (!h) return true;
  const QList<QWidget*> forms = h->OpenForms();
  if (forms.size() <= 1) return true;
  for (int i = 1; i < forms.size(); ++i) {
    // A form whose tag cannot be read counts as a working form.
    if (!forms.at(i) || forms.at(i)->property("Tag").toString() != QLatin1String("SYS"))
      return false;
  }
  return true;
}

int TabIndexByCaption(const QTabWidget* tabs, const QString& caption) {
  if (!tabs) return 0;
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i) == caption) return i;
  return 0;
}

}  // namespace sy_util

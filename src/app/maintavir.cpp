#include "app/maintavir.h"
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include "app/companyopening.h"
#include "app/mdistatusbar.h"
#include "app/shellpictures.h"
#include "app/sy_menu_tavir.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/shellhelpers.h"
#include "ui/twips.h"

namespace {
constexpr int kOkCancelQuestion = 1 + 32;

const QString kChooser = QStringLiteral("SyLibFrmCompanyRecent");

QString programFileName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
}  // namespace

maintavir::maintavir(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("maintavir"));
  shell_pictures::CreateLists(this);
  mdi_->setObjectName(QStringLiteral("mdi"));
  mdi_->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(mdi_);
  sbar_ = new MdiStatusBar(this, this);
  setStatusBar(sbar_);
  connect(sbar_, &MdiStatusBar::PanelClick, this, &maintavir::panelClick);
  buildToolbar();
  buildMenus();
  setWindowTitle(app().appTitle + QLatin1Char(' ') + QStringLiteral(KORVENA_VERSION));
  resize(sy_twips::ToPixels(this, 14880), sy_twips::ToPixels(this, 7800));
  setWindowState(Qt::WindowMaximized);
  app().mainWindow = this;
  RefreshMenus();
}

maintavir::~maintavir() {
  if (app().mainWindow == this) app().mainWindow = nullptr;
}

void maintavir::buildToolbar() {
  tbar_ = addToolBar(QStringLiteral("tbar_mdi"));
  tbar_->setObjectName(QStringLiteral("tbar_mdi"));
  tbar_->setMovable(false);
  tbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbar_->setIconSize(QSize(shell_pictures::kToolbarIconSize, shell_pictures::kToolbarIconSize));
  static const QHash<QString, QString> pictures = {
      {QStringLiteral("Tb32ObrOtkupa"), QStringLiteral("Tb32Obracuni")},
      {QStringLiteral("Tb32ObrSusenja"), QStringLiteral("Tb32Obracuni")},
  };
  for (const shell_menu::ToolButton& b : shell_menu::Toolbar()) {
    QAction* a = tbar_->addAction(
        shell_pictures::Picture(this, "ilst_mdi", pictures.value(b.key, b.key)), b.caption);
    a->setObjectName(b.key);
    connect(a, &QAction::triggered, this, [this, cmd = b.command] { RunCommand(cmd); });
    tools_.push_back({a, &b});
  }
}

void maintavir::buildMenus() {
  for (const shell_menu::TopMenu& m : shell_menu::MainMenu()) {
    QMenu* menu = menuBar()->addMenu(m.caption);
    menu->setObjectName(m.name);
    menu->menuAction()->setObjectName(m.name);
    addEntries(menu, m.entries);
    tops_.push_back({menu, &m});
  }
}

void maintavir::addEntries(QMenu* menu, const std::vector<shell_menu::Entry>& entries) {
  for (const shell_menu::Entry& e : entries) {
    if (e.kind == shell_menu::Entry::Separator) {
      menu->addSeparator()->setObjectName(e.name);
      continue;
    }
    if (e.kind == shell_menu::Entry::Submenu) {
      QMenu* sub = menu->addMenu(e.caption);
      sub->setObjectName(e.name);
      sub->menuAction()->setObjectName(e.name);
      if (e.name == QLatin1String("mnuProzori_lista"))
        connect(sub, &QMenu::aboutToShow, this, [this, sub] { fillWindowList(sub); });
      addEntries(sub, e.entries);
      subs_.push_back({sub, &e});
      continue;
    }
    QAction* a = menu->addAction(e.caption);
    a->setObjectName(e.name);
    if (e.index > 0) a->setProperty("Index", e.index);
    if (!e.shortcut.isEmpty()) a->setShortcut(QKeySequence(e.shortcut));
    connect(a, &QAction::triggered, this, [this, &e] { RunCommand(e.command, e.args, e.refresh); });
    actions_.push_back({a, &e});
  }
}

bool maintavir::CommandAvailable(const QString& command) const {
  if (command.isEmpty()) return false;
  if (command == QLatin1String("@RIDovaz"))
    return QFileInfo(ProgramPath(QStringLiteral("RIDovaz.exe"))).isExecutable();
  if (command == QLatin1String("@ZARero"))
    return QFileInfo(ProgramPath(QStringLiteral("ZARero.exe"))).isExecutable();
  if (command.startsWith(QLatin1Char('@'))) return true;
  return Registry().Has(command);
}

QString maintavir::ProgramPath(const QString& program) {
  return app().dataDir + QLatin1Char('/') + program;
}

void maintavir::RunCommand(const QString& command, const QVariantList& args, bool refresh) {
  if (!CommandAvailable(command)) return;
  if (command == QLatin1String("@Izbor")) {
    mnuFirma_Izbor();
  } else if (command == QLatin1String("@Izlaz")) {
    close();
  } else if (command == QLatin1String("@Vodoravno")) {
    arrange(Qt::Vertical);
  } else if (command == QLatin1String("@Vertikalno")) {
    arrange(Qt::Horizontal);
  } else if (command == QLatin1String("@Kaskadno")) {
    mdi_->cascadeSubWindows();
  } else if (command == QLatin1String("@Zatvori")) {
    closeActiveChild();
  } else if (command == QLatin1String("@RIDovaz")) {
    startProgram(QStringLiteral("RIDovaz.exe"), 1);
  } else if (command == QLatin1String("@ZARero")) {
    startProgram(QStringLiteral("ZARero.exe"), 0);
  } else {
    Registry().Run(command, args);
  }
  if (refresh) {
    RefreshMenus();
    ShowSideMenu();
  }
}

void maintavir::RefreshMenus() {
  const SyLibClsCompany* c = app().company;
  const bool open = shell_company::IsCompanyOpen();
  sy_util::StatusBarText(QStringLiteral("nf"), c ? c->CompanyNaz : QString());
  sy_util::StatusBarText(QStringLiteral("tg"), c ? c->CompanyGod + QStringLiteral("][") +
                                                       c->CompanyGodROd + QLatin1Char('-') +
                                                       c->CompanyGodRDo
                                                 : QStringLiteral("][-"));
  sy_util::StatusBarText(QStringLiteral("rk"), c ? c->CompanyROd + QLatin1Char('-') + c->CompanyRDo
                                                 : QStringLiteral("-"));
  const SessionUser& u = app().session.user;
  sy_util::StatusBarText(QStringLiteral("us"),
                         !open                  ? QString()
                         : u.SUSR_NAZ.isEmpty() ? u.SUSR_LOG
                                                : u.SUSR_LOG + QStringLiteral(" - ") + u.SUSR_NAZ);
  for (const Top& t : tops_) {
    t.menu->menuAction()->setVisible(shell_menu::Shown(t.def->show, t.def->setting, open));
    t.menu->setEnabled(!t.def->disabled);
  }
  for (const SubMenu& s : subs_) s.menu->setEnabled(!s.entry->needsCompany || open);
  for (const MenuAction& a : actions_)
    a.action->setEnabled(!a.entry->disabled && CommandAvailable(a.entry->command));
  for (const Tool& t : tools_)
    t.action->setEnabled((!t.def->needsCompany || open) && CommandAvailable(t.def->command));
}

void maintavir::ShowSideMenu() {
  if (!shell_company::IsCompanyOpen()) {
    // The closed menu is deleted later, after the event; let go of it now, so a company
    // opened before then gets a menu of its own instead of the one on its way out.
    if (sy_menu_tavir* closing = side_.data()) {
      side_.clear();
      closing->CloseFromCode();
    }
    return;
  }
  if (!side_) {
    sy_menu_tavir::Commands cmds;
    cmds.available = [this](const QString& c) { return CommandAvailable(c); };
    cmds.run = [this](const QString& c, const QVariantList& a, bool r) { RunCommand(c, a, r); };
    side_ = new sy_menu_tavir(std::move(cmds), this);
    addDockWidget(Qt::LeftDockWidgetArea, side_);
  }
  side_->setVisible(app().options.Lbar == 1);
  side_->UpdateTitle();
}

QString maintavir::chooseCompany(const QString& listDir) {
  return Registry().Run(kChooser, {listDir}).toString();
}

void maintavir::mnuFirma_Izbor() {
  selectCompany();
  Q_EMIT CompanySelectionDone();
}

void maintavir::selectCompany() {
  AppContext& a = app();
  if (shell_company::IsCompanyOpen()) {
    if (!sy_util::NemaOtvorenihFormi()) {
      a.msg.MsgBox(
          QStringLiteral("Prije pokretanje ove operacije sve forme moraju biti zatvorene!\n"
                         "Zatvorite otvorene forme i ponovo pokrenite ovu operaciju!"),
          SyLibClsMsg::Exclamation, programFileName());
      return;
    }
    if (a.msg.MsgBox(QStringLiteral("Ova operacija će zatvoriti trenutno otvorenu firmu!"),
                     kOkCancelQuestion, a.appTitle) != SyLibClsMsg::Ok)
      return;
    shell_company::CloseCompany();
    RefreshMenus();
    ShowSideMenu();
  }
  const QString listDir = a.options.CurDir;
  QString name;
  if (!firstSelection_) name = a.company->Company_Recent_Default(listDir);
  firstSelection_ = true;
  if (name.isEmpty()) name = chooseCompany(listDir);
  if (!name.isEmpty() &&
      shell_company::OpenCompany(listDir, name, login_) == shell_company::OpenResult::Opened) {
    RefreshMenus();
    ShowSideMenu();
    const SyLibClsCompany& c = *a.company;
    if (shell_company::YearWarning(c.CompanyGod, c.CompanyGodROd, c.CompanyGodRDo,
                                   QDate::currentDate()))
      a.msg.MsgBox(
          QStringLiteral("Izabrana poslovna godina u programu i tekuća godina nisu jednake!"),
          SyLibClsMsg::Information, a.appTitle);
  } else {
    RefreshMenus();
  }
}

void maintavir::panelClick(const QString& key) {
  const bool open = shell_company::IsCompanyOpen();
  if (key == QLatin1String("nf"))
    mnuFirma_Izbor();
  else if (key == QLatin1String("tg") && open)
    RunCommand(QStringLiteral("sy_godina"));
  else if (key == QLatin1String("rk") && open)
    RunCommand(QStringLiteral("sy_razdoblje"));
  else if (key == QLatin1String("us") && open)
    newLogin();
}

void maintavir::newLogin() {
  if (!login_ || !login_()) shell_company::CloseCompany();
  RefreshMenus();
  ShowSideMenu();
}

void maintavir::arrange(Qt::Orientation orientation) {
  QList<QMdiSubWindow*> wins;
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (w->isVisible() && !w->isMinimized()) wins << w;
  if (wins.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = int(wins.size());
  for (int i = 0; i < n; ++i) {
    wins[i]->showNormal();
    if (orientation == Qt::Vertical)
      wins[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
    else
      wins[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
  }
}

void maintavir::fillWindowList(QMenu* menu) {
  menu->clear();
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!w->isVisible()) continue;
    QAction* a = menu->addAction(w->windowTitle());
    a->setCheckable(true);
    a->setChecked(w == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
  }
}

void maintavir::closeActiveChild() {
  if (QMdiSubWindow* w = mdi_->activeSubWindow()) w->hide();
}

void maintavir::startProgram(const QString& program, int showMode) {
  QString verb = QStringLiteral("open");
  sy_util::ShellOpen(ProgramPath(program), showMode, QString(), QString(), verb, this);
}

sy_menu_tavir* maintavir::SideMenu() const {
  return side_.data();
}

void maintavir::SetToolbarVisible(bool visible) {
  tbar_->setVisible(visible);
}

void maintavir::SetStatusPanelText(const QString& key, const QString& text) {
  sbar_->SetPanelText(key, text);
}

QList<QWidget*> maintavir::OpenForms() const {
  QList<QWidget*> forms{const_cast<maintavir*>(this)};
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::CreationOrder))
    if (w->widget()) forms << w->widget();
  if (side_) forms << side_.data();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible() || w->objectName().isEmpty()) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    forms << w;
  }
  return forms;
}

void maintavir::RecordSize() {
  const QSize outer = frameGeometry().size();
  heightTw_ = sy_twips::FromPixels(this, outer.height());
  widthTw_ = sy_twips::FromPixels(this, outer.width());
}

bool maintavir::event(QEvent* e) {
  // The first activation starts the selection; a window manager that does not activate
  // new windows would never send it, so the first show counts as well.
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !activated_) {
    activated_ = true;
    // Out of the activation itself: the selection may show modal dialogs.
    QTimer::singleShot(0, this, [this] {
      if (!firstSelection_) mnuFirma_Izbor();
    });
  }
  return QMainWindow::event(e);
}

void maintavir::closeEvent(QCloseEvent* e) {
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite prekinuti rad programa?"),
                       SyLibClsMsg::YesNo + SyLibClsMsg::Information,
                       app().appTitle) != SyLibClsMsg::Yes) {
    e->ignore();
    return;
  }
  Shut_down();
  e->accept();
}

void maintavir::Shut_down() {
  AppContext& a = app();
  if (a.dbTemp) a.dbTemp->Connection().close();
  if (a.dbCompany) a.dbCompany->Connection().close();
  const QList<QWidget*> forms = OpenForms();
  for (qsizetype i = forms.size() - 1; i >= 1; --i) {
    QWidget* f = forms.at(i);
    if (f == side_.data()) {
      side_->CloseFromCode();
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
      sub->close();
    } else {
      f->close();
    }
  }
}

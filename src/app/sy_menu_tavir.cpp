#include "app/sy_menu_tavir.h"
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include "app/shellmenu.h"
#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "ui/sy_color.h"
#include "ui/sy_icons.h"

namespace {
// Colours by palette rather than style sheet: a style sheet puts the widget under a style of
// its own that costs a few milliseconds to set up and to paint, at every start.
constexpr int kNormal = sy_color::RGB(110, 126, 185);
constexpr int kChosen = sy_color::RGB(255, 128, 0);
constexpr int kKeyRole = Qt::UserRole;

// The kind of picture of a node: 0 a folder, else by its number.
int pictureKind(int n, bool folder) {
  return folder ? 0 : n >= 1 && n <= 3 ? n : 4;
}

QIcon pictureOf(int kind) {
  static const QStyle::StandardPixmap kinds[] = {
      QStyle::SP_DirIcon, QStyle::SP_DirOpenIcon, QStyle::SP_FileIcon,
      QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView};
  return sy_icons::Standard(kinds[kind]);
}

// The picture of a sub-folder and its entries: 2 records, 3 views, 4 reports.
int folderPicture(const QString& code) {
  if (code == QLatin1String("P")) return 3;
  if (code == QLatin1String("I")) return 4;
  return 2;
}
}  // namespace

sy_menu_tavir::sy_menu_tavir(Commands commands, QWidget* parent)
    : QDockWidget(parent), commands_(std::move(commands)) {
  for (size_t k = 0; k < pictures_.size(); ++k) pictures_[k] = pictureOf(int(k));
  setObjectName(QStringLiteral("sy_menu_tavir"));
  setProperty("Tag", QStringLiteral("SYS"));
  setFeatures(QDockWidget::DockWidgetClosable);
  setAllowedAreas(Qt::LeftDockWidgetArea);
  setAttribute(Qt::WA_DeleteOnClose);

  auto* basic = new QWidget(this);
  basic->setObjectName(QStringLiteral("ElasticOne_Basic"));
  auto* outer = new QVBoxLayout(basic);
  outer->setContentsMargins(0, 0, 0, 0);
  Label_naslov = new QLabel(basic);
  Label_naslov->setObjectName(QStringLiteral("Label_naslov"));
  Label_naslov->setMargin(4);
  sy_color::SetBackColor(Label_naslov, sy_color::RGB(0, 161, 217));
  sy_color::SetForeColor(Label_naslov, sy_color::White);
  outer->addWidget(Label_naslov);

  auto* menu = new QWidget(basic);
  menu->setObjectName(QStringLiteral("ElasticOne_Menu"));
  auto* col = new QVBoxLayout(menu);
  col->setContentsMargins(2, 2, 2, 2);
  col->setSpacing(2);
  TreeView_Menu = new QTreeWidget(menu);
  TreeView_Menu->setObjectName(QStringLiteral("TreeView_Menu"));
  TreeView_Menu->setHeaderHidden(true);
  TreeView_Menu->setExpandsOnDoubleClick(false);
  for (int i = 0; i < 10; ++i) {
    auto* b = new QPushButton(menu);
    b->setObjectName(QStringLiteral("xpcmdb_menu_gmenu"));
    b->setProperty("Index", i);
    sy_color::SetForeColor(b, sy_color::White);
    connect(b, &QPushButton::clicked, this, [this, i] { ShowGroup(i); });
    xpcmdb_menu_gmenu[i] = b;
    col->addWidget(b);
  }
  col->addWidget(TreeView_Menu, 1);
  outer->addWidget(menu, 1);
  setWidget(basic);
  setMinimumWidth(260);

  connect(TreeView_Menu, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { RunKey(item->data(0, kKeyRole).toString()); });
  position_.fill(-1);
  BuildGroups();
  UpdateTitle();
}

int sy_menu_tavir::GroupPosition(const QString& caption) const {
  const auto& groups = shell_menu::SideGroups();
  for (size_t g = 0; g < groups.size(); ++g)
    if (groups[g].caption == caption) return position_[g];
  return -1;
}

void sy_menu_tavir::BuildGroups() {
  position_.fill(-1);
  for (QPushButton* b : xpcmdb_menu_gmenu) {
    b->setEnabled(false);
    b->hide();
  }
  const auto& groups = shell_menu::SideGroups();
  int next = 0;
  for (const QString& caption : shell_menu::SideButtonOrder()) {
    for (size_t g = 0; g < groups.size(); ++g) {
      const shell_menu::SideGroup& grp = groups[g];
      if (grp.caption != caption || !shell_menu::Shown(grp.show, grp.setting, true)) continue;
      position_[g] = next;
      QPushButton* b = xpcmdb_menu_gmenu[next];
      b->setText(grp.caption);
      b->setEnabled(!grp.disabled);
      b->show();
      ++next;
    }
  }
  ShowGroup(GroupPosition(QStringLiteral("Matični podaci")));
}

void sy_menu_tavir::ShowGroup(int n) {
  for (int i = 0; i < 10; ++i)
    sy_color::SetBackColor(xpcmdb_menu_gmenu[i], i == n ? kChosen : kNormal);
  const auto& groups = shell_menu::SideGroups();
  for (size_t g = 0; g < groups.size(); ++g) {
    if (n < 0 || position_[g] != n) continue;
    TreeView_Menu->clear();
    addNodes(int(g), n);
  }
  TreeView_Menu->collapseAll();
  TreeView_Menu->expandAll();
  if (QTreeWidgetItem* first = TreeView_Menu->topLevelItem(0)) TreeView_Menu->scrollToItem(first);
}

void sy_menu_tavir::addNodes(int groupIndex, int button) {
  const shell_menu::SideGroup& grp = shell_menu::SideGroups()[size_t(groupIndex)];
  const QString prefix = QStringLiteral("C") + QString::number(button);
  auto* root = new QTreeWidgetItem(TreeView_Menu, {grp.caption});
  root->setData(0, kKeyRole, prefix);
  root->setIcon(0, pictures_[size_t(pictureKind(1, grp.folderPicture))]);
  QHash<QString, QTreeWidgetItem*> folders;
  for (const shell_menu::SideFolder& f : grp.folders) {
    auto* item = new QTreeWidgetItem(root, {f.caption});
    item->setData(0, kKeyRole, prefix + f.code);
    item->setIcon(0, pictures_[size_t(pictureKind(folderPicture(f.code), false))]);
    folders.insert(f.code, item);
  }
  for (const shell_menu::SideEntry& e : grp.entries) {
    QTreeWidgetItem* parent = e.parent.isEmpty() ? root : folders.value(e.parent, root);
    auto* item = new QTreeWidgetItem(parent, {e.caption});
    item->setData(0, kKeyRole, prefix + e.code);
    item->setIcon(
        0, pictures_[size_t(pictureKind(e.parent.isEmpty() ? 2 : folderPicture(e.parent), false))]);
    if (grp.disabled || !commands_.available || !commands_.available(e.command))
      item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
  }
}

bool sy_menu_tavir::RunKey(const QString& key) {
  const auto& groups = shell_menu::SideGroups();
  for (size_t g = 0; g < groups.size(); ++g) {
    if (position_[g] < 0 || groups[g].disabled) continue;
    const QString prefix = QStringLiteral("C") + QString::number(position_[g]);
    for (const shell_menu::SideEntry& e : groups[g].entries) {
      if (prefix + e.code != key) continue;
      if (e.command.isEmpty() || !commands_.available || !commands_.available(e.command))
        return false;
      commands_.run(e.command, e.args, e.refresh);
      return true;
    }
  }
  return false;
}

void sy_menu_tavir::UpdateTitle() {
  QString title = QStringLiteral("Korvena") + QString(10, QLatin1Char(' '));
  if (!app().session.user.SUSR_NAZ.isEmpty())
    title += QStringLiteral("Korisnik: ") + app().session.user.SUSR_NAZ;
  Label_naslov->setText(title);
}

void sy_menu_tavir::CloseFromCode() {
  fromCode_ = true;
  close();
}

void sy_menu_tavir::showEvent(QShowEvent* e) {
  UpdateTitle();
  QDockWidget::showEvent(e);
}

void sy_menu_tavir::closeEvent(QCloseEvent* e) {
  if (!fromCode_) {
    // Closed by the user: stay hidden in later runs until the options dialog turns it on.
    app().options.Lbar = 0;
    sy_util::ZapisiOpciju(QStringLiteral("Lbar"), QStringLiteral("0"));
  }
  QDockWidget::closeEvent(e);
}

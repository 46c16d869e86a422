#include "weighbridge/forms/documenteditor.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "company/recordset.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

namespace document_editor {

bool AskToSave() {
  return app().msg.MsgBox(
             QStringLiteral("ISPRAVA JE MIJENJANA!          \r\nŽelite li spremiti promjene?"),
             SyLibClsMsg::YesNo | SyLibClsMsg::Information, app().appTitle) == SyLibClsMsg::Yes;
}

bool DeleteRow(Recordset& rows, const QString& module) {
  if (app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati stavku?"),
                       SyLibClsMsg::YesNo, app().appTitle) != SyLibClsMsg::Yes)
    return false;
  if (!rows.Delete())
    app().err.Log(rows.LastErrorNumber(), rows.LastError(), module, QStringLiteral("Stavka_Del"),
                  module);
  return true;
}

void FocusRefused(QTabWidget* pages, QWidget* field) {
  if (!field) return;
  if (pages->currentIndex() != 0) pages->setCurrentIndex(0);
  if (field->isEnabled()) field->setFocus();
}

QToolBar* SaveToolbar(QWidget* form, const std::function<void()>& save,
                      const std::function<void()>& cancel) {
  auto* bar = form_parts::Named<QToolBar>(form, "Toolbar1");
  auto* ok = bar->addAction(QStringLiteral("&Pohrani"));
  ok->setObjectName(QStringLiteral("tbok"));
  ok->setToolTip(QStringLiteral("Pohrani i zatvori"));
  auto* no = bar->addAction(QStringLiteral("&Odustani"));
  no->setObjectName(QStringLiteral("tbcancel"));
  no->setToolTip(QStringLiteral("Odustani"));
  QObject::connect(ok, &QAction::triggered, form, save);
  QObject::connect(no, &QAction::triggered, form, cancel);
  return bar;
}

RowCommands AddRowCommands(QWidget* form, QWidget* page, QBoxLayout* box, SyGrid* grid,
                           const std::function<void(const QString&)>& command) {
  const auto button = [&](const char* name, const char* caption, const char* key) {
    auto* b = form_parts::Named<QPushButton>(page, name);
    b->setText(QString::fromUtf8(caption));
    box->addWidget(b);
    QObject::connect(b, &QPushButton::clicked, form,
                     [command, key] { command(QLatin1String(key)); });
    return b;
  };
  RowCommands r{};
  r.read = button("cmdb_poz_read", "&Učitaj", "read");
  r.add = button("cmdb_poz_add", "&Dodaj [F9]", "add");
  r.edit = button("cmdb_poz_edit", "&Ispravi [F4]", "edit");
  r.del = button("cmdb_poz_del", "&Obriši [F8]", "del");
  box->addStretch(1);
  QObject::connect(grid, &SyGrid::doubleClicked, form,
                   [command] { command(QStringLiteral("edit")); });
  r.menu = new syLibClsPopUpMenu(form);
  const auto sep = [&r] { r.menu->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator); };
  r.menu->AddItem(QStringLiteral("read"), QStringLiteral("&Učitaj odvage"));
  sep();
  r.menu->AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu stavku [F9]"));
  r.menu->AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi izabranu stavku [F4]"));
  r.menu->AddItem(QStringLiteral("del"), QStringLiteral("&Obriši izabranu stavku [F8]"));
  sep();
  r.menu->AddItem(QStringLiteral("clipboard"), QStringLiteral("&Kopiraj stavke u međuspremnik"));
  QObject::connect(r.menu, &syLibClsPopUpMenu::ItemClick, form, command);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(grid, &QWidget::customContextMenuRequested, form,
                   [menu = r.menu, form] { menu->PopupMenu(form); });
  return r;
}

}  // namespace document_editor

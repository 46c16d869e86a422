#include "weighbridge/forms/listparts.h"
#include "company/recordsetreader.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"

namespace list_parts {

QVector<SyGridColumn> Columns(std::initializer_list<Column> columns) {
  QVector<SyGridColumn> c;
  for (const Column& def : columns) {
    SyGridColumn col(QString::fromUtf8(def.caption), QLatin1String(def.field), def.width);
    col.numberFormat = QLatin1String(def.format);
    c << col;
  }
  return c;
}

QPushButton* Button(QWidget* parent, QBoxLayout* box, const char* name, const QString& text,
                    const Command& command, const char* key) {
  auto* b = form_parts::Named<QPushButton>(parent, name);
  b->setText(text);
  box->addWidget(b);
  if (command)
    QObject::connect(b, &QPushButton::clicked, parent,
                     [command, key] { command(QLatin1String(key)); });
  return b;
}

DocumentButtons AddDocumentButtons(QWidget* parent, QBoxLayout* box, const Command& command) {
  return {
      Button(parent, box, "cmdb_isprava_add", QStringLiteral("&Dodaj [F9]"), command, "add"),
      Button(parent, box, "cmdb_isprava_edit", QStringLiteral("&Ispravi [F4]"), command, "edit"),
      Button(parent, box, "cmdb_isprava_view", QStringLiteral("&Uvid [F3]"), command, "view"),
      Button(parent, box, "cmdb_isprava_del", QStringLiteral("&Obriši [F8]"), command, "del")};
}

void FillChoices(QComboBox* box, const QStringList& items, int chosen) {
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(chosen >= 0 ? chosen : (items.isEmpty() ? -1 : 0));
}

bool Load(Recordset& list, SyGrid* grid, SyLibClsDataBase& db, const QString& sql,
          const QVariantList& params, bool descending, const QString& module) {
  list.Close();
  // The screen the list opens on first, the rest meanwhile.
  if (!RecordsetReader::Open(
          list, sql, db, params, RsLock::Optimistic,
          descending ? RecordsetReader::From::Start : RecordsetReader::From::End)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), module, QStringLiteral("Reload"),
                  module);
    return false;
  }
  if (grid->filterBar()) sy_util::GridRebind(grid, &list, 3);
  if (descending)
    list.MoveFirst();
  else
    list.MoveLast();
  return true;
}

syLibClsPopUpMenu* PopUpMenu(QWidget* form, SyGrid* grid, const QList<MenuItem>& items,
                             const std::function<void(const QString&)>& click) {
  auto* menu = new syLibClsPopUpMenu(form);
  for (const MenuItem& i : items) {
    if (!i.key)
      menu->AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
    else
      menu->AddItem(QLatin1String(i.key), QString::fromUtf8(i.caption), syLibClsPopUpMenu::Text,
                    i.on ? syLibClsPopUpMenu::Enabled : syLibClsPopUpMenu::Greyed);
  }
  QObject::connect(menu, &syLibClsPopUpMenu::ItemClick, form, click);
  QObject::connect(grid, &QWidget::customContextMenuRequested, form,
                   [menu, form] { menu->PopupMenu(form); });
  return menu;
}

}  // namespace list_parts

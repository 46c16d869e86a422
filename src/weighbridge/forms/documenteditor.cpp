#include "weighbridge/forms/documenteditor.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "lookup/sy_brsif.h"
#include "ui/formparts.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbnumber.h"
#include "ui/twips.h"
#include "weighbridge/reckoning/settlement.h"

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

TdbNumber* Number(QWidget* parent, const QByteArray& name, const char* format) {
  auto* n = form_parts::Named<TdbNumber>(parent, name.constData());
  n->setDisplayFormat(QLatin1String(format));
  return n;
}

bool EnterOnEmpty(QLineEdit* box, int& KeyCode, int Shift) {
  if (KeyCode != sy_keys::Return || Shift != 0 || !box->text().trimmed().isEmpty()) return false;
  KeyCode = 0;
  return true;
}

bool NoteLookUp(QWidget* form, QWidget* numberBox, Recordset& notes, const QString& unit,
                const QString& goods, const LookupFields& fields, const QString& module) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return false;
  QVariantList params = {sy_util::FixLen(unit, 4)};
  if (!goods.isEmpty()) params << sy_util::FixLen(goods, 25);
  if (!notes.Open(vaga_obr::NoteLookupSql(!goods.isEmpty()), *db, params)) {
    app().err.Log(notes.LastErrorNumber(), notes.LastError(), module, QStringLiteral("LookUp"),
                  module);
    return false;
  }
  const QPoint below = numberBox->mapToGlobal(QPoint(0, numberBox->height()));
  sy_brsif::LookUpSif(QStringLiteral("VAGADODV"), &notes, form, fields, false,
                      float(sy_twips::FromPixels(form, below.x())),
                      float(sy_twips::FromPixels(form, below.y())), QString());
  return true;
}

codelist::Result WriteRow(Recordset& rows, bool adding, const codelist::Record& row,
                          const QString& module,
                          const std::function<QVariant(const QString&, const QVariant&)>& value,
                          const std::function<bool()>& more) {
  if (adding && !rows.AddNew()) return codelist::Result::Fail(rows.LastError());
  bool ok = true;
  for (auto it = row.cbegin(); ok && it != row.cend(); ++it)
    ok = rows.Fields(it.key()).SetValue(value ? value(it.key(), it.value()) : it.value());
  if (ok && more) ok = more();
  if (ok && rows.Update()) return codelist::Result();
  const QString why = rows.LastError();
  rows.CancelUpdate();
  app().err.Log(0, why, module, QStringLiteral("cmdStavkaUredu"), module);
  return codelist::Result::Fail(why);
}

}  // namespace document_editor

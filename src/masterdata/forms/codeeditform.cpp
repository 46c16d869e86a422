#include "masterdata/forms/codeeditform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <cstring>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_tabledef.h"
#include "ui/formbinder.h"
#include "ui/formparts.h"
#include "ui/tdbinputbox.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

CodeEditForm::CodeEditForm(QWidget* parent, const QString& module, const QString& table,
                           const char* right)
    : SyFormDialog(parent),
      binder_(new FormBinder(this)),
      module_(module),
      table_(table),
      right_(right) {
  setObjectName(module);
}

void CodeEditForm::bind(QWidget* control, const char* field) {
  binder_->Bind(control, QLatin1String(field));
  if (auto* box = qobject_cast<TdbText*>(control)) {
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (table_ == QLatin1String(def.code))
        for (const sy_table::ColumnDef& c : def.columns)
          if (std::strcmp(c.name, field) == 0 && c.type == AdoType::VarWChar)
            box->setMaxLength(c.size);
  }
  if (qobject_cast<TdbText*>(control) || qobject_cast<TdbInputBox*>(control))
    CtrlArray.Add(control);
}

void CodeEditForm::bindItems(QComboBox* control, const char* field) {
  binder_->BindItems(control, QLatin1String(field));
  CtrlArray.Add(control);
}

TdbText* CodeEditForm::addText(QFormLayout* form, const char* name, const char* field,
                               const QString& caption) {
  auto* t = form_parts::Named<TdbText>(this, name);
  form->addRow(caption, t);
  bind(t, field);
  return t;
}

QCheckBox* CodeEditForm::addCheck(QFormLayout* form, const char* name, const char* field,
                                  const QString& caption) {
  auto* c = form_parts::Named<QCheckBox>(this, name);
  c->setText(caption);
  form->addRow(c);
  bind(c, field);
  return c;
}

QComboBox* CodeEditForm::addItems(QFormLayout* form, const char* name, const char* field,
                                  const QString& caption, const choices::Choices& items,
                                  bool blank) {
  auto* list = form_parts::Named<QComboBox>(this, name);
  codelist_forms::FillItems(list, items, blank);
  form->addRow(caption, list);
  bindItems(list, field);
  return list;
}

void CodeEditForm::addButtons(QBoxLayout* box) {
  const auto buttons = form_parts::ButtonRow(
      this, box,
      {{"cmdb_uredu", QStringLiteral("U redu")}, {"cmdb_odustani", QStringLiteral("Odustani")}});
  cmdb_uredu = buttons[0];
  cmdb_odustani = buttons[1];
  connect(cmdb_uredu, &QPushButton::clicked, this, &CodeEditForm::Pohrani);
  connect(cmdb_odustani, &QPushButton::clicked, this, &CodeEditForm::reject);
}

void CodeEditForm::setCodeBoxes(QWidget* code, QWidget* firstWhenEditing) {
  code_ = code;
  first_ = firstWhenEditing;
}

void CodeEditForm::addLookup(QWidget* control, const char* id, const QString& sql,
                             const char* field,
                             const QList<std::pair<QWidget*, const char*>>& further) {
  Lookup l{QLatin1String(id), sql, QLatin1String(field), {}};
  for (const auto& [w, f] : further) l.further.append({w, QLatin1String(f)});
  lookups_.insert(control, l);
}

bool CodeEditForm::run(Recordset& list, bool adding, const QString& caption) {
  list_ = &list;
  adding_ = adding;
  if (!chained_ && cmdb_uredu) CtrlArray.Add(cmdb_uredu);
  chained_ = true;
  setWindowTitle(caption);
  binder_->Load(adding ? FormBinder::Values{} : FormBinder::Row(list, binder_->Keys()));
  if (code_) code_->setEnabled(adding);
  loaded();
  exec();
  return saved_;
}

void CodeEditForm::firstActivation() {
  QWidget* w = adding_ || !first_ ? code_ : first_;
  if (w) w->setFocus();
}

QWidget* CodeEditForm::control(const QString& field) const {
  if (field.isEmpty()) return nullptr;
  for (const char* prefix : {"tdbt_", "tdbn_", "tdbd_", "cbox_", "chkb_"})
    if (auto* w = findChild<QWidget*>(QLatin1String(prefix) + field.toLower())) return w;
  return nullptr;
}

void CodeEditForm::tell(const codelist::Refusal& r) {
  if (!r.text.isEmpty()) app().msg.MsgBox(r.text, r.style, app().appTitle);
  QWidget* w = control(r.field);
  if (!w) return;
  if (auto* box = qobject_cast<TdbText*>(w); box && r.clearField) box->setValue(QVariant());
  codelist_forms::FocusField(this, w);
}

bool CodeEditForm::mayWrite() {
  const QString writer =
      adding_ ? QString() : list_->Fields(table_ + QStringLiteral("_USR")).Value().toString();
  return sy_util::CheckPravoUpis(QLatin1String(right_), writer);
}

void CodeEditForm::Pohrani() {
  if (!mayWrite()) return;
  codelist::Record row;
  binder_->Store(row);
  const codelist::Result result = save(row);
  switch (result.status) {
    case codelist::Result::Saved:
      saved_ = true;
      accept();
      return;
    case codelist::Result::Failed:
      app().err.Log(0, result.error, module_, QStringLiteral("Pohrani"), module_);
      return;
    case codelist::Result::Refused:
      tell(result.refusal);
      return;
  }
}

void CodeEditForm::LookUp(QWidget* ctrl) {
  const auto it = lookups_.constFind(ctrl);
  SyLibClsDataBase* db = app().dbCompany;
  if (it == lookups_.constEnd() || !db || !ctrl->isEnabled()) return;
  LookupFields fields;
  for (const auto& [w, f] : it->further) fields.append({w->objectName(), f});
  fields.append({ctrl->objectName(), it->field});
  Recordset list;
  if (!sy_brsif::OpenList(list, it->id, it->sql, db->Connection(), {}, fields)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), module_, QStringLiteral("LookUp"),
                  module_);
    return;
  }
  const QPoint below = ctrl->mapToGlobal(QPoint(0, ctrl->height()));
  sy_brsif::LookUpSif(it->id, &list, this, fields, false,
                      float(sy_twips::FromPixels(this, below.x())),
                      float(sy_twips::FromPixels(this, below.y())), QString());
}

namespace codelist_forms {

void FillItems(QComboBox* list, const choices::Choices& items, bool blank) {
  if (blank) list->addItem(QString());
  for (const choices::Choice& c : items) list->addItem(c.text, c.value);
}

void FocusField(QWidget* form, QWidget* control) {
  for (QWidget* page = control; page && page != form; page = page->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
        tabs->setCurrentWidget(page);
  control->setFocus();
}

QFormLayout* Page(QTabWidget* tabs, const QString& caption) {
  auto* page = new QWidget;
  tabs->addTab(page, caption);
  return new QFormLayout(page);
}

bool TablesReady(const std::function<bool(SyLibClsDataBase&)>& tables) {
  SyLibClsDataBase* db = app().dbCompany;
  if (db && tables(*db)) return true;
  app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                   SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

bool OpenList(Recordset& list, const QString& sql, const QString& module, const QString& procedure,
              const std::function<bool(SyLibClsDataBase&)>& tables, const QVariantList& params) {
  if (!TablesReady(tables)) return false;
  if (!list.Open(sql, *app().dbCompany, params)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), module, procedure, module);
    return false;
  }
  return true;
}

}  // namespace codelist_forms

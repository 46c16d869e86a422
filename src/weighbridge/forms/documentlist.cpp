#include "weighbridge/forms/documentlist.h"

#include <QComboBox>
#include <QDialog>

#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "lookup/sy_brsif.h"
#include "masterdata/settings/mp_e_obr.h"
#include "masterdata/settings/rk_e_set.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"
#include "weighbridge/forms/listfilter.h"
#include "weighbridge/reckoning/settlement.h"
#include "weighbridge/reckoning/vaga_dart.h"

namespace document_list {

StateDelegate::StateDelegate(SyGrid* grid, const QString& field)
    : SyGridDelegate(grid), grid_(grid), field_(field) {}

void StateDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  SyGridDelegate::initStyleOption(option, index);
  const int col = index.column();
  if (col < 0 || col >= grid_->columnCount() ||
      grid_->columns().at(col).dataField.compare(field_, Qt::CaseInsensitive) != 0)
    return;
  const bool locked = index.data(Qt::DisplayRole).toInt() >= 1;
  option->text = locked ? QStringLiteral("zaključan") : QStringLiteral("u obradi");
  option->palette.setColor(QPalette::Text, locked ? QColor(210, 0, 0) : QColor(0, 150, 0));
}

bool GoodsFilter(TdbText* code, TdbText* name, bool leaving) {
  SyLibClsDataBase* db = app().dbCompany;
  const QString goods = code->text().trimmed();
  if (!db || goods.isEmpty()) {
    name->setValue(QString());
    return false;
  }
  const DbFirstRow row = QueryFirstRow(
      db->Connection(), QStringLiteral("SELECT VAGADART_NAZ FROM VAGADART WHERE VAGADART_SIF = ?"),
      {sy_util::FixLen(goods, 25)});
  if (row.found()) {
    name->setValue(row.value(0).toString().trimmed());
    return true;
  }
  name->setValue(QString());
  if (leaving) code->setValue(QString());
  return false;
}

void GoodsLookUp(QWidget* form, TdbText* code, const QString& module) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  Recordset goods;
  if (!goods.Open(vaga_dart::ListSql(db->Connection()), *db)) {
    app().err.Log(goods.LastErrorNumber(), goods.LastError(), module, QStringLiteral("LookUp"),
                  module);
    return;
  }
  const QPoint below = code->mapToGlobal(QPoint(0, code->height()));
  sy_brsif::LookUpSif(QStringLiteral("VAGADART"), &goods, form,
                      {{code->objectName(), QStringLiteral("VAGADART_SIF")}}, false,
                      float(sy_twips::FromPixels(form, below.x())),
                      float(sy_twips::FromPixels(form, below.y())), QString());
}

void ChooseDefaultUnit(QComboBox* units, const QString& form) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  QStringList items;
  for (int i = 0; i < units->count(); ++i) items << units->itemText(i);
  const int chosen = vaga_obr::DefaultUnitIndex(db->Connection(), items, form);
  if (chosen >= 0) units->setCurrentIndex(chosen);
}

namespace {

bool current(Recordset& list) {
  return list.IsOpen() && !list.Eof() && !list.Bof();
}

QString lastWriter(Recordset& list, const QString& prefix) {
  return list.Fields(prefix + QStringLiteral("USR")).Value().toString();
}

}  // namespace

bool MayAdd(const QString& unit, const char* right) {
  return !unit.isEmpty() && sy_util::CheckPravoUpis(QLatin1String(right), QString());
}

bool MayEdit(Recordset& list, const QString& prefix, const char* right, const QString& unit) {
  if (!MayAdd(unit, right) || !current(list) ||
      !sy_util::CheckPravoUpis(QLatin1String(right), lastWriter(list, prefix)))
    return false;
  if (list.Fields(prefix + QStringLiteral("STA")).Value().toInt() < 1) return true;
  app().msg.MsgBox(QStringLiteral("Operacija nije dozvoljena! Slog je zaključan."),
                   SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

bool MayDelete(Recordset& list, const QString& prefix, const char* right, const QString& unit) {
  if (unit.isEmpty() || !current(list) ||
      !sy_util::CheckPravoBrisanje(QLatin1String(right), lastWriter(list, prefix)))
    return false;
  return app().msg.MsgBox(QStringLiteral("Jeste li sigurni da želite obrisati ispravu?"),
                          SyLibClsMsg::YesNo | SyLibClsMsg::Information,
                          app().appTitle) == SyLibClsMsg::Yes;
}

QList<RsBookmark> Selected(SyGrid* grid, Recordset& list) {
  QList<RsBookmark> selected;
  for (int row : grid->selectedRowList()) selected << list.BookmarkAt(row);
  if (selected.size() < 2) selected.clear();
  return selected;
}

void ToolAction(const Toolbar& t, const QString& key) {
  if (list_filter::Move(*t.rows, key)) return;
  if (key == QLatin1String("tbclose")) {
    t.list->reject();
  } else if (key.startsWith(QLatin1String("tbfilter"))) {
    if (list_filter::ToolbarToggle(t.bar, t.grid, t.rows)) t.reload();
  } else if (key == QLatin1String("tbexport")) {
    FormRegistry::Current().Run(QStringLiteral("sy_dbexport.Form_Init"),
                                {t.exportName, QVariant::fromValue<QObject*>(t.rows)});
  } else if (key == QLatin1String("tbsetup")) {
    if (!sy_util::CheckPravoAdmin()) return;
    rk_e_set::Form_Init(t.form);
    ChooseDefaultUnit(t.units, t.form);
  } else if (key == QLatin1String("tbobrazac")) {
    if (sy_util::CheckPravoAdmin()) mp_e_obr::Form_Init(t.form);
  }
}

}  // namespace document_list

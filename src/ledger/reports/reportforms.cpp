#include "ledger/reports/reportforms.h"

#include <QApplication>
#include <QDateTime>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "ledger/reports/accountcard.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"
#include "ui/tdbtext.h"
#include "ui/twips.h"

namespace ledgerreports {

namespace {

QDate fromText(const QString& t) {
  return QDate(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
}

void pick(QWidget* form, TdbText* field, const QString& id, const QString& sql,
          const QVariantList& params, const QString& codeField) {
  DbConnection* c = Connection();
  if (!c || !field->isEnabled()) return;
  field->setFocus();
  const LookupFields fields{{field->objectName(), codeField}};
  Recordset list;
  if (!sy_brsif::OpenList(list, id, sql, *c, params, fields)) return;
  const QPoint at = field->mapToGlobal(QPoint(0, field->height()));
  sy_brsif::LookUpSif(id, &list, form, fields, true, float(sy_twips::FromPixels(field, at.x())),
                      float(sy_twips::FromPixels(field, at.y())), QString());
}

}  // namespace

bool MayOpen(std::initializer_list<int> tables) {
  if (!sy_util::CheckPravoPristup(QString())) return false;
  SyLibClsDataBase* db = app().dbCompany;
  bool ok = db != nullptr;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int n : tables) ok = ok && sy_table::TableByNumber(*db, n, QString());
  QApplication::restoreOverrideCursor();
  if (!ok)
    app().msg.MsgBox(QStringLiteral("Otvaranje baze podataka nije uspjelo!"),
                     SyLibClsMsg::Exclamation, app().appTitle);
  return ok;
}

int BusinessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}

DbConnection* Connection() {
  return app().dbCompany ? &app().dbCompany->Connection() : nullptr;
}

std::pair<QDate, QDate> BusinessPeriod() {
  if (!app().company) return {};
  return {fromText(app().company->CompanyGodROd), fromText(app().company->CompanyGodRDo)};
}

std::pair<QDate, QDate> PeriodOfYear(int year) {
  if (!app().company) return {};
  return accountcard::PeriodOfYear(year, BusinessYear(), app().company->CompanyGodROd,
                                   app().company->CompanyGodRDo);
}

QDate DateArg(const QVariant& v, const QDate& fallback) {
  QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
  return IsEmptyDate(d) ? fallback : d;
}

void PickKind(QWidget* form, TdbText* field) {
  pick(form, field, QStringLiteral("FISP"),
       QStringLiteral("SELECT * FROM FISP ORDER BY FISP_ORD, FISP_SIF"), {},
       QStringLiteral("FISP_SIF"));
}

void PickAccount(QWidget* form, TdbText* field, const QString& year) {
  pick(form, field, QStringLiteral("FKON"),
       QStringLiteral("SELECT * FROM FKON%1 ORDER BY FKON_SIF").arg(sy_util::FkonSufiks(year)), {},
       QStringLiteral("FKON_SIF"));
}

void PickAnalytic(QWidget* form, TdbText* field, int kind) {
  if (kind == 1)
    pick(form, field, QStringLiteral("PART"),
         QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), {}, QStringLiteral("PART_SIF"));
  else if (kind >= 2)
    pick(form, field, QStringLiteral("FANS"),
         QStringLiteral("SELECT * FROM FANS WHERE FANS_ANA = ? ORDER BY FANS_ANA, FANS_SIF"),
         {kind}, QStringLiteral("FANS_SIF"));
}

void LogError(const QString& module, const QString& proc, const QString& error) {
  app().err.Log(-1, error, module, proc, module, true);
}

}  // namespace ledgerreports

#include "stock/inventory/forms/invforms.h"

#include <QTime>
#include <QWidget>

#include "codes/sy_util_rights.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "lookup/sy_brsif.h"
#include "stock/forms/stockgeneratorform.h"
#include "stock/inventory/inventory.h"
#include "ui/twips.h"

namespace invforms {

void Pick(QWidget* form, QWidget* control, const char* id, const QString& sql, const char* field) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db) return;
  Recordset list;
  const LookupFields fields{{control->objectName(), QLatin1String(field)}};
  if (!sy_brsif::OpenList(list, QLatin1String(id), sql, db->Connection(), {}, fields)) return;
  if (control->isEnabled()) control->setFocus();
  const QPoint at = control->mapToGlobal(QPoint(0, control->height()));
  sy_brsif::LookUpSif(QLatin1String(id), &list, form, fields, true,
                      float(sy_twips::FromPixels(control, at.x())),
                      float(sy_twips::FromPixels(control, at.y())), QString());
}

QString Time(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  QTime v = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
  if (!v.isValid()) v = QTime::fromString(t, QStringLiteral("hh:mm"));
  return v.isValid() ? v.toString(QStringLiteral("hh:mm:ss")) : t.left(8);
}

bool PravoUpisa(const QString& jed, qint32 rbr) {
  inventura::Zaglavlje z;
  return app().dbCompany &&
         inventura::Zaglavlje_Ucitaj(app().dbCompany->Connection(), jed, rbr, &z, nullptr) ==
             inventura::Procitano::Row &&
         sy_util::CheckPravoUpis(QLatin1String(inventura::Right), z.usr);
}

bool TablesReady(std::initializer_list<int> numbers) {
  return StockGeneratorForm::TablesReady(numbers);
}

}  // namespace invforms

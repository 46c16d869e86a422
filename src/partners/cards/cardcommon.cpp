#include "partners/cards/cardcommon.h"

#include <QGridLayout>
#include <QWidget>
#include <cmath>

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ledger/documents/openitems.h"
#include "lookup/sy_brsif.h"
#include "report/reportdocument.h"
#include "schema/sy_util_settings.h"
#include "trade/tradedb.h"
#include "ui/twips.h"

namespace cards {

int BusinessYear() {
  return app().company ? app().company->CompanyGod.toInt() : QDate::currentDate().year();
}

std::pair<QDate, QDate> BusinessYearBounds() {
  const int y = BusinessYear();
  QDate from, to;
  if (app().company) {
    from = QDate::fromString(app().company->CompanyGodROd, QStringLiteral("dd.MM.yyyy"));
    to = QDate::fromString(app().company->CompanyGodRDo, QStringLiteral("dd.MM.yyyy"));
  }
  if (!from.isValid()) from = QDate(y, 1, 1);
  if (!to.isValid()) to = QDate(y, 12, 31);
  return {from, to};
}

QStringList CurrencyItems() {
  return {QStringLiteral("Domicilni iznosi"), QStringLiteral("Devizni iznosi"),
          QStringLiteral("Domicilni i devizni iznosi")};
}

QWidget* LabelOf(QWidget* control) {
  auto* grid = control->parentWidget()
                   ? qobject_cast<QGridLayout*>(control->parentWidget()->layout())
                   : nullptr;
  if (!grid) return nullptr;
  const int at = grid->indexOf(control);
  if (at < 0) return nullptr;
  int row = 0, col = 0, rs = 0, cs = 0;
  grid->getItemPosition(at, &row, &col, &rs, &cs);
  QLayoutItem* item = grid->itemAtPosition(row, 0);
  return item ? item->widget() : nullptr;
}

int PreviousYearMode(DbConnection& c, int businessYear) {
  if (sy_ufin::PostojiFinKnjigovodstvo(c, businessYear)) return 1;
  return tradedb::tableExists(c, QStringLiteral("FPGP%1").arg(businessYear - 1)) ? 0 : 1;
}

bool YearTableExists(DbConnection& c, int year, int businessYear) {
  const QString table = QStringLiteral("FPGP%1").arg(year);
  if (year == businessYear || tradedb::tableExists(c, table)) return true;
  app().msg.MsgBox(QStringLiteral("Tabela prometa ") + table +
                       QStringLiteral(" nije pronađena u bazi podataka!"),
                   SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

void Failed(ReportDocument& doc, const QString& module, const QString& proc, const QString& why) {
  app().err.Log(0, why, module, proc, module, false);
  app().msg.MsgBox(QStringLiteral("Izrada liste nije uspjela: ") + why, SyLibClsMsg::Exclamation,
                   app().appTitle);
  doc.paragraph(QStringLiteral("*** LISTA NIJE POTPUNA ***"));
}

std::pair<double, double> Balances(double debit, double credit) {
  const double d = std::fabs(debit), c = std::fabs(credit);
  return {d >= c ? debit - credit : 0.0, c >= d ? credit - debit : 0.0};
}

namespace {

void pick(QWidget* form, QWidget* field, const QString& id, const QString& sql,
          const QString& column, bool addEdit) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || !field->isEnabled()) return;
  field->setFocus();
  Recordset list;
  if (!list.Open(sql, *db)) {
    app().err.Log(list.LastErrorNumber(), list.LastError(), form->objectName(),
                  QStringLiteral("LookUp"), form->objectName());
    return;
  }
  const QPoint below = field->mapToGlobal(QPoint(0, field->height()));
  sy_brsif::LookUpSif(id, &list, form, {{field->objectName(), column}}, addEdit,
                      float(sy_twips::FromPixels(form, below.x())),
                      float(sy_twips::FromPixels(form, below.y())), QString());
}

}  // namespace

void PickPartner(QWidget* form, QWidget* field) {
  pick(form, field, QStringLiteral("PART"), QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"),
       QStringLiteral("PART_SIF"), true);
}

void PickAccount(QWidget* form, QWidget* field, const QString& year) {
  pick(form, field, QStringLiteral("FKON"),
       QStringLiteral("SELECT * FROM FKON") + sy_util::FkonSufiks(year) +
           QStringLiteral(" WHERE FKON_ANA = 1 ORDER BY FKON_SIF"),
       QStringLiteral("FKON_SIF"), false);
}

}  // namespace cards

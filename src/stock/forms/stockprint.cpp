#include "stock/forms/stockprint.h"

#include "codes/sy_util_rights.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "report/criteriawindow.h"
#include "report/reportdocument.h"
#include "report/reporttable.h"
#include "schema/sy_table.h"
#include "stock/forms/stockforms.h"
#include "trade/tradedb.h"
#include "ui/tdbdate.h"

namespace stockprint {

namespace {

QString firstText(const QString& column, const QString& table, const QString& key,
                  const QString& code, int width) {
  DbConnection* c = tradedb::connection();
  if (!c || code.trimmed().isEmpty()) return QString();
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, column, table, key + QStringLiteral(" = ?"),
                        {tradedb::key(code, width)}, &row) != tradedb::Found::Row)
    return QString();
  return tradedb::text(row[0]).trimmed();
}

}  // namespace

bool MayOpen(std::initializer_list<int> tables) {
  if (!sy_util::CheckPravoPristup(QString())) return false;
  SyLibClsDataBase* db = app().dbCompany;
  return stockforms::TablesReady([&] {
    if (!db) return false;
    for (int n : tables)
      if (!sy_table::TableByNumber(*db, n, QString())) return false;
    return true;
  });
}

int BusinessYear() {
  return app().company ? app().company->CompanyGod.toInt() : 0;
}

std::optional<int> UnitType(const QString& unit) {
  DbConnection* c = tradedb::connection();
  if (!c || unit.trimmed().isEmpty()) return std::nullopt;
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, QStringLiteral("PJED_TIP"), QStringLiteral("PJED"),
                        QStringLiteral("PJED_SIF = ?"), {tradedb::key(unit, 4)},
                        &row) != tradedb::Found::Row)
    return std::nullopt;
  return tradedb::whole(row[0]);
}

QString UnitName(const QString& unit) {
  return firstText(QStringLiteral("PJED_NAZ"), QStringLiteral("PJED"), QStringLiteral("PJED_SIF"),
                   unit, 4);
}

QString PartnerName(const QString& partner) {
  return firstText(QStringLiteral("PART_NAZ"), QStringLiteral("PART"), QStringLiteral("PART_SIF"),
                   partner, 10);
}

std::pair<QString, QString> ArticleNames(const QString& article) {
  DbConnection* c = tradedb::connection();
  if (!c || article.trimmed().isEmpty()) return {};
  QVector<QVariant> row;
  if (tradedb::firstRow(*c, QStringLiteral("DART_NAZ, DART_JM"), QStringLiteral("DART"),
                        QStringLiteral("DART_SIF = ?"), {tradedb::key(article, 25)},
                        &row) != tradedb::Found::Row)
    return {};
  return {tradedb::text(row[0]).trimmed(), tradedb::text(row[1]).trimmed()};
}

bool CheckPeriod(CriteriaWindow& w) {
  for (TdbDate* d : {w.tdbd_krit_raz_od, w.tdbd_krit_raz_do}) {
    if (d->value().isNull() || !d->date().isValid()) {
      app().msg.MsgBox(QStringLiteral("Datum mora biti popunjen!"), SyLibClsMsg::Exclamation,
                       app().appTitle);
      if (d->isEnabled()) d->setFocus();
      return false;
    }
  }
  return true;
}

QString PeriodLine(const QDate& from, const QDate& to) {
  return QStringLiteral("za razdoblje od ") +
         sy_format::Format(from, QStringLiteral("dd.mm.yyyy")) + QStringLiteral(" do ") +
         sy_format::Format(to, QStringLiteral("dd.mm.yyyy"));
}

void Heading(ReportDocument& d, const QString& title, const QStringList& lines) {
  ReportTable t(QStringLiteral("^100%"));
  ReportFont big;
  big.size = 14;
  t.setFont(big);
  t.addRow({title});
  d.addTable(t);
  ReportTable crit(QStringLiteral("^100%"));
  ReportFont f;
  f.size = 10;
  crit.setFont(f);
  for (const QString& l : lines) crit.addRow({l});
  d.addTable(crit);
  d.paragraph(QStringLiteral(" "));
}

void LogError(const QString& module, const char* procedure, const QString& error) {
  app().err.Log(-1, error, module, QLatin1String(procedure), module, true);
}

}  // namespace stockprint

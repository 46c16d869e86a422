#include "codes/codelookup.h"

#include <QRegularExpression>

#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"

namespace codelookup {

Found firstRow(const QString& columns, const QString& table, const QString& condition,
               const QVariantList& params, QVector<QVariant>* row) {
  SyLibClsDataBase* db = app().dbCompany;
  if (!db || table.isEmpty()) return Found::Failed;
  DbConnection& c = db->Connection();
  if (!c.isOpen()) return Found::Failed;
  const QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table +
                      QStringLiteral(" WHERE ") + condition;
  const DbFirstRow r = QueryFirstRow(c, c.dialect().limit(sql, 1), params);
  if (!r.ok()) return Found::Failed;
  if (!r.found()) return Found::NoRow;
  if (row) *row = r.values;
  return Found::Row;
}

bool exec(const QString& sql, const QVariantList& params) {
  SyLibClsDataBase* db = app().dbCompany;
  return db && db->Connection().isOpen() && db->Connection().exec(sql, params);
}

QString key(const QString& code, int width) {
  return sy_util::FixLen(code, width);
}

int flag(const QVariant& v) {
  bool ok = false;
  const int n = v.toInt(&ok);
  return ok ? n : 0;
}

QString text(const QVariant& v) {
  return v.isValid() && !v.isNull() ? v.toString() : QString();
}

void warn(const QString& message) {
  app().msg.MsgBox(message, SyLibClsMsg::Exclamation, app().appTitle);
}

bool refuse(const QString& message) {
  warn(message);
  return false;
}

QString businessYear() {
  static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
  const QString y = app().company ? app().company->CompanyGod : QString();
  return year.match(y).hasMatch() ? y : QString();
}

}  // namespace codelookup

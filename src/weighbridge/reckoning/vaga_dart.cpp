#include "weighbridge/reckoning/vaga_dart.h"

#include <QDate>

#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"
#include "schema/sy_table.h"

namespace vaga_dart {

namespace {
const QString kTable = QStringLiteral("VAGADART");
const QString kCode = QStringLiteral("VAGADART_SIF");
const QString kTax = QStringLiteral("VAGADART_POR");
}  // namespace

QString ListSql(DbConnection& conn) {
  const Dialect& d = conn.dialect();
  return QStringLiteral("SELECT * FROM VAGADART ORDER BY ") +
         (d.isServer()
              ? QStringLiteral("VAGADART_SIF")
              : d.castInt(QStringLiteral("VAGADART_SIF")) + QStringLiteral(",VAGADART_SIF"));
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table123(db) && sy_table::Table140(db) && sy_table::Table837(db);
}

TaxGroup TaxGroupOf(DbConnection& conn, const QString& code) {
  TaxGroup g;
  const DbFirstRow row =
      QueryFirstRow(conn, QStringLiteral("SELECT DPOR_SIF,DPOR_AKT FROM DPOR WHERE DPOR_SIF = ?"),
                    {sy_util::FixLen(code, 3).trimmed()});
  if (!row.found()) return g;
  g.found = true;
  g.code = row.value(0).toString();
  g.inactive = row.value(1).toInt() == 1;
  return g;
}

std::optional<codelist::Refusal> Check(const Record& goods) {
  if (auto r = codelist::Required(goods, {{"VAGADART_SIF", "Šifra robe mora biti popunjena!"}}))
    return r;
  const QString tax = goods.value(kTax).toString().trimmed();
  // The checks tell the user themselves.
  if (!sy_util::CheckSifGrupaPoreza(tax)) return codelist::Refusal{QString(), 0, kTax};
  float rate = 0;
  if (SyLibClsDataBase* db = app().dbCompany) {
    const DbFirstRow row = QueryFirstRow(
        db->Connection(), QStringLiteral("SELECT DPOR_SP1,DPOR_SP2 FROM DPOR WHERE DPOR_SIF = ?"),
        {sy_util::FixLen(tax, 3).trimmed()});
    if (row.found()) rate = row.value(0).toFloat() + row.value(1).toFloat();
  }
  if (!sy_util::CheckGrupaPorezaStope(tax, rate, QDate::currentDate()))
    return codelist::Refusal{QString(), 0, kTax};
  return codelist::TooLong(kTable, goods, kCode);
}

codelist::Result Save(Recordset& list, Record goods, bool adding) {
  if (auto r = Check(goods)) return codelist::Result::Refuse(*r);
  for (const char* field : {"VAGADART_NAZ", "VAGADART_JM", "VAGADART_POR"})
    goods.insert(QLatin1String(field), goods.value(QLatin1String(field)).toString().trimmed());
  QString error;
  codelist::Result result = codelist::ResultOf(
      codelist::Write(list, {kTable, {kCode}}, goods, adding, &error), kCode, error);
  // The code typed stays, so it can be corrected.
  result.refusal.clearField = false;
  return result;
}

}  // namespace vaga_dart

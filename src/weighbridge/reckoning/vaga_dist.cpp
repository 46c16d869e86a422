#include "weighbridge/reckoning/vaga_dist.h"

#include "schema/sy_table.h"

namespace vaga_dist {

namespace {
const QString kTable = QStringLiteral("VAGADIST");
const QString kCode = QStringLiteral("VAGADIST_SIF");
}  // namespace

QString ListSql() {
  return QStringLiteral("SELECT * FROM VAGADIST ORDER BY VAGADIST_SIF");
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table836(db);
}

std::optional<codelist::Refusal> Check(const Record& place) {
  if (auto r = codelist::Required(place,
                                  {{"VAGADIST_SIF", "Šifra mjesta istovara mora biti popunjena!"}}))
    return r;
  return codelist::TooLong(kTable, place, kCode);
}

codelist::Result Save(Recordset& list, Record place, bool adding) {
  if (auto r = Check(place)) return codelist::Result::Refuse(*r);
  place.insert(QStringLiteral("VAGADIST_NAZ"),
               place.value(QStringLiteral("VAGADIST_NAZ")).toString().trimmed());
  QString error;
  codelist::Result result = codelist::ResultOf(
      codelist::Write(list, {kTable, {kCode}}, place, adding, &error), kCode, error);
  result.refusal.clearField = false;
  return result;
}

}  // namespace vaga_dist

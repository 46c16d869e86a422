#pragma once
#include <QString>
#include <memory>
#include "company/recordset.h"

class SyLibClsDataBase;

// The audit-log viewer without its window: the records of one module of the business year,
// the sort of a heading click and the tip of a long description.
namespace sy_syslog_logic {

// All fields of SYSL<year> whose SYSL_MODUL is the module code made 20 characters wide,
// ordered by SYSL_MODUL, SYSL_SUSR, SYSL_DATUM, read once into a read-only recordset.
// Nothing, with the database's message and number, when the year has no audit table or the
// read fails.
std::unique_ptr<Recordset> ReadRecords(SyLibClsDataBase& db, const QString& year,
                                       const QString& modul, QString* error, int* number);

// The sort after a click on a heading: descending when the records are sorted ascending by
// that field, otherwise ascending.
QString NextSort(const QString& currentSort, const QString& field);

// A description in pieces of 100 characters, each followed by a line break.
QString CellTip(const QString& text);

}  // namespace sy_syslog_logic

#pragma once
#include <QString>
#include <functional>

class SyLibClsCompany;
class SyLibClsDataBase;

// The database of a new company: every table of the catalogue for the company's business
// year with the initial rows, then the settings row stamped with the program's version.
namespace company_database {

// The version a new database is stamped with: the program's major.minor.revision.
QString ProgramVersion();

// Builds the company's tables in the open database, the company in place of the open one
// for the run. Each table is made whole or not at all, and the settings row comes last, so
// a build that was stopped is finished by running it again (a database without its settings
// row shows the version note at login, which leads to the structure check). False, after
// the failing definitions reported themselves, when a table or the settings row could not
// be made.
bool Build(SyLibClsDataBase& db, SyLibClsCompany& company,
           const std::function<void(int percent)>& progress = {});

}  // namespace company_database

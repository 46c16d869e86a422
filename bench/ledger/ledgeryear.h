#pragma once
#include <string>

class TestCompanyDb;

namespace ledgerbench {

// Year 2024 with 100,000 entries of kind ULZ of 10 lines each, and one VAT-book row per
// entry; built once per engine ("ACCESS" SQLite, "MSSQL" the test command's PostgreSQL);
// none when that engine is not there or the company could not be built.
TestCompanyDb* Company(const std::string& provider);

}  // namespace ledgerbench

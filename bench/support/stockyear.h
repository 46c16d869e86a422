#pragma once
#include <QString>
#include <string>
#include <vector>

#include "support/db/testcompanydb.h"

// A company whose year 2024 holds 1,000,000 stock lines: 10 units x 100 articles with 1,000
// lines each; the articles A000 to A099 with their price-list rows in unit 01; one unit 01
// (type 4) and the document kind kindInsert writes; 100,000 stock headers of those lines.
// Built once per engine and program with the given tables; none without a server for
// "MSSQL" or when the build fails.
TestCompanyDb* StockYearCompany(const std::string& provider, const std::vector<int>& tables,
                                const QString& kindInsert);

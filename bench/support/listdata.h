#pragma once
#include <QString>
#include <functional>
#include <string>

#include "support/db/testcompanydb.h"

// Large code lists and document years for the list benchmarks, filled by the database itself
// from a series of numbers (one INSERT ... SELECT per table), so a million rows take seconds.
namespace listdata {

// The rows 0 .. n-1 as "SELECT <select> FROM <the series>" with the number as i, on the
// engine of d; "%" in select is written as "%%".
QString FromSeries(const TestDatabase& d, int n, const QString& select);
// The text of an expression of i, zero-padded to width digits.
QString Padded(const TestDatabase& d, const QString& expr, int width);

// n partners: PART_SIF 100000 + i, PART_NAZ "<word> <word> <i> d.o.o." ("Đakovačka grupa 1998"
// for i = 1998), a place, a street, an OIB; all active.
bool FillPartners(TestDatabase& d, int n);
// The name and code FillPartners gives partner i.
QString PartnerName(int i);
QString PartnerCode(int i);
// n articles: DART_SIF "A" + seven digits of i, DART_NAZ "<word> <i>", goods of tax rate 1.
bool FillArticles(TestDatabase& d, int n);

// The documents of one business year 2024, all of unit "01", n of them numbered 1 .. n, each
// with a name that recurs every 5,000 ("OPG Horvat 4321", "Primka robe 4321"), so a typed name
// finds a few hundred of a million. Their tables must exist.
// Weighing notes of scale "1", weighed and analysed as a season's notes are; one in 800 open.
bool FillNotes(TestDatabase& d, int n);
// Purchase settlements of kind "1" of the notes' goods and parties.
bool FillSettlements(TestDatabase& d, int n);
// Stock documents (ZDOK) of kind "ULZ".
bool FillStockDocuments(TestDatabase& d, int n);
// Procurement documents (ZNAB) of kind "PRI" from partner "100".
bool FillProcurementDocuments(TestDatabase& d, int n);

// The company of one engine ("ACCESS", "MSSQL") and size for a benchmark, made once per
// program by setUp (the tables and rows); nullptr without a server for "MSSQL" or when
// setUp fails. A benchmark holds an AppContextScope of its context while it runs, so the
// forms see this company when several are made.
TestCompanyDb* Company(const std::string& provider, int rows,
                       const std::function<bool(TestCompanyDb&, int rows)>& setUp,
                       const std::string& name);

// The process's peak resident memory so far, in MB.
double PeakMb();

}  // namespace listdata

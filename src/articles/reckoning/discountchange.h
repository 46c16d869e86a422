#pragma once
#include <QString>
#include <functional>

class DbConnection;
class Recordset;

// The allowed discount DCIJ_DSR given at once to the price rows of a recordset whose article
// matches the group, web category and article criteria.
namespace discount_change {

// An empty code means any ("Sve"); a code must equal the row's article field exactly.
struct Criteria {
  QString group;        // DART_GRU
  QString webCategory;  // DART_WEBKAT
  QString article;      // DART_SIF
  double discount = 0;  // percent
};

// Whether the current row of rows (price rows with their article's fields) matches.
bool Matches(const Recordset& rows, int row, const Criteria& c);

// Every matching row's price row (by DCIJ_JED and DCIJ_ART) gets the discount and a new time
// stamp, in one transaction: all of them or none. rows is only read. progress gets the share
// done (0 to 100). The number of rows changed, or -1 with the reason in error.
int Apply(DbConnection& conn, const Recordset& rows, const Criteria& c,
          const std::function<void(int)>& progress, QString* error);

}  // namespace discount_change

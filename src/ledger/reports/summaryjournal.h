#pragma once
#include <QDate>
#include <QString>
#include <vector>

#include "core/currency.h"

class DbConnection;

// The summary journal: the business year's journal lines of one document kind (or of all),
// a range of entry numbers and a period of line dates, summed per account. The engine sums
// in one grouped query, ordered by account; kind and bounds are bound.
namespace summaryjournal {

struct Criteria {
  QString kind;  // empty: every kind
  int first = 1, last = 999999;
  QDate from, to;  // both included, by each line's own date
};

struct Row {
  QString kon, name;  // the name cut to 120 characters; empty when the account is not charted
  Currency dug, pot;
};

bool Read(DbConnection& c, int year, const Criteria& k, std::vector<Row>* out, QString* error);

}  // namespace summaryjournal

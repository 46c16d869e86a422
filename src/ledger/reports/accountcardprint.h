#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ledger/reports/accountcard.h"

class ReportDocument;
class ReportSheet;

// The printed account card: the page heading (title, account and analytic bands, column
// headings), the summary rows before the lines, a table per line with its invoice row and the
// totals; and, row for row, its spreadsheet copy.
namespace accountcardprint {

struct Heading {
  QDate from, to;
  bool foreign = false;  // foreign-currency amounts
  QString account, accountName;
  int analyticKind = 0;  // FKON_ANA: 0 none, 1 partners, 2 and more other codes
  bool all = false;      // every analytic code of the account
  QString analytic, analyticName;
  QString street, country, postCode, place, oib, vatId;  // a partner's
  QString currency;                                      // the year's currency label
};

void PageHeading(ReportDocument& doc, const Heading& h);

// The partner's address line of the analytic band.
QString AddressLine(const Heading& h);

// The spreadsheet's columns.
QStringList SheetColumns();

struct Written {
  int lines = 0;
  bool stopped = false;  // keepGoing said no: the document ends without totals
  QString sheetError;    // a spreadsheet row that could not be written: the copy is void
  accountcard::Sides opening, before, period, running;
  bool hasTurnover = false;
};

// The body; no lines write nothing. sheet may be null; keepGoing is asked after each line.
Written Body(ReportDocument& doc, const accountcard::Lines& lines, const Heading& h, int year,
             ReportSheet* sheet, const std::function<bool()>& keepGoing);

}  // namespace accountcardprint

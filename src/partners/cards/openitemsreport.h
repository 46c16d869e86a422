#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/currency.h"

class DbConnection;
class ReportDocument;
class ReportSheet;

// The open items of a range of partners on a range of ledger accounts as at a day: the
// partners and accounts chosen, every pair's items from the one open-item builder, filtered
// further, printed with account, partner and grand totals and, when asked, written to a sheet.
namespace openitemsreport {

struct PartnerRow {
  QString sif, naz, opi, mje, tel, fax, ema, ista, nsta, val;
  QDate dsta;
};

struct AccountRow {
  QString sif, naz;
};

// What chooses the partners and the accounts. Empty from/to: every one.
struct Selection {
  int year = 0;          // the business year: its journal and, without an opening, the one before
  bool opening = false;  // the business year's journal holds its opening balance
  bool allPartners = true;
  QString partnerFrom, partnerTo;
  bool byGroup = false;
  QString group;
  bool byInvoiceKind = false;
  int invoiceKind = -1;
  bool byName = false;  // ordered by name, then code
  bool allAccounts = false;
  QString accountFrom, accountTo;
};

// Partners with at least one journal line (this year, and last year while this one has no
// opening balance) within the criteria, and the analytic accounts of the range. Nothing is
// written to the partner table.
bool SelectPartners(DbConnection& c, const Selection& s, std::vector<PartnerRow>* out,
                    QString* why);
bool SelectAccounts(DbConnection& c, const Selection& s, std::vector<AccountRow>* out,
                    QString* why);

struct Criteria {
  QDate day;
  bool due = false;       // "Dospjele stavke"
  bool invoices = false;  // "Samo računi"
  int currency = 0;       // 0 domestic, 1 foreign, 2 both
  bool landscape = false;
  bool invoicePeriod = false;
  QDate invoiceFrom, invoiceTo;
  QString documentKind;  // empty: every kind
  QDate dueBy;           // invalid: no bound
  bool accountHeadings = false;
  bool partnerPerPage = false;
  bool opening = false;
  QString homeCurrency;  // the label under the domestic amounts
  // The list header's texts.
  QString title, partnersText, accountsText, invoicePeriodText, documentKindText;
  int customerProfile = 0;
};

struct Sums {
  Currency dug, pot, ddug, dpot;
  void add(const Sums& o);
};

struct Level {
  Sums all, due, notDue;
  int count = 0;
};

struct Result {
  bool ok = true;  // false: the builder failed; error says why
  QString error;
  bool broken = false;  // stopped by the user after partnersDone
  int partnersDone = 0;
  int items = 0;
  int sheetFailures = 0;  // rows the sheet could not take
  Level grand;
};

// The title of the list ("Otvorene stavke", "Dospjeli računi", ...).
QString Title(bool due, bool invoices, int customerProfile);

// The report into the started document (and the sheet when given). progress is called after
// every partner with the number done; false stops after that partner.
Result Run(DbConnection& c, ReportDocument& doc, const std::vector<PartnerRow>& partners,
           const std::vector<AccountRow>& accounts, const Criteria& k, ReportSheet* sheet,
           const std::function<bool(int done, int total)>& progress);

// What the page-start event prints: the header on the first page (or every page with a page
// per partner) and the column captions on every page.
void PageStart(ReportDocument& doc, const Criteria& k);

// The sheet's columns: 14 for domestic amounts, 17 with the foreign ones.
QStringList SheetColumns(int currency);

}  // namespace openitemsreport

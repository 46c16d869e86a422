#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "core/currency.h"

class DbConnection;
class ReportDocument;

// The partner's analytic card: its journal lines of one business year, read with one ordered
// query, the totals and balances of the screen and the printed card with one section per
// account (opening turnover, the period's lines with the running balance, period and total).
namespace partnercard {

struct Line {
  QString isp, kon, ans, rac, kom, mjt, txt, dval;
  qint32 rbr = 0, poz = 0;
  int vpr = 0;
  QDate dat, dvo, val;
  Currency dug, pot, ddug, dpot;
};

// The lines of "FPGP" + year of the partner (and the account; empty: every account) dated from
// `from` to `to`, ordered by partner, account, date and entry order. Codes and dates are bound.
bool Read(DbConnection& c, int year, const QString& partner, const QString& account,
          const QDate& from, const QDate& to, std::vector<Line>* out, QString* why);

// The screen card's balances: the debit side when |d| >= |p|, else the credit side.
struct Balance {
  Currency debit, credit;
};
Balance ScreenBalance(Currency d, Currency p);

// "dd.mm.yyyy", empty for a missing date or one not after 30.12.1899.
QString DateText(const QDate& d, const QString& format = QStringLiteral("dd.mm.yyyy"));

// The start and end of year y's business year, as the business year [start, end] lies.
std::pair<QDate, QDate> YearPeriod(const QDate& start, const QDate& end, int y);

enum Mode { Domestic = 0, Foreign = 1, Both = 2 };

struct Partner {
  QString name, street, country, postal, place, oib, vatId;
};

// The partner's name and address; empty when the code is unknown.
Partner PartnerOf(DbConnection& c, const QString& code);
// The account's name in the chart of accounts of the year (empty year: the business year).
QString AccountName(DbConnection& c, const QString& code, const QString& year = QString());

struct PrintOptions {
  QDate from, to;
  int mode = Domestic;
  QString currencyLabel;  // "EUR" or "HRK" of the chosen year
  std::function<Partner(const QString&)> partner;
  std::function<QString(const QString&)> accountName;
  // After every period line; false stops the card at once.
  std::function<bool()> keepGoing;
};

// What the body printed, for the window and the tests.
struct PrintResult {
  int sections = 0;
  int lines = 0;          // period lines printed
  bool complete = false;  // the last section closed with its total line
  QString lastPartner, lastAccount;
};

// The card's sections into the document (started by the caller). `lines` as Read gives them
// from 1 January of the start date's year.
PrintResult Print(ReportDocument& doc, const std::vector<Line>& lines, const PrintOptions& o);
// The title of every page and, from page 2 on, the column header again.
void PageTitle(ReportDocument& doc, const PrintOptions& o);

}  // namespace partnercard

#pragma once
#include <QDate>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "core/currency.h"

class DbConnection;

// The journal lines of one ledger account (optionally one analytic code) of a business year as
// the account cards read them, and the sums the cards share: the opening balance and the
// turnover before the period, the period's turnover, the running balance after each line.
// One ordered query per card; account and analytic code are bound.
namespace accountcard {

struct Line {
  QDate dat;
  QString isp, vpr, kon, ans, mjt, trg, txt, kom, rac;
  qint32 rbr = 0, poz = 0;
  QDate dvo, val;  // invoice and payment dates; the empty date when not set
  Currency dug, pot, ddug, dpot;
  bool opening = false;  // the kind's FISP_TIP is 0
};

// A deque: a year of lines grows without being moved.
using Lines = std::deque<Line>;

struct Query {
  int year = 0;
  QString account;
  std::optional<QString> analytic;  // none: every analytic code
  QDate from;                       // invalid: no lower bound
  QDate to;                         // the last day read
};

// "FPGP2024".
QString YearTable(int year);
// The year-table message when an earlier year's journal is missing; empty when the table is
// there (the business year's own table is taken as there).
QString MissingYearMessage(DbConnection& c, int year, int businessYear);

// Reads the lines ordered by date and entry order. checkpoint, asked every thousand lines,
// stops the read when it answers false.
bool Read(DbConnection& c, const Query& q, Lines* out, QString* error,
          const std::function<bool()>& checkpoint = {});

struct Sides {
  Currency debit, credit;
  void add(Currency d, Currency c) { debit += d, credit += c; }
  Sides operator+(const Sides& o) const { return {debit + o.debit, credit + o.credit}; }
};

// Debit and credit balance of two sums: the larger magnitude chooses the side. The screen
// card gives equal magnitudes to the debit side; the print shows both (creditOnTie).
struct Balance {
  Currency debit, credit;
};
Balance BalanceOf(const Sides& s, bool creditOnTie = false);

// The two passes over the lines: the constructor sums the lines before `from` (pass 1);
// next() then hands out the lines of the period up to `to` one by one, adding them to the
// period's and the running sums.
class Passes {
 public:
  Passes(const Lines& lines, const QDate& from, const QDate& to, bool foreign);

  // Pass 1: opening-balance lines and other turnover before the period.
  Sides openingBefore, before;
  bool hasOpening = false, hasTurnover = false;
  // Opening-balance lines of both passes, the period's other lines, every line.
  Sides opening, period, running;

  const Line* next();
  Currency debitOf(const Line& l) const { return foreign_ ? l.ddug : l.dug; }
  Currency creditOf(const Line& l) const { return foreign_ ? l.dpot : l.pot; }

 private:
  void add(const Line& l, Sides& side);
  const Lines& lines_;
  QDate to_;
  bool foreign_;
  size_t at_ = 0;
};

// "Promet(01.01.2024-31.03.2024):".
QString TurnoverLabel(const QDate& from, const QDate& to);
// The pre-period label: from 1 January of the year to the day before `from`.
QString BeforeLabel(int year, const QDate& from);

// The period of a chosen year by the business year's period (dates "dd.mm.yyyy"): the
// business year itself keeps its period, another year takes the same days, its end in the
// next year when the business year's period runs over the turn of a year.
std::pair<QDate, QDate> PeriodOfYear(int year, int businessYear, const QString& periodFrom,
                                     const QString& periodTo);

}  // namespace accountcard

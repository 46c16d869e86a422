#pragma once
#include <QDate>
#include <QString>
#include <functional>

class SyLibClsCompany;
class SyLibClsDataBase;
struct EuroSession;

// The change of business year without its window: checks, the period of a shown year,
// taking over the choice, and the opening of a year that has no tables yet.
namespace sy_godina_logic {

// "dd.mm.yyyy"; an invalid date gives an empty text.
QString DateText(const QDate& d);
// A stored "dd.mm.yyyy" read by its characters: year 7-10, month 4-5, day 1-2.
QDate DateOf(const QString& text);

// The year of the year box: its first four characters, trimmed.
QString YearOf(const QString& box);
// Exactly four digits, after 1900 and before 2999. Table names are built from it.
bool YearValid(const QString& box);
// The refusal of a year that is not valid.
QString YearMessage();

// end - start + 1 is 365 or 366 days.
bool WholeYear(const QDate& from, const QDate& to);

// The session currency after a change to that business year: outside the countries 2 to 6
// "EUR" from 2023 and "KN" before; the other countries keep theirs.
QString CurrencyOfYear(int drz, const QString& year, const QString& current);

// DCFG_FIRMA_GOD of the settings row; empty without a row or value.
QString RememberedYear(SyLibClsDataBase& db);

// Shows a year: its calendar period goes into the company object (the year's new FGOD
// table takes it as its row), the year's FGOD table is made sure of, and the period stored
// there, where it has one, is answered.
struct Period {
  QDate from;
  QDate to;
};
Period ShowYear(SyLibClsDataBase& db, SyLibClsCompany& co, const QString& year);

struct Choice {
  QString year;  // four digits, valid
  QDate from;
  QDate to;
  bool remember = false;
};

// Takes over a valid choice: year and period into the company object, the VAT method of
// the year's PDVN where it has one, the currency rule; with remember also "Details.stf"
// (section GODINA), DCFG_FIRMA_GOD and the year's FGOD row. False when something to be
// remembered could not be written; that failure is logged and shown, the session keeps the
// new year.
bool Apply(SyLibClsDataBase& db, SyLibClsCompany& co, EuroSession& euro, const Choice& c);

// A year is opened when it has no ZDOK table and the setting CHECKTABLEEXIST is off (with
// it on, every form makes sure of its own tables).
bool NeedsOpening(SyLibClsDataBase& db, const QString& year, int checkTableExist);

// Runs the definition of every table of the catalogue for the company's business year
// (creating what is missing and filling new code tables), with CHECKTABLEEXIST on for the
// walk. progress gets n * 100 / N after each row. Answers the rows walked.
int OpenYear(SyLibClsDataBase& db, const std::function<void(int percent)>& progress = {});

// The text of the status-bar panel "tg": year "][" from "-" to.
QString StatusText(const SyLibClsCompany& co);

}  // namespace sy_godina_logic

#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>

class DbConnection;
class QWidget;
class ReportDocument;

// What the partner card and open-item windows share: the business year, the currency list,
// the check of a year's journal table and the report of a failed build.
namespace cards {

int BusinessYear();
// The open company's business-year bounds.
std::pair<QDate, QDate> BusinessYearBounds();
QStringList CurrencyItems();
// The label of a control in a criteria grid (the first cell of its row).
QWidget* LabelOf(QWidget* control);
// The open-item builder's mode for last year's lines: read them (0) while this year holds no
// opening balance and last year's journal exists, else not (1).
int PreviousYearMode(DbConnection& c, int businessYear);
// The journal table of a year other than the business year must exist; else the message.
bool YearTableExists(DbConnection& c, int year, int businessYear);
// A build that failed: logged, told the user and the preview marked incomplete.
void Failed(ReportDocument& doc, const QString& module, const QString& proc, const QString& why);
// The debit and credit balances of the printed totals: each side when its size is not smaller.
std::pair<double, double> Balances(double debit, double credit);

// F2 in a code field: the partner list or the analytic accounts of the year's chart, placed
// under the field, the chosen code written into it.
void PickPartner(QWidget* form, QWidget* field);
void PickAccount(QWidget* form, QWidget* field, const QString& year = QString());

}  // namespace cards

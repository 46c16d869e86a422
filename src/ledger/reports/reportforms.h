#pragma once
#include <QDate>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class DbConnection;
class QWidget;
class TdbText;

// What the ledger report windows share: the right and table checks of their Form_Init, the
// business year, the code look-ups under a field and the company's period.
namespace ledgerreports {

// The read right (the user's global one), then the company tables of the numbers; a refused
// right says nothing more, missing tables "Otvaranje baze podataka nije uspjelo!".
bool MayOpen(std::initializer_list<int> tables);
int BusinessYear();
// The company database's connection; nullptr when no company is open.
DbConnection* Connection();
// The business year's period from the company's "dd.mm.yyyy" texts.
std::pair<QDate, QDate> BusinessPeriod();
// The period of a year of the year list by the business year's period.
std::pair<QDate, QDate> PeriodOfYear(int year);
// A date argument: a missing, invalid or zero date gives `fallback`.
QDate DateArg(const QVariant& v, const QDate& fallback);

// Look-ups placed under the field, filling it from the list's code; adding and editing allowed.
void PickKind(QWidget* form, TdbText* field);
// The chart of accounts of the year given (empty: the business year's).
void PickAccount(QWidget* form, TdbText* field, const QString& year = QString());
// The partners (kind 1) or the analytic codes of the kind (2 and more); nothing below 1.
void PickAnalytic(QWidget* form, TdbText* field, int kind);

// Logs an error of a window's procedure and shows it.
void LogError(const QString& module, const QString& proc, const QString& error);

}  // namespace ledgerreports

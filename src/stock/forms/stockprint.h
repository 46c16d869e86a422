#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

class CriteriaWindow;
class ReportDocument;

// What the stock prints share around their criteria window: the right and tables before
// opening, the names their headings show, the period check and the heading block.
namespace stockprint {

// The read right (as the browsers check it), then the tables by their numbers; false, with
// the messages shown, when the print must not open.
bool MayOpen(std::initializer_list<int> tables);
int BusinessYear();

// PJED_TIP of the unit; none when the unit is missing.
std::optional<int> UnitType(const QString& unit);
QString UnitName(const QString& unit);
QString PartnerName(const QString& partner);
// DART_NAZ and DART_JM; empty when the article is missing.
std::pair<QString, QString> ArticleNames(const QString& article);

// Both dates filled, else "Datum mora biti popunjen!" and the focus on the empty one.
bool CheckPeriod(CriteriaWindow& w);
// "za razdoblje od dd.mm.yyyy do dd.mm.yyyy".
QString PeriodLine(const QDate& from, const QDate& to);
// The first page's title (14 point) and criteria lines (10 point), centred, then a blank.
void Heading(ReportDocument& d, const QString& title, const QStringList& lines);

void LogError(const QString& module, const char* procedure, const QString& error);

}  // namespace stockprint

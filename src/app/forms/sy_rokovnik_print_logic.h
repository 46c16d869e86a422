#pragma once
#include <QDate>
#include <QString>
#include <array>

class Recordset;
class ReportDocument;

// The diary print without its window: the body of the week, whole or by days.
namespace sy_rokovnik_print_logic {

// The caption of a day's check box and of its page: "Pon, 17.03.2025".
QString DayCaption(int k, const QDate& monday);

struct Choice {
  bool byDays = false;
  std::array<bool, 7> days{};  // Monday to Sunday, when byDays
};

// Writes the body into a started document: the title, a blank line, the headings and one
// table a row for the 24 rows of the week grid (its own cursor is moved), the colours of the
// events as cell backgrounds. By days: a page for each chosen day.
void PrintBody(ReportDocument& doc, Recordset& week, const QDate& monday, const Choice& choice);

}  // namespace sy_rokovnik_print_logic

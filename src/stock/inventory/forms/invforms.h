#pragma once
#include <QString>

class QWidget;

// What the inventory forms share.
namespace invforms {

// The lookup browser of a code list under the control; the chosen code goes into it.
void Pick(QWidget* form, QWidget* control, const char* id, const QString& sql, const char* field);

// The time field's text as "hh:mm:ss" (empty when it holds no time).
QString Time(const QString& text);

// The table checks of a form: false, after "Otvaranje baze podataka nije uspjelo!", when one
// of the tables (definition numbers) cannot be made ready.
bool TablesReady(std::initializer_list<int> numbers);

// The write right of the inventories over the stored inventory's owner (ZINV_USR); a refusal
// has shown its message. False also when the inventory is gone.
bool PravoUpisa(const QString& jed, qint32 rbr);

}  // namespace invforms

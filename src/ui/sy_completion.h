#pragma once
#include <QString>
#include <QVariantList>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// Completion of typed text from the first matching database record, and the small combo
// box routines.
//
// A form with completion calls KeyNavigate from the box's KeyDown and, when the workstation
// option "Unos_AutoComplete" is 1, AutoCompleteText from its Change with a query that has
// one "?" for the typed text, e.g.
//   "SELECT DZEM_OZN FROM DZEM WHERE DZEM_OZN LIKE ?"
// The routine binds the typed text followed by "%" to it.
namespace sy_util {

// Backspace and Delete make the next completion stay quiet; Tab and Enter accept the
// completion (caret at the end, nothing selected); Space ends the selection keeping the
// whole text; any other key lets the next completion work.
void KeyNavigate(int& KeyCode, QLineEdit* box);
void KeyNavigateCombo(int& KeyCode, QComboBox* box);
// Sets the text to the first record's field and selects what it added after the typed text.
void AutoCompleteText(QLineEdit* box, const QString& query, const QString& field);
// As above, the query's first "?" taking the values of before and its last the typed text.
void AutoCompleteText(QLineEdit* box, const QString& query, const QString& field,
                      const QVariantList& before);
void AutoCompleteCombo(QComboBox* box, const QString& query, const QString& field);

// A printable key typed on a list box picks the entry pick(text) gives: an index, -1 for none,
// or -2 to leave the key to the box's own search.
void ListTakesTypedKeys(QComboBox* box, std::function<int(const QString&)> pick);

// Opens (flag not 0) or closes the list of a combo box.
void ComboShowDropDown(QComboBox* box, int flag);
// Lets the list of a combo box reach down to 5 pixels above the form's inner bottom, or
// (Full) be as high as the form's inner height less 5 pixels.
void ComboListHeight(QWidget* form, QComboBox* box);
void ComboListHeightFull(QWidget* form, QComboBox* box);
// The number of rows such a list shows for a list height in pixels.
int ComboRowsFor(const QComboBox* box, int listHeight);

bool ShiftPressed();

}  // namespace sy_util

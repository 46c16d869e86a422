#pragma once
#include <QColor>
#include <QString>
#include <QVector>
#include <utility>

class QWidget;
class QPushButton;
class sy_ctrla;

// One look and one keyboard behaviour for all forms.
namespace sy_cont {

// The first and second colour of a colour scheme 1 to 5 (as colour numbers);
// {-1, -1} for any other scheme, which leaves the colours of the design.
std::pair<int, int> SchemeColors(int scheme);

// The workstation's colour of the focused input ("Unos_Backcolor").
int InputBackColor();

// Colours and looks the form by the workstation options ("Style_Init", "Style",
// "ColorSheme", "TDBGRID_WRAPTEXT", "Unos_Datum"). style 0 takes the option
// "Style".
void FormStyle(QWidget* form, int style = 0);

// Enter and Down move the focus to the next usable control of the collection,
// Up to the previous one, wrapping at the ends. Disabled, hidden and read-only
// text, number and date boxes are passed over; a multi-line text box keeps its
// keys.
void CtrlKeyDown(const sy_ctrla& ctrls, QWidget* ctrl, int KeyCode, int Shift);

// True when Enter was pressed in the last control of the collection and the
// user answered Yes to the prompt.
bool CtrlEnterKey(const sy_ctrla& ctrls, QWidget* ctrl, int KeyCode, const QString& Prompt);
// True when Enter was pressed in the last control of the collection.
bool CtrlIsLastEnter(const sy_ctrla& ctrls, QWidget* ctrl, int KeyCode);

void StyleCommandButton(QPushButton* button);

// The enabled input controls of the form that take the focus by Tab (text,
// combo, and text, number and date boxes), in tab order; every other control
// stops taking the focus by Tab.
struct TabOrderRow {
  int tabIndex = 0;
  int rb = 0;
  QString name;
};
QVector<TabOrderRow> TabOrderList(QWidget* form);

}  // namespace sy_cont

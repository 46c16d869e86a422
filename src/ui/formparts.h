#pragma once
#include <QList>
#include <QString>
#include <utility>

class QBoxLayout;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Pieces that many dialogs lay out alike.
namespace form_parts {

// A row of buttons at the right end, added to the box; the buttons in the order given,
// each named (objectName) and captioned as given. A help button ("cmdPomoc") comes as
// HelpButton() makes it.
QList<QPushButton*> ButtonRow(QWidget* parent, QBoxLayout* box,
                              const QList<std::pair<const char*, QString>>& buttons);

// The help button "&Pomoć" of a dialog ("cmdPomoc"). The program has no help to show, so
// the button is there disabled, like the menu's "&Sadržaj".
QPushButton* HelpButton(QWidget* parent);

// The bold heading band at the top of a dialog.
QLabel* TitleBand(QWidget* parent, const QString& text);

// A text input of that name.
QLineEdit* Input(QWidget* parent, const char* name);

// A control of the given kind and name (objectName), so tests find it by the design's name.
template <class T>
T* Named(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QLatin1String(name));
  return w;
}

// The address rows of a company: the name (under nameLabel), the description line, the
// street, country, postal code and place on one row, telephone and fax.
void AddressRows(QFormLayout* form, const QString& nameLabel, QLineEdit* naz, QLineEdit* opi,
                 QLineEdit* uli, QLineEdit* drz, QLineEdit* ptt, QLineEdit* mje, QLineEdit* tel,
                 QLineEdit* fax);

}  // namespace form_parts

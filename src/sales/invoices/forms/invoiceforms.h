#pragma once

class QPushButton;
class QWidget;
class TdbNumber;
class TdbText;

// The controls of the invoice forms, named (objectName) as the design names them.
namespace invoiceforms {

// A text box of at most length characters (0: no limit).
TdbText* Text(QWidget* parent, const char* name, int length);
// A number box shown in the format.
TdbNumber* Number(QWidget* parent, const char* name, const char* format);
QPushButton* Button(QWidget* parent, const char* name, const char* caption);

}  // namespace invoiceforms

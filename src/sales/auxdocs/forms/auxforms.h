#pragma once

class QWidget;
class TdbNumber;
class TdbText;

// The input boxes of the auxiliary document forms, named as the tests find them.
namespace auxforms {

TdbNumber* Number(QWidget* parent, const char* name, const char* format);
// length 0: no limit.
TdbText* Text(QWidget* parent, const char* name, int length = 0);

}  // namespace auxforms

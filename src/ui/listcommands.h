#pragma once
#include <QString>
#include <functional>

class QKeyEvent;

// The commands on the rows of a list or a grid of lines, by the keys of the conventions and by
// the items of its pop-up menu, so every list runs them alike.
namespace listcommands {

struct Commands {
  std::function<void()> add, edit, del;
  std::function<void()> view;  // none: the list has no view command
};

// Pressed alone: F9 or the keypad's plus adds, F4 edits the current row, F8 deletes it. False
// for any other key.
bool RunKey(const QKeyEvent* e, const Commands& c);
// The pop-up items "add", "edit", "view" and "del". False for any other item.
bool RunItem(const QString& item, const Commands& c);

}  // namespace listcommands

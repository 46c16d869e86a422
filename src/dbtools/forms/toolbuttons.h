#pragma once

class QBoxLayout;
class QPushButton;
class QWidget;

namespace tool_parts {

// The button row of a one-action database tool: "&Start", "&Zatvori" (default) and the
// help button, named cmdb_start, cmdb_zatvori and cmdb_pomoc, added right-aligned to box.
struct StartCloseHelp {
  QPushButton* start;
  QPushButton* close;
  QPushButton* help;
};
StartCloseHelp AddStartCloseHelp(QWidget* dialog, QBoxLayout* box);

}  // namespace tool_parts

#pragma once
#include <span>
#include "lookup/sy_brsif_commands.h"

// The lookup lists as data: one row per column, the rules that settings apply to them, one
// row per layout, the list ids that share a layout, and what the browser's commands do for
// a list and which right they check. GridLayout and the browser's commands read them;
// gridlayouts.inc holds them.
namespace gridlayout_data {

enum ColumnFlag : unsigned {
  Hidden = 1u << 0,          // in the grid, not shown (its width still counts)
  DefaultDivider = 1u << 1,  // keeps the grid's divider instead of the light line
  CheckBox = 1u << 2,        // the value shown as a check box
  RedNegatives = 1u << 3,    // a text with "-" drawn in red
  ColorCell = 1u << 4,       // the cell painted in the colour it holds
};

// Alignments: -1 the grid's default, 0 left, 1 right, 2 centre.
struct ColumnDef {
  const char* layout;
  const char* caption;  // "{NAME}" stands for the text of the setting NAME ("{VALUTA}": the
                        // domestic currency label)
  const char* field;    // empty: an unbound column
  short width;          // twips
  signed char align;
  signed char headerAlign;
  const char* format;     // number or date format, "FormatText Event", or nullptr
  const char* values;     // value items "stored=shown|...", "@FANA" for rows read from FANA
  const char* backColor;  // setting that holds the back colour, or nullptr
  unsigned flags;
  const char* when;  // the column is added only when this holds; nullptr: always
};

enum class Prop : unsigned char {
  Caption,     // value: the caption
  Width,       // value: twips
  Format,      // value: the format
  Hide,        // hidden when the condition holds
  ShowIf,      // visible exactly when the condition holds (runs whatever it gives)
  Wrap,        // the cells wrap their text
  MoveAfter,   // value: the field after which the column is shown
  BackColor,   // value: the setting that holds the colour
  CellTips,    // grid: cell tips on (no target)
  Field,       // value: the field the column shows
  ShowIfText,  // visible exactly when the setting named by value holds a text
};

// A change that a condition on the settings makes to one column (found by its field, or by
// its caption) or to the grid. Rules run in table order after the layout's columns are in
// place; rules marked afterSaved run instead after a saved layout may have replaced them,
// on whatever columns then stand in the grid.
struct RuleDef {
  const char* layout;
  const char* target = nullptr;  // field or caption; nullptr for the grid
  bool byCaption = false;
  const char* when = nullptr;  // nullptr: always
  Prop prop = Prop::Caption;
  const char* value = nullptr;
  bool afterSaved = false;
};

enum LayoutFlag : unsigned {
  RowStyle = 1u << 0,          // rows coloured by the row-style hook
  Editable = 1u << 1,          // the grid accepts cell edits
  FilterBeginsWith = 1u << 2,  // the filter bar starts in "begins with" mode
  LastRow = 1u << 3,           // the list opens on its last row
};

struct LayoutDef {
  const char* name;
  short widthColumns;  // how many leading columns the grid's width sums; 0: all
  short margin;        // twips added to that sum
  short rows;          // grid height in rows
  unsigned flags = 0;
  const char* caption = nullptr;      // grid caption
  int captionColor = -1;              // 0x00BBGGRR, -1 none
  const char* formCaption = nullptr;  // the window title a transaction picker layout gives
  short rowHeight = 0;                // twips; 0: the grid's own
};

// A list id whose layout carries another name.
struct AliasDef {
  const char* id;
  const char* layout;
  const char* formCaption = nullptr;  // the id's own window title, nullptr: the layout's
};

// What a command of the browser does for the lists named (ids or layout names, separated
// by blanks); dialog is the registered name of the list dialog it opens.
struct CommandDef {
  const char* lists;
  sy_brsif_commands::Command command;
  sy_brsif_commands::Action action;
  sy_brsif_commands::Gate gate = sy_brsif_commands::Gate::None;
  sy_brsif_commands::After after = sy_brsif_commands::After::Nothing;
  const char* dialog = nullptr;
};

// The right code of the lists named.
struct ListRightDef {
  const char* lists;
  const char* right;
};

std::span<const ColumnDef> Columns();
std::span<const RuleDef> Rules();
std::span<const LayoutDef> Layouts();
std::span<const AliasDef> Aliases();
std::span<const CommandDef> Commands();
std::span<const ListRightDef> ListRights();

}  // namespace gridlayout_data

#pragma once
#include <QVector>
#include <utility>
#include "ui/sy_rtf.h"

// What the tool row of the rich-text editor shows for a selection.
namespace rk_e_rtxt_logic {

struct SelectionStyle {
  bool bold = false;  // each style: the whole selection has it
  bool italic = false;
  bool underline = false;
  bool strike = false;
  QString font;     // empty when the selection mixes fonts
  double size = 0;  // 0 when it mixes sizes
  int color = 0;    // the automatic colour reads as black
  bool mixedColor = false;
};

SelectionStyle StyleOf(const QVector<sy_rtf::CharFormat>& formats);
// "Arial 10": the font and its size as a whole number; only the font when sizes
// differ; nothing when fonts differ.
QString FontLabelText(const SelectionStyle& s);
// Fore and back colour of the font label: the selection's colour on white when
// it is dark (red + green + blue below 401), else on black; mixed colours show
// black on white.
std::pair<int, int> FontLabelColors(const SelectionStyle& s);

}  // namespace rk_e_rtxt_logic

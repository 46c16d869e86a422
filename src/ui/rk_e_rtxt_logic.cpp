#include "ui/rk_e_rtxt_logic.h"
#include <cmath>
#include "ui/sy_color.h"

namespace rk_e_rtxt_logic {

SelectionStyle StyleOf(const QVector<sy_rtf::CharFormat>& formats) {
  SelectionStyle s;
  if (formats.isEmpty()) return s;
  const sy_rtf::CharFormat& first = formats.first();
  s.bold = s.italic = s.underline = s.strike = true;
  s.font = first.font;
  s.size = first.size;
  const int firstColor = first.color < 0 ? sy_color::Black : first.color;
  s.color = firstColor;
  for (const sy_rtf::CharFormat& f : formats) {
    s.bold = s.bold && f.bold;
    s.italic = s.italic && f.italic;
    s.underline = s.underline && f.underline;
    s.strike = s.strike && f.strike;
    if (f.font != s.font) s.font.clear();
    if (f.size != first.size) s.size = 0;
    if ((f.color < 0 ? sy_color::Black : f.color) != firstColor) s.mixedColor = true;
  }
  if (s.mixedColor) s.color = sy_color::Black;
  return s;
}

QString FontLabelText(const SelectionStyle& s) {
  if (s.font.isEmpty()) return QString();
  if (s.size <= 0) return s.font;
  return s.font + QLatin1Char(' ') + QString::number(qint64(std::floor(s.size)));
}

std::pair<int, int> FontLabelColors(const SelectionStyle& s) {
  if (s.mixedColor) return {sy_color::Black, sy_color::White};
  const int c = s.color;
  const int sum = (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
  return {c, sum < 401 ? sy_color::White : sy_color::Black};
}

}  // namespace rk_e_rtxt_logic

#pragma once
#include <QColor>

class QWidget;

// Colours as the forms and options store them: one number, red + green * 256 +
// blue * 65536.
namespace sy_color {

constexpr int RGB(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}
constexpr int White = 16777215;
constexpr int Black = 0;

QColor ToQColor(qint64 value);
int FromQColor(const QColor& c);

// The back colour of a control: the field colour of inputs and lists, the
// button face of buttons, the window colour of everything else.
int BackColor(const QWidget* w);
void SetBackColor(QWidget* w, int value);
void SetForeColor(QWidget* w, int value);

}  // namespace sy_color

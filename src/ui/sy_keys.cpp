#include "ui/sy_keys.h"

namespace sy_keys {
namespace {
struct Pair {
  int qt;
  int code;
};
// Letters and digits share their numbers between the two tables and need no
// entry.
constexpr Pair kPairs[] = {
    {Qt::Key_Backspace, Back}, {Qt::Key_Tab, Tab},       {Qt::Key_Backtab, Tab},
    {Qt::Key_Return, Return},  {Qt::Key_Enter, Return},  {Qt::Key_Escape, Escape},
    {Qt::Key_Space, Space},    {Qt::Key_PageUp, PageUp}, {Qt::Key_PageDown, PageDown},
    {Qt::Key_End, End},        {Qt::Key_Home, Home},     {Qt::Key_Left, Left},
    {Qt::Key_Up, Up},          {Qt::Key_Right, Right},   {Qt::Key_Down, Down},
    {Qt::Key_Insert, Insert},  {Qt::Key_Delete, Delete}, {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},        {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},    {Qt::Key_Print, 44},      {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},       {Qt::Key_Minus, 109},     {Qt::Key_Slash, 111},
};
}  // namespace

int KeyCode(int qtKey, Qt::KeyboardModifiers mods) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return F1 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return (mods & Qt::KeypadModifier) ? 96 + (qtKey - Qt::Key_0) : qtKey;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey == Qt::Key_Comma || qtKey == Qt::Key_Period)
    return (mods & Qt::KeypadModifier) ? 110 : (qtKey == Qt::Key_Comma ? 188 : 190);
  for (const Pair& p : kPairs) {
    if (p.qt == qtKey) {
      if (p.code == 109 && !(mods & Qt::KeypadModifier)) return 189;
      return p.code;
    }
  }
  return 0;
}

int QtKey(int keyCode) {
  if (keyCode >= F1 && keyCode <= F1 + 23) return Qt::Key_F1 + (keyCode - F1);
  if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z')) return keyCode;
  if (keyCode >= 96 && keyCode <= 105) return Qt::Key_0 + (keyCode - 96);
  for (const Pair& p : kPairs)
    if (p.code == keyCode) return p.qt;
  return Qt::Key_unknown;
}

int ShiftState(Qt::KeyboardModifiers mods) {
  int s = 0;
  if (mods & Qt::ShiftModifier) s |= ShiftMask;
  if (mods & Qt::ControlModifier) s |= CtrlMask;
  if (mods & Qt::AltModifier) s |= AltMask;
  return s;
}

Qt::KeyboardModifiers Modifiers(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & ShiftMask) m |= Qt::ShiftModifier;
  if (shift & CtrlMask) m |= Qt::ControlModifier;
  if (shift & AltMask) m |= Qt::AltModifier;
  return m;
}

int MouseButton(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= LeftButton;
  if (buttons & Qt::RightButton) b |= RightButton;
  if (buttons & Qt::MiddleButton) b |= MiddleButton;
  return b;
}

int KeyAscii(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Backspace:
      return Back;
    case Qt::Key_Tab:
      return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Return;
    case Qt::Key_Escape:
      return Escape;
    default:
      break;
  }
  const QString t = e.text();
  if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return 0;
  return t.at(0).unicode();
}

}  // namespace sy_keys

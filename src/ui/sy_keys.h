#pragma once
#include <QKeyEvent>
#include <QString>

// Key codes and shift states as the forms handle them (the Windows virtual-key
// numbers), so a form's key handler reads the same as everywhere else in the
// system: 13 Enter, 27 Esc, 113 F2.
namespace sy_keys {

enum Key : int {
  None = 0,
  Back = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  PageUp = 33,
  PageDown = 34,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Insert = 45,
  Delete = 46,
  F1 = 112,
  F2 = 113,
  F3 = 114,
  F4 = 115,
  F5 = 116,
  F6 = 117,
  F7 = 118,
  F8 = 119,
  F9 = 120,
  F10 = 121,
  F11 = 122,
  F12 = 123,
};

// Shift states: the sum of the keys held.
enum Shift : int { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// Mouse buttons of the mouse events.
enum Button : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

// The key code of a Qt key (0 when the key has none).
int KeyCode(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The Qt key of a key code (Qt::Key_unknown when there is none).
int QtKey(int keyCode);
int ShiftState(Qt::KeyboardModifiers mods);
Qt::KeyboardModifiers Modifiers(int shift);
int MouseButton(Qt::MouseButtons buttons);

// The character code of a key press: the typed character, or 8, 9, 13 and 27
// for Backspace, Tab, Enter and Esc; 0 when the key types nothing.
int KeyAscii(const QKeyEvent& e);

}  // namespace sy_keys

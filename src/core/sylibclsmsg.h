#pragma once
#include <QString>
#include <functional>

// The system's message box. The answer comes from a responder: the application
// installs the dialog, tests install a recorder that answers each prompt.
class SyLibClsMsg {
 public:
  // Result codes of the standard message box; Esc gives 0.
  enum Result { Esc = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
  // Styles of the standard message box: the sum of one button set, one icon and one
  // default button (Exclamation + YesNo asks Yes/No with the exclamation icon).
  enum Style : int {
    OkOnly = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
    DefaultButton2 = 256,
    DefaultButton3 = 512,
  };
  using Responder = std::function<int(const QString& prompt, int buttons, const QString& title)>;

  int MsgBox(const QString& prompt, int buttons = 0, const QString& title = QString(),
             const QString& helpFile = QString(), int context = 0);

  void setResponder(Responder r) { responder_ = std::move(r); }
  const Responder& responder() const { return responder_; }

 private:
  Responder responder_;
};

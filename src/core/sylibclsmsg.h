#pragma once
#include <QString>
#include <functional>

// The system's message box. The answer comes from a responder: the application
// installs the dialog, tests install a recorder that answers each prompt.
class SyLibClsMsg {
 public:
  // Result codes of the standard message box; Esc gives 0.
  enum Result { Esc = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
  using Responder = std::function<int(const QString& prompt, int buttons, const QString& title)>;

  int MsgBox(const QString& prompt, int buttons = 0, const QString& title = QString(),
             const QString& helpFile = QString(), int context = 0);

  void setResponder(Responder r) { responder_ = std::move(r); }
  const Responder& responder() const { return responder_; }

 private:
  Responder responder_;
};

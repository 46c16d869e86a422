#include "core/sylibclsmsg.h"

int SyLibClsMsg::MsgBox(const QString& prompt, int buttons, const QString& title,
                        const QString& /*helpFile*/, int /*context*/) {
  if (!responder_) return Esc;
  return responder_(prompt, buttons, title);
}

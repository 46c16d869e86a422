#include "company/unitofwork.h"

#include "company/dbconnection.h"
#include "core/appcontext.h"

namespace unitofwork {

QString RetryPrompt(const QString& description) {
  return QStringLiteral("Greška:\r\n") + description + QStringLiteral("\r\nPokušaj ponovo?");
}

bool Run(DbConnection& c, const QString& module, const QString& procedure, const Work& work,
         const std::function<void()>& restore) {
  int quietRetries = 3;
  for (;;) {
    Failure failure;
    bool unique = false;
    {
      DbTransaction tx(c);
      bool ok = tx.ok();
      if (!ok) failure.description = c.lastError();
      if (ok) {
        ok = work(failure);
        if (!ok) {
          unique = c.dialect().isUniqueViolation(c.lastErrorNumber());
          if (failure.description.isEmpty()) failure.description = c.lastError();
        }
      }
      if (ok && !tx.commit()) {
        ok = false;
        unique = c.dialect().isUniqueViolation(c.lastErrorNumber());
        failure.description = c.lastError();
      }
      if (ok) return true;
    }  // rolled back here
    if (restore) restore();
    if (unique && !failure.final && quietRetries-- > 0) continue;
    const int answer =
        app().msg.MsgBox(RetryPrompt(failure.description),
                         SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle);
    if (answer == SyLibClsMsg::Yes && !failure.final) continue;
    app().err.Log(c.lastErrorNumber(), failure.description, module, procedure, module, true);
    return false;
  }
}

}  // namespace unitofwork

#include "dbtools/forms/uvozxmlutabelu.h"
#include <QApplication>
#include "core/appcontext.h"
#include "dbtools/reckoning/uvozxml.h"
#include "ui/dialogs/sy_superadmin.h"

namespace sy_util {

void UvozXmlUTabelu(const QString& suggested, Recordset& rs, const filechoice::Chooser& chooser) {
  if (!sy_admin::sy_superadmin_login()) return;
  const QStringList chosen =
      chooser(QStringLiteral("Učitaj podatke iz XML datoteke"), app().dataDir, suggested,
              QStringLiteral("XML Files (*.xml)|*.xml"));
  if (chosen.isEmpty() || chosen.first() == suggested) return;
  const QString nl = QStringLiteral("\n");
  if (app().msg.MsgBox(
          nl + QStringLiteral("Ova operacija će dodati podatke na već postojeće podatke.") + nl +
              QStringLiteral("Jeste li sigurni da želite importirati podatke?") + nl,
          SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool ok = UvozXmlUTabeluDatoteka(chosen.first(), rs, &error);
  QApplication::restoreOverrideCursor();
  if (!ok) app().msg.MsgBox(nl + error + nl, SyLibClsMsg::Exclamation, QString());
}

}  // namespace sy_util

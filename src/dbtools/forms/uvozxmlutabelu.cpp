#include "dbtools/forms/uvozxmlutabelu.h"
#include <QApplication>
#include "app/dialogs/sy_superadmin.h"
#include "core/appcontext.h"
#include "dbtools/reckoning/uvozxml.h"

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
          64 + 4, app().appTitle) != SyLibClsMsg::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString error;
  const bool ok = UvozXmlUTabeluDatoteka(chosen.first(), rs, &error);
  QApplication::restoreOverrideCursor();
  if (!ok) app().msg.MsgBox(nl + error + nl, 48, QString());
}

}  // namespace sy_util

#include "fiscal/forms/fiskalforms.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTime>
#include <QTreeWidget>
#include "core/appcontext.h"
#include "fiscal/sylibfiskalizacija.h"

namespace fiskal_forms {

const char* const kCertifikatNijePronaden =
    "Fiskalizacija - Aplikacijski certifikat nije pronađen (Menu->Matični podaci->Podaci o "
    "firmi->Digitalni certifikati).";

QTreeWidget* ProgressList(QWidget* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QStringLiteral("lvw_proc"));
  list->setRootIsDecorated(false);
  list->setHeaderLabels(
      {QStringLiteral("Status"), QStringLiteral("Vrijeme"), QStringLiteral("Opis")});
  list->header()->setStretchLastSection(true);
  list->setColumnWidth(0, 50);
  list->setColumnWidth(1, 120);
  list->hide();
  return list;
}

void AddLine(QTreeWidget* list, bool ok, const QString& text) {
  auto* item = new QTreeWidgetItem(list);
  QStyle* style = QApplication::style();
  item->setIcon(
      0, style->standardIcon(ok ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxCritical));
  item->setData(0, Qt::UserRole, ok ? 1 : 2);
  item->setText(1, QLatin1Char('[') +
                       QTime::currentTime().toString(QStringLiteral("hh:mm:ss:zzz")) +
                       QLatin1Char(']'));
  item->setText(2, text);
  list->scrollToItem(item);
}

void AddFailure(QTreeWidget* list, const SyLibFiskalizacija& client, const QString& failed) {
  if (client.Fiskalizacija_Cis_Ishod == FiskalIshod::Odbijeno) {
    AddLine(list, false,
            QStringLiteral("Greška: ") + client.Fiskalizacija_Cis_HttpWebRequest_Status);
    AddLine(list, false,
            QStringLiteral("Greška: ") + client.Fiskalizacija_Cis_HttpWebRequest_StatusText);
    return;
  }
  AddLine(list, false, failed);
  if (!client.Fiskalizacija_Cis_Razlog.isEmpty())
    AddLine(list, false, QStringLiteral("Greška: ") + client.Fiskalizacija_Cis_Razlog);
}

QString Lines(const QTreeWidget* list) {
  QStringList out;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    out << (item->data(0, Qt::UserRole).toInt() == 1 ? QStringLiteral("ok ")
                                                     : QStringLiteral("nok ")) +
               item->text(2);
  }
  return out.join(QLatin1Char('\n'));
}

bool CertifikatPostoji(const SyLibFiskalizacija& client) {
  if (!client.Fiskalizacija_Cert_Apl_Subject.isEmpty() &&
      client.Fiskalizacija_Cert_Apl_Certificate.IsLoaded() &&
      !client.Fiskalizacija_Cert_Apl_SubjectName_Oib.isEmpty())
    return true;
  app().msg.MsgBox(QString::fromUtf8(kCertifikatNijePronaden), SyLibClsMsg::Exclamation,
                   app().appTitle);
  return false;
}

}  // namespace fiskal_forms

#include "dbtools/forms/sy_tmpdreg_add.h"
#include <QDir>
#include <QPushButton>
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/tdbtext.h"

sy_tmpdreg_add::sy_tmpdreg_add(QWidget* parent)
    : TmpDregDialog("sy_tmpdreg_add", QStringLiteral("..."), parent),
      ChooseFiles(filechoice::OpenFiles(this)),
      filter_(QStringLiteral("PDF Files (*.pdf)|*.pdf|Picture Files (*.jpg)|*.jpg|XML Files "
                             "(*.xml)|*.xml|All Files (*.*)|*.*")) {
  connect(cmdb_dreg_file, &QPushButton::clicked, this, &sy_tmpdreg_add::browse);
}

sy_tmpdreg_add::sy_tmpdreg_add(const char* name, const QString& filter, QWidget* parent)
    : TmpDregDialog(name, QStringLiteral("..."), parent),
      ChooseFiles(filechoice::OpenFile(this)),
      filter_(filter) {
  connect(cmdb_dreg_file, &QPushButton::clicked, this, &sy_tmpdreg_add::browse);
}

void sy_tmpdreg_add::browse() {
  QString dir = app().session.settings.TRGARTCURDIRPIC;
  if (dir.isEmpty() && app().dbCompany)
    dir = QDir(app().dbCompany->DatabasePath).filePath(QStringLiteral("IMAGE"));
  const QStringList chosen = ChooseFiles(QString(), dir, QString(), filter_);
  if (chosen.size() > 1) {
    multiple_ = true;
    files_ = chosen;
    cmdb_dreg_file_open->setEnabled(false);
    QString text = tdbt_dreg_file->text();
    for (const QString& f : chosen) text += (text.isEmpty() ? QString() : QStringLiteral(";")) + f;
    tdbt_dreg_file->setText(text);
  } else if (chosen.size() == 1) {
    multiple_ = false;
    files_.clear();
    cmdb_dreg_file_open->setEnabled(true);
    if (!dreg::IsRegularFile(chosen.first()))
      app().msg.MsgBox(QStringLiteral("Oprostite, ne mogu naći datoteku."),
                       SyLibClsMsg::Information, chosen.first());
    else
      tdbt_dreg_file->setText(chosen.first());
  }
  if (tdbt_dreg_file->isEnabled()) tdbt_dreg_file->setFocus();
}

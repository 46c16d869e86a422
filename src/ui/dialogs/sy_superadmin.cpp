#include "ui/dialogs/sy_superadmin.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "codes/sy_admin.h"
#include "core/appcontext.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbtext.h"

sy_superadmin::sy_superadmin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("sy_admin"));
  setWindowTitle(QStringLiteral("Kontrola pristupa"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  label_superadmin = new QLabel(QStringLiteral("Administratorska lozinka:"), this);
  tdbt_superadmin = new TdbText(this);
  tdbt_superadmin->setObjectName(QStringLiteral("tdbt_superadmin"));
  tdbt_superadmin->setEchoMode(QLineEdit::Password);
  label_superadmin->setBuddy(tdbt_superadmin);
  cmdb_uredu = new QPushButton(QStringLiteral("&U redu"), this);
  cmdb_uredu->setObjectName(QStringLiteral("cmdb_uredu"));
  cmdb_uredu->setDefault(true);
  cmdb_odustani = new QPushButton(QStringLiteral("&Odustani"), this);
  cmdb_odustani->setObjectName(QStringLiteral("cmdb_odustani"));

  auto* row = new QHBoxLayout;
  row->addWidget(label_superadmin);
  row->addWidget(tdbt_superadmin, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdb_uredu);
  buttons->addWidget(cmdb_odustani);
  auto* lay = new QVBoxLayout(this);
  lay->addLayout(row);
  lay->addLayout(buttons);

  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_superadmin::cmdb_uredu_Click);
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  sy_util::FormSize(this, 5970, 1905, 1);
  sy_cont::FormStyle(this, 0);
  tdbt_superadmin->setValue(QString());
}

void sy_superadmin::cmdb_uredu_Click() {
  if (sy_admin::IsAdministratorPassword(tdbt_superadmin->text())) {
    result_ = true;
    accept();
    return;
  }
  app().msg.MsgBox(QStringLiteral("Pogrešna administratorska lozinka!"), SyLibClsMsg::Exclamation,
                   app().appTitle);
  tdbt_superadmin->setFocus();
}

void sy_superadmin::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

namespace sy_admin {

bool sy_superadmin_login() {
  const QString pass = app().session.user.SUSR_PAS;
  if (!pass.isEmpty() && IsAdministratorPassword(pass)) return true;
  sy_superadmin dlg;
  dlg.exec();
  return dlg.Result();
}

}  // namespace sy_admin

#include "app/forms/sylibfrmcompanyopen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/forms/sylibfrmcompanyopen_logic.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_shf.h"
#include "ui/tdbtext.h"

SyLibFrmCompanyOpen::SyLibFrmCompanyOpen(const QString& strPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      folder_(strPath) {
  setObjectName(QStringLiteral("SyLibFrmCompanyOpen"));
  setWindowTitle(QStringLiteral("Otvaranje firme"));
  auto* box = new QVBoxLayout(this);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(new QLabel(QStringLiteral("Putanja:"), this));
  tdbt_path = new TdbText(this);
  tdbt_path->setObjectName(QStringLiteral("tdbt_path"));
  pathRow->addWidget(tdbt_path, 1);
  auto* browse = new QPushButton(QStringLiteral("..."), this);
  browse->setObjectName(QStringLiteral("cmdb_path"));
  browse->setDefault(true);
  pathRow->addWidget(browse);
  box->addLayout(pathRow);
  box->addWidget(new QLabel(QStringLiteral("Naziv firme:"), this));
  lbxCompany = new QListWidget(this);
  lbxCompany->setObjectName(QStringLiteral("lbxCompany"));
  box->addWidget(lbxCompany, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdUredu = new QPushButton(QStringLiteral("&U redu"), this);
  cmdUredu->setObjectName(QStringLiteral("cmdUredu"));
  auto* cancel = new QPushButton(QStringLiteral("&Odustani"), this);
  cancel->setObjectName(QStringLiteral("cmdOdustani"));
  QPushButton* help = form_parts::HelpButton(this);
  for (QPushButton* b : {cmdUredu, cancel, help}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  box->addLayout(buttons);

  connect(tdbt_path, &QLineEdit::textChanged, this, &SyLibFrmCompanyOpen::list);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = sy_shf::BrowseForPath(QStringLiteral("Izbor putanje"), this);
    if (!chosen.isEmpty()) tdbt_path->setText(chosen);
  });
  connect(cmdUredu, &QPushButton::clicked, this, &SyLibFrmCompanyOpen::cmdUredu_Click);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(lbxCompany, &QListWidget::itemDoubleClicked, this, &SyLibFrmCompanyOpen::cmdUredu_Click);
  lbxCompany->installEventFilter(this);

  sy_util::FormSize(this, 8115, 4830, 1);
  sy_util::FormCenter(this);
  tdbt_path->setText(strPath);
  list();
}

QString SyLibFrmCompanyOpen::dwCompanyOpen(const QString& strPath) {
  SyLibFrmCompanyOpen f(strPath, QApplication::activeWindow());
  f.exec();
  return f.Result();
}

void SyLibFrmCompanyOpen::list() {
  lbxCompany->clear();
  if (!listing_) {
    listing_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lbxCompany->addItems(company_open::CompanyFolders(tdbt_path->text()));
    QApplication::restoreOverrideCursor();
    listing_ = false;
  }
  lbxCompany->setFocus();
  if (lbxCompany->count() > 0) lbxCompany->setCurrentRow(0);
  cmdUredu->setEnabled(lbxCompany->count() > 0);
}

void SyLibFrmCompanyOpen::cmdUredu_Click() {
  if (lbxCompany->count() == 0 || !lbxCompany->currentItem()) return;
  const QString folder = QDir(tdbt_path->text()).filePath(lbxCompany->currentItem()->text());
  if (!QFileInfo(folder).isDir()) {
    app().msg.MsgBox(QStringLiteral("Folder ne postoji!!!"), SyLibClsMsg::OkOnly, app().appTitle);
    return;
  }
  QString error;
  result_ = company_open::AddCompany(folder, folder_, &error);
  if (result_.isEmpty()) {
    app().msg.MsgBox(error.isEmpty()
                         ? QStringLiteral("Podaci o firmi u folderu nisu pročitani!\n") + folder
                         : error,
                     SyLibClsMsg::Exclamation, app().appTitle);
    return;
  }
  accept();
}

bool SyLibFrmCompanyOpen::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lbxCompany && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdUredu_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}

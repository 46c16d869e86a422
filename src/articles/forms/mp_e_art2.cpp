#include "articles/forms/mp_e_art2.h"
#include "articles/forms/dialogparts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "articles/reckoning/lines.h"
#include "codes/sy_util_lookups.h"
#include "codes/sy_util_rights.h"
#include "company/dbfirstrow.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sylibclsmsg.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

using article_dialogs::Company;
using article_dialogs::OkCancel;
using article_dialogs::Tell;
using form_parts::Named;

mp_e_art2::mp_e_art2(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_art2"));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  tdbt_dimg_put = Named<TdbText>(this, "tdbt_dimg_put");
  // Only the chooser fills the path.
  tdbt_dimg_put->setReadOnly(true);
  auto* browse = Named<QPushButton>(this, "cmdb_dimg_put");
  browse->setText(QStringLiteral("..."));
  auto* row = new QHBoxLayout;
  row->addWidget(tdbt_dimg_put);
  row->addWidget(browse);
  form->addRow(QStringLiteral("Datoteka:"), row);
  tdbn_dimg_poz = Named<TdbNumber>(this, "tdbn_dimg_poz");
  tdbn_dimg_poz->setDisplayFormat(QStringLiteral("#####0"));
  form->addRow(QStringLiteral("Pozicija:"), tdbn_dimg_poz);
  tdbn_dimg_len = Named<TdbNumber>(this, "tdbn_dimg_len");
  tdbn_dimg_len->setEnabled(false);
  form->addRow(QStringLiteral("DataBinaryLen:"), tdbn_dimg_len);
  box->addLayout(form);
  OkCancel(this, box, [this] { Confirm(); });
  CtrlArray.Add(tdbt_dimg_put);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString dir = app().session.settings.TRGARTCURDIRPIC;
    const QString filter = kind_ == 2
                               ? QStringLiteral("PDF datoteke (*.pdf);;*.*")
                               : QStringLiteral("Sve datoteke slika (*.jpg *.bmp *.gif);;*.*");
    const QString f =
        QFileDialog::getOpenFileName(this, QStringLiteral("Otvaranje datoteke"), dir, filter);
    if (!f.isEmpty()) Choose(f);
  });
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 9600, 4200, 1);
  sy_util::FormCenterTop(this);
}

bool mp_e_art2::Choose(const QString& path) {
  if (!QFileInfo::exists(path)) {
    app().msg.MsgBox(QStringLiteral("Oprostite, ne mogu naći datoteku."), SyLibClsMsg::Information,
                     path);
    return false;
  }
  tdbt_dimg_put->setValue(QFileInfo(path).absoluteFilePath());
  return true;
}

void mp_e_art2::Stavka_Add(int kind, QList<article::FileRow>& files) {
  mp_e_art2 d(QApplication::activeWindow());
  d.kind_ = kind;
  d.files_ = &files;
  d.tdbn_dimg_poz->setValue(int(files.size()) + 1);
  d.tdbn_dimg_len->setValue(0);
  d.setWindowTitle(QStringLiteral("Dodavanje..."));
  d.exec();
}

void mp_e_art2::Confirm() {
  if (!sy_util::CheckPravoUpis(QLatin1String(article::Right), QString())) return;
  const QString path = tdbt_dimg_put->text().left(255);
  if (path.isEmpty()) {
    tdbt_dimg_put->setFocus();
    return;
  }
  const int at = std::clamp(int(tdbn_dimg_poz->toDouble()) - 1, 0, int(files_->size()));
  files_->insert(at, article::FileRow{path, 0, {}});
  accept();
}

#include "articles/forms/mp_e_art2.h"
#include "articles/forms/dialogparts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryFile>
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
#include "ui/sylibclspopupmenu.h"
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
  ElasticOne_Picture = Named<QLabel>(this, "ElasticOne_Picture");
  ElasticOne_Picture->setFrameShape(QFrame::StyledPanel);
  ElasticOne_Picture->setAlignment(Qt::AlignCenter);
  ElasticOne_Picture->setMinimumHeight(160);
  ElasticOne_Picture->setAutoFillBackground(true);
  ElasticOne_Picture->setBackgroundRole(QPalette::Window);
  auto* caption = Named<QLabel>(this, "limage_dimg_img");
  caption->setText(QStringLiteral("Slika:"));
  form->addRow(caption, ElasticOne_Picture);
  label_napomena = Named<QLabel>(this, "label_napomena");
  label_napomena->setWordWrap(true);
  label_napomena->setText(QStringLiteral(
      "Optimalizacija slika:\n"
      "Slike obično zauzimaju jako puno prostora u bazi podataka, pa bi trebalo obratiti pažnju "
      "na njihovu veličinu.\n"
      "Slike nebi smjele prelaziti 150-200 KB za bilo koji sliku.\n"
      "Prosječna veličina slika trebala bi biti 50-100 KB.\n"
      "Slike možete optimizirati pomoću popularne usluge kao što je https://squoosh.app\n"));
  form->addRow(label_napomena);
  box->addLayout(form);
  PopUpMenuImage = new syLibClsPopUpMenu(this);
  PopUpMenuImage->AddItem(QStringLiteral("paste"), QStringLiteral("&Zalijepi sliku"));
  connect(PopUpMenuImage, &syLibClsPopUpMenu::ItemClick, this,
          &mp_e_art2::PopUpMenuImage_ItemClick);
  ElasticOne_Picture->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ElasticOne_Picture, &QWidget::customContextMenuRequested, this, [this] {
    if (kind_ == 1) PopUpMenuImage->PopupMenu(this);
  });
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
  sy_util::FormSize(this, 11600, 8200, 1);
  sy_util::FormCenterTop(this);
}

bool mp_e_art2::Choose(const QString& path) {
  if (!QFileInfo::exists(path)) {
    app().msg.MsgBox(QStringLiteral("Oprostite, ne mogu naći datoteku."), SyLibClsMsg::Information,
                     path);
    return false;
  }
  if (kind_ == 1) {
    const QImage image(path);
    if (image.isNull()) {
      const QString text = QStringLiteral("Odabrana datoteka nije slika: ") + path;
      app().err.Log(0, text, QStringLiteral("mp_e_art2"), QString(), QStringLiteral("mp_e_art2"),
                    false);
      app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
      tdbt_dimg_put->setValue(QString());
      showPicture(QImage());
      return false;
    }
    showPicture(image);
  }
  tdbt_dimg_put->setValue(QFileInfo(path).absoluteFilePath());
  return true;
}

void mp_e_art2::showPicture(const QImage& image) {
  ElasticOne_Picture->setPixmap(
      image.isNull()
          ? QPixmap()
          : QPixmap::fromImage(image.scaled(ElasticOne_Picture->size(), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation)));
}

void mp_e_art2::PopUpMenuImage_ItemClick(const QString& key) {
  if (key != QLatin1String("paste") || kind_ != 1) return;
  const QImage image = QApplication::clipboard()->image();
  if (image.isNull()) {
    QApplication::beep();
    return;
  }
  // Each pasted picture keeps a file of its own until the article's save reads it, so a
  // second paste or the viewer's file takes nothing from it.
  const QString folder = app().dataDir + QStringLiteral("/TEMP");
  QDir().mkpath(folder);
  QTemporaryFile file(folder + QStringLiteral("/DIMGFILE-XXXXXX.jpg"));
  file.setAutoRemove(false);
  if (!file.open() || !image.save(&file, "JPG")) {
    app().err.Log(0, file.errorString(), QStringLiteral("mp_e_art2"),
                  QStringLiteral("PopUpMenuImage_ItemClick"), QStringLiteral("mp_e_art2"));
    return;
  }
  showPicture(image);
  tdbt_dimg_put->setValue(QFileInfo(file.fileName()).absoluteFilePath());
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

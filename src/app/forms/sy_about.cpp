#include "app/forms/sy_about.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/companyopening.h"
#include "core/appcontext.h"
#include "services/update/updateclient.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/shellhelpers.h"
#include "ui/sy_cont.h"

using form_parts::Named;

namespace {

const QString kMail = QStringLiteral("mailto:info@nostrel.hr");
const QString kWeb = QStringLiteral("https://www.nostrel.hr");

QLabel* link(QWidget* parent, const char* name, const QString& text, const QString& target) {
  QLabel* l = Named<QLabel>(parent, name);
  l->setText(text);
  l->setProperty("tag", target);
  QFont f(QStringLiteral("Tahoma"));
  f.setPointSizeF(8.25);
  f.setUnderline(true);
  l->setFont(f);
  l->setStyleSheet(QStringLiteral("color: blue;"));
  l->setCursor(Qt::PointingHandCursor);
  return l;
}

}  // namespace

sy_about::sy_about(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("sy_about"));
  setWindowTitle(QStringLiteral("O programu"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* box = new QVBoxLayout(this);
  image_logo = Named<QLabel>(this, "image_logo");
  image_logo->setAlignment(Qt::AlignCenter);
  const QString logo = QDir(app().systemDir).filePath(QStringLiteral("nostrel.bmp"));
  if (QFileInfo::exists(logo)) image_logo->setPixmap(QPixmap(logo));
  box->addWidget(image_logo);

  label_title = Named<QLabel>(this, "label_title");
  label_title->setText(app().appTitle);
  label_title->setFont(QFont(QStringLiteral("Tahoma"), 18, QFont::Bold));
  label_verzijaprograma = Named<QLabel>(this, "label_verzijaprograma");
  label_verzijaprograma->setText(QStringLiteral("Verzija programa: ") +
                                 update::RunningVersion().text());
  label_verzijabaze = Named<QLabel>(this, "label_verzijabaze");
  // Before a company is open no database version is known.
  label_verzijabaze->setText(
      QStringLiteral("Verzija baze podataka: ") +
      (shell_company::IsCompanyOpen() ? app().session.settings.DCFG_VER : QString()));
  QFont version(QStringLiteral("Tahoma"));
  version.setPointSizeF(9.75);
  label_verzijaprograma->setFont(version);
  label_verzijabaze->setFont(version);
  label_copyright =
      link(this, "label_copyright", QStringLiteral("Copyright © Nostrel d.o.o."), kMail);
  label_url = link(this, "label_url", QStringLiteral("www.nostrel.hr"), kWeb);
  for (QLabel* l :
       {label_title, label_verzijaprograma, label_verzijabaze, label_copyright, label_url})
    box->addWidget(l);
  for (QLabel* l : {label_copyright, label_url}) l->installEventFilter(this);
  box->addStretch(1);
  const auto buttons =
      form_parts::ButtonRow(this, box, {{"cmdb_uredu", QStringLiteral("&U redu")}});
  cmdb_uredu = buttons[0];
  connect(cmdb_uredu, &QPushButton::clicked, this, &sy_about::accept);

  sy_util::FormSize(this, 6015, 5025, 1);
  sy_util::FormCenter(this);
  sy_cont::FormStyle(this);
}

void sy_about::Form_Init() {
  sy_about dlg(QApplication::activeWindow());
  dlg.exec();
}

bool sy_about::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (auto* l = qobject_cast<QLabel*>(watched)) {
      OpenLink(l);
      return true;
    }
  }
  return SyFormDialog::eventFilter(watched, e);
}

void sy_about::OpenLink(QLabel* label) {
  const QString target = label->property("tag").toString();
  QString verb = QStringLiteral("open");
  sy_util::ShellError error;
  if (sy_util::ShellOpen(target, 0, QString(), QString(), verb, this, &error)) return;
  app().msg.MsgBox(QStringLiteral("Greška kod otvaranja '") + target + QStringLiteral("'.\n\n[") +
                       error.description + QLatin1Char(']'),
                   SyLibClsMsg::Exclamation, QString());
}

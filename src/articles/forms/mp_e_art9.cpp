#include "articles/forms/mp_e_art9.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "articles/reckoning/articlelist.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/twips.h"

using form_parts::Named;

mp_e_art9::mp_e_art9(QWidget* parent) : SyFormDialog(parent) {
  setObjectName(QStringLiteral("mp_e_art9"));
  auto* box = new QVBoxLayout(this);
  auto* toolbar = Named<QToolBar>(this, "Toolbar1");
  QAction* close = toolbar->addAction(QStringLiteral("&Zatvori"));
  close->setObjectName(QStringLiteral("tbclose"));
  close->setToolTip(QStringLiteral("Pohrani i zatvori"));
  QAction* help = toolbar->addAction(QStringLiteral("&Pomoć"));
  help->setObjectName(QStringLiteral("tbhelp"));
  help->setToolTip(QStringLiteral("Odustani"));
  connect(close, &QAction::triggered, this, &QDialog::reject);
  box->addWidget(toolbar);
  ElasticOne_Picture = Named<QLabel>(this, "ElasticOne_Picture");
  ElasticOne_Picture->setAlignment(Qt::AlignCenter);
  ElasticOne_Picture->setMinimumSize(1, 1);
  // The window takes the keys (Esc closes it) on its picture.
  ElasticOne_Picture->setFocusPolicy(Qt::StrongFocus);
  ElasticOne_Picture->setFocus();
  box->addWidget(ElasticOne_Picture, 1);
  sy_cont::FormStyle(this);
  sy_util::FormSize(this, 11600, 8200, 0);
  // Four fifths of the screen's width, its full height but a little, at its right edge.
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    resize(r.width() * 4 / 5, r.height() - sy_twips::ToPixels(this, 480));
    move(r.right() - width() + 1, r.top());
  }
}

void mp_e_art9::Load(const QString& code) {
  setWindowTitle(code.trimmed());
  picture_ = QPixmap();
  if (app().dbCompany)
    picture_.loadFromData(article_list::FirstPicture(app().dbCompany->Connection(), code));
  ElasticOne_Picture->setPixmap(picture_.isNull() ? QPixmap()
                                                  : picture_.scaled(ElasticOne_Picture->size(),
                                                                    Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation));
}

void mp_e_art9::resizeEvent(QResizeEvent* e) {
  SyFormDialog::resizeEvent(e);
  if (!picture_.isNull())
    ElasticOne_Picture->setPixmap(
        picture_.scaled(ElasticOne_Picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void mp_e_art9::Artikl_Slika_Display(const QString& code, int hide) {
  // Each display reads its article afresh, so a window kept hidden would show nothing more
  // than a new one: hide changes nothing here.
  Q_UNUSED(hide);
  mp_e_art9 window(QApplication::activeWindow());
  window.Load(code);
  window.exec();
}

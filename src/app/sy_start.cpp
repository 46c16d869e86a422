#include "app/sy_start.h"
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include "core/appcontext.h"
#include "ui/formplacement.h"
#include "ui/sy_cont.h"
#include "ui/twips.h"

sy_start::sy_start(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("sy_start"));
  setWindowTitle(QStringLiteral("Start..."));
  Image_logo = new QLabel(this);
  Image_logo->setObjectName(QStringLiteral("Image_logo"));
  Image_logo->setFixedHeight(sy_twips::ToPixels(this, 1365));
  Image_logo->setScaledContents(true);
  Label_title = new QLabel(this);
  Label_title->setObjectName(QStringLiteral("Label_title"));
  Label_title->setAlignment(Qt::AlignCenter);
  QFont f(QStringLiteral("Verdana"), 24);
  f.setBold(true);
  Label_title->setFont(f);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(Image_logo);
  lay->addWidget(Label_title, 1);
}

void sy_start::Form_Init() {
  sy_util::FormSize(this, 6000, 4800, 1);
  sy_cont::FormStyle(this, 0);
  const QString logo = app().dataDir + QStringLiteral("/nostrel.bmp");
  if (app().BrandCode == 1 && QFileInfo::exists(logo)) Image_logo->setPixmap(QPixmap(logo));
  Label_title->setText(app().appTitle);
  // A palette rather than a style sheet: a style sheet brings its own style, costly to set
  // up for a window shown for a moment at every start.
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(15, 109, 191));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  show();
  sy_util::FormCenter(this);
  QApplication::processEvents();
}

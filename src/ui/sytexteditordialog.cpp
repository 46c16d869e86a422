#include "ui/sytexteditordialog.h"
#include <QPushButton>
#include <QStyle>
#include "core/appcontext.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/twips.h"

SyTextEditorDialog::SyTextEditorDialog(QWidget* parent) : SyFormDialog(parent) {
  cmdb_uredu = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("U redu"), this);
  cmdb_uredu->setObjectName(QStringLiteral("cmdb_uredu"));
  cmdb_odustani = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                  QStringLiteral("Odustani"), this);
  cmdb_odustani->setObjectName(QStringLiteral("cmdb_odustani"));
  for (QPushButton* b : {cmdb_uredu, cmdb_odustani}) {
    b->setAutoDefault(false);
    b->resize(sy_twips::ToPixels(this, 1695), sy_twips::ToPixels(this, 400));
  }
  connect(cmdb_uredu, &QPushButton::clicked, this, [this] { Confirm(); });
  connect(cmdb_odustani, &QPushButton::clicked, this, &QDialog::reject);
  sy_util::FormSize(this, 11600, 8200, 1);
  placeOnScreen();
}

void SyTextEditorDialog::placeOnScreen() {
  sy_util::FormTopRight(this);
  const MainWindowHost* host = app().mainWindow;
  if (!host) return;
  sy_util::SetFormHeightTw(this, host->MainHeightTw() - 120);
  const double room = host->MainWidthTw() - 3600;
  if (room > sy_util::FormSizeTw(this).width()) {
    sy_util::MoveFormTw(this, 3600, sy_twips::FromPixels(this, frameGeometry().top()));
    sy_util::SetFormWidthTw(this, room);
  }
}

void SyTextEditorDialog::setEditor(QWidget* editor, int widthMargin, int top) {
  editor_ = editor;
  widthMargin_ = widthMargin;
  top_ = top;
}

void SyTextEditorDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const auto px = [this](double tw) { return sy_twips::ToPixels(this, tw); };
  const int w = width(), h = height();
  if (editor_)
    editor_->setGeometry(0, px(top_), qMax(w - px(widthMargin_), 1),
                         qMax(h - px(1000) - px(top_), 1));
  const int mid = w / 2;
  const int y = h - px(600);
  cmdb_uredu->move(mid - px(30) - cmdb_uredu->width(), y);
  cmdb_odustani->move(mid + px(30), y);
}

#include "ui/dialogs/sy_anima.h"
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include "core/appcontext.h"
#include "ui/formplacement.h"

sy_anima::sy_anima(const QString& text, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("sy_anima"));
  setWindowTitle(app().appTitle);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  label_text = new QLabel(text, this);
  label_text->setObjectName(QStringLiteral("label_text"));
  label_text->setAlignment(Qt::AlignCenter);
  label_text->setWordWrap(true);
  label_text->setFont(QFont(QStringLiteral("Tahoma"), 10));
  progress = new QProgressBar(this);
  progress->setObjectName(QStringLiteral("progress"));
  progress->setRange(0, 100);
  progress->setValue(0);
  progress->setTextVisible(false);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(label_text, 1);
  lay->addWidget(progress);
  sy_util::FormSize(this, 6200, 2400, 1);
}

sy_anima* sy_anima::Form_Init(const QString& text) {
  auto* w = new sy_anima(text);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  sy_util::FormCenter(w);
  QApplication::processEvents();
  return w;
}

void sy_anima::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  repaint();
}

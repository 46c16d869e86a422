#include "stock/forms/runlistview.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QTime>
#include "core/appcontext.h"

namespace {
QString stamped(const QString& text) {
  return QStringLiteral("[") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) +
         QStringLiteral("]   ") + text;
}
}  // namespace

void RunListView::AddLine(const QString& text) {
  list->addItem(stamped(text));
  list->setCurrentRow(list->count() - 1);
}

void RunListView::ReplaceLastLine(const QString& text) {
  if (list->count() == 0) return AddLine(text);
  list->item(list->count() - 1)->setText(stamped(text));
  list->setCurrentRow(list->count() - 1);
}

void RunListView::Progress(int percent) {
  bar->setValue(percent);
}

void RunListView::ProcessEvents() {
  QApplication::processEvents();
}

void RunListView::Warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}

#include "ui/sylibclspopupmenu.h"
#include <QAction>
#include <QCursor>
#include <QMenu>

syLibClsPopUpMenu::syLibClsPopUpMenu(QObject* parent) : QObject(parent), menu_(new QMenu) {}

syLibClsPopUpMenu::~syLibClsPopUpMenu() {
  delete menu_;
}

void syLibClsPopUpMenu::AddItem(const QString& sItemKey, const QString& sCaption, int eType,
                                int eState, int lItemData) {
  ++count_;
  QAction* a = nullptr;
  if (eType & Separator) {
    a = menu_->addSeparator();
  } else {
    a = menu_->addAction(sCaption);
    a->setEnabled((eState & Greyed) == 0);
  }
  a->setData(count_);
  a->setProperty("ItemData", lItemData);
  keys_ << sItemKey;
}

void syLibClsPopUpMenu::PopupMenu(QWidget* owner) {
  Q_UNUSED(owner);
  QAction* chosen = menu_->exec(QCursor::pos());
  if (!chosen) return;
  const int command = chosen->data().toInt();
  if (command >= 1 && command <= keys_.size()) Q_EMIT ItemClick(keys_.at(command - 1));
}

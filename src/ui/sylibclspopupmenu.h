#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;
class QWidget;

// The context menu of lists and document forms, built item by item. PopupMenu
// shows it at the mouse and reports the chosen item's key through ItemClick; a
// dismissed menu reports nothing.
class syLibClsPopUpMenu : public QObject {
  Q_OBJECT
 public:
  enum ItemType { Text = 0, Separator = 2048 };
  enum ItemState { Enabled = 0, Greyed = 3 };

  explicit syLibClsPopUpMenu(QObject* parent = nullptr);
  ~syLibClsPopUpMenu() override;

  // Every item takes the next command number, separators too, so the n-th key
  // always belongs to the n-th item.
  void AddItem(const QString& sItemKey, const QString& sCaption, int eType = Text,
               int eState = Enabled, int lItemData = 0);
  void PopupMenu(QWidget* owner);

  int Count() const { return count_; }
  QMenu* menu() const { return menu_; }

 Q_SIGNALS:
  void ItemClick(const QString& sItemKey);

 private:
  QMenu* menu_;
  int count_ = 0;
  QStringList keys_;
};

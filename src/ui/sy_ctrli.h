#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include "ui/sy_ctrla.h"

class QKeyEvent;
class QMouseEvent;

// The event sink of one control of a collection: receives the control's events,
// gives it the common focus behaviour and hands the events to the form through
// the collection.
class sy_ctrli : public QObject {
  Q_OBJECT
 public:
  sy_ctrli(QWidget* ctrl, sy_ctrla* owner);
  ~sy_ctrli() override;

  QWidget* control() const { return ctrl_; }
  SyCtrlKind kind() const { return kind_; }
  void lostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void bind();
  bool keyPress(QKeyEvent* e);
  bool keyRelease(QKeyEvent* e);
  void mouse(QEvent::Type type, QMouseEvent* e);
  void gotFocus();
  bool readOnlyInput() const;
  sy_ctrla_events* form() const { return owner_->form(); }

  QPointer<QWidget> ctrl_;
  sy_ctrla* owner_;
  SyCtrlKind kind_;
  QPointer<QObject> popup_;  // a combo box's drop-down list
  QPointer<QObject> viewport_;
  bool resending_ = false;
};

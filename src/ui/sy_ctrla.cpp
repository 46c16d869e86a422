#include "ui/sy_ctrla.h"
#include <QComboBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include "ui/sy_color.h"
#include "ui/sy_ctrli.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/tdbtime.h"

SyCtrlKind sy_ctrlkind(const QWidget* w) {
  if (!w) return SyCtrlKind::Other;
  if (qobject_cast<const TdbText*>(w) || qobject_cast<const TdbTextMulti*>(w))
    return SyCtrlKind::TDBText;
  if (qobject_cast<const TdbNumber*>(w)) return SyCtrlKind::TDBNumber;
  if (qobject_cast<const TdbDate*>(w)) return SyCtrlKind::TDBDate;
  if (qobject_cast<const TdbTime*>(w)) return SyCtrlKind::TDBTime;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
    return SyCtrlKind::TextBox;
  if (qobject_cast<const QListView*>(w)) return SyCtrlKind::ListBox;
  if (qobject_cast<const QComboBox*>(w)) return SyCtrlKind::ComboBox;
  if (qobject_cast<const QPushButton*>(w)) return SyCtrlKind::CommandButton;
  return SyCtrlKind::Other;
}

sy_ctrla::sy_ctrla(sy_ctrla_events* form) : form_(form) {}

sy_ctrla::~sy_ctrla() = default;

QString sy_ctrla::keyOf(const QWidget* w) {
  return QString::number(quintptr(w));
}

int sy_ctrla::find(const QWidget* w) const {
  const QString key = keyOf(w);
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].key == key) return int(i);
  return -1;
}

void sy_ctrla::Add(QWidget* ctrl) {
  if (!ctrl) return;
  // The colour the control has now is the one it gets back after losing the
  // focus; a second add rewrites it and changes nothing else.
  ctrl->setProperty("Tag", QStringLiteral("BCK:") + QString::number(sy_color::BackColor(ctrl)));
  if (find(ctrl) >= 0) return;
  Entry e;
  e.key = keyOf(ctrl);
  e.ctrl = ctrl;
  e.sink = std::make_unique<sy_ctrli>(ctrl, this);
  items_.push_back(std::move(e));
}

QWidget* sy_ctrla::Item(int index) const {
  if (index < 1 || index > int(items_.size())) return nullptr;
  return items_[size_t(index - 1)].ctrl.data();
}

void sy_ctrla::Remove(int index) {
  if (index < 1 || index > int(items_.size())) return;
  auto it = items_.begin() + (index - 1);
  if (it->sink.get() == focusOwner_) focusOwner_ = nullptr;
  items_.erase(it);
}

void sy_ctrla::Remove(QWidget* ctrl) {
  const int i = find(ctrl);
  if (i >= 0) Remove(i + 1);
}

int sy_ctrla::Count() const {
  return int(items_.size());
}

QString sy_ctrla::ControlName(int index) const {
  return ControlName(Item(index));
}

QString sy_ctrla::ControlName(const QWidget* ctrl) {
  if (!ctrl) return QString();
  const QVariant idx = ctrl->property("Index");
  if (idx.isValid())
    return ctrl->objectName() + QLatin1Char('(') + QString::number(idx.toInt()) + QLatin1Char(')');
  return ctrl->objectName();
}

sy_ctrla::const_iterator sy_ctrla::begin() const {
  return const_iterator(items_.cbegin());
}
sy_ctrla::const_iterator sy_ctrla::end() const {
  return const_iterator(items_.cend());
}

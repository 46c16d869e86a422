#include "ui/sy_ctrli.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbinputbox.h"
#include "ui/tdbtextmulti.h"
#include "ui/twips.h"

namespace {
constexpr int kSelLength = 999;

bool isWindowSwitch(const QFocusEvent* e) {
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

void selectStart(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) {
    le->setSelection(0, qMin(kSelLength, le->text().size()));
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
    QTextCursor c = pe->textCursor();
    c.setPosition(0);
    c.setPosition(qMin(kSelLength, pe->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    pe->setTextCursor(c);
  } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (cb->lineEdit())
      cb->lineEdit()->setSelection(0, qMin(kSelLength, cb->lineEdit()->text().size()));
  }
}
}  // namespace

sy_ctrli::sy_ctrli(QWidget* ctrl, sy_ctrla* owner)
    : ctrl_(ctrl), owner_(owner), kind_(sy_ctrlkind(ctrl)) {
  bind();
}

sy_ctrli::~sy_ctrli() {
  if (owner_->focusOwner() == this) owner_->setFocusOwner(nullptr);
  if (ctrl_) ctrl_->removeEventFilter(this);
  if (viewport_) viewport_->removeEventFilter(this);
  if (popup_) popup_->removeEventFilter(this);
}

void sy_ctrli::bind() {
  if (kind_ == SyCtrlKind::Other) return;
  QWidget* w = ctrl_;
  w->installEventFilter(this);
  if (auto* sa = qobject_cast<QAbstractScrollArea*>(w)) {
    viewport_ = sa->viewport();
    viewport_->installEventFilter(this);
  }
  auto raise = [this](void (sy_ctrla_events::*h)(QWidget*)) {
    return [this, h] {
      if (ctrl_ && form()) (form()->*h)(ctrl_);
    };
  };
  switch (kind_) {
    case SyCtrlKind::TextBox:
    case SyCtrlKind::TDBText:
    case SyCtrlKind::TDBNumber:
    case SyCtrlKind::TDBDate:
    case SyCtrlKind::TDBTime:
      if (auto* box = qobject_cast<TdbInputBox*>(w))
        connect(box, &TdbInputBox::changed, this, raise(&sy_ctrla_events::CtrlArray_Change));
      else if (auto* le = qobject_cast<QLineEdit*>(w))
        connect(le, &QLineEdit::textChanged, this, raise(&sy_ctrla_events::CtrlArray_Change));
      else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        connect(pe, &QPlainTextEdit::textChanged, this, raise(&sy_ctrla_events::CtrlArray_Change));
      break;
    case SyCtrlKind::ListBox:
      if (auto* lw = qobject_cast<QListWidget*>(w))
        connect(lw, &QListWidget::currentRowChanged, this,
                raise(&sy_ctrla_events::CtrlArray_Click));
      else if (auto* lv = qobject_cast<QListView*>(w))
        connect(lv, &QListView::clicked, this, raise(&sy_ctrla_events::CtrlArray_Click));
      break;
    case SyCtrlKind::ComboBox: {
      auto* cb = static_cast<QComboBox*>(w);
      connect(cb, &QComboBox::editTextChanged, this, raise(&sy_ctrla_events::CtrlArray_Change));
      connect(cb, &QComboBox::currentIndexChanged, this, raise(&sy_ctrla_events::CtrlArray_Click));
      popup_ = cb->view()->parentWidget();
      if (popup_) popup_->installEventFilter(this);
      break;
    }
    case SyCtrlKind::CommandButton:
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
              raise(&sy_ctrla_events::CtrlArray_Click));
      break;
    case SyCtrlKind::Other:
      break;
  }
}

bool sy_ctrli::readOnlyInput() const {
  if (kind_ != SyCtrlKind::TDBText && kind_ != SyCtrlKind::TDBNumber &&
      kind_ != SyCtrlKind::TDBDate)
    return false;
  if (auto* le = qobject_cast<QLineEdit*>(ctrl_)) return le->isReadOnly();
  if (auto* pe = qobject_cast<QPlainTextEdit*>(ctrl_)) return pe->isReadOnly();
  return false;
}

void sy_ctrli::gotFocus() {
  if (sy_ctrli* prev = owner_->focusOwner(); prev && prev != this) prev->lostFocus();
  if (readOnlyInput()) return;
  owner_->setFocusOwner(this);
  selectStart(ctrl_);
  sy_color::SetBackColor(ctrl_, sy_cont::InputBackColor());
  if (form()) form()->CtrlArray_GotFocus(ctrl_);
}

void sy_ctrli::lostFocus() {
  if (owner_->focusOwner() == this) owner_->setFocusOwner(nullptr);
  if (readOnlyInput() || !ctrl_) return;
  const QString tag = ctrl_->property("Tag").toString();
  bool ok = false;
  const qint64 saved = tag.startsWith(QLatin1String("BCK:")) ? tag.mid(4).toLongLong(&ok) : 0;
  sy_color::SetBackColor(ctrl_, ok ? int(saved) : sy_color::White);
  if (form()) form()->CtrlArray_LostFocus(ctrl_);
}

bool sy_ctrli::keyPress(QKeyEvent* e) {
  if (resending_ || !form()) return false;
  QWidget* const w = ctrl_;
  const int code = sy_keys::KeyCode(e->key(), e->modifiers());
  int shift = sy_keys::ShiftState(e->modifiers());
  const bool listLike = kind_ == SyCtrlKind::ListBox || kind_ == SyCtrlKind::ComboBox;
  const bool raiseDown = code != 0 && (!listLike || (code == sy_keys::Return && shift == 0));
  if (raiseDown) {
    const bool hadFocus = w->hasFocus();
    int kc = code;
    if (kind_ == SyCtrlKind::TDBText && code == sy_keys::Escape) {
      // The text box reports Esc as F10; the form's change of that copy stays
      // with the form.
      int copy = sy_keys::F10;
      form()->CtrlArray_KeyDown(w, copy, shift);
    } else {
      form()->CtrlArray_KeyDown(w, kc, shift);
    }
    if (!ctrl_) return true;
    if (kc == 0) return true;
    if (kc != code) {
      QKeyEvent other(QEvent::KeyPress, sy_keys::QtKey(kc), sy_keys::Modifiers(shift));
      resending_ = true;
      QCoreApplication::sendEvent(w, &other);
      resending_ = false;
      return true;
    }
    // A key that moved the focus (or closed the form) has done its work.
    if (hadFocus && !w->hasFocus()) return true;
  }
  const int ascii = sy_keys::KeyAscii(*e);
  if (ascii == 0) return false;
  int ka = ascii;
  form()->CtrlArray_KeyPress(w, ka);
  if (!ctrl_ || ka == 0) return true;
  if (ka != ascii) {
    const bool printable = ka >= 32;
    QKeyEvent other(QEvent::KeyPress, printable ? e->key() : sy_keys::QtKey(ka), e->modifiers(),
                    printable ? QString(QChar(ka)) : QString());
    resending_ = true;
    QCoreApplication::sendEvent(w, &other);
    resending_ = false;
    return true;
  }
  return false;
}

bool sy_ctrli::keyRelease(QKeyEvent* e) {
  if (resending_ || !form() || e->isAutoRepeat()) return false;
  if (kind_ == SyCtrlKind::ListBox || kind_ == SyCtrlKind::ComboBox) return false;
  int kc = sy_keys::KeyCode(e->key(), e->modifiers());
  if (kc == 0) return false;
  int shift = sy_keys::ShiftState(e->modifiers());
  form()->CtrlArray_KeyUp(ctrl_, kc, shift);
  return !ctrl_ || kc == 0;
}

void sy_ctrli::mouse(QEvent::Type type, QMouseEvent* e) {
  if (!form() || kind_ == SyCtrlKind::ComboBox) return;
  int button = sy_keys::MouseButton(type == QEvent::MouseMove ? e->buttons()
                                                              : Qt::MouseButtons(e->button()));
  int shift = sy_keys::ShiftState(e->modifiers());
  const QPointF p = ctrl_->mapFromGlobal(e->globalPosition());
  float x = float(sy_twips::FromPixels(ctrl_, p.x()));
  float y = float(sy_twips::FromPixels(ctrl_, p.y()));
  QWidget* w = ctrl_;
  if (type == QEvent::MouseButtonPress)
    form()->CtrlArray_MouseDown(w, button, shift, x, y);
  else if (type == QEvent::MouseButtonRelease)
    form()->CtrlArray_MouseUp(w, button, shift, x, y);
  else
    form()->CtrlArray_MouseMove(w, button, shift, x, y);
}

bool sy_ctrli::eventFilter(QObject* watched, QEvent* e) {
  if (!ctrl_) return false;
  if (watched == popup_) {
    if (e->type() == QEvent::Show) {
      sy_color::SetBackColor(ctrl_, sy_cont::InputBackColor());
      if (form()) form()->CtrlArray_DropDown(ctrl_);
    }
    return false;
  }
  const bool buttonKind = kind_ == SyCtrlKind::CommandButton;
  switch (e->type()) {
    case QEvent::KeyPress:
      return watched == ctrl_ && keyPress(static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
      return watched == ctrl_ && keyRelease(static_cast<QKeyEvent*>(e));
    // Switching windows or opening a pop-up is no change of focus inside the
    // form: the control that had the focus keeps it, and gets it back without a
    // second GotFocus.
    case QEvent::FocusIn:
      if (watched == ctrl_ && !buttonKind &&
          !(isWindowSwitch(static_cast<QFocusEvent*>(e)) && owner_->focusOwner() == this))
        gotFocus();
      return false;
    case QEvent::FocusOut:
      if (watched == ctrl_ && !buttonKind && !isWindowSwitch(static_cast<QFocusEvent*>(e)) &&
          owner_->focusOwner() == this)
        lostFocus();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(e);
      mouse(e->type(), me);
      // A click on a text box is its Click; buttons, lists and combos report
      // theirs by signal.
      if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && ctrl_ &&
          form() && kind_ != SyCtrlKind::CommandButton && kind_ != SyCtrlKind::ListBox &&
          kind_ != SyCtrlKind::ComboBox)
        form()->CtrlArray_Click(ctrl_);
      return false;
    }
    case QEvent::MouseButtonDblClick:
      if (!buttonKind && form()) form()->CtrlArray_DblClick(ctrl_);
      return false;
    default:
      return false;
  }
}

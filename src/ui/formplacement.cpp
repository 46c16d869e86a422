#include "ui/formplacement.h"
#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include "ui/twips.h"

namespace sy_placement {

QPointF LeftTop(QSizeF, QSizeF) {
  return {0, 0};
}
QPointF LeftBottom(QSizeF s, QSizeF f) {
  return {0, s.height() - f.height()};
}
QPointF CenterTop(QSizeF s, QSizeF f) {
  return {(s.width() - f.width()) / 2, 0};
}
QPointF TopRight(QSizeF s, QSizeF f) {
  return {s.width() - f.width() - 240, 0};
}
QPointF CenterBottom(QSizeF s, QSizeF f) {
  return {(s.width() - f.width()) / 2, s.height() - f.height() - 400};
}
QPointF Center(QSizeF s, QSizeF f) {
  return {(s.width() - f.width()) / 2, (s.height() - f.height()) / 2};
}

}  // namespace sy_placement

namespace sy_util {
namespace {
QSize frameExtra(QWidget* w) {
  if (!w->isWindow()) return {0, 0};
  // The frame is known once the window exists; a form sizes itself before it is
  // shown.
  if (!w->testAttribute(Qt::WA_WState_Created)) w->winId();
  const QRect fg = w->frameGeometry();
  return {fg.width() - w->width(), fg.height() - w->height()};
}

// Before the window manager has framed a window its title bar is not known: room is left
// for a usual one.
QSize decoration(QWidget* w) {
  const QSize e = frameExtra(w);
  if (w->windowFlags() & Qt::FramelessWindowHint) return e;
  return {qMax(e.width(), 8), qMax(e.height(), 34)};
}

// The window moved into the free part of the screen where it reaches out of it, its frame
// taken as extra.
void keepInside(QWidget* form, QSize extra) {
  const QScreen* s = form->screen();
  if (!s) return;
  const QRect free = s->availableGeometry();
  const QSize outer = form->size() + extra;
  const int x = qBound(free.left(), form->x(), qMax(free.left(), free.right() + 1 - outer.width()));
  const int y = qBound(free.top(), form->y(), qMax(free.top(), free.bottom() + 1 - outer.height()));
  if (x != form->x() || y != form->y()) form->move(x, y);
}

}  // namespace

void FitToScreen(QWidget* form) {
  const QScreen* s = form ? form->screen() : nullptr;
  if (!s || form->isMaximized()) return;
  const QSize room = s->availableGeometry().size() - decoration(form);
  if (form->width() > room.width() || form->height() > room.height())
    form->resize(qMin(form->width(), room.width()), qMin(form->height(), room.height()));
  keepInside(form, decoration(form));
}

namespace {

bool isToolbar(QLayoutItem* item) {
  return qobject_cast<QToolBar*>(item->widget()) != nullptr;
}

// An item of nothing but buttons and spacing: the row of OK and Cancel, a column of commands,
// a tool bar of save and cancel.
bool buttonsOnly(QLayoutItem* item) {
  if (QWidget* w = item->widget())
    return qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) ||
           qobject_cast<QToolBar*>(w) || qobject_cast<QDialogButtonBox*>(w);
  QLayout* l = item->layout();
  if (!l) return false;
  bool button = false;
  for (int i = 0; i < l->count(); ++i) {
    QLayoutItem* inner = l->itemAt(i);
    if (inner->spacerItem()) continue;
    if (!buttonsOnly(inner)) return false;
    button = true;
  }
  return button;
}

}  // namespace

bool ScrollOverTallBody(QWidget* form) {
  auto* top = form ? qobject_cast<QBoxLayout*>(form->layout()) : nullptr;
  const QScreen* s = form ? form->screen() : nullptr;
  if (!top || !s) return false;
  const QSize room = s->availableGeometry().size() - decoration(form);
  const QSize need = top->totalMinimumSize();
  if (need.height() <= room.height() && need.width() <= room.width()) return false;
  // Tool bars above the body and buttons below it stay in view.
  int first = 0;
  while (first < top->count() && isToolbar(top->itemAt(first))) ++first;
  int end = top->count();
  while (end > first && buttonsOnly(top->itemAt(end - 1))) --end;
  if (end == first) return false;

  auto* inner = new QWidget;
  inner->setObjectName(QStringLiteral("formBody"));
  auto* box = new QBoxLayout(top->direction(), inner);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(top->spacing());
  for (int i = first; i < end; ++i) {
    const int stretch = top->stretch(first);
    QLayoutItem* item = top->takeAt(first);
    if (QWidget* w = item->widget()) {
      box->addWidget(w, stretch, item->alignment());
      delete item;
    } else if (QLayout* l = item->layout()) {
      box->addLayout(l, stretch);
    } else {
      box->addItem(item);
      box->setStretch(box->count() - 1, stretch);
    }
  }
  auto* scroll = new QScrollArea(form);
  scroll->setObjectName(QStringLiteral("formBodyScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(inner);
  top->insertWidget(first, scroll, 1);
  // Enter and the arrows move the focus from code, which scrolls nothing by itself.
  QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
    if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
      scroll->ensureWidgetVisible(now);
  });
  // A minimum the form set on itself would keep it as large as before.
  top->activate();
  if (form->minimumWidth() > room.width() || form->minimumHeight() > room.height())
    form->setMinimumSize(qMin(form->minimumWidth(), room.width()),
                         qMin(form->minimumHeight(), room.height()));
  return true;
}

namespace {
void place(QWidget* form, QPointF (*where)(QSizeF, QSizeF)) {
  if (!form) return;
  FitToScreen(form);
  const QPointF p = where(ScreenSizeTw(form), FormSizeTw(form));
  MoveFormTw(form, p.x(), p.y());
  keepInside(form, frameExtra(form));
}
}  // namespace

QSizeF ScreenSizeTw(const QWidget* form) {
  const QScreen* s = form ? form->screen() : nullptr;
  if (!s) return {};
  const double scale = sy_twips::ScreenScale(form);
  return {sy_twips::FromPixels(s->geometry().width(), scale),
          sy_twips::FromPixels(s->geometry().height(), scale)};
}

QSizeF FormSizeTw(QWidget* form) {
  const double scale = sy_twips::ScreenScale(form);
  const QSize outer = form->size() + frameExtra(form);
  return {sy_twips::FromPixels(outer.width(), scale), sy_twips::FromPixels(outer.height(), scale)};
}

void MoveFormTw(QWidget* form, double left, double top) {
  const double scale = sy_twips::ScreenScale(form);
  form->move(sy_twips::ToPixels(left, scale), sy_twips::ToPixels(top, scale));
}

void SetFormWidthTw(QWidget* form, double width) {
  const int px = sy_twips::ToPixels(width, sy_twips::ScreenScale(form)) - frameExtra(form).width();
  form->resize(qMax(px, 1), form->height());
}

void SetFormHeightTw(QWidget* form, double height) {
  const int px =
      sy_twips::ToPixels(height, sy_twips::ScreenScale(form)) - frameExtra(form).height();
  form->resize(form->width(), qMax(px, 1));
}

void FormLeftTop(QWidget* form) {
  place(form, sy_placement::LeftTop);
}
void FormLeftBottom(QWidget* form) {
  place(form, sy_placement::LeftBottom);
}
void FormCenterTop(QWidget* form) {
  place(form, sy_placement::CenterTop);
}
void FormTopRight(QWidget* form) {
  place(form, sy_placement::TopRight);
}
void FormCenterBottom(QWidget* form) {
  place(form, sy_placement::CenterBottom);
}
void FormCenter(QWidget* form) {
  place(form, sy_placement::Center);
}

void FormSize(QWidget* form, int width, int height, int fixed) {
  if (!form) return;
  auto normal = [form] {
    if (form->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
      form->setWindowState(form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  };
  if (fixed != 0) {
    normal();
    SetFormWidthTw(form, width);
    SetFormHeightTw(form, height);
    return;
  }
  if (width > FormSizeTw(form).width()) {
    normal();
    SetFormWidthTw(form, width);
  }
  if (height > FormSizeTw(form).height()) {
    normal();
    SetFormHeightTw(form, height);
  }
}

}  // namespace sy_util

#include "ui/sy_cont.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include "core/appcontext.h"
#include "ui/sy_color.h"
#include "ui/sy_ctrla.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbinputbox.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"

namespace sy_cont {
namespace {
const QString kFontName = QStringLiteral("Microsoft Sans Serif");

struct StyleOptions {
  int styleInit;
  int style;
  int scheme;
  int unosDatum;
  int wrapText;
};

StyleOptions options() {
  const WorkstationOptions& o = app().options;
  StyleOptions s;
  s.styleInit = o.Style_Init;
  s.style = o.Style;
  s.scheme = o.ColorSheme;
  s.unosDatum = o.Unos_Datum;
  s.wrapText = o.TDBGRID_WRAPTEXT;
  return s;
}

void setFontName(QWidget* w) {
  QFont f = w->font();
  f.setFamily(kFontName);
  w->setFont(f);
}

// The tab panel a control lies on, if its container is a page of one.
bool onTabPanel(const QWidget* w) {
  const QWidget* page = w->parentWidget();
  const QWidget* stack = page ? page->parentWidget() : nullptr;
  return stack && qobject_cast<const QTabWidget*>(stack->parentWidget());
}

int containerColor(const QWidget* w) {
  const QWidget* c = w->parentWidget();
  return c ? sy_color::FromQColor(c->palette().color(QPalette::Window)) : sy_color::White;
}

void styleGrid(QTableView* g, int scheme, bool wrap) {
  g->setWordWrap(wrap);
  QPalette p = g->palette();
  int base = sy_color::White;
  int alt = sy_color::RGB(248, 248, 248);
  bool alternate = false;
  if (scheme >= 1 && scheme <= 3) {
    base = sy_color::RGB(219, 230, 238);
    alt = sy_color::RGB(214, 226, 235);
    alternate = true;
  } else if (scheme == 4 || scheme == 5) {
    base = sy_color::White;
    alt = sy_color::RGB(250, 250, 250);
    alternate = true;
  }
  if (alternate) p.setColor(QPalette::Base, sy_color::ToQColor(base));
  p.setColor(QPalette::AlternateBase, sy_color::ToQColor(alt));
  g->setPalette(p);
  g->setAlternatingRowColors(alternate);
}

void styleControl(QWidget* w, int look, int scheme, const std::pair<int, int>& colors,
                  const StyleOptions& o) {
  const bool lookKnown = look == 1 || look == 2;
  const bool schemed = colors.first >= 0;
  if (auto* gb = qobject_cast<QGroupBox*>(w)) {
    if (onTabPanel(w)) {
      if (lookKnown) sy_color::SetBackColor(w, containerColor(w));
      if (schemed) sy_color::SetBackColor(w, colors.second);
    } else {
      setFontName(w);
      if (lookKnown) {
        gb->setFlat(look == 2);
        sy_color::SetBackColor(w, containerColor(w));
      }
    }
  } else if (auto* tab = qobject_cast<QTabWidget*>(w)) {
    if (schemed) {
      sy_color::SetBackColor(tab, colors.first);
      for (int i = 0; i < tab->count(); ++i) sy_color::SetBackColor(tab->widget(i), colors.second);
    }
  } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
    if (look == 2) sy_color::SetBackColor(cb, sy_color::White);
  } else if (qobject_cast<QRadioButton*>(w)) {
    if (schemed) sy_color::SetBackColor(w, containerColor(w));
  } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QLabel*>(w)) {
    setFontName(w);
    if (lookKnown) sy_color::SetBackColor(w, containerColor(w));
  } else if (auto* grid = qobject_cast<QTableView*>(w)) {
    styleGrid(grid, scheme, o.wrapText == 1);
  } else if (qobject_cast<TdbInputBox*>(w) || qobject_cast<TdbText*>(w) ||
             qobject_cast<TdbTextMulti*>(w)) {
    setFontName(w);
    if (auto* d = qobject_cast<TdbDate*>(w))
      d->setDisplayFormat(o.unosDatum == 2 ? QStringLiteral("dd.mm.yy")
                                           : QStringLiteral("dd.mm.yyyy"));
  } else if (w->metaObject() == &QFrame::staticMetaObject) {
    // A plain frame is the elastic panel of the designs.
    auto* f = static_cast<QFrame*>(w);
    f->setFrameShadow(QFrame::Plain);
    if (look == 1) sy_color::SetBackColor(w, containerColor(w));
  }
}

bool readOnlyBox(const QWidget* w) {
  const SyCtrlKind k = sy_ctrlkind(w);
  if (k != SyCtrlKind::TDBText && k != SyCtrlKind::TDBNumber && k != SyCtrlKind::TDBDate)
    return false;
  if (auto* le = qobject_cast<const QLineEdit*>(w)) return le->isReadOnly();
  if (auto* pe = qobject_cast<const QPlainTextEdit*>(w)) return pe->isReadOnly();
  return true;
}
}  // namespace

std::pair<int, int> SchemeColors(int scheme) {
  switch (scheme) {
    case 1:
      return {sy_color::RGB(141, 176, 216), sy_color::RGB(189, 209, 232)};
    case 2:
      return {sy_color::RGB(175, 242, 168), sy_color::RGB(216, 240, 213)};
    case 3:
      return {sy_color::RGB(255, 0, 255), sy_color::RGB(255, 128, 255)};
    case 4:
      return {sy_color::RGB(205, 205, 205), sy_color::RGB(235, 235, 235)};
    case 5:
      return {sy_color::RGB(235, 235, 235), sy_color::RGB(245, 245, 245)};
    default:
      return {-1, -1};
  }
}

int InputBackColor() {
  return int(app().options.Unos_Backcolor);
}

void FormStyle(QWidget* form, int style) {
  if (!form) return;
  const StyleOptions o = options();
  if (o.styleInit != 1) return;
  const int look = style != 0 ? style : o.style;
  const auto colors = SchemeColors(o.scheme);
  if (colors.first >= 0) sy_color::SetBackColor(form, colors.first);
  // Parents come before their children, so a control takes its container's
  // final colour.
  for (QWidget* w : form->findChildren<QWidget*>()) styleControl(w, look, o.scheme, colors, o);
}

void CtrlKeyDown(const sy_ctrla& ctrls, QWidget* ctrl, int KeyCode, int Shift) {
  if (!ctrl || qobject_cast<TdbTextMulti*>(ctrl)) return;
  if (Shift != 0) return;
  int step = 0;
  if (KeyCode == sy_keys::Return || KeyCode == sy_keys::Down)
    step = 1;
  else if (KeyCode == sy_keys::Up)
    step = -1;
  else
    return;
  const int n = ctrls.Count();
  int pos = 0;
  for (int i = 1; i <= n && pos == 0; ++i)
    if (ctrls.Item(i) == ctrl) pos = i;
  if (pos == 0) return;
  for (int tries = 1; tries < n; ++tries) {
    pos += step;
    if (pos < 1) pos = n;
    if (pos > n) pos = 1;
    QWidget* w = ctrls.Item(pos);
    if (!w || !w->isVisible() || !w->isEnabled() || readOnlyBox(w)) continue;
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
}

bool CtrlIsLastEnter(const sy_ctrla& ctrls, QWidget* ctrl, int KeyCode) {
  if (KeyCode != sy_keys::Return || !ctrl || ctrls.Count() == 0) return false;
  const QWidget* last = ctrls.Item(ctrls.Count());
  return last && last->objectName() == ctrl->objectName();
}

bool CtrlEnterKey(const sy_ctrla& ctrls, QWidget* ctrl, int KeyCode, const QString& Prompt) {
  if (!CtrlIsLastEnter(ctrls, ctrl, KeyCode)) return false;
  return app().msg.MsgBox(Prompt, SyLibClsMsg::YesNo + SyLibClsMsg::Information, app().appTitle) ==
         SyLibClsMsg::Yes;
}

void StyleCommandButton(QPushButton* button) {
  if (!button) return;
  const int look = options().style;
  if (look == 1 || look == 2) button->setFlat(look == 2);
  QFont f = button->font();
  f.setFamily(QStringLiteral("Arial"));
  button->setFont(f);
}

QVector<TabOrderRow> TabOrderList(QWidget* form) {
  QVector<TabOrderRow> rows;
  if (!form) return rows;
  QWidget* w = form->nextInFocusChain();
  int index = 0;
  while (w && w != form) {
    if (form->isAncestorOf(w)) {
      const SyCtrlKind k = sy_ctrlkind(w);
      const bool input = (k == SyCtrlKind::TextBox && qobject_cast<QLineEdit*>(w)) ||
                         k == SyCtrlKind::ComboBox || k == SyCtrlKind::TDBText ||
                         k == SyCtrlKind::TDBNumber || k == SyCtrlKind::TDBDate;
      if (!input) {
        if (w->focusPolicy() & Qt::TabFocus)
          w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
      } else if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
        rows.push_back({index, int(rows.size()) + 1, w->objectName()});
      }
      ++index;
    }
    w = w->nextInFocusChain();
  }
  return rows;
}

}  // namespace sy_cont

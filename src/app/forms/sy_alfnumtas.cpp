#include "app/forms/sy_alfnumtas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/formplacement.h"

namespace {
// The captions of the character keys 0 to 46, in the rows of a Croatian keyboard.
const char* const kKeys[] = {"¸", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "'",
                             "+", "q", "w", "e", "r", "t", "z", "u", "i", "o", "p", "š",
                             "đ", "ž", "a", "s", "d", "f", "g", "h", "j", "k", "l", "č",
                             "ć", "y", "x", "c", "v", "b", "n", "m", ",", ".", "-"};
constexpr int kKeyCount = 47;
constexpr int kFirstLetter = 13, kLastLetter = 43;

void paintDown(QPushButton* b, bool down) {
  QPalette p = b->palette();
  p.setColor(QPalette::Button,
             QApplication::palette().color(down ? QPalette::Dark : QPalette::Button));
  b->setPalette(p);
  b->setAutoFillBackground(true);
}
}  // namespace

QString sy_alfnumtas::KeyCaption(int index, bool capsLock) {
  if (index < 0 || index >= kKeyCount) return {};
  const QString c = QString::fromUtf8(kKeys[index]);
  return capsLock && index >= kFirstLetter && index <= kLastLetter ? c.toUpper() : c;
}

QString sy_alfnumtas::KeyText(int index, bool capsLock) {
  return index == 0 ? QString() : KeyCaption(index, capsLock);
}

QPushButton* sy_alfnumtas::key(const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, this);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

sy_alfnumtas::sy_alfnumtas(const QString& p_cap, const QString& p_old_alfnum,
                           const QString& p_passwordchar, QWidget* parent)
    : QDialog(parent), p_old_alfnum_(p_old_alfnum), result_(p_old_alfnum) {
  setObjectName(QStringLiteral("sy_alfnumtas"));
  setWindowTitle(p_cap);
  auto* box = new QVBoxLayout(this);
  tdbt_alfnum = new QLineEdit(this);
  tdbt_alfnum->setObjectName(QStringLiteral("tdbt_alfnum"));
  tdbt_alfnum->setText(p_old_alfnum);
  if (!p_passwordchar.isEmpty()) tdbt_alfnum->setEchoMode(QLineEdit::Password);
  box->addWidget(tdbt_alfnum);

  auto* grid = new QGridLayout;
  for (int i = 0; i < kKeyCount; ++i) {
    QPushButton* b = key("cmdb_cmd_key", KeyCaption(i, false));
    b->setProperty("Index", i);
    connect(b, &QPushButton::clicked, this, [this, i] { cmd_key_Click(i); });
    cmdb_cmd_key << b;
  }
  // Rows of the keyboard; columns in half keys so that the rows are staggered.
  for (int i = 0; i <= 12; ++i) grid->addWidget(cmdb_cmd_key[i], 0, i * 2, 1, 2);
  QPushButton* backspace = key("cmdb_key_backspace", QStringLiteral("backspace"));
  grid->addWidget(backspace, 0, 26, 1, 4);
  for (int i = 13; i <= 25; ++i) grid->addWidget(cmdb_cmd_key[i], 1, 3 + (i - 13) * 2, 1, 2);
  cmdb_key_capslock = key("cmdb_key_capslock", QStringLiteral("caps lock"));
  grid->addWidget(cmdb_key_capslock, 2, 0, 1, 4);
  for (int i = 26; i <= 36; ++i) grid->addWidget(cmdb_cmd_key[i], 2, 4 + (i - 26) * 2, 1, 2);
  cmdb_key_leftshift = key("cmdb_key_leftshift", QStringLiteral("shift"));
  grid->addWidget(cmdb_key_leftshift, 3, 0, 1, 3);
  for (int i = 37; i <= 46; ++i) grid->addWidget(cmdb_cmd_key[i], 3, 3 + (i - 37) * 2, 1, 2);
  cmdb_key_rightshift = key("cmdb_key_rightshift", QStringLiteral("shift"));
  grid->addWidget(cmdb_key_rightshift, 3, 23, 1, 5);
  grid->addWidget(key("cmdb_key_leftaltctrl", QStringLiteral("alt+ctrl")), 4, 0, 1, 4);
  QPushButton* space = key("cmdb_key_space", QString());
  grid->addWidget(space, 4, 6, 1, 16);
  grid->addWidget(key("cmdb_key_rightaltctrl", QStringLiteral("alt+ctrl")), 4, 24, 1, 4);
  box->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  chkb_capslock = new QCheckBox(QStringLiteral("capslock"), this);
  chkb_capslock->setObjectName(QStringLiteral("chkb_capslock"));
  chkb_shift = new QCheckBox(QStringLiteral("shift"), this);
  chkb_shift->setObjectName(QStringLiteral("chkb_shift"));
  bottom->addWidget(chkb_capslock);
  bottom->addWidget(chkb_shift);
  bottom->addStretch(1);
  QPushButton* ok = key("cmdb_uredu", QStringLiteral("&U redu"));
  QPushButton* cancel = key("cmdb_odustani", QStringLiteral("&Odustani"));
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  box->addLayout(bottom);

  connect(backspace, &QPushButton::clicked, this, &sy_alfnumtas::cmdb_key_backspace_Click);
  connect(space, &QPushButton::clicked, this, &sy_alfnumtas::cmdb_key_space_Click);
  connect(cmdb_key_capslock, &QPushButton::clicked, this, &sy_alfnumtas::cmdb_key_capslock_Click);
  connect(chkb_capslock, &QCheckBox::clicked, this, &sy_alfnumtas::refreshCapsLock);
  for (QWidget* w :
       {static_cast<QWidget*>(cmdb_key_leftshift), static_cast<QWidget*>(cmdb_key_rightshift)})
    connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this] {
      refreshShift();
      tdbt_alfnum->setFocus();
    });
  connect(chkb_shift, &QCheckBox::clicked, this, &sy_alfnumtas::refreshShift);
  connect(ok, &QPushButton::clicked, this, &sy_alfnumtas::cmdb_uredu_Click);
  connect(cancel, &QPushButton::clicked, this, &sy_alfnumtas::cmdb_odustani_Click);

  refreshCapsLock();
  refreshShift();
  if (const QScreen* s = screen()) resize(s->availableGeometry().width(), sizeHint().height());
  sy_util::FormCenterBottom(this);
  // As wide as the screen, it is moved to leave room for the window's frame.
  sy_util::FitToScreen(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

QString sy_alfnumtas::Edit(const QString& p_cap, const QString& p_old_alfnum,
                           const QString& p_passwordchar) {
  sy_alfnumtas f(p_cap, p_old_alfnum, p_passwordchar, QApplication::activeWindow());
  f.exec();
  return f.Result();
}

void sy_alfnumtas::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  // The caret at the start with the whole text selected.
  tdbt_alfnum->setSelection(tdbt_alfnum->text().size(), -tdbt_alfnum->text().size());
  tdbt_alfnum->setFocus();
}

void sy_alfnumtas::cmd_key_Click(int index) {
  const int pos = tdbt_alfnum->cursorPosition();
  tdbt_alfnum->setFocus();
  const QString typed = KeyText(index, capsLock_);
  if (typed.isEmpty()) return;
  // The character goes in at the caret; a selection stays in the text.
  const QString t = tdbt_alfnum->text();
  tdbt_alfnum->setText(t.left(pos) + typed + t.mid(pos));
  tdbt_alfnum->setCursorPosition(pos + int(typed.size()));
}

void sy_alfnumtas::cmdb_key_space_Click() {
  tdbt_alfnum->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(tdbt_alfnum, &press);
}

void sy_alfnumtas::cmdb_key_backspace_Click() {
  QString t = tdbt_alfnum->text();
  t.chop(1);
  tdbt_alfnum->setText(t);
  tdbt_alfnum->setCursorPosition(int(t.size()));
  tdbt_alfnum->setFocus();
}

void sy_alfnumtas::cmdb_key_capslock_Click() {
  capsLock_ = !capsLock_;
  refreshCapsLock();
  tdbt_alfnum->setFocus();
}

void sy_alfnumtas::refreshCapsLock() {
  chkb_capslock->setChecked(capsLock_);
  paintDown(cmdb_key_capslock, capsLock_);
  for (int i = kFirstLetter; i <= kLastLetter; ++i)
    cmdb_cmd_key[i]->setText(KeyCaption(i, capsLock_));
}

void sy_alfnumtas::refreshShift() {
  const bool down = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
  chkb_shift->setChecked(down);
  paintDown(cmdb_key_leftshift, down);
  paintDown(cmdb_key_rightshift, down);
}

void sy_alfnumtas::cmdb_uredu_Click() {
  result_ = tdbt_alfnum->text();
  accept();
}

void sy_alfnumtas::cmdb_odustani_Click() {
  result_ = p_old_alfnum_;
  QDialog::reject();
}

bool sy_alfnumtas::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyRelease && isVisible()) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (!k->isAutoRepeat() &&
        !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
      switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
          cmdb_uredu_Click();
          return true;
        case Qt::Key_Escape:
          cmdb_odustani_Click();
          return true;
        case Qt::Key_CapsLock:
          capsLock_ = !capsLock_;
          refreshCapsLock();
          return true;
        case Qt::Key_Shift:
          refreshShift();
          return true;
        default:
          break;
      }
    }
  }
  return QDialog::eventFilter(watched, e);
}

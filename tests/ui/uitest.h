#pragma once
#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include "support/qtprint.h"

// Helpers for driving forms offscreen: find controls by name, press keys where
// the focus is, answer modal dialogs that a call opens.
namespace uitest {

template <class T = QWidget>
T* child(const QObject* root, const QString& name) {
  T* w = root->findChild<T*>(name);
  EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
  return w;
}

// The member of a control array with that index.
template <class T = QWidget>
T* item(const QObject* root, const QString& name, int index) {
  for (T* w : root->findChildren<T*>(name))
    if (w->property("Index").toInt() == index) return w;
  ADD_FAILURE() << "no control " << name.toStdString() << "(" << index << ")";
  return nullptr;
}

// Shows a window and waits until it is active, so focus changes take effect.
inline bool showActive(QWidget* w) {
  w->show();
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// A window that has just closed hands the focus back through queued activation events,
// which a loaded machine can deliver late: wait for them before reporting no focus.
inline QWidget* focused() {
  if (!QApplication::focusWidget())
    (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000);
  return QApplication::focusWidget();
}

// A key press and release sent to the widget that has the focus.
inline void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* w = focused();
  ASSERT_NE(w, nullptr) << "nothing has the focus";
  QTest::keyClick(w, Qt::Key(qtKey), mods);
}

// Types the text into the widget key by key; letters beyond ASCII come as their
// text.
inline void typeInto(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(w, char(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

inline void type(const QString& text) {
  QWidget* w = focused();
  ASSERT_NE(w, nullptr) << "nothing has the focus";
  typeInto(w, text);
}

namespace detail {
inline QWidget* openModal() {
  QWidget* w = QApplication::activePopupWidget();
  return w ? w : QApplication::activeModalWidget();
}

inline void pollModal(std::function<void(QWidget*)> then, QPointer<QWidget> old,
                      QDeadlineTimer deadline) {
  QTimer::singleShot(10, [then, old, deadline] {
    QWidget* w = openModal();
    if (w && w->isVisible() && w != old) {
      // Focus changes need the dialog to be the active window.
      if (!QApplication::activePopupWidget() && QApplication::activeWindow() != w) {
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w, 10000);
      }
      // A loaded machine may not have given the dialog its first focus yet; forms set it
      // from posted events, so let those run before the test looks.
      if (!QApplication::activePopupWidget()) {
        QPointer<QWidget> alive = w;
        (void)QTest::qWaitFor(
            [alive] {
              QWidget* f = QApplication::focusWidget();
              return !alive || (f && (f == alive || alive->isAncestorOf(f)));
            },
            5000);
        if (!alive) return;
      }
      then(w);
    } else if (!deadline.hasExpired()) {
      pollModal(then, old, deadline);
    } else {
      ADD_FAILURE() << "no modal dialog opened";
      // Whatever dialog is still open would wait for the user forever: close it, so the
      // test fails instead of hanging.
      if (w && w != old) w->close();
    }
  });
}
}  // namespace detail

// Runs then() on the next modal dialog (or pop-up) that opens, from inside its event loop.
// A dialog already open when it is called (the one whose code opens the next) is passed over.
// A loaded machine can take seconds to show a dialog, so the wait is generous.
inline void onModal(std::function<void(QWidget*)> then, int timeoutMs = 30000) {
  detail::pollModal(std::move(then), QPointer<QWidget>(detail::openModal()),
                    QDeadlineTimer(timeoutMs));
}

}  // namespace uitest

#include "ui/sylibfrmmsg.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include "support/testcontext.h"

namespace {

const QString U = QStringLiteral("&U redu"), O = QStringLiteral("&Odustani"),
              R = QStringLiteral("P&rekini"), V = QStringLiteral("Pono&vi"),
              Z = QStringLiteral("&Zanemari"), D = QStringLiteral("&Da"), N = QStringLiteral("&Ne"),
              P = QStringLiteral("&Pomoć");

QList<QPushButton*> visibleButtons(const SyLibFrmMsg& dlg) {
  QList<QPushButton*> shown;
  for (QPushButton* b : dlg.findChildren<QPushButton*>("cmdButton"))
    if (b->isVisible()) shown << b;
  std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) {
    return a->property("Index").toInt() < b->property("Index").toInt();
  });
  return shown;
}

void press(QWidget* w, int key) {
  ASSERT_NE(w, nullptr);
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

// Runs f on the modal message dialog as soon as it is shown.
void onDialog(std::function<void(SyLibFrmMsg*)> f) {
  QTimer::singleShot(0, [f] {
    auto* dlg = qobject_cast<SyLibFrmMsg*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    f(dlg);
  });
}

}  // namespace

TEST(SyLibFrmMsgLayout, StylesGiveIconsButtonsAndFirstFocus) {
  struct Case {
    int style;
    int icon;
    QStringList captions;
    int focus;
  };
  const Case cases[] = {
      {0, -1, {U}, 0},
      {48, 2, {U}, 0},
      {16, 0, {U}, 0},
      {36, 1, {D, N}, 0},
      {68, 3, {D, N}, 0},
      {67, 3, {D, N, O}, 0},
      {53, 2, {V, O}, 0},
      {2, -1, {R, V, Z}, 0},
      {33, 1, {U, O}, 0},
      {52, 2, {D, N}, 0},
      {64, 3, {U}, 0},
      {16384 + 1, -1, {U, O, P}, 0},
      {256 + 4, -1, {D, N}, 1},
      {512 + 3, -1, {D, N, O}, 2},
      {512 + 0, -1, {U}, 0},  // the chosen button is hidden: the next one in the ring
      {768 + 4, -1, {D, N}, 0},
      {16384 + 768 + 64 + 3, 3, {D, N, O, P}, 3},
      {79, 3, {}, -1},  // 79 - 64 = 15: no buttons
      {6, -1, {}, -1},
      {4096, -1, {}, -1},
      {16384 + 4096, -1, {}, -1},
      {1024 + 48, -1, {}, -1},
      {-1, -1, {}, -1},
  };
  for (const auto& c : cases) {
    const MsgBoxLayout l = LayoutMsgBox(c.style, "T", "prog", 1000, 200);
    EXPECT_EQ(l.icon, c.icon) << c.style;
    EXPECT_EQ(l.captions, c.captions) << c.style;
    EXPECT_EQ(l.focusButton, c.focus) << c.style;
  }
  EXPECT_EQ(LayoutMsgBox(0, "", "korvena", 10, 10).caption, "korvena");
  EXPECT_EQ(LayoutMsgBox(0, "Naslov", "korvena", 10, 10).caption, "Naslov");
  EXPECT_EQ(LayoutMsgBox(260, "", "", 1, 1).tabOrder, (std::array<int, 4>{1, 2, 3, 0}));
}

TEST(SyLibFrmMsgLayout, SizesAndPlacesInTwips) {
  struct Case {
    int style, textW, textH;
    int labelLeft, innerW, innerH, buttonTop;
    QList<double> buttonLeft;
  };
  const Case cases[] = {
      // Warning: the icon is taller than one line; the text is wider than the strip.
      {48, 3000, 300, 720, 3840, 1495, 960, {1200}},
      // No icon, short text: the strip decides the width.
      {0, 600, 300, 120, 1680, 1315, 780, {120}},
      // Three buttons and a narrow text beside an icon.
      {32 + 3, 1000, 900, 720, 4800, 1915, 1380, {120, 1680, 3240}},
      // Icon, 120 + 480 + text equal to the strip: the text decides.
      {64 + 1, 2400, 200, 720, 3240, 1495, 960, {120, 1680}},
      // No buttons at all.
      {4096, 500, 300, 120, 740, 900, 780, {}},
  };
  for (const auto& c : cases) {
    const MsgBoxLayout l = LayoutMsgBox(c.style, "t", "p", c.textW, c.textH);
    EXPECT_EQ(l.labelLeft, c.labelLeft) << c.style;
    EXPECT_EQ(l.labelTop, 240);
    EXPECT_EQ(l.innerWidth, c.innerW) << c.style;
    EXPECT_EQ(l.innerHeight, c.innerH) << c.style;
    EXPECT_EQ(l.buttonTop, c.buttonTop) << c.style;
    EXPECT_EQ(l.buttonLeft, c.buttonLeft) << c.style;
  }
}

TEST(SyLibFrmMsg, DialogShowsTheLayout) {
  TestContext t;
  SyLibFrmMsg dlg;
  const QString prompt =
      "Prvi red\r\nDrugi, puno dulji red poruke koji određuje širinu\r\nTreći <b>&red</b>";
  dlg.prepare(prompt, 48, "Upozorenje");
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), "Upozorenje");
  auto* label = dlg.findChild<QLabel*>("lbText");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QString(prompt).replace("\r\n", "\n"));  // plain text, nothing wrapped
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  const QList<QPushButton*> shown = visibleButtons(dlg);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0]->text(), U);
  int icons = 0;
  for (QLabel* icon : dlg.findChildren<QLabel*>("IconImage")) {
    if (!icon->isVisible()) continue;
    ++icons;
    EXPECT_EQ(icon->property("Index").toInt(), 2);
    EXPECT_EQ(icon->geometry(), QRect(8, 16, 32, 32));
  }
  EXPECT_EQ(icons, 1);
  // Three lines are taller than one; the long line makes the box wider than the label.
  SyLibFrmMsg one;
  one.prepare("Prvi red", 48, "x");
  EXPECT_GT(dlg.layout().innerHeight, one.layout().innerHeight);
  EXPECT_EQ(dlg.width(), 8 + 32 + 8 + label->width() + 8);
  EXPECT_EQ(dlg.width(), qRound(dlg.layout().innerWidth / 15.0));
  EXPECT_EQ(shown[0]->geometry().top(), qRound(dlg.layout().buttonTop / 15.0));
}

TEST(SyLibFrmMsg, KeysAndButtonsGiveResultCodes) {
  TestContext t;
  struct Case {
    int style;
    int key;  // pressed on the focused button; 0: click the button named below
    QString click;
    int result;
  };
  const Case cases[] = {
      {48, Qt::Key_Return, "", 1},
      {48, Qt::Key_Escape, "", 0},
      {36, 0, D, 6},
      {36, 0, N, 7},
      {36, Qt::Key_Escape, "", 0},
      {256 + 4, Qt::Key_Return, "", 7},
      {68, Qt::Key_Enter, "", 6},
      {53, 0, V, 4},
      {53, 0, O, 2},
      {2, 0, R, 3},
      {2, 0, Z, 5},
      {4096, Qt::Key_Escape, "", 0},
      {1, Qt::Key_Space, "", 1},
  };
  for (const auto& c : cases) {
    SyLibFrmMsg dlg;
    dlg.prepare("Poruka", c.style, "t");
    dlg.setResult(-1);
    dlg.show();
    if (c.key) {
      QWidget* target = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
      press(target, c.key);
    } else {
      for (QPushButton* b : visibleButtons(dlg))
        if (b->text() == c.click) b->click();
    }
    EXPECT_EQ(dlg.result(), c.result) << c.style << " " << c.key << " " << c.click.toStdString();
    EXPECT_FALSE(dlg.isVisible()) << c.style;
  }
}

TEST(SyLibFrmMsg, HelpButtonDoesNothing) {
  TestContext t;
  SyLibFrmMsg dlg;
  dlg.prepare("Poruka", 16384 + 768 + 1, "t");  // first focus on the fourth button, which is hidden
  dlg.setResult(-1);
  dlg.show();
  const QList<QPushButton*> shown = visibleButtons(dlg);
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[2]->text(), P);
  shown[2]->click();
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_EQ(dlg.focusWidget(), shown[0]);  // the ring 3, 0, 1, 2 with button 3 hidden
  press(dlg.focusWidget(), Qt::Key_Tab);
  press(dlg.focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(dlg.focusWidget(), shown[2]);
  press(dlg.focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), -1);
  press(dlg.focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), 0);
}

// The installed responder shows the real dialog modally through app().msg.
TEST(SyLibFrmMsg, InstalledAsTheMessageBox) {
  TestContext t;
  SyLibFrmMsg::install();
  QString caption, text;
  onDialog([&](SyLibFrmMsg* dlg) {
    caption = dlg->windowTitle();
    text = dlg->findChild<QLabel*>("lbText")->text();
    press(dlg->focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(t.ctx.msg.MsgBox("Obrisati zapis?", 256 + 32 + 4, ""), 7);
  EXPECT_EQ(caption, "test_ui");
  EXPECT_EQ(text, "Obrisati zapis?");
  onDialog([&](SyLibFrmMsg* dlg) { press(dlg->focusWidget(), Qt::Key_Escape); });
  EXPECT_EQ(t.ctx.msg.MsgBox("Spremiti?", 36, "Korvena"), 0);
  EXPECT_TRUE(t.messages.empty());  // the recorder of the test context was replaced
}

#include <QTabWidget>
#include "fakemainwindow.h"
#include "support/testcontext.h"
#include "ui/formplacement.h"
#include "ui/mainwindowhost.h"
#include "ui/twips.h"
#include "uitest.h"

namespace {

TEST(Placement, ArithmeticInTwips) {
  const QSizeF screen(19200, 14400), form(6000, 3000);
  struct Case {
    const char* name;
    QPointF (*fn)(QSizeF, QSizeF);
    QPointF expected;
  };
  const Case cases[] = {
      {"LeftTop", sy_placement::LeftTop, {0, 0}},
      {"LeftBottom", sy_placement::LeftBottom, {0, 11400}},
      {"CenterTop", sy_placement::CenterTop, {6600, 0}},
      {"TopRight", sy_placement::TopRight, {12960, 0}},
      {"CenterBottom", sy_placement::CenterBottom, {6600, 11000}},
      {"Center", sy_placement::Center, {6600, 5700}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fn(screen, form), c.expected) << c.name;
  // A form larger than the screen goes where the formulas say, off the edge.
  EXPECT_EQ(sy_placement::Center(QSizeF(3000, 3000), QSizeF(5000, 4000)), QPointF(-1000, -500));
  EXPECT_EQ(sy_twips::ToPixels(1500), 100);
  EXPECT_EQ(sy_twips::ToPixels(1500, 1.25), 125);
  EXPECT_DOUBLE_EQ(sy_twips::FromPixels(100, 2.0), 750);
}

TEST(Placement, RoutinesMoveAndSizeAWindow) {
  TestContext tc;
  QWidget w;
  w.show();
  sy_util::FormSize(&w, 6000, 3000, 1);
  const QSizeF size = sy_util::FormSizeTw(&w);
  EXPECT_NEAR(size.width(), 6000, 15);
  EXPECT_NEAR(size.height(), 3000, 15);
  const QSizeF screen = sy_util::ScreenSizeTw(&w);
  const auto leftTw = [&w] { return sy_twips::FromPixels(&w, w.frameGeometry().left()); };
  const auto topTw = [&w] { return sy_twips::FromPixels(&w, w.frameGeometry().top()); };
  sy_util::FormTopRight(&w);
  EXPECT_NEAR(screen.width() - leftTw() - size.width(), 240, 15);
  EXPECT_NEAR(topTw(), 0, 15);
  sy_util::FormCenterBottom(&w);
  EXPECT_NEAR(screen.height() - topTw() - size.height(), 400, 15);
  sy_util::FormCenterTop(&w);
  EXPECT_NEAR(leftTw(), (screen.width() - size.width()) / 2, 15);

  // Without the fixed flag a form only grows.
  sy_util::FormSize(&w, 4000, 5000, 0);
  EXPECT_NEAR(sy_util::FormSizeTw(&w).width(), 6000, 15);
  EXPECT_NEAR(sy_util::FormSizeTw(&w).height(), 5000, 15);
}

TEST(Placement, FormSizeLeavesTheMaximisedStateOnlyToGrow) {
  TestContext tc;
  QWidget w;
  w.showMaximized();
  QTest::qWait(1);
  const QSizeF max = sy_util::FormSizeTw(&w);
  sy_util::FormSize(&w, int(max.width()) - 1500, 3000, 0);
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  sy_util::FormSize(&w, int(max.width()) + 1500, 3000, 0);
  EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
  EXPECT_NEAR(sy_util::FormSizeTw(&w).width(), max.width() + 1500, 15);
}

TEST(MainWindowRoutines, StatusBarToolbarAndOpenForms) {
  TestContext tc;
  FakeMainWindow host(tc.ctx);
  struct Case {
    const char* key;
    const char* text;
    const char* panel;  // nullptr: not written
  };
  const Case cases[] = {
      {"nf", "Žitar d.o.o.", "[Žitar d.o.o.]"},
      {"nf", " - ", "[????????????????????]"},
      {"nf", "", "[????????????????????]"},
      {"tg", "2026", "[2026]"},
      {"tg", "", "[????]"},
      {"rk", "-",
       "[??????????"
       "-??????????]"},
      {"rk", "", "[]"},
      {"us", "ANA", "ANA"},
      {"us", "", ""},
      {"td", "x", nullptr},
  };
  for (const Case& c : cases) {
    host.panels.clear();
    sy_util::StatusBarText(QString::fromLatin1(c.key), QString::fromUtf8(c.text));
    if (c.panel)
      EXPECT_EQ(host.panels.value(QString::fromLatin1(c.key)), QString::fromUtf8(c.panel))
          << c.key << c.text;
    else
      EXPECT_TRUE(host.panels.isEmpty()) << c.key;
  }

  sy_util::ToolbarMdiVisible(0);
  EXPECT_FALSE(host.toolbarVisible);
  sy_util::ToolbarMdiVisible(1);
  EXPECT_TRUE(host.toolbarVisible);

  EXPECT_TRUE(sy_util::NemaOtvorenihFormi());
  EXPECT_FALSE(sy_util::IsFormLoaded(QStringLiteral("maintavir")));
  QWidget menu, list;
  menu.setObjectName(QStringLiteral("sy_menu"));
  menu.setProperty("Tag", QStringLiteral("SYS"));
  host.open(&menu);
  EXPECT_TRUE(sy_util::NemaOtvorenihFormi());
  list.setObjectName(QStringLiteral("mp_e_part0"));
  host.open(&list);
  EXPECT_FALSE(sy_util::NemaOtvorenihFormi());
  EXPECT_TRUE(sy_util::IsFormLoaded(QStringLiteral("mp_e_part0")));
  EXPECT_FALSE(sy_util::IsFormLoaded(QStringLiteral("MP_E_PART0")));
}

TEST(MainWindowRoutines, TabIndexByCaption) {
  QTabWidget tabs;
  tabs.addTab(new QWidget, QStringLiteral("Osnovno"));
  tabs.addTab(new QWidget, QStringLiteral("Adrese"));
  EXPECT_EQ(sy_util::TabIndexByCaption(&tabs, QStringLiteral("Adrese")), 1);
  EXPECT_EQ(sy_util::TabIndexByCaption(&tabs, QStringLiteral("adrese")), 0);
  EXPECT_EQ(sy_util::TabIndexByCaption(&tabs, QStringLiteral("Nema")), 0);
}

}  // namespace

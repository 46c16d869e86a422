#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include "support/testcontext.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "uitest.h"

namespace {

struct StyledForm : QWidget {
  StyledForm() {
    sy_color::SetBackColor(this, sy_color::RGB(200, 100, 50));
    frame = new QGroupBox(this);
    sy_color::SetBackColor(frame, sy_color::RGB(1, 1, 1));
    label = new QLabel(QStringLiteral("Naziv:"), frame);
    sy_color::SetBackColor(label, sy_color::RGB(9, 9, 9));
    check = new QCheckBox(this);
    grid = new QTableView(this);
    tabs = new QTabWidget(this);
    tabs->addTab(new QWidget, QStringLiteral("Osnovno"));
  }
  QGroupBox* frame;
  QLabel* label;
  QCheckBox* check;
  QTableView* grid;
  QTabWidget* tabs;
};

TEST(FormStyle, StyleInitOtherThanOneLeavesTheDesign) {
  TestContext tc;
  tc.ctx.options.Style_Init = 0;
  tc.ctx.options.ColorSheme = 1;
  StyledForm f;
  const QString font = f.label->font().family();
  sy_cont::FormStyle(&f);
  EXPECT_EQ(sy_color::BackColor(&f), sy_color::RGB(200, 100, 50));
  EXPECT_EQ(sy_color::BackColor(f.label), sy_color::RGB(9, 9, 9));
  EXPECT_EQ(f.label->font().family(), font);
}

TEST(FormStyle, SchemeZeroKeepsTheFormColourButControlsTakeTheirContainers) {
  TestContext tc;
  StyledForm f;
  sy_cont::FormStyle(&f);
  EXPECT_EQ(sy_color::BackColor(&f), sy_color::RGB(200, 100, 50));
  // The frame takes the form's colour first, then the label takes the frame's.
  EXPECT_EQ(sy_color::BackColor(f.frame), sy_color::RGB(200, 100, 50));
  EXPECT_EQ(sy_color::BackColor(f.label), sy_color::RGB(200, 100, 50));
  EXPECT_EQ(sy_color::BackColor(f.check), sy_color::RGB(200, 100, 50));
  EXPECT_EQ(f.label->font().family(), QStringLiteral("Microsoft Sans Serif"));
  EXPECT_FALSE(f.frame->isFlat());
  EXPECT_FALSE(f.grid->alternatingRowColors());
}

TEST(FormStyle, SchemesColourTheFormTabsAndGridRows) {
  struct Case {
    int scheme;
    int first, second, rowA, rowB;
  };
  const Case cases[] = {
      {1, sy_color::RGB(141, 176, 216), sy_color::RGB(189, 209, 232), sy_color::RGB(219, 230, 238),
       sy_color::RGB(214, 226, 235)},
      {4, sy_color::RGB(205, 205, 205), sy_color::RGB(235, 235, 235), sy_color::White,
       sy_color::RGB(250, 250, 250)},
  };
  for (const Case& c : cases) {
    TestContext tc;
    tc.ctx.options.ColorSheme = qint16(c.scheme);
    tc.ctx.options.Style = 2;
    tc.ctx.options.TDBGRID_WRAPTEXT = 1;
    StyledForm f;
    sy_cont::FormStyle(&f);
    EXPECT_EQ(sy_color::BackColor(&f), c.first) << c.scheme;
    EXPECT_EQ(sy_color::BackColor(f.tabs), c.first) << c.scheme;
    EXPECT_EQ(sy_color::BackColor(f.tabs->widget(0)), c.second) << c.scheme;
    EXPECT_TRUE(f.grid->alternatingRowColors());
    EXPECT_EQ(sy_color::FromQColor(f.grid->palette().color(QPalette::Base)), c.rowA);
    EXPECT_EQ(sy_color::FromQColor(f.grid->palette().color(QPalette::AlternateBase)), c.rowB);
    EXPECT_TRUE(f.grid->wordWrap());
    EXPECT_TRUE(f.frame->isFlat());
  }
  EXPECT_EQ(sy_cont::SchemeColors(6).first, -1);
}

}  // namespace

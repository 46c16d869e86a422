#include "ui/syformdialog.h"
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include "support/testcontext.h"
#include "ui/formparts.h"
#include "ui/tdbtext.h"
#include "uitest.h"

namespace {

// A dialog that writes down what its keys did.
class KeyForm : public SyFormDialog {
 public:
  explicit KeyForm(bool pageDown = true) {
    auto* lay = new QVBoxLayout(this);
    for (TdbText** t : {&first, &second}) {
      *t = new TdbText(this);
      lay->addWidget(*t);
      CtrlArray.Add(*t);
    }
    list = new QComboBox(this);
    list->addItems({QStringLiteral("A"), QStringLiteral("B")});
    lay->addWidget(list);
    SetPageDownConfirms(pageDown);
  }
  QStringList log;
  TdbText* first;
  TdbText* second;
  QComboBox* list;

 protected:
  void Confirm() override {
    log << QStringLiteral("confirm");
    accept();
  }
  void Cancel() override {
    log << QStringLiteral("cancel");
    SyFormDialog::Cancel();
  }
  void LookUp(QWidget* ctrl) override { log << QStringLiteral("lookup ") + ctrl->objectName(); }
};

}  // namespace

TEST(FormDialog, TheKeysOfTheConventionsWhereverTheFocusIs) {
  TestContext t;
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool pageDown;
    const char* logged;  // empty: nothing happened and the dialog stays open
  };
  const Case cases[] = {
      {Qt::Key_PageDown, Qt::NoModifier, true, "confirm"},
      {Qt::Key_F2, Qt::ShiftModifier, true, "confirm"},
      {Qt::Key_Escape, Qt::NoModifier, true, "cancel"},
      {Qt::Key_F10, Qt::ShiftModifier, true, "cancel"},
      {Qt::Key_PageDown, Qt::NoModifier, false, ""},
      {Qt::Key_F2, Qt::ShiftModifier, false, "confirm"},
  };
  for (const Case& c : cases) {
    KeyForm f(c.pageDown);
    ASSERT_TRUE(uitest::showActive(&f));
    f.second->setFocus();
    QTest::keyClick(f.second, c.key, c.mods);
    EXPECT_EQ(f.log.join(','), QString::fromLatin1(c.logged)) << c.key << " " << c.pageDown;
    EXPECT_EQ(f.isVisible(), *c.logged == 0) << c.key;
  }
}

TEST(FormDialog, EnterMovesAndF2LooksUp) {
  TestContext t;
  KeyForm f;
  f.first->setObjectName(QStringLiteral("tdbt_first"));
  ASSERT_TRUE(uitest::showActive(&f));
  f.first->setFocus();
  uitest::key(Qt::Key_Return);
  EXPECT_EQ(uitest::focused(), f.second);
  uitest::key(Qt::Key_Up);
  EXPECT_EQ(uitest::focused(), f.first);
  uitest::key(Qt::Key_F2);
  EXPECT_EQ(f.log, QStringList{"lookup tdbt_first"});
  EXPECT_TRUE(f.isVisible());
}

// An Esc that closes an open drop-down list belongs to the list; only the next one cancels.
TEST(FormDialog, EscOfADropDownListStaysWithTheList) {
  TestContext t;
  KeyForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.list->setFocus();
  f.list->showPopup();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyPress(popup, Qt::Key_Escape);
  QTest::keyRelease(f.list, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.log.isEmpty());
  QTest::keyClick(f.list, Qt::Key_Escape);
  EXPECT_EQ(f.log, QStringList{"cancel"});
}

// PgDn on a list box confirms the dialog with the item chosen; it does not move the list on.
TEST(FormDialog, PageDownOnAListConfirmsWithItsItem) {
  TestContext t;
  KeyForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.list->setFocus();
  QTest::keyClick(f.list, Qt::Key_PageDown);
  EXPECT_EQ(f.log, QStringList{"confirm"});
  EXPECT_EQ(f.list->currentText(), QStringLiteral("A"));
}

namespace {

// A form of many fields under a tool bar, with its buttons below, as tall as rows makes it.
class TallForm : public SyFormDialog {
 public:
  explicit TallForm(int rows) {
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QToolBar(this));
    auto* form = new QFormLayout;
    for (int i = 0; i < rows; ++i) {
      auto* t = new TdbText(this);
      t->setObjectName(QStringLiteral("field%1").arg(i));
      form->addRow(QStringLiteral("Polje %1:").arg(i), t);
      CtrlArray.Add(t);
      fields << t;
    }
    lay->addLayout(form);
    ok = form_parts::ButtonRow(this, lay, {{"cmdb_uredu", QStringLiteral("U redu")}}).front();
  }
  QList<TdbText*> fields;
  QPushButton* ok;
  int confirmed = 0;

 protected:
  void Confirm() override { ++confirmed; }
};

QScrollArea* scrollOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* s = qobject_cast<QScrollArea*>(p)) return s;
  return nullptr;
}

}  // namespace

// A form taller than the screen scrolls its fields and keeps its tool bar and buttons in view;
// the keys still reach it from a field below the fold, and moving there scrolls to it. A form
// that fits keeps its layout.
TEST(FormDialog, ATallFormScrollsItsBodyAndKeepsItsButtonsInView) {
  TestContext t;
  TallForm small(3);
  ASSERT_TRUE(uitest::showActive(&small));
  EXPECT_EQ(small.findChild<QScrollArea*>(), nullptr);

  TallForm tall(80);
  ASSERT_GT(tall.sizeHint().height(), 1400);
  ASSERT_TRUE(uitest::showActive(&tall));
  const QRect screen = tall.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(tall.frameGeometry())) << tall.height();
  EXPECT_EQ(scrollOf(tall.ok), nullptr);
  EXPECT_EQ(scrollOf(tall.findChild<QToolBar*>()), nullptr);
  EXPECT_TRUE(tall.rect().contains(QRect(tall.ok->mapTo(&tall, QPoint()), tall.ok->size())));
  QScrollArea* scroll = scrollOf(tall.fields.last());
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);

  // Enter from field to field down to the last: the area follows the focus.
  tall.fields.first()->setFocus();
  for (int i = 1; i < tall.fields.size(); ++i) uitest::key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), tall.fields.last());
  EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
  const QRect last(tall.fields.last()->mapTo(scroll->viewport(), QPoint()),
                   tall.fields.last()->size());
  EXPECT_TRUE(scroll->viewport()->rect().contains(last));
  uitest::key(Qt::Key_F2, Qt::ShiftModifier);
  uitest::key(Qt::Key_PageDown);
  EXPECT_EQ(tall.confirmed, 2);
}

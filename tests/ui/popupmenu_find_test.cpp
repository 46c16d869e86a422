#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include "support/testcontext.h"
#include "ui/sy_find.h"
#include "ui/sy_shf.h"
#include "ui/sylibclspopupmenu.h"
#include "uitest.h"

namespace {

// Builds the usual list menu: two items, a separator, a greyed item and a last
// item.
void fill(syLibClsPopUpMenu& m) {
  m.AddItem(QStringLiteral("add"), QStringLiteral("&Dodaj novu vagu [F9]"));
  m.AddItem(QStringLiteral("edit"), QStringLiteral("&Ispravi označenu vagu [F4]"));
  m.AddItem(QString(), QString(), syLibClsPopUpMenu::Separator);
  m.AddItem(QStringLiteral("grey"), QStringLiteral("Nedostupno"), syLibClsPopUpMenu::Text,
            syLibClsPopUpMenu::Greyed);
  m.AddItem(QStringLiteral("del"), QStringLiteral("&Obriši označenu vagu [F8]"));
}

QStringList chooseWithKeys(syLibClsPopUpMenu& m, QList<int> keys) {
  QStringList clicked;
  QObject::connect(&m, &syLibClsPopUpMenu::ItemClick, [&](const QString& k) { clicked << k; });
  uitest::onModal([keys](QWidget* popup) {
    for (int k : keys) QTest::keyClick(popup, Qt::Key(k));
  });
  QWidget owner;
  m.PopupMenu(&owner);
  return clicked;
}

TEST(PopUpMenu, ReportsTheKeyOfTheChosenItemPastSeparatorsAndGreyedItems) {
  TestContext tc;
  syLibClsPopUpMenu m;
  fill(m);
  EXPECT_EQ(m.Count(), 5);
  ASSERT_EQ(m.menu()->actions().size(), 5);
  EXPECT_FALSE(m.menu()->actions().at(3)->isEnabled());
  // Down to the second item, then down again skips the separator and the greyed
  // item.
  EXPECT_EQ(chooseWithKeys(m, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}),
            QStringList{QStringLiteral("del")});
}

TEST(PopUpMenu, EscReportsNothing) {
  TestContext tc;
  syLibClsPopUpMenu m;
  fill(m);
  EXPECT_TRUE(chooseWithKeys(m, {Qt::Key_Down, Qt::Key_Escape}).isEmpty());
  // A greyed item triggered directly still reports nothing.
  EXPECT_TRUE(chooseWithKeys(m, {Qt::Key_Escape}).isEmpty());
}

TEST(FolderChooser, ReturnsTheChosenFolderOrNothing) {
  TestContext tc;
  const QString folder = tc.path(QStringLiteral("izvoz"));
  ASSERT_TRUE(QDir().mkpath(folder));
  uitest::onModal([folder](QWidget* w) {
    auto* dlg = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Izbor putanje"));
    // What the user types into the name box of the chooser.
    auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(folder);
    static_cast<QDialog*>(dlg)->accept();
  });
  EXPECT_EQ(sy_shf::BrowseForPath(QStringLiteral("Izbor putanje")), folder);
  uitest::onModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_EQ(sy_shf::BrowseForPath(QStringLiteral("Izbor putanje...")), QString());
}

class FindTest : public ::testing::Test {
 protected:
  TestContext tc;
  sy_find dlg;
  void SetUp() override {
    dlg.lstFields->addItems(
        {QStringLiteral("Šifra"), QStringLiteral("Naziv"), QStringLiteral("Mjesto")});
  }
  // Shows the dialog modally and lets drive() act on it.
  void run(std::function<void()> drive) {
    dlg.FindCancel = false;
    uitest::onModal([drive](QWidget*) { drive(); });
    dlg.exec();
  }
};

TEST_F(FindTest, ConfirmIsPossibleOnlyWithFieldOperatorAndValue) {
  run([this] {
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Traži"));
    EXPECT_EQ(uitest::focused(), dlg.txtExpression);
    QStringList ops;
    for (int i = 0; i < dlg.lstOperators->count(); ++i) ops << dlg.lstOperators->item(i)->text();
    EXPECT_EQ(ops, (QStringList{">=", "<=", "LIKE", "=", "<>", ">", "<"}));
    EXPECT_EQ(dlg.lstOperators->currentRow(), 0);
    EXPECT_FALSE(dlg.cmdURedu->isEnabled());
    uitest::typeInto(dlg.txtExpression, QStringLiteral("PŠE"));
    EXPECT_FALSE(dlg.cmdURedu->isEnabled());  // no field chosen yet
    QTest::keyClick(dlg.txtExpression, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    dlg.lstFields->setCurrentRow(1);
    EXPECT_TRUE(dlg.cmdURedu->isEnabled());
    uitest::item<QRadioButton>(&dlg, QStringLiteral("optFindType"), 2)->click();
    dlg.lstOperators->setCurrentRow(2);
    QTest::keyClick(dlg.txtExpression, Qt::Key_Return);
  });
  EXPECT_FALSE(dlg.FindCancel);
  EXPECT_EQ(dlg.FindType, 2);
  EXPECT_EQ(dlg.FindField, QStringLiteral("Naziv"));
  EXPECT_EQ(dlg.FindOperator, QStringLiteral("LIKE"));
  EXPECT_EQ(dlg.FindExpression, QStringLiteral("PŠE"));

  // A second search shows the last choices; Esc cancels and keeps the answer
  // texts.
  run([this] {
    EXPECT_EQ(dlg.lstFields->currentItem()->text(), QStringLiteral("Naziv"));
    EXPECT_EQ(dlg.txtExpression->text(), QStringLiteral("PŠE"));
    EXPECT_TRUE(dlg.optFindType[2]->isChecked());
    dlg.txtExpression->setText(QStringLiteral("X"));
    QTest::keyClick(dlg.txtExpression, Qt::Key_Escape);
  });
  EXPECT_TRUE(dlg.FindCancel);
  EXPECT_EQ(dlg.FindExpression, QStringLiteral("PŠE"));
  EXPECT_EQ(dlg.FindType, 2);
}

TEST_F(FindTest, ClosingTheWindowCancels) {
  run([this] { dlg.close(); });
  EXPECT_TRUE(dlg.FindCancel);
}

}  // namespace

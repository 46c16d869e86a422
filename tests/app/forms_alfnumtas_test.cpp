#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/forms/sy_alfnumtas.h"
#include "ui/uitest.h"

namespace {

using uitest::child;
using uitest::item;

void press(QWidget* w, int index) {
  item<QPushButton>(w, QStringLiteral("cmdb_cmd_key"), index)->click();
}

TEST(Alfnumtas, TypesAtTheCaretWithoutReplacingTheSelection) {
  sy_alfnumtas k(QStringLiteral("Korisničko ime:"), QStringLiteral("abc"), QString());
  ASSERT_TRUE(uitest::showActive(&k));
  auto* box = child<QLineEdit>(&k, QStringLiteral("tdbt_alfnum"));
  EXPECT_EQ(box->selectedText(), QStringLiteral("abc"));
  press(&k, 38);  // "x"
  EXPECT_EQ(box->text(), QStringLiteral("xabc"));
  EXPECT_EQ(box->cursorPosition(), 1);
  press(&k, 0);  // "¸" types nothing
  EXPECT_EQ(box->text(), QStringLiteral("xabc"));
  EXPECT_EQ(box->cursorPosition(), 1);
  child<QPushButton>(&k, QStringLiteral("cmdb_key_capslock"))->click();
  EXPECT_TRUE(child<QCheckBox>(&k, QStringLiteral("chkb_capslock"))->isChecked());
  EXPECT_EQ(item<QPushButton>(&k, QStringLiteral("cmdb_cmd_key"), 23)->text(), QStringLiteral("Š"));
  press(&k, 23);
  EXPECT_EQ(box->text(), QStringLiteral("xŠabc"));
  box->setCursorPosition(2);
  child<QPushButton>(&k, QStringLiteral("cmdb_key_backspace"))->click();
  EXPECT_EQ(box->text(), QStringLiteral("xŠab"));
  EXPECT_EQ(box->cursorPosition(), 4);
  child<QPushButton>(&k, QStringLiteral("cmdb_uredu"))->click();
  EXPECT_EQ(k.Result(), QStringLiteral("xŠab"));
}

TEST(Alfnumtas, EscapeGivesTheTextBackAndEnterTakesTheNew) {
  sy_alfnumtas k(QStringLiteral("Lozinka:"), QStringLiteral("tajna"), QStringLiteral("*"));
  ASSERT_TRUE(uitest::showActive(&k));
  auto* box = child<QLineEdit>(&k, QStringLiteral("tdbt_alfnum"));
  EXPECT_EQ(box->echoMode(), QLineEdit::Password);
  press(&k, 12);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(k.Result(), QStringLiteral("tajna"));

  sy_alfnumtas k2(QStringLiteral("Lozinka:"), QStringLiteral("tajna"), QStringLiteral("*"));
  ASSERT_TRUE(uitest::showActive(&k2));
  auto* box2 = child<QLineEdit>(&k2, QStringLiteral("tdbt_alfnum"));
  child<QPushButton>(&k2, QStringLiteral("cmdb_key_space"))->click();  // replaces the selection
  press(&k2, 1);
  QTest::keyClick(box2, Qt::Key_Return);
  EXPECT_EQ(k2.Result(), QStringLiteral(" 1"));
  EXPECT_FALSE(k2.isVisible());
}

}  // namespace

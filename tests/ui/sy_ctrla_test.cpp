#include "ui/sy_ctrla.h"
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "support/testcontext.h"
#include "ui/sy_color.h"
#include "ui/sy_cont.h"
#include "ui/sy_keys.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/tdbtime.h"
#include "uitest.h"

using uitest::focused;
using uitest::key;

namespace {

constexpr int kInput = sy_color::RGB(255, 255, 180);

// A form whose collection holds one control of each kind, in its Enter order,
// and that writes down every event it receives.
class ChainForm : public QDialog, public sy_ctrla_events {
 public:
  ChainForm() : CtrlArray(this) {
    auto* lay = new QVBoxLayout(this);
    tdbt_naz = add<TdbText>("tdbt_naz", lay);
    tdbn_kol = add<TdbNumber>("tdbn_kol", lay);
    tdbd_dat = add<TdbDate>("tdbd_dat", lay);
    tdbd_dat->setReadOnly(true);
    tdbt_vri = add<TdbTime>("tdbt_vri", lay);
    tdbt_vri->setReadOnly(true);
    tdbt_off = add<TdbText>("tdbt_off", lay);
    tdbt_off->setEnabled(false);
    tdbt_hid = add<TdbText>("tdbt_hid", lay);
    tdbt_hid->setVisible(false);
    cbox_vrs = add<QComboBox>("cbox_vrs", lay);
    cbox_vrs->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    cmdb_uredu = add<QPushButton>("cmdb_uredu", lay);
    for (QWidget* w :
         {(QWidget*)tdbt_naz, (QWidget*)tdbn_kol, (QWidget*)tdbd_dat, (QWidget*)tdbt_vri,
          (QWidget*)tdbt_off, (QWidget*)tdbt_hid, (QWidget*)cbox_vrs, (QWidget*)cmdb_uredu})
      CtrlArray.Add(w);
  }

  template <class T>
  T* add(const char* name, QVBoxLayout* lay) {
    auto* w = new T(this);
    w->setObjectName(QString::fromLatin1(name));
    lay->addWidget(w);
    return w;
  }

  void CtrlArray_KeyDown(QWidget* c, int& KeyCode, int& Shift) override {
    log << QStringLiteral("KeyDown %1 %2 %3").arg(sy_ctrla::ControlName(c)).arg(KeyCode).arg(Shift);
    if (onKeyDown) onKeyDown(c, KeyCode, Shift);
    sy_cont::CtrlKeyDown(CtrlArray, c, KeyCode, Shift);
  }
  void CtrlArray_KeyPress(QWidget* c, int& KeyAscii) override {
    if (onKeyPress) onKeyPress(c, KeyAscii);
  }
  void CtrlArray_GotFocus(QWidget* c) override {
    log << QStringLiteral("GotFocus ") + c->objectName();
  }
  void CtrlArray_LostFocus(QWidget* c) override {
    log << QStringLiteral("LostFocus ") + c->objectName();
  }
  void CtrlArray_Change(QWidget* c) override { log << QStringLiteral("Change ") + c->objectName(); }
  void CtrlArray_DropDown(QWidget* c) override {
    log << QStringLiteral("DropDown ") + c->objectName();
  }
  void CtrlArray_KeyUp(QWidget* c, int& KeyCode, int&) override {
    log << QStringLiteral("KeyUp %1 %2").arg(c->objectName()).arg(KeyCode);
  }

  QStringList logged(const QString& prefix) const {
    return log.filter(QRegularExpression("^" + prefix));
  }

  sy_ctrla CtrlArray;
  TdbText* tdbt_naz;
  TdbNumber* tdbn_kol;
  TdbDate* tdbd_dat;
  TdbTime* tdbt_vri;
  TdbText* tdbt_off;
  TdbText* tdbt_hid;
  QComboBox* cbox_vrs;
  QPushButton* cmdb_uredu;
  QStringList log;
  std::function<void(QWidget*, int&, int&)> onKeyDown;
  std::function<void(QWidget*, int&)> onKeyPress;
};

class CtrlArrayTest : public ::testing::Test {
 protected:
  TestContext tc;
};

TEST_F(CtrlArrayTest, EnterDownAndUpWalkTheUsableControlsAndWrap) {
  ChainForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.tdbt_naz->setFocus();
  // Read-only text, number and date boxes, disabled and hidden controls are
  // passed over; a read-only time box is not.
  const char* const enterOrder[] = {"tdbn_kol", "tdbt_vri", "cbox_vrs", "cmdb_uredu", "tdbt_naz"};
  for (const char* name : enterOrder) {
    key(Qt::Key_Return);
    EXPECT_EQ(focused()->objectName(), QLatin1String(name));
  }
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), f.tdbn_kol);
  key(Qt::Key_Up);
  EXPECT_EQ(focused(), f.tdbt_naz);
  key(Qt::Key_Up);  // wraps to the last
  EXPECT_EQ(focused(), f.cmdb_uredu);

  // With a shift state, or any other key, the focus stays.
  f.tdbt_naz->setFocus();
  key(Qt::Key_Return, Qt::ShiftModifier);
  key(Qt::Key_Down, Qt::ControlModifier);
  key(Qt::Key_PageDown);
  EXPECT_EQ(focused(), f.tdbt_naz);
  EXPECT_TRUE(f.log.contains(QStringLiteral("KeyDown tdbt_naz 13 1")));
  EXPECT_TRUE(f.log.contains(QStringLiteral("KeyDown tdbt_naz 34 0")));
}

TEST_F(CtrlArrayTest, ListAndComboRaiseOnlyEnterAndKeepTheirArrows) {
  ChainForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.cbox_vrs->setFocus();
  f.log.clear();
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), f.cbox_vrs);
  EXPECT_EQ(f.cbox_vrs->currentIndex(), 1);
  EXPECT_TRUE(f.logged("KeyDown").isEmpty());
  EXPECT_TRUE(f.logged("KeyUp").isEmpty());
  key(Qt::Key_Return);
  EXPECT_EQ(f.logged("KeyDown"), QStringList{QStringLiteral("KeyDown cbox_vrs 13 0")});
  EXPECT_EQ(focused(), f.cmdb_uredu);

  QListWidget lst;
  lst.addItems({QStringLiteral("x"), QStringLiteral("y")});
  lst.setObjectName(QStringLiteral("lst"));
  sy_ctrla arr(&f);
  arr.Add(&lst);
  ASSERT_TRUE(uitest::showActive(&lst));
  lst.setFocus();
  lst.setCurrentRow(0);
  f.log.clear();
  key(Qt::Key_Down);
  EXPECT_EQ(lst.currentRow(), 1);
  EXPECT_TRUE(f.logged("KeyDown").isEmpty());
}

TEST_F(CtrlArrayTest, EnterStaysWhenEveryOtherControlIsUnusable) {
  ChainForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  for (QWidget* w :
       {(QWidget*)f.tdbn_kol, (QWidget*)f.tdbt_vri, (QWidget*)f.cbox_vrs, (QWidget*)f.cmdb_uredu})
    w->setEnabled(false);
  f.tdbt_naz->setFocus();
  key(Qt::Key_Return);
  EXPECT_EQ(focused(), f.tdbt_naz);
}

TEST_F(CtrlArrayTest, MultiLineTextBoxKeepsEnterButAPlainMultiLineBoxMoves) {
  ChainForm f;
  auto* memo = new TdbTextMulti(&f);
  memo->setObjectName(QStringLiteral("tdbt_nap"));
  auto* plain = new QPlainTextEdit(&f);
  plain->setObjectName(QStringLiteral("txt_plain"));
  f.layout()->addWidget(memo);
  f.layout()->addWidget(plain);
  f.CtrlArray.Add(memo);
  f.CtrlArray.Add(plain);
  ASSERT_TRUE(uitest::showActive(&f));
  memo->setFocus();
  uitest::type(QStringLiteral("a"));
  key(Qt::Key_Return);
  uitest::type(QStringLiteral("b"));
  EXPECT_EQ(focused(), memo);
  EXPECT_EQ(memo->text(), QStringLiteral("a\nb"));
  plain->setFocus();
  key(Qt::Key_Return);
  EXPECT_EQ(focused(), f.tdbt_naz);
  EXPECT_EQ(plain->toPlainText(), QString());
}

TEST_F(CtrlArrayTest, FocusColoursTheInputAndRestoresTheColourOfItsTag) {
  ChainForm f;
  EXPECT_EQ(f.tdbt_naz->property("Tag").toString(), QStringLiteral("BCK:16777215"));
  f.tdbt_naz->setText(QStringLiteral("abc"));
  f.tdbn_kol->setValue(1234.5);
  ASSERT_TRUE(uitest::showActive(&f));
  f.tdbt_naz->setFocus();
  EXPECT_EQ(sy_color::BackColor(f.tdbt_naz), kInput);
  EXPECT_EQ(f.tdbt_naz->selectedText(), QStringLiteral("abc"));
  key(Qt::Key_Return);
  EXPECT_EQ(f.tdbn_kol->selectedText(), QStringLiteral("1234,50"));
  EXPECT_EQ(sy_color::BackColor(f.tdbt_naz), sy_color::White);
  EXPECT_EQ(f.logged("GotFocus|LostFocus"),
            (QStringList{"GotFocus tdbt_naz", "LostFocus tdbt_naz", "GotFocus tdbn_kol"}));

  // A tag the form changed gives white; a control added while it shows the
  // input colour keeps it.
  sy_color::SetBackColor(f.tdbt_naz, sy_color::RGB(10, 20, 30));
  f.tdbt_naz->setProperty("Tag", QStringLiteral("mine"));
  f.tdbt_naz->setFocus();
  f.tdbn_kol->setFocus();
  EXPECT_EQ(sy_color::BackColor(f.tdbt_naz), sy_color::White);
  f.tdbt_naz->setFocus();
  f.CtrlArray.Add(f.tdbt_naz);
  EXPECT_EQ(f.tdbt_naz->property("Tag").toString(),
            QStringLiteral("BCK:") + QString::number(kInput));
  f.tdbn_kol->setFocus();
  EXPECT_EQ(sy_color::BackColor(f.tdbt_naz), kInput);
}

TEST_F(CtrlArrayTest, ChangeComesFromTypingAndSettingNotFromTheFocus) {
  ChainForm f;
  f.tdbn_kol->setValue(1234.5);
  ASSERT_TRUE(uitest::showActive(&f));
  f.log.clear();
  f.tdbn_kol->setFocus();  // "1.234,50" becomes "1234,50" for editing: no change
  f.tdbt_naz->setFocus();
  EXPECT_TRUE(f.logged("Change").isEmpty());
  f.tdbn_kol->setFocus();
  uitest::type(QStringLiteral("7"));
  f.tdbd_dat->setValue(QDate(2026, 5, 1));
  EXPECT_EQ(f.logged("Change"), (QStringList{"Change tdbn_kol", "Change tdbd_dat"}));
}

TEST_F(CtrlArrayTest, ReadOnlyBoxesAndButtonsGetNoFocusHandling) {
  ChainForm f;
  sy_color::SetBackColor(f.cmdb_uredu, sy_color::RGB(1, 2, 3));
  ASSERT_TRUE(uitest::showActive(&f));
  f.log.clear();
  f.tdbd_dat->setFocus();
  f.cmdb_uredu->setFocus();
  f.tdbt_vri->setFocus();  // a read-only time box is not tested
  EXPECT_EQ(f.logged("GotFocus|LostFocus"),
            (QStringList{"LostFocus tdbt_naz", "GotFocus tdbt_vri"}));
  EXPECT_EQ(sy_color::BackColor(f.tdbd_dat), sy_color::White);
  EXPECT_EQ(sy_color::BackColor(f.cmdb_uredu), sy_color::RGB(1, 2, 3));
  EXPECT_EQ(sy_color::BackColor(f.tdbt_vri), kInput);
}

TEST_F(CtrlArrayTest, EscOfATextBoxReachesTheFormAsF10) {
  ChainForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.onKeyDown = [](QWidget*, int& k, int&) {
    if (k == sy_keys::Escape || k == sy_keys::F10) k = 0;
  };
  f.log.clear();
  f.tdbn_kol->setFocus();
  key(Qt::Key_Escape);  // swallowed by the form
  EXPECT_TRUE(f.isVisible());
  f.tdbt_naz->setFocus();
  key(Qt::Key_Escape);  // the form's change of the copy stays with it: the
                        // dialog gets Esc
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.logged("KeyDown"), (QStringList{"KeyDown tdbn_kol 27 0", "KeyDown tdbt_naz 121 0"}));
}

TEST_F(CtrlArrayTest, HandlerChangesOfKeyCodeAndKeyAsciiReachTheControl) {
  ChainForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.onKeyPress = [](QWidget*, int& a) {
    if (a == 'x')
      a = 0;
    else if (a >= 'a' && a <= 'z')
      a = a - 'a' + 'A';
  };
  f.tdbt_naz->setFocus();
  uitest::type(QStringLiteral("axb"));
  EXPECT_EQ(f.tdbt_naz->text(), QStringLiteral("AB"));
  f.onKeyDown = [](QWidget*, int& k, int&) {
    if (k == sy_keys::F5) k = 0;
  };
  key(Qt::Key_F5);
  EXPECT_EQ(focused(), f.tdbt_naz);
  EXPECT_TRUE(f.logged("KeyUp").contains(QStringLiteral("KeyUp tdbt_naz 116")));
}

TEST_F(CtrlArrayTest, ComboDropDownTakesTheInputColour) {
  ChainForm f;
  ASSERT_TRUE(uitest::showActive(&f));
  f.cbox_vrs->showPopup();
  EXPECT_TRUE(f.log.contains(QStringLiteral("DropDown cbox_vrs")));
  EXPECT_EQ(sy_color::BackColor(f.cbox_vrs), kInput);
  f.cbox_vrs->hidePopup();
}

TEST_F(CtrlArrayTest, CollectionKeepsOneEntryPerControlAndNamesArrayMembers) {
  ChainForm f;
  const int before = f.CtrlArray.Count();
  f.CtrlArray.Add(f.tdbt_naz);
  f.CtrlArray.Add(nullptr);
  EXPECT_EQ(f.CtrlArray.Count(), before);
  EXPECT_EQ(f.CtrlArray.Item(1), f.tdbt_naz);
  EXPECT_EQ(f.CtrlArray.Item(before + 1), nullptr);
  EXPECT_EQ(f.CtrlArray.Item(0), nullptr);
  QStringList names;
  for (QWidget* w : f.CtrlArray) names << w->objectName();
  EXPECT_EQ(names.first(), QStringLiteral("tdbt_naz"));
  EXPECT_EQ(names.size(), before);

  QPushButton opt;
  opt.setObjectName(QStringLiteral("optFindType"));
  opt.setProperty("Index", 2);
  f.CtrlArray.Add(&opt);
  EXPECT_EQ(f.CtrlArray.ControlName(before + 1), QStringLiteral("optFindType(2)"));
  EXPECT_EQ(f.CtrlArray.ControlName(1), QStringLiteral("tdbt_naz"));
  f.CtrlArray.Remove(&opt);
  f.CtrlArray.Remove(1);
  EXPECT_EQ(f.CtrlArray.Count(), before - 1);
  EXPECT_EQ(f.CtrlArray.Item(1), f.tdbn_kol);

  // A second add made one connection only: one focus gives one GotFocus.
  ASSERT_TRUE(uitest::showActive(&f));
  f.CtrlArray.Add(f.tdbn_kol);
  f.log.clear();
  f.tdbn_kol->setFocus();
  EXPECT_EQ(f.logged("GotFocus"), QStringList{"GotFocus tdbn_kol"});
}

TEST_F(CtrlArrayTest, EnterInTheLastControlAsksBeforeSaving) {
  ChainForm f;
  tc.answers = {SyLibClsMsg::Yes, SyLibClsMsg::No};
  EXPECT_FALSE(
      sy_cont::CtrlEnterKey(f.CtrlArray, f.tdbt_naz, sy_keys::Return, QStringLiteral("Spremiti?")));
  EXPECT_FALSE(
      sy_cont::CtrlEnterKey(f.CtrlArray, f.cmdb_uredu, sy_keys::Down, QStringLiteral("Spremiti?")));
  EXPECT_TRUE(tc.messages.empty());
  EXPECT_TRUE(sy_cont::CtrlEnterKey(f.CtrlArray, f.cmdb_uredu, sy_keys::Return,
                                    QStringLiteral("Spremiti?")));
  EXPECT_FALSE(sy_cont::CtrlEnterKey(f.CtrlArray, f.cmdb_uredu, sy_keys::Return,
                                     QStringLiteral("Spremiti?")));
  ASSERT_EQ(tc.messages.size(), 2u);
  EXPECT_EQ(tc.messages[0].prompt, QStringLiteral("Spremiti?"));
  EXPECT_EQ(tc.messages[0].buttons, 68);
  EXPECT_EQ(tc.messages[0].title, tc.ctx.appTitle);
  EXPECT_TRUE(sy_cont::CtrlIsLastEnter(f.CtrlArray, f.cmdb_uredu, sy_keys::Return));
}

}  // namespace

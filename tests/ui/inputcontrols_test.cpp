#include <QVBoxLayout>
#include "support/testcontext.h"
#include "ui/sy_cont.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "ui/tdbtextmulti.h"
#include "ui/tdbtime.h"
#include "uitest.h"

namespace {

// A window with one box of each kind and a plain line edit to move the focus
// to.
struct Boxes : QWidget {
  Boxes() {
    auto* lay = new QVBoxLayout(this);
    for (QWidget* w : {(QWidget*)&text, (QWidget*)&num, (QWidget*)&whole, (QWidget*)&date,
                       (QWidget*)&time, (QWidget*)&other})
      lay->addWidget(w);
    whole.setDisplayFormat(QStringLiteral("#####0"));
  }
  TdbText text;
  TdbNumber num;
  TdbNumber whole;
  TdbDate date;
  TdbTime time;
  QLineEdit other;
};

class InputControlsTest : public ::testing::Test {
 protected:
  TestContext tc;
  Boxes b;
  void SetUp() override { ASSERT_TRUE(uitest::showActive(&b)); }
  // Focuses the box, types the text over everything and leaves the box.
  void typeInto(QLineEdit& box, const QString& t) {
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
    uitest::typeInto(&box, t);
  }
  void leave() { b.other.setFocus(); }
};

TEST_F(InputControlsTest, TextHoldsNullApartFromTheEmptyText) {
  EXPECT_TRUE(b.text.isNull());
  EXPECT_FALSE(b.text.value().isValid());
  b.text.setValue(QString(""));
  EXPECT_FALSE(b.text.isNull());
  EXPECT_EQ(b.text.value(), QVariant(QString()));
  b.text.setValue(QVariant());
  EXPECT_TRUE(b.text.isNull());
  typeInto(b.text, QStringLiteral("Žitna d.d."));
  EXPECT_EQ(b.text.value().toString(), QStringLiteral("Žitna d.d."));
  typeInto(b.text, QString());
  EXPECT_FALSE(b.text.isNull());

  TdbTextMulti memo;
  EXPECT_TRUE(memo.isNull());
  memo.setMaxLength(5);
  memo.setValue(QStringLiteral("abcdefgh"));
  EXPECT_EQ(memo.text(), QStringLiteral("abcde"));
  memo.setValue(QVariant());
  EXPECT_TRUE(memo.isNull());
}

TEST_F(InputControlsTest, NumberShowsItsFormatAndEditsWithCroatianSeparators) {
  b.num.setValue(1234.5);
  EXPECT_EQ(b.num.text(), QStringLiteral("1.234,50"));
  b.num.setFocus();
  EXPECT_EQ(b.num.text(), QStringLiteral("1234,50"));
  typeInto(b.num, QStringLiteral("12,5"));
  // The value follows the typing before the focus leaves, as a form reads it on
  // Enter.
  EXPECT_DOUBLE_EQ(b.num.value().toDouble(), 12.5);
  leave();
  EXPECT_EQ(b.num.text(), QStringLiteral("12,50"));
  EXPECT_EQ(b.num.toCurrency(), Currency::fromRaw(125000));

  typeInto(b.num, QString());
  leave();
  EXPECT_TRUE(b.num.isNull());
  EXPECT_EQ(b.num.text(), QString());
  typeInto(b.num, QStringLiteral("0"));
  leave();
  EXPECT_FALSE(b.num.isNull());
  EXPECT_EQ(b.num.value().toDouble(), 0.0);
  EXPECT_EQ(b.num.text(), QStringLiteral("0,00"));

  // A text that does not read keeps the previous value.
  b.num.setValue(7.0);
  typeInto(b.num, QStringLiteral("1,2,3"));
  leave();
  EXPECT_DOUBLE_EQ(b.num.value().toDouble(), 7.0);
  EXPECT_EQ(b.num.text(), QStringLiteral("7,00"));

  // A value with more decimals than shown stays whole until it is typed over.
  b.num.setValue(1.23456);
  b.num.setFocus();
  leave();
  EXPECT_DOUBLE_EQ(b.num.value().toDouble(), 1.23456);
  EXPECT_EQ(b.num.text(), QStringLiteral("1,23"));
}

TEST_F(InputControlsTest, WholeNumberBoxTakesDigitsOnly) {
  EXPECT_TRUE(b.whole.isWhole());
  EXPECT_EQ(TdbNumber::DecimalsOfFormat(QStringLiteral("###,###,##0.000;;#;#")), 3);
  typeInto(b.whole, QStringLiteral("4a2,7"));
  leave();
  EXPECT_EQ(b.whole.value(), QVariant(qlonglong(427)));
  EXPECT_EQ(b.whole.text(), QStringLiteral("427"));
  b.whole.setValue(QVariant::fromValue(Currency::fromRaw(25000)));
  EXPECT_EQ(b.whole.value(), QVariant(qlonglong(2)));
}

TEST_F(InputControlsTest, DateReadsTypedDatesAndFollowsTheDateOption) {
  b.date.setValue(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
  EXPECT_EQ(b.date.text(), QStringLiteral("16.12.2026"));
  EXPECT_EQ(b.date.value(), QVariant(QDate(2026, 12, 16)));
  struct Case {
    const char* typed;
    QDate expected;
  };
  const Case cases[] = {{"01.02.2026", QDate(2026, 2, 1)},
                        {"1.2.26", QDate(2026, 2, 1)},
                        {"31.02.2026", QDate(2026, 2, 1)}};  // no such day: the previous date stays
  for (const Case& c : cases) {
    typeInto(b.date, QString::fromLatin1(c.typed));
    leave();
    EXPECT_EQ(b.date.date(), c.expected) << c.typed;
  }
  typeInto(b.date, QString());
  leave();
  EXPECT_TRUE(b.date.isNull());

  tc.ctx.options.Unos_Datum = 2;
  sy_cont::FormStyle(&b);
  b.date.setValue(QDate(2026, 12, 16));
  EXPECT_EQ(b.date.text(), QStringLiteral("16.12.26"));
  tc.ctx.options.Unos_Datum = 1;
  sy_cont::FormStyle(&b);
  EXPECT_EQ(b.date.text(), QStringLiteral("16.12.2026"));
}

TEST_F(InputControlsTest, TimeReadsShortForms) {
  struct Case {
    const char* typed;
    QTime expected;  // invalid: does not read
  };
  const Case cases[] = {{"8", QTime(8, 0)},          {"8:5", QTime(8, 5)},
                        {"0805", QTime(8, 5)},       {"08:05:30", QTime(8, 5, 30)},
                        {"080530", QTime(8, 5, 30)}, {"25:00", QTime()},
                        {"8:60", QTime()},           {"123", QTime()}};
  for (const Case& c : cases) {
    QTime t;
    EXPECT_EQ(TdbTime::ParseTime(QString::fromLatin1(c.typed), t), c.expected.isValid()) << c.typed;
    if (c.expected.isValid()) {
      EXPECT_EQ(t, c.expected) << c.typed;
    }
  }
  typeInto(b.time, QStringLiteral("7:3"));
  leave();
  EXPECT_EQ(b.time.text(), QStringLiteral("07:03"));
  b.time.setDisplayFormat(QStringLiteral("hh:nn:ss"));
  EXPECT_EQ(b.time.text(), QStringLiteral("07:03:00"));
  typeInto(b.time, QStringLiteral("99"));
  leave();
  EXPECT_EQ(b.time.time(), QTime(7, 3));
}

}  // namespace

#include "ui/formbinder.h"
#include <gtest/gtest.h>
#include <QComboBox>

// A combo box of coded items holds the code of the chosen item, Null for none.
TEST(FormBinderItems, HoldTheCodeOfTheChosenItem) {
  QWidget form;
  auto* kind = new QComboBox(&form);
  kind->addItem(QStringLiteral("380 - Komercijalni račun"), QStringLiteral("380"));
  kind->addItem(QStringLiteral("381 - Odobrenje"), QStringLiteral("381"));
  auto* type = new QComboBox(&form);
  for (int i = 1; i <= 3; ++i) type->addItem(QString::number(i), i);
  FormBinder binder(&form);
  binder.BindItems(kind, QStringLiteral("KIND"));
  binder.BindItems(type, QStringLiteral("TYPE"));

  binder.Load({{QStringLiteral("KIND"), QStringLiteral("381 ")}, {QStringLiteral("TYPE"), 2}});
  EXPECT_EQ(kind->currentIndex(), 1);
  EXPECT_EQ(type->currentText(), QStringLiteral("2"));
  FormBinder::Values v;
  binder.Store(v);
  EXPECT_EQ(v.value(QStringLiteral("KIND")).toString(), QStringLiteral("381"));
  EXPECT_EQ(v.value(QStringLiteral("TYPE")).toInt(), 2);

  // A value no item has, and Null, choose none; none is stored as Null.
  binder.Load({{QStringLiteral("KIND"), QStringLiteral("999")}});
  EXPECT_EQ(kind->currentIndex(), -1);
  EXPECT_EQ(type->currentIndex(), -1);
  binder.Store(v);
  EXPECT_TRUE(v.value(QStringLiteral("KIND")).isNull());
  EXPECT_TRUE(v.value(QStringLiteral("TYPE")).isNull());
}

#include "ui/listcommands.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/testcontext.h"
#include "ui/syokcanceldialog.h"
#include "ui/tdbtext.h"
#include "uitest.h"

namespace {

listcommands::Commands recording(QStringList& log, bool withView) {
  listcommands::Commands c{[&log] { log << QStringLiteral("add"); },
                           [&log] { log << QStringLiteral("edit"); },
                           [&log] { log << QStringLiteral("del"); },
                           {}};
  if (withView) c.view = [&log] { log << QStringLiteral("view"); };
  return c;
}

class OkDialog : public SyOkCancelDialog {
 public:
  explicit OkDialog(bool lastInput) {
    auto* box = new QVBoxLayout(this);
    field = new TdbText(this);
    box->addWidget(field);
    CtrlArray.Add(field);
    OkCancelRow(box, lastInput);
  }
  TdbText* field;
  QStringList log;

 protected:
  void Confirm() override {
    log << QStringLiteral("confirm");
    accept();
  }
};

}  // namespace

TEST(ListCommands, KeysAloneRunTheirCommand) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* ran;  // empty: the key is not a command
  };
  const Case cases[] = {
      {Qt::Key_F9, Qt::NoModifier, "add"},
      {Qt::Key_Plus, Qt::KeypadModifier, "add"},
      {Qt::Key_Plus, Qt::NoModifier, ""},
      {Qt::Key_F4, Qt::NoModifier, "edit"},
      {Qt::Key_F8, Qt::NoModifier, "del"},
      {Qt::Key_F9, Qt::ShiftModifier, ""},
      {Qt::Key_F8, Qt::ControlModifier, ""},
      {Qt::Key_Plus, Qt::KeypadModifier | Qt::ShiftModifier, ""},
      {Qt::Key_F5, Qt::NoModifier, ""},
  };
  for (const Case& c : cases) {
    QStringList log;
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
    EXPECT_EQ(listcommands::RunKey(&e, recording(log, true)), *c.ran != 0) << c.key;
    EXPECT_EQ(log.join(','), QString::fromLatin1(c.ran)) << c.key;
  }
}

TEST(ListCommands, MenuItemsRunTheirCommandAndAMissingOneIsNotTaken) {
  for (const bool withView : {true, false}) {
    QStringList log;
    const listcommands::Commands c = recording(log, withView);
    for (const char* item : {"add", "edit", "view", "del", "print"})
      listcommands::RunItem(QString::fromLatin1(item), c);
    EXPECT_EQ(log, withView ? QStringList({"add", "edit", "view", "del"})
                            : QStringList({"add", "edit", "del"}));
    EXPECT_EQ(listcommands::RunItem(QStringLiteral("view"), c), withView);
  }
}

TEST(OkCancelDialog, ItsButtonsConfirmAndCancel) {
  TestContext t;
  OkDialog ok(true);
  ASSERT_TRUE(uitest::showActive(&ok));
  ok.field->setFocus();
  uitest::key(Qt::Key_Return);
  EXPECT_EQ(uitest::focused(), ok.cmdb_uredu);
  ok.cmdb_uredu->click();
  EXPECT_EQ(ok.log, QStringList{"confirm"});
  EXPECT_EQ(ok.result(), QDialog::Accepted);

  OkDialog cancel(false);
  ASSERT_TRUE(uitest::showActive(&cancel));
  EXPECT_EQ(cancel.cmdb_odustani->text(), QStringLiteral("&Odustani"));
  cancel.cmdb_odustani->click();
  EXPECT_TRUE(cancel.log.isEmpty());
  EXPECT_FALSE(cancel.isVisible());
  EXPECT_EQ(cancel.result(), QDialog::Rejected);
}

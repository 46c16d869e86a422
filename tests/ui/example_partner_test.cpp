#include "example_partner.h"
#include <QPushButton>
#include "company/recordset.h"
#include "support/testcontext.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"
#include "uirecordsets.h"
#include "uitest.h"

namespace {

using uitest::focused;
using uitest::key;
using uitest::onModal;
using uitest::type;

class ExamplePartnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.prepareEdit = [](ex_e_part1& dlg) {
      dlg.lookUpSif = [] { return QStringLiteral("K-77"); };
    };
    list.Form_Init(rs.get());
    ASSERT_TRUE(uitest::showActive(&list));
    list.tdbg_part->setFocus();
  }
  // A key of the list window, which takes the focus back once a dialog over it closed.
  void listKey(Qt::Key k) {
    if (!list.isActiveWindow()) {
      ASSERT_TRUE(uitest::showActive(&list));
    }
    key(k);
  }
  QString field(const char* name) {
    return rs->Fields(QString::fromLatin1(name)).Value().toString();
  }
  TestContext tc;
  std::unique_ptr<Recordset> rs = partners();
  ex_e_part0 list;
};

TEST_F(ExamplePartnerTest, F9AddsThroughTheEnterChainAndPgDnSaves) {
  onModal([](QWidget* w) {
    auto* dlg = dynamic_cast<ex_e_part1*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(focused(), dlg->tdbt_part_sif);
    key(Qt::Key_F2);  // the lookup fills the code
    EXPECT_EQ(dlg->tdbt_part_sif->text(), QStringLiteral("K-77"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), dlg->tdbt_part_naz);
    key(Qt::Key_PageDown);  // no name yet: refused, the dialog stays
    EXPECT_TRUE(dlg->isVisible());
    type(QStringLiteral("Žitni put d.o.o."));
    key(Qt::Key_Return);
    type(QStringLiteral("3,5"));
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), dlg->tdbd_part_dat);
    type(QStringLiteral("01.03.2026"));
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), dlg->tdbn_part_rab);
    EXPECT_EQ(dlg->tdbn_part_rab->text(), QStringLiteral("3,50"));
    key(Qt::Key_PageDown);
  });
  listKey(Qt::Key_F9);
  EXPECT_EQ(tc.prompts(), QStringList{QStringLiteral("Naziv partnera nije upisan!")});
  EXPECT_EQ(tc.messages[0].buttons, 48);
  EXPECT_EQ(rs->RecordCount(), 5);
  EXPECT_EQ(field("PART_SIF"), QStringLiteral("K-77"));
  EXPECT_EQ(field("PART_NAZ"), QStringLiteral("Žitni put d.o.o."));
  EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("PART_RAB")).Value().toDouble(), 3.5);
  EXPECT_EQ(rs->Fields(QStringLiteral("PART_DAT")).Value().toDateTime().date(), QDate(2026, 3, 1));
  // The grid shows the new row as current, in the column's format.
  const QModelIndex cur = list.tdbg_part->currentIndex();
  EXPECT_EQ(cur.row(), 4);
  EXPECT_EQ(list.tdbg_part->model()->index(4, 0).data().toString(), QStringLiteral("K-77"));
}

TEST_F(ExamplePartnerTest, F4EditsTheCurrentRowAndEscLeavesIt) {
  list.tdbg_part->setCurrentIndex(list.tdbg_part->model()->index(1, 0));
  onModal([](QWidget* w) {
    auto* dlg = dynamic_cast<ex_e_part1*>(w);
    EXPECT_TRUE(dlg->tdbt_part_sif->isReadOnly());
    EXPECT_EQ(focused(), dlg->tdbt_part_naz);
    EXPECT_EQ(dlg->tdbt_part_naz->text(), QStringLiteral("Mlin O'Hara"));
    type(QStringLiteral("X"));
    key(Qt::Key_Escape);
  });
  listKey(Qt::Key_F4);
  EXPECT_EQ(field("PART_NAZ"), QStringLiteral("Mlin O'Hara"));

  onModal([](QWidget* w) {
    auto* dlg = dynamic_cast<ex_e_part1*>(w);
    type(QStringLiteral("Mlin Vinkovci"));
    key(Qt::Key_Up);  // wraps past the read-only code to the button
    EXPECT_EQ(focused(), dlg->cmdb_uredu);
    key(Qt::Key_PageDown);
  });
  listKey(Qt::Key_F4);
  EXPECT_EQ(field("PART_SIF"), QStringLiteral("002"));
  EXPECT_EQ(field("PART_NAZ"), QStringLiteral("Mlin Vinkovci"));
  EXPECT_TRUE(tc.messages.empty());
}

TEST_F(ExamplePartnerTest, DuplicateCodeIsRefusedAndF8DeletesAfterAsking) {
  onModal([](QWidget*) {
    type(QStringLiteral("003"));
    key(Qt::Key_Return);
    type(QStringLiteral("Dvojnik"));
    key(Qt::Key_PageDown);
    key(Qt::Key_Escape);
  });
  listKey(Qt::Key_F9);
  EXPECT_EQ(tc.prompts(), QStringList{QStringLiteral("Partner sa šifrom 003 već postoji!")});
  EXPECT_EQ(rs->RecordCount(), 4);

  tc.messages.clear();
  tc.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  list.tdbg_part->setCurrentIndex(list.tdbg_part->model()->index(2, 0));
  listKey(Qt::Key_F8);
  EXPECT_EQ(rs->RecordCount(), 4);
  listKey(Qt::Key_F8);
  EXPECT_EQ(tc.prompts(),
            (QStringList{"Obrisati partnera Agro Osijek?", "Obrisati partnera Agro Osijek?"}));
  EXPECT_EQ(tc.messages[0].buttons, 36);
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(field("PART_SIF"), QStringLiteral("004"));
  EXPECT_EQ(list.tdbg_part->currentIndex().row(), 2);
}

TEST_F(ExamplePartnerTest, FilterRowAndMenuWorkOverTheList) {
  list.tdbg_part->filterEditor(1)->setFocus();
  type(QStringLiteral("osij"));
  EXPECT_EQ(list.tdbg_part->model()->rowCount(), 1);
  onModal([](QWidget* menu) {
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  onModal([](QWidget*) {
    EXPECT_EQ(dynamic_cast<ex_e_part1*>(QApplication::activeModalWidget())->tdbt_part_naz->text(),
              QStringLiteral("Agro Osijek"));
    key(Qt::Key_Escape);
  });
  list.PopUpMenu1->PopupMenu(&list);
}

}  // namespace

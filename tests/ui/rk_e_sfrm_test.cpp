#include "ui/rk_e_sfrm.h"
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "schema/sy_table.h"
#include "ui/sy_gridlayout.h"
#include "ui/sygrid.h"
#include "ui/sylibclspopupmenu.h"
#include "ui/tdbtext.h"
#include "uidbtest.h"
#include "uirecordsets.h"
#include "uitest.h"

namespace {

using uitest::onModal;

class LayoutEditorTest : public UiDbTest {
 protected:
  void SetUp() override {
    UiDbTest::SetUp();
    ASSERT_TRUE(sy_table::Table004(d->db));
    ASSERT_TRUE(d->conn().exec(
        QStringLiteral("CREATE TABLE PART (PART_SIF VARCHAR(10), PART_NAZ VARCHAR(40))")));
    grid.setRecordset(rs.get());
    SyGridColumn naz("Naziv", "PART_NAZ", 3000);
    naz.visible = false;
    SyGridColumn rab("Rabat", "PART_RAB", 900);
    rab.alignment = SyGridColumn::AlignRight;
    rab.numberFormat = QStringLiteral("#0.00");
    grid.setColumns({{"Šifra", "PART_SIF", 1000}, naz, rab});
  }
  QStringList listColumn(Recordset* list, const char* field) {
    QStringList l;
    for (int r = 0; r < list->VisibleRowCount(); ++r)
      l << list->ValueAt(r, list->FieldIndex(QString::fromLatin1(field))).toString();
    return l;
  }
  QVector<sy_gridlayout::Row> stored() {
    QVector<sy_gridlayout::Row> rows;
    EXPECT_TRUE(sy_gridlayout::Read(d->conn(), QStringLiteral("PART"), rows));
    return rows;
  }
  std::unique_ptr<Recordset> rs = partners();
  SyGrid grid;
};

TEST_P(LayoutEditorTest, ListsTheGridsColumnsMovesAddsAndSavesThemInOrder) {
  rk_e_sfrm dlg;
  QString table;
  onModal([&](QWidget*) {
    EXPECT_EQ(dlg.tdbt_sfrm_sif->text(), QStringLiteral("PART"));
    QStringList fields;
    for (int i = 0; i < dlg.cbox_table_field->count(); ++i)
      fields << dlg.cbox_table_field->itemText(i).toUpper();
    EXPECT_EQ(fields, (QStringList{"PART_SIF", "PART_NAZ"}));
    Recordset* list = dlg.workingList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(listColumn(list, "SFRM_POZ"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(listColumn(list, "SFRM_CAP"), (QStringList{"Šifra", "Naziv", "Rabat"}));
    EXPECT_EQ(listColumn(list, "SFRM_WIDTH"), (QStringList{"1000", "0", "900"}));
    EXPECT_EQ(uitest::focused(), dlg.TDBGrid1);
    // Up on the first row changes nothing; the moved column stays selected.
    list->MoveFirst();
    dlg.cmdb_up->click();
    EXPECT_EQ(listColumn(list, "SFRM_CAP"), (QStringList{"Šifra", "Naziv", "Rabat"}));
    dlg.TDBGrid1->setCurrentIndex(dlg.TDBGrid1->model()->index(2, 1));
    dlg.cmdb_up->click();
    EXPECT_EQ(listColumn(list, "SFRM_CAP"), (QStringList{"Šifra", "Rabat", "Naziv"}));
    EXPECT_EQ(listColumn(list, "SFRM_POZ"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(list->AbsolutePosition(), 2);
    EXPECT_EQ(dlg.TDBGrid1->currentIndex().row(), 1);
    list->MoveLast();
    dlg.cmdb_down->click();
    EXPECT_EQ(list->AbsolutePosition(), 3);
    // A row added through the menu goes to the end; its caption is typed into the grid.
    onModal([](QWidget* menu) {
      QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    dlg.PopUpMenu1->PopupMenu(dlg.TDBGrid1);
    EXPECT_EQ(list->RecordCount(), 4);
    EXPECT_EQ(dlg.TDBGrid1->currentIndex().row(), 3);
    QWidget* editor = uitest::focused();
    ASSERT_NE(editor, dlg.TDBGrid1);
    uitest::type(QStringLiteral("Novo"));
    uitest::key(Qt::Key_PageDown);
    if (dlg.isVisible()) {
      ADD_FAILURE() << "still open; focus "
                    << (uitest::focused() ? uitest::focused()->metaObject()->className() : "none");
      for (const auto& m : d->t.messages) ADD_FAILURE() << m.prompt.toStdString();
      dlg.reject();
    }
  });
  grid.setLayoutKey(QString());  // nothing stored yet: the call changes nothing
  dlg.Form_Init(QStringLiteral("PART"), &grid, table);
  EXPECT_EQ(table, QStringLiteral("PART"));
  const auto rows = stored();
  ASSERT_EQ(rows.size(), 4);
  QStringList caps, poz;
  for (const auto& r : rows) {
    caps << r.caption.toString();
    poz << r.pos.toString();
  }
  EXPECT_EQ(caps, (QStringList{"Šifra", "Rabat", "Naziv", "Novo"}));
  EXPECT_EQ(poz, (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(rows[1].numberFormat.toString(), QStringLiteral("#0.00"));
  EXPECT_EQ(rows[3].field.toString(), QString());
  // The calling grid was laid out from the saved rows.
  ASSERT_EQ(grid.columnCount(), 4);
  EXPECT_EQ(grid.columns()[1].dataField, QStringLiteral("PART_RAB"));
  EXPECT_TRUE(grid.isColumnHidden(2));
  EXPECT_EQ(grid.recordsetModel()->columnFieldIndex(3), -1);
  EXPECT_TRUE(d->t.messages.empty());
}

TEST_P(LayoutEditorTest, ResetAsksAndDeletesTheStoredLayout) {
  ASSERT_TRUE(sy_gridlayout::Write(d->conn(), QStringLiteral("PART"),
                                   sy_gridlayout::RowsOf(grid.columns())));
  const QVector<SyGridColumn> before = grid.columns();
  const QString prompt = QStringLiteral(
      "Ova operacija vraća na standardni izgled tabele.\nNovi izgled tabele biti će vidljiv nakon "
      "ponovnog "
      "ulaza u program!\nNastavak?\n");
  d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  rk_e_sfrm dlg;
  QString table = QStringLiteral("PART");
  onModal([&](QWidget*) {
    dlg.cmdb_obrisi->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(stored().size(), 3);
    dlg.cmdb_obrisi->click();
  });
  dlg.Form_Init(QStringLiteral("PART"), &grid, table);
  ASSERT_EQ(d->t.messages.size(), 2u);
  EXPECT_EQ(d->t.messages[0].prompt, prompt);
  EXPECT_EQ(d->t.messages[0].buttons, 68);
  EXPECT_EQ(d->t.messages[0].title, d->t.ctx.appTitle);
  EXPECT_TRUE(stored().isEmpty());
  EXPECT_EQ(grid.columns(), before);
}

TEST_P(LayoutEditorTest, EscClosesWithoutWritingAndShiftF12OpensTheEditor) {
  ASSERT_TRUE(sy_gridlayout::Write(d->conn(), QStringLiteral("PART"),
                                   sy_gridlayout::RowsOf(grid.columns())));
  grid.setLayoutKey(QStringLiteral("PART"), QStringLiteral("NEMA"));
  ASSERT_TRUE(uitest::showActive(&grid));
  bool opened = false;
  onModal([&](QWidget* w) {
    auto* dlg = qobject_cast<rk_e_sfrm*>(w);
    ASSERT_NE(dlg, nullptr);
    opened = true;
    EXPECT_EQ(dlg->cbox_table_field->count(), 0);  // no such table
    dlg->workingList()->MoveFirst();
    dlg->workingList()->Fields(QStringLiteral("SFRM_CAP")).SetValue(QStringLiteral("Promjena"));
    dlg->workingList()->Update();
    uitest::key(Qt::Key_Escape);
  });
  QTest::keyClick(&grid, Qt::Key_F12, Qt::ShiftModifier);
  EXPECT_TRUE(opened);
  EXPECT_EQ(stored()[0].caption.toString(), QStringLiteral("Šifra"));
  EXPECT_EQ(grid.columns()[0].caption, QStringLiteral("Šifra"));
}

INSTANTIATE_TEST_SUITE_P(Db, LayoutEditorTest, ::testing::ValuesIn(testProviders()), providerName);

TEST(LayoutEditor, WithoutTheCompanyDatabaseItSaysSoAndDoesNotOpen) {
  TestContext tc;
  SyGrid grid;
  rk_e_sfrm dlg;
  QString table;
  dlg.Form_Init(QStringLiteral("PART"), &grid, table);
  ASSERT_EQ(tc.messages.size(), 1u);
  EXPECT_EQ(tc.messages[0].prompt, QStringLiteral("Otvaranje baze podataka nije uspjelo!"));
  EXPECT_EQ(tc.messages[0].buttons, 48);
  EXPECT_FALSE(dlg.isVisible());
}

}  // namespace

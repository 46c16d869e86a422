#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include "company/recordsetmodel.h"
#include "support/testcontext.h"
#include "ui/sy_completion.h"
#include "ui/sy_gridutil.h"
#include "ui/sy_keys.h"
#include "ui/sygrid.h"
#include "uidbtest.h"
#include "uirecordsets.h"
#include "uitest.h"

namespace {

int partType(const QString& f) {
  static auto rs = partners();
  return rs->Fields(f).Type();
}

SyGridColumn filtered(const char* field, const QString& text) {
  SyGridColumn c(QString(), QString::fromLatin1(field));
  c.filterText = text;
  return c;
}

TEST(GridFilter, CriteriaByFieldType) {
  struct Case {
    QVector<SyGridColumn> cols;
    int mode;
    const char* criteria;
  };
  const Case cases[] = {
      {{filtered("PART_NAZ", "žit")}, 0, "PART_NAZ LIKE '%žit%'"},
      {{filtered("PART_NAZ", "žit")}, 1, "PART_NAZ LIKE 'žit*'"},
      {{filtered("PART_NAZ", "O'Hara")}, 0, "PART_NAZ LIKE '%O''Hara%'"},
      {{filtered("PART_NAP", "kupac")}, 1, "PART_NAP LIKE '%kupac%'"},
      {{filtered("PART_RAB", "5")}, 0, "PART_RAB = 5"},
      {{filtered("PART_DAT", "15.01.26")},
       0,
       ""},  // a date shorter than 10 characters adds nothing
      {{filtered("PART_DAT", "15.01.2026")}, 0, "PART_DAT = #15.01.2026#"},
      {{filtered("PART_DAT", "15.13.2026"), filtered("PART_SIF", "00")}, 0, "PART_SIF LIKE '%00%'"},
      {{filtered("PART_SIF", " "), filtered("PART_SIF", "1"), filtered("PART_RAB", "2,5")},
       0,
       "PART_SIF LIKE '%1%' AND PART_RAB = 2,5"},
      // What is typed into a number column stays a value, whatever it holds.
      {{filtered("PART_RAB", "5 OR PART_SIF <> ''")}, 0, "PART_RAB = '5 OR PART_SIF <> '''''"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sy_util::FilterCriteria(c.cols, partType, c.mode), QString::fromUtf8(c.criteria))
        << c.criteria;
}

class GridTest : public ::testing::Test {
 protected:
  TestContext tc;
  std::unique_ptr<Recordset> rs = partners();
  SyGrid grid;
  void SetUp() override {
    grid.setObjectName(QStringLiteral("tdbg_part"));
    grid.setRecordset(rs.get());
    grid.setColumns({{"Šifra", "PART_SIF", 1000},
                     {"Naziv", "PART_NAZ", 3000},
                     {"Rabat", "PART_RAB", 900},
                     {"Datum", "PART_DAT", 1200}});
    grid.setFilterBar(true);
    QObject::connect(&grid, &SyGrid::FilterChange,
                     [this] { sy_util::GridRebind(&grid, rs.get(), 3); });
    grid.resize(800, 400);
    ASSERT_TRUE(uitest::showActive(&grid));
  }
  QStringList codes() const {
    QStringList l;
    for (int r = 0; r < grid.model()->rowCount(); ++r)
      l << grid.model()->index(r, 0).data().toString();
    return l;
  }
};

TEST_F(GridTest, TypingInTheFilterRowFiltersInMemoryAndKeepsTheColumns) {
  const int width = grid.columnWidth(1);
  grid.setColumnHidden(2, true);
  grid.setCurrentColumn(1);
  QLineEdit* naz = grid.filterEditor(1);
  ASSERT_TRUE(naz && naz->isVisible());
  naz->setFocus();
  uitest::type(QStringLiteral("k"));
  EXPECT_EQ(codes(), (QStringList{"003", "004"}));
  EXPECT_EQ(rs->Filter(), QStringLiteral("PART_NAZ LIKE '%k%'"));
  uitest::type(QStringLiteral("o"));
  EXPECT_EQ(codes(), (QStringList{"004"}));
  // The grid keeps its columns, widths, hidden columns, current column and the typing place.
  EXPECT_EQ(grid.columnWidth(1), width);
  EXPECT_TRUE(grid.isColumnHidden(2));
  EXPECT_EQ(grid.currentColumn(), 1);
  EXPECT_EQ(uitest::focused(), naz);
  EXPECT_EQ(naz->text(), QStringLiteral("ko"));
  EXPECT_TRUE(tc.messages.empty());

  // Mode 3 follows the workstation option: from the start of the text.
  tc.ctx.options.FilterText = 1;
  naz->selectAll();
  uitest::type(QStringLiteral("M"));
  EXPECT_EQ(codes(), (QStringList{"002"}));
}

TEST_F(GridTest, AFilterTheRecordsetRefusesIsShownAndCleared) {
  grid.filterEditor(1)->setFocus();
  uitest::type(QStringLiteral("a"));
  grid.filterEditor(2)->setFocus();
  uitest::type(QStringLiteral("x"));
  ASSERT_EQ(tc.messages.size(), 1u);
  EXPECT_TRUE(tc.messages[0].prompt.startsWith(QStringLiteral("Recordset:\n")));
  EXPECT_EQ(tc.messages[0].buttons, 0);
  EXPECT_EQ(tc.messages[0].title, QString());
  EXPECT_EQ(rs->Filter(), QString());
  EXPECT_EQ(codes().size(), 4);
  EXPECT_EQ(grid.filterEditor(1)->text(), QString());
  EXPECT_EQ(grid.filterEditor(2)->text(), QString());
}

// 20,000 parentheses pasted into a number column are a value the column refuses.
TEST_F(GridTest, PastedParenthesesInANumberColumnAreRefusedAsAValue) {
  grid.filterEditor(2)->setFocus();
  QApplication::clipboard()->setText(QString(20000, QLatin1Char('(')) + QStringLiteral("1"));
  grid.filterEditor(2)->paste();
  ASSERT_EQ(tc.messages.size(), 1u);
  EXPECT_TRUE(tc.messages[0].prompt.contains(QStringLiteral("ne odgovara tipu polja PART_RAB")))
      << tc.messages[0].prompt.left(300).toStdString();
  EXPECT_EQ(rs->Filter(), QString());
  EXPECT_EQ(codes().size(), 4);
}

TEST_F(GridTest, ClearingTheFilterKeepsTheCurrentRecordAndGridFollowsIt) {
  rs->SetFilter(QStringLiteral("PART_RAB = 5"));
  grid.setFilterText(2, QStringLiteral("5"));
  rs->MoveLast();
  EXPECT_EQ(grid.currentIndex().row(), 1);
  sy_util::GridClearFilter(&grid, rs.get());
  EXPECT_EQ(rs->Fields(QStringLiteral("PART_SIF")).Value().toString(), QStringLiteral("004"));
  EXPECT_EQ(grid.filterEditor(2)->text(), QString());
  EXPECT_EQ(grid.currentIndex().row(), 3);
  // A click on a row makes it the recordset's current record.
  grid.setCurrentIndex(grid.model()->index(1, 0));
  EXPECT_EQ(rs->Fields(QStringLiteral("PART_SIF")).Value().toString(), QStringLiteral("002"));
}

TEST_F(GridTest, SelectedRowsGoToTheClipboardByFieldPosition) {
  grid.setColumns({{"Naziv", "PART_NAZ", 3000}, {"Šifra", "PART_SIF", 1000}});
  grid.clearSelection();
  grid.selectionModel()->select(grid.model()->index(2, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
  grid.selectionModel()->select(grid.model()->index(0, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const int current = rs->AbsolutePosition();
  sy_util::GridToClipboard(&grid, rs.get());
  // The first two fields of the recordset, not the grid's columns, in the order selected.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("003\tAgro Osijek\t\n001\tŽitar d.o.o.\t\n"));
  EXPECT_EQ(rs->AbsolutePosition(), current);
  grid.clearSelection();
  sy_util::GridToClipboard(&grid, rs.get());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());

  QListWidget list;
  list.addItems({QStringLiteral("prvi"), QStringLiteral("drugi")});
  sy_util::ListBoxToText(&list);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("prvi\ndrugi\n"));
}

TEST(GridFit, WidensColumnsOnlyWhenTheyLeaveRoom) {
  EXPECT_EQ(sy_util::FitWidths({1000, 2000}, 3400), (QVector<double>{1000, 2000}));
  const QVector<double> w = sy_util::FitWidths({1000, 1000}, 4000);
  EXPECT_DOUBLE_EQ(w[0], 1000 * (1 + (4000 - 2000 + 480) / 4000.0));
}

// Completion of a post code box from a table of the company database.
class CompletionTest : public UiDbTest {
 protected:
  void SetUp() override {
    UiDbTest::SetUp();
    DbConnection& c = d->conn();
    ASSERT_TRUE(
        c.exec(QStringLiteral("CREATE TABLE DZEM (DZEM_OZN VARCHAR(3), DZEM_NAZ VARCHAR(40))")));
    for (const char* ozn : {"HRV", "HUN", "ITA"})
      ASSERT_TRUE(c.exec(QStringLiteral("INSERT INTO DZEM (DZEM_OZN) VALUES (?)"),
                         {QString::fromLatin1(ozn)}));
    box.setObjectName(QStringLiteral("tdbt_dzem_ozn"));
    ASSERT_TRUE(uitest::showActive(&box));
    box.setFocus();
    // What a form does in the box's KeyDown and Change.
    QObject::connect(&box, &QLineEdit::textChanged, [this] {
      sy_util::AutoCompleteText(&box, kQuery, QStringLiteral("DZEM_OZN"));
    });
    box.installEventFilter(&keys);
  }
  void press(Qt::Key k, const QString& text = QString()) {
    int code = sy_keys::KeyCode(k);
    sy_util::KeyNavigate(code, &box);
    QTest::sendKeyEvent(QTest::Click, &box, k, text, Qt::NoModifier);
  }
  const QString kQuery =
      QStringLiteral("SELECT DZEM_OZN FROM DZEM WHERE DZEM_OZN LIKE ? ORDER BY DZEM_OZN");
  QLineEdit box;
  QObject keys;
};

TEST_P(CompletionTest, CompletesSelectsTheAddedPartAndStaysQuietAfterBackspace) {
  press(Qt::Key_H, QStringLiteral("H"));
  EXPECT_EQ(box.text(), QStringLiteral("HRV"));
  EXPECT_EQ(box.selectedText(), QStringLiteral("RV"));
  press(Qt::Key_U, QStringLiteral("U"));
  EXPECT_EQ(box.text(), QStringLiteral("HUN"));
  EXPECT_EQ(box.selectedText(), QStringLiteral("N"));
  press(Qt::Key_Backspace);
  EXPECT_EQ(box.text(), QStringLiteral("HU"));
  press(Qt::Key_X, QStringLiteral("X"));  // nothing found: the typing stays
  EXPECT_EQ(box.text(), QStringLiteral("HUX"));
  box.clear();
  press(Qt::Key_I, QStringLiteral("I"));
  EXPECT_EQ(box.text(), QStringLiteral("ITA"));
  press(Qt::Key_Tab);
  EXPECT_EQ(box.text(), QStringLiteral("ITA"));
  EXPECT_FALSE(box.hasSelectedText());
  EXPECT_EQ(box.cursorPosition(), 3);
  // A typed apostrophe is a value, not part of the query.
  box.clear();
  press(Qt::Key_Apostrophe, QStringLiteral("'"));
  EXPECT_EQ(box.text(), QStringLiteral("'"));
}

INSTANTIATE_TEST_SUITE_P(Db, CompletionTest, ::testing::ValuesIn(testProviders()), providerName);

TEST(ComboRoutines, ListHeightAndDropDown) {
  TestContext tc;
  QWidget form;
  form.resize(400, 300);
  QComboBox combo(&form);
  for (int i = 0; i < 50; ++i) combo.addItem(QString::number(i));
  combo.setGeometry(10, 40, 200, 24);
  form.show();
  sy_util::ComboListHeight(&form, &combo);
  EXPECT_EQ(combo.maxVisibleItems(), sy_util::ComboRowsFor(&combo, 300 - 40 - 5 - 24));
  sy_util::ComboListHeightFull(&form, &combo);
  EXPECT_EQ(combo.maxVisibleItems(), sy_util::ComboRowsFor(&combo, 295));
  EXPECT_GT(combo.maxVisibleItems(), sy_util::ComboRowsFor(&combo, 300 - 40 - 5 - 24));
  sy_util::ComboShowDropDown(&combo, 1);
  EXPECT_TRUE(combo.view()->isVisible());
  sy_util::ComboShowDropDown(&combo, 0);
  EXPECT_FALSE(combo.view()->isVisible());
}

}  // namespace

// The question is asked while the selected row shows red; the grid's own colour comes back
// whatever the answer.
TEST(GridAsk, SelectedRowIsRedWhileTheQuestionWaits) {
  SyGrid grid;
  const QColor own = grid.palette().color(QPalette::Highlight);
  ASSERT_NE(own, QColor(255, 0, 0));
  for (const bool answer : {true, false}) {
    QColor during;
    EXPECT_EQ(sy_util::AskWithRowRed(&grid,
                                     [&] {
                                       during = grid.palette().color(QPalette::Highlight);
                                       return answer;
                                     }),
              answer);
    EXPECT_EQ(during, QColor(255, 0, 0));
    EXPECT_EQ(grid.palette().color(QPalette::Highlight), own);
  }
}

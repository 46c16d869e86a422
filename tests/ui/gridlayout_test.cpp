#include "company/recordsetmodel.h"
#include "schema/sy_table.h"
#include "ui/sy_gridlayout.h"
#include "ui/sy_gridutil.h"
#include "ui/sygrid.h"
#include "ui/sygriddelegate.h"
#include "uidbtest.h"
#include "uirecordsets.h"
#include "uitest.h"

namespace {

using sy_gridlayout::Row;

Row row(const char* cap, const char* fld, QVariant width, int align = 0, const char* fmt = "") {
  return {QVariant(),
          QString::fromUtf8(cap),
          QString::fromLatin1(fld),
          width,
          align,
          QString::fromLatin1(fmt),
          float(0),
          float(16777215)};
}

TEST(GridLayout, StoredRowsBecomeColumnsHiddenAt99TwipsOrLess) {
  struct Case {
    QVariant width;
    bool visible;
  };
  const Case cases[] = {{float(0), false},
                        {float(99), false},
                        {float(99.5), true},
                        {float(100), true},
                        {QVariant(), false}};
  for (const Case& c : cases) {
    const QVector<SyGridColumn> cols =
        sy_gridlayout::Columns({row("Naziv", "PART_NAZ", c.width, 1, "#0.00")});
    ASSERT_EQ(cols.size(), 1);
    EXPECT_EQ(cols[0].visible, c.visible) << c.width.toDouble();
    EXPECT_EQ(cols[0].caption, QStringLiteral("Naziv"));
    EXPECT_EQ(cols[0].alignment, 1);
    EXPECT_EQ(cols[0].numberFormat, QStringLiteral("#0.00"));
  }
}

TEST(GridLayout, KeepingColumnsKeepsWhatTheLayoutDoesNotSay) {
  SyGridColumn sif{"Šifra", "PART_SIF", 1000};
  sif.valueItems = {QStringLiteral("a")};
  SyGridColumn naz{"Naziv", "PART_NAZ", 3000};
  naz.tag = QStringLiteral("mine");
  SyGridColumn gone{"Napomena", "PART_NAP", 2000};
  const QVector<SyGridColumn> out = sy_gridlayout::ColumnsKeeping(
      {sif, naz, gone}, {row("Ime", "PART_NAZ", float(2500)), row("Šif", "PART_SIF", float(50)),
                         row("Novo", "PART_DAT", float(900))});
  ASSERT_EQ(out.size(), 3);
  EXPECT_EQ(out[0].caption, QStringLiteral("Ime"));
  EXPECT_EQ(out[0].tag, QStringLiteral("mine"));
  EXPECT_EQ(out[0].width, 2500);
  EXPECT_EQ(out[1].valueItems, QStringList{QStringLiteral("a")});
  EXPECT_FALSE(out[1].visible);
  EXPECT_EQ(out[2].dataField, QStringLiteral("PART_DAT"));
  EXPECT_TRUE(out[2].tag.isEmpty());
}

TEST(GridLayout, RowsOfColumnsCutLongTextsAndZeroHiddenWidths) {
  SyGridColumn a{QString(130, QLatin1Char('c')), QString(126, QLatin1Char('f')), 1234};
  SyGridColumn b{"Skriven", "PART_NAP", 2000};
  b.visible = false;
  const QVector<Row> rows = sy_gridlayout::RowsOf({a, b});
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].pos.toInt(), 1);
  EXPECT_EQ(rows[0].caption.toString().size(), 125);
  EXPECT_EQ(rows[0].field.toString().size(), 125);
  EXPECT_EQ(rows[0].width.toDouble(), 1234);
  EXPECT_EQ(rows[1].pos.toInt(), 2);
  EXPECT_EQ(rows[1].width.toDouble(), 0);
}

using SfrmTest = UiDbTest;

TEST_P(SfrmTest, WriteReplacesTheRowsOfAKeyWithPositionsFromZero) {
  ASSERT_TRUE(sy_table::Table004(d->db));
  DbConnection& c = d->conn();
  ASSERT_TRUE(sy_gridlayout::Write(
      c, QStringLiteral("PART"),
      {row("A", "F1", float(1)), row("B", "F2", float(2)), row("C", "F3", float(3))}))
      << c.lastError().toStdString();
  ASSERT_TRUE(sy_gridlayout::Write(c, QStringLiteral("DART"), {row("X", "G1", float(1))}));
  ASSERT_TRUE(sy_gridlayout::Write(
      c, QStringLiteral("PART"),
      {row("Naziv", "PART_NAZ", float(3000), 2, "@"), row("Šifra", "PART_SIF", float(0))}));
  QVector<Row> rows;
  ASSERT_TRUE(sy_gridlayout::Read(c, QStringLiteral("PART"), rows));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].pos.toInt(), 0);
  EXPECT_EQ(rows[0].caption.toString(), QStringLiteral("Naziv"));
  EXPECT_EQ(rows[0].align.toInt(), 2);
  EXPECT_EQ(rows[0].width.toDouble(), 3000);
  EXPECT_EQ(rows[1].pos.toInt(), 1);
  EXPECT_EQ(rows[1].caption.toString(), QStringLiteral("Šifra"));
  ASSERT_TRUE(sy_gridlayout::Read(c, QStringLiteral("DART"), rows));
  EXPECT_EQ(rows.size(), 1);
  ASSERT_TRUE(sy_gridlayout::Delete(c, QStringLiteral("PART")));
  ASSERT_TRUE(sy_gridlayout::Read(c, QStringLiteral("PART"), rows));
  EXPECT_TRUE(rows.isEmpty());
}

TEST_P(SfrmTest, GridLoadLayoutReplacesColumnsOnlyWhenTheKeyHasRows) {
  auto rs = partners();
  SyGrid grid;
  grid.setRecordset(rs.get());
  const QVector<SyGridColumn> defaults = {{"Šifra", "PART_SIF", 1000}, {"Naziv", "PART_NAZ", 3000}};
  grid.setColumns(defaults);
  sy_util::GridLoadLayout(QStringLiteral("PART"), &grid);
  EXPECT_EQ(grid.columns(), defaults);
  ASSERT_TRUE(sy_gridlayout::Write(
      d->conn(), QStringLiteral("PART"),
      {row("Iznos", "PART_IZN", float(1500), 1, "###,##0.00"), row("Šifra", "PART_SIF", float(0)),
       row("Naziv", "PART_NAZ", float(2000))}));
  grid.setLayoutKey(QStringLiteral("PART"));
  ASSERT_EQ(grid.columnCount(), 3);
  EXPECT_EQ(grid.recordsetModel()->columnField(0), QStringLiteral("PART_IZN"));
  EXPECT_TRUE(grid.isColumnHidden(1));
  EXPECT_FALSE(grid.isColumnHidden(2));
  EXPECT_EQ(grid.model()->index(0, 0).data(Qt::DisplayRole).toDouble(), 100.5);
}

TEST(GridCells, ShowValuesThroughTheColumnFormat) {
  struct Case {
    QVariant value;
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {QVariant(), "###,##0.00", ""},
      {QVariant::fromValue(Currency::fromRaw(12345000)), "###,##0.00", "1.234,50"},
      {QVariant(2.5), "", "2,5"},
      {QVariant(QDateTime(QDate(2026, 1, 15), QTime(0, 0))), "", "15.01.2026"},
      {QVariant(QDateTime(QDate(2026, 1, 15), QTime(10, 30))), "", "15.01.2026 10:30:00"},
      {QVariant(QStringLiteral("Žitar")), "", "Žitar"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SyGridDelegate::CellText(c.value, QString::fromLatin1(c.format)),
              QString::fromUtf8(c.text))
        << c.text;
}

INSTANTIATE_TEST_SUITE_P(Db, SfrmTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

#include "company/recordsetmodel.h"
#include "rs_fixture.h"

namespace {

// Counts the model's notifications, so a test sees that the grid was told.
struct Notes {
  explicit Notes(QAbstractItemModel& m) {
    QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { ++resets; });
    QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                     [this](const QModelIndex&, int f, int) { inserted.push_back(f); });
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved,
                     [this](const QModelIndex&, int f, int) { removed.push_back(f); });
    QObject::connect(
        &m, &QAbstractItemModel::dataChanged,
        [this](const QModelIndex& a, const QModelIndex&) { changed.push_back(a.row()); });
  }
  int resets = 0;
  std::vector<int> inserted, removed, changed;
};

QString cell(const RecordsetModel& m, int row, int col) {
  return m.data(m.index(row, col)).toString();
}

TEST(RecordsetModel, ColumnsBoundByFieldName) {
  auto rs = partnerRs();
  RecordsetModel all(rs.get());
  EXPECT_EQ(all.columnCount(), 6);
  EXPECT_EQ(all.rowCount(), 6);
  EXPECT_EQ(all.headerData(2, Qt::Horizontal).toString(), "NAZ");

  RecordsetModel m(rs.get());
  m.setColumns({"naz", "IZN", "", "NEMA"}, {"Naziv", "Iznos"});
  ASSERT_EQ(m.columnCount(), 4);
  EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Naziv");
  EXPECT_EQ(m.headerData(3, Qt::Horizontal).toString(), "NEMA");
  EXPECT_EQ(cell(m, 1, 0), "Zagreb d.d.");
  EXPECT_EQ(m.data(m.index(3, 1)).toDouble(), 1234.5678);
  EXPECT_EQ(m.data(m.index(3, 1), RecordsetModel::ValueRole).value<Currency>(),
            Currency::fromRaw(12345678));
  EXPECT_FALSE(m.data(m.index(0, 2)).isValid());  // bound to no field
  EXPECT_FALSE(m.data(m.index(0, 3)).isValid());  // bound to a missing field
  EXPECT_EQ(m.columnFieldIndex(0), 2);
  EXPECT_EQ(m.columnFieldIndex(3), -1);
  // Reading cells does not move the recordset.
  EXPECT_EQ(rs->AbsolutePosition(), 1);
}

TEST(RecordsetModel, FollowsFilterSortAndRowChanges) {
  auto rs = partnerRs();
  RecordsetModel m(rs.get());
  m.setColumns({"ID", "NAZ"});
  Notes notes(m);

  ASSERT_TRUE(rs->SetFilter("NAZ LIKE 'zag*'"));
  EXPECT_EQ(notes.resets, 1);
  EXPECT_EQ(m.rowCount(), 2);
  ASSERT_TRUE(rs->SetSort("ID DESC"));
  EXPECT_EQ(notes.resets, 2);
  EXPECT_EQ(cell(m, 0, 0), "6");

  // Changes through a clone reach this model too.
  auto c = rs->Clone();
  ASSERT_TRUE(c->Find("ID = 2"));
  ASSERT_TRUE(c->Fields("NAZ").SetValue(QStringLiteral("Zagreb novo")));
  ASSERT_TRUE(c->Update());
  EXPECT_EQ(notes.changed, (std::vector<int>{1}));
  EXPECT_EQ(cell(m, 1, 1), "Zagreb novo");
  ASSERT_TRUE(c->Delete());
  EXPECT_EQ(notes.removed, (std::vector<int>{1}));
  EXPECT_EQ(m.rowCount(), 1);
  ASSERT_TRUE(rs->AddNew());
  rs->Fields("ID").SetValue(10);
  ASSERT_TRUE(rs->Update());
  EXPECT_EQ(notes.inserted, (std::vector<int>{1}));
  EXPECT_EQ(cell(m, 1, 0), "10");

  rs->Close();
  EXPECT_EQ(m.rowCount(), 0);
  rs.reset();
  EXPECT_EQ(m.recordset(), nullptr);
  EXPECT_EQ(m.rowCount(), 0);
}

TEST(RecordsetModel, EditsAreWrittenThroughTheRecordset) {
  auto rs = partnerRs();
  RecordsetModel m(rs.get());
  m.setColumns({"SIF", "NAZ"});
  EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable);  // read-only until switched on
  EXPECT_FALSE(m.setData(m.index(0, 0), "X"));
  m.setColumnEditable(0, true);
  ASSERT_TRUE(m.flags(m.index(2, 0)) & Qt::ItemIsEditable);
  ASSERT_TRUE(m.setData(m.index(2, 0), "X9"));
  EXPECT_EQ(rs->AbsolutePosition(), 3);
  EXPECT_EQ(rs->Fields("SIF").Value().toString(), "X9");
  EXPECT_EQ(rs->EditMode(), Recordset::EditNone);
  // Too long for the field: refused, the row keeps its value.
  EXPECT_FALSE(m.setData(m.index(1, 0), "12345678901"));
  EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrValue);
  EXPECT_EQ(cell(m, 1, 0), "2");
}

}  // namespace

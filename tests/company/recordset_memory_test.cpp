#include <QTemporaryDir>
#include <numeric>
#include <optional>
#include "company/rscompare.h"
#include "rs_fixture.h"

namespace {

TEST(RecordsetMemory, FieldsByNameAndPositionWithTypeSizeAndNull) {
  auto rs = partnerRs();
  EXPECT_EQ(rs->Fields().Count(), 6);
  RsField naz = rs->Fields("naz");
  ASSERT_TRUE(naz.Exists());
  EXPECT_EQ(naz.Name(), "NAZ");
  EXPECT_EQ(naz.Index(), 2);
  EXPECT_EQ(naz.Type(), AdoType::VarWChar);
  EXPECT_EQ(naz.DefinedSize(), 40);
  EXPECT_EQ(naz.Value().toString(), "Čakovec d.o.o.");
  EXPECT_EQ(naz.ActualSize(), 14);
  EXPECT_EQ(rs->Fields(3).Value().value<Currency>(), Currency::fromDouble(100.5));
  EXPECT_EQ(rs->Fields("DAT").Value().toDateTime(), QDateTime(QDate(2024, 1, 15), QTime(0, 0)));
  EXPECT_EQ(rs->Fields("KOL").Value().userType(), QMetaType::Float);

  rs->MoveNext();
  EXPECT_TRUE(rs->Fields("KOL").IsNull());
  EXPECT_FALSE(rs->Fields("NAZ").IsNull());

  RsField missing = rs->Fields("NEMA");
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrNoField);
  EXPECT_FALSE(missing.Value().isValid());
  EXPECT_FALSE(missing.SetValue(1));
}

TEST(RecordsetMemory, RefusesValuesTheFieldCannotHold) {
  auto rs = partnerRs();
  // A text longer than the defined size is refused, as ADO did, and nothing changes.
  EXPECT_FALSE(rs->Fields("SIF").SetValue(QStringLiteral("12345678901")));
  EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrValue);
  EXPECT_TRUE(rs->LastError().contains("SIF"));
  EXPECT_EQ(rs->EditMode(), Recordset::EditNone);
  EXPECT_TRUE(rs->Fields("SIF").SetValue(QStringLiteral("1234567890")));  // exactly 10 fits

  EXPECT_FALSE(rs->Fields("ID").SetValue("abc"));
  EXPECT_FALSE(rs->Fields("ID").SetValue(5e10));
  EXPECT_FALSE(rs->Fields("DAT").SetValue("nije datum"));
  // Conversions the old code relied on.
  EXPECT_TRUE(rs->Fields("ID").SetValue("42"));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 42);
  EXPECT_TRUE(rs->Fields("ID").SetValue(2.5));  // half to even
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 2);
  EXPECT_TRUE(rs->Fields("IZN").SetValue(3));
  EXPECT_EQ(rs->Fields("IZN").Value().value<Currency>(), Currency::fromInt(3));
  EXPECT_TRUE(rs->Fields("DAT").SetValue(QDate(2024, 5, 6)));
  EXPECT_EQ(rs->Fields("DAT").Value().toDateTime(), QDateTime(QDate(2024, 5, 6), QTime(0, 0)));
  // The edit shows before Update and goes away with CancelUpdate.
  EXPECT_EQ(rs->Fields("ID").OriginalValue().toInt(), 1);
  rs->CancelUpdate();
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 1);
  EXPECT_EQ(rs->Fields("SIF").Value().toString(), "10");
}

TEST(RecordsetMemory, NavigationCountsAndPositions) {
  auto rs = partnerRs();
  EXPECT_EQ(rs->RecordCount(), 6);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  EXPECT_FALSE(rs->Bof());
  EXPECT_TRUE(rs->MovePrevious());
  EXPECT_TRUE(rs->Bof());
  EXPECT_EQ(rs->AbsolutePosition(), Recordset::PosBOF);
  EXPECT_FALSE(rs->MovePrevious());  // already before the first
  EXPECT_FALSE(rs->Fields("ID").Value().isValid());
  EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrNoCurrent);
  EXPECT_TRUE(rs->MoveLast());
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 6);
  EXPECT_TRUE(rs->MoveNext());
  EXPECT_TRUE(rs->Eof());
  EXPECT_EQ(rs->AbsolutePosition(), Recordset::PosEOF);
  EXPECT_FALSE(rs->MoveNext());
  EXPECT_TRUE(rs->Move(-3));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 4);
  EXPECT_TRUE(rs->Move(10));
  EXPECT_TRUE(rs->Eof());
  EXPECT_TRUE(rs->SetAbsolutePosition(2));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 2);
  EXPECT_FALSE(rs->SetAbsolutePosition(7));

  int seen = 0;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) ++seen;
  EXPECT_EQ(seen, 6);

  ASSERT_TRUE(rs->SetFilter("ID > 100"));
  EXPECT_TRUE(rs->Eof());
  EXPECT_TRUE(rs->Bof());
  EXPECT_EQ(rs->RecordCount(), 0);
  EXPECT_FALSE(rs->MoveFirst());
}

TEST(RecordsetMemory, SortByFieldsKeepsReadOrderForTies) {
  auto rs = partnerRs();
  struct Case {
    const char* sort;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"NAZ",
       {3, 1, 5, 4, 2, 6}},  // Croatian order (C, Č, D), case ignored; equal names keep read order
      {"naz DESC", {2, 6, 4, 5, 1, 3}},
      {"IZN DESC, ID ASC", {4, 1, 6, 5, 3, 2}},
      {"IZN, [ID] DESC", {2, 3, 5, 6, 1, 4}},
      {"KOL", {2, 4, 1, 5, 3, 6}},  // Null first
      {"DAT DESC", {6, 2, 1, 4, 3, 5}},
      {"SIF", {1, 3, 2, 4, 5, 6}},  // text order, not numeric
      {"", {1, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(rs->SetSort(c.sort)) << c.sort << ": " << rs->LastError().toStdString();
    EXPECT_EQ(ids(*rs), c.expected) << c.sort;
  }
  for (const char* bad : {"NEMA", "ID UP", "ID ASC DESC", ",ID", "[ID"}) {
    EXPECT_FALSE(rs->SetSort(bad)) << bad;
    EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrFilter) << bad;
  }
  // Sort and filter together; the current row stays current across a new sort.
  ASSERT_TRUE(rs->SetFilter("IZN > 0"));
  ASSERT_TRUE(rs->SetSort("ID DESC"));
  EXPECT_EQ(ids(*rs), (std::vector<int>{6, 5, 4, 1}));
  ASSERT_TRUE(rs->SetAbsolutePosition(3));
  ASSERT_TRUE(rs->SetSort("ID"));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 4);
  EXPECT_EQ(rs->AbsolutePosition(), 2);
}

// The sort of texts agrees with the collator the filters compare by, on texts that test
// the letters taken as one ("lj", "nj", "dž"), letter case, trailing blanks, digits and signs,
// long common beginnings, and characters outside the Croatian alphabet (which the sort
// compares through the collator).
TEST(RecordsetMemory, TextSortFollowsTheCollator) {
  const char* const texts[] = {"ljubav",
                               "lz",
                               "Lj",
                               "LJUBAV",
                               "lJa",
                               "nj",
                               "nz",
                               "Njonja",
                               "dž",
                               "dz",
                               "Dža",
                               "dzz",
                               "DŽ",
                               "đak",
                               "čaj",
                               "ćup",
                               "Čaj",
                               "caj",
                               "Cz",
                               "šal",
                               "sz",
                               "žaba",
                               "zz",
                               "abc",
                               "ABC  ",
                               "abc\t",
                               "a b",
                               "a-b",
                               "a_b",
                               "a1",
                               "a10",
                               "a2",
                               "123",
                               "!x",
                               "",
                               " ",
                               "é",
                               "eé",
                               "ef",
                               "e",
                               "Müller",
                               "Muller",
                               "Mz",
                               "Poljoprivredna zadruga Osijek",
                               "Poljoprivredna zadruga Osijek 2",
                               "Poljoprivredna zadruga Ósijek",
                               "Poljoprivredna zadruga Ošijek",
                               "Poljoprivredna zadrugA",
                               "x\u00A0",
                               "x\u00A0y",
                               "xy",
                               "c\u030C",
                               "cz",
                               "cza",
                               "Zrno\u0301",
                               "Zrno",
                               "ß",
                               "ss",
                               "st",
                               "l\u0300j",
                               "Ω",
                               "ω",
                               "d\u017E",
                               "ab\u00E9c",
                               "abz"};
  Recordset rs;
  ASSERT_TRUE(rs.Fields().Append("ID", AdoType::Integer));
  ASSERT_TRUE(rs.Fields().Append("T", AdoType::VarWChar, 60));
  ASSERT_TRUE(rs.Open());
  std::vector<QString> values;
  for (const char* t : texts) values.push_back(QString::fromUtf8(t));
  values.push_back(QString());  // Null
  for (size_t i = 0; i < values.size(); ++i) {
    ASSERT_TRUE(rs.AddNew());
    rs.Fields("ID").SetValue(int(i));
    if (!values[i].isNull()) ASSERT_TRUE(rs.Fields("T").SetValue(values[i])) << i;
    ASSERT_TRUE(rs.Update());
  }
  // What the sort must give: Null first, then the collator's order, ties in read order.
  const auto expected = [&](bool descending) {
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const QString& x = values[size_t(a)];
      const QString& y = values[size_t(b)];
      if (x.isNull() || y.isNull())
        return descending ? y.isNull() && !x.isNull() : x.isNull() && !y.isNull();
      const int r = rs_compare::textOrder(x, y);
      return descending ? r > 0 : r < 0;
    });
    return order;
  };
  ASSERT_TRUE(rs.SetSort("T"));
  EXPECT_EQ(ids(rs), expected(false));
  ASSERT_TRUE(rs.SetSort("T DESC"));
  EXPECT_EQ(ids(rs), expected(true));
  // A second key orders what the first leaves equal.
  ASSERT_TRUE(rs.SetSort("T, ID DESC"));
  const std::vector<int> byText = ids(rs);
  for (size_t i = 1; i < byText.size(); ++i) {
    const QString& a = values[size_t(byText[i - 1])];
    const QString& b = values[size_t(byText[i])];
    if (!a.isNull() && !b.isNull() && rs_compare::textOrder(a, b) == 0)
      EXPECT_GT(byText[i - 1], byText[i]) << a.toStdString() << " / " << b.toStdString();
  }
}

// Whole numbers: Null first (last when descending), equal values in read order, both where the
// values lie close together and where they span more than 32 bits.
TEST(RecordsetMemory, WholeNumberSortsKeepNullsAndTiesInPlace) {
  const std::optional<qint64> close[] = {5, {}, -3, 5, 7, {}, -3, 0};
  const std::optional<qint64> far[] = {5000000000000, {}, -4000000000000, 5000000000000, 7, {}};
  for (const auto& values : {std::vector(std::begin(close), std::end(close)),
                             std::vector(std::begin(far), std::end(far))}) {
    Recordset rs;
    ASSERT_TRUE(rs.Fields().Append("ID", AdoType::Integer));
    ASSERT_TRUE(rs.Fields().Append("N", AdoType::BigInt));
    ASSERT_TRUE(rs.Open());
    for (size_t i = 0; i < values.size(); ++i) {
      ASSERT_TRUE(rs.AddNew());
      rs.Fields("ID").SetValue(int(i));
      if (values[i]) ASSERT_TRUE(rs.Fields("N").SetValue(*values[i]));
      ASSERT_TRUE(rs.Update());
    }
    for (const bool descending : {false, true}) {
      std::vector<int> order(values.size());
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const auto& x = values[size_t(a)];
        const auto& y = values[size_t(b)];
        if (!x || !y) return descending ? !y && x : !x && y;
        return descending ? *x > *y : *x < *y;
      });
      ASSERT_TRUE(rs.SetSort(descending ? "N DESC" : "N"));
      EXPECT_EQ(ids(rs), order) << values.size() << (descending ? " DESC" : "");
    }
  }
}

TEST(RecordsetMemory, BookmarksSurviveFilterAndSort) {
  auto rs = partnerRs();
  rs->SetAbsolutePosition(4);
  const RsBookmark b4 = rs->Bookmark();
  rs->SetAbsolutePosition(2);
  const RsBookmark b2 = rs->Bookmark();
  ASSERT_TRUE(rs->SetFilter("IZN > 0"));
  ASSERT_TRUE(rs->SetSort("ID DESC"));
  ASSERT_TRUE(rs->SetBookmark(b4));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 4);
  EXPECT_FALSE(rs->SetBookmark(b2));  // filtered out
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 4);
  // Clearing the filter while keeping the current row, as the grid's filter bar does.
  const RsBookmark keep = rs->Bookmark();
  ASSERT_TRUE(rs->SetFilter(""));
  ASSERT_TRUE(rs->SetBookmark(keep));
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 4);
  EXPECT_FALSE(rs->SetBookmark(0));
}

TEST(RecordsetMemory, CloneSharesRowsButNotPositionFilterOrSort) {
  auto rs = partnerRs();
  ASSERT_TRUE(rs->SetFilter("ID <= 4"));
  auto c = rs->Clone();
  ASSERT_TRUE(c->IsOpen());
  EXPECT_EQ(c->RecordCount(), 6);
  EXPECT_EQ(c->Filter(), "");
  // Bookmarks are shared.
  rs->SetAbsolutePosition(3);
  ASSERT_TRUE(c->SetBookmark(rs->Bookmark()));
  EXPECT_EQ(c->Fields("ID").Value().toInt(), 3);
  // A change through the clone is seen by the original.
  ASSERT_TRUE(c->Fields("NAZ").SetValue(QStringLiteral("Novi naziv")));
  EXPECT_EQ(rs->Fields("NAZ").Value().toString(), "cvjećarna O'Brien");  // not before Update
  ASSERT_TRUE(c->Update());
  EXPECT_EQ(rs->Fields("NAZ").Value().toString(), "Novi naziv");
  // A row deleted in the original disappears from the clone; a new row appears in both
  // (in the original's filtered view only when it passes the filter).
  ASSERT_TRUE(rs->SetAbsolutePosition(1));
  ASSERT_TRUE(rs->Delete());
  EXPECT_EQ(c->RecordCount(), 5);
  EXPECT_EQ(c->Fields("ID").Value().toInt(), 3);  // its current row stays current
  ASSERT_TRUE(c->AddNew());
  c->Fields("ID").SetValue(7);
  ASSERT_TRUE(c->Update());
  ASSERT_TRUE(c->AddNew());
  c->Fields("ID").SetValue(0);
  ASSERT_TRUE(c->Update());
  EXPECT_EQ(ids(*c), (std::vector<int>{2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(ids(*rs), (std::vector<int>{2, 3, 4, 0}));
  // The clone outlives nothing: destroying the original leaves the clone's rows.
  rs.reset();
  EXPECT_EQ(c->RecordCount(), 7);
}

TEST(RecordsetMemory, EditOfARowAClonesDeletedGoesNowhere) {
  auto rs = partnerRs();
  auto c = rs->Clone();
  for (int position : {6, 2}) {  // the last row, and one with rows after it
    ASSERT_TRUE(rs->SetAbsolutePosition(position));
    ASSERT_TRUE(rs->Fields("NAZ").SetValue(QStringLiteral("ispravak")));
    ASSERT_TRUE(c->SetAbsolutePosition(position));
    ASSERT_TRUE(c->Delete());
    EXPECT_FALSE(rs->Update()) << position;
    EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrNoCurrent);
    EXPECT_EQ(rs->EditMode(), Recordset::EditNone);
  }
  EXPECT_EQ(ids(*rs), (std::vector<int>{1, 3, 4, 5}));
  for (int row = 0; row < rs->VisibleRowCount(); ++row)
    EXPECT_NE(rs->ValueAt(row, 2).toString(), "ispravak") << row;
  EXPECT_TRUE(rs->MoveNext());
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 3);
}

TEST(RecordsetMemory, AddNewUpdateCancelAndDelete) {
  auto rs = partnerRs();
  rs->SetAbsolutePosition(3);
  ASSERT_TRUE(rs->AddNew());
  EXPECT_EQ(rs->EditMode(), Recordset::EditAdd);
  EXPECT_EQ(rs->RecordCount(), 7);
  EXPECT_FALSE(rs->Fields("ID").Value().isValid());
  rs->Fields("ID").SetValue(8);
  ASSERT_TRUE(rs->CancelUpdate());
  EXPECT_EQ(rs->RecordCount(), 6);
  EXPECT_EQ(rs->Fields("ID").Value().toInt(), 3);  // back where it was

  // Moving away from an edit updates it, as ADO did.
  ASSERT_TRUE(rs->AddNew());
  rs->Fields("ID").SetValue(9);
  ASSERT_TRUE(rs->MoveFirst());
  EXPECT_EQ(ids(*rs).back(), 9);

  // Deleting every row in the usual loop: the deleted row stays current until MoveNext.
  ASSERT_TRUE(rs->SetFilter("ID >= 3"));
  int deleted = 0;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    ASSERT_TRUE(rs->Delete());
    EXPECT_FALSE(rs->Fields("ID").Value().isValid());
    EXPECT_EQ(rs->LastErrorNumber(), Recordset::ErrNoCurrent);
    ++deleted;
  }
  EXPECT_EQ(deleted, 5);
  ASSERT_TRUE(rs->SetFilter(""));
  EXPECT_EQ(ids(*rs), (std::vector<int>{1, 2}));
}

TEST(RecordsetMemory, FabricatedRecordsetOpensOnlyWithFields) {
  Recordset rs;
  EXPECT_FALSE(rs.Open());    // no fields yet
  EXPECT_FALSE(rs.AddNew());  // closed: adding fails
  ASSERT_TRUE(rs.Fields().Append("A", AdoType::SmallInt));
  EXPECT_FALSE(rs.Fields().Append("a", AdoType::Integer));  // names are unique, case ignored
  ASSERT_TRUE(rs.Open());
  EXPECT_TRUE(rs.Eof() && rs.Bof());
  EXPECT_FALSE(rs.Fields().Append("B", AdoType::Integer));
  ASSERT_TRUE(rs.AddNew());
  EXPECT_FALSE(rs.Fields("A").SetValue(40000));  // beyond a small integer
  ASSERT_TRUE(rs.Fields("A").SetValue(-5));
  ASSERT_TRUE(rs.Update());
  EXPECT_FALSE(rs.Requery());  // nothing to run again
  rs.Close();
  EXPECT_FALSE(rs.IsOpen());
  ASSERT_TRUE(rs.Open());  // the appended fields stay for the next Open
  EXPECT_EQ(rs.RecordCount(), 0);
}

TEST(RecordsetMemory, SaveAndLoadRoundTrip) {
  QTemporaryDir dir;
  auto rs = partnerRs();
  ASSERT_TRUE(rs->Fields().Count() == 6);
  // Every type the recordset knows, with Null, long text and binary data.
  Recordset all;
  const int types[] = {AdoType::SmallInt, AdoType::Integer,      AdoType::BigInt,
                       AdoType::Boolean,  AdoType::Single,       AdoType::Double,
                       AdoType::Currency, AdoType::Date,         AdoType::DBTimeStamp,
                       AdoType::VarWChar, AdoType::LongVarWChar, AdoType::LongVarBinary};
  for (int t : types)
    ASSERT_TRUE(
        all.Fields().Append(QStringLiteral("F%1").arg(t), t, t == AdoType::VarWChar ? 5 : 0));
  ASSERT_TRUE(all.Open());
  const QVariantList values = {short(-3),
                               123456,
                               qlonglong(1) << 40,
                               true,
                               0.1f,
                               1.0 / 3,
                               QVariant::fromValue(Currency::fromRaw(-12345678)),
                               QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
                               QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123)),
                               QStringLiteral("ĐžŠ'"),
                               QString(5000, QChar(u'č')),
                               QByteArray("\0\1\2", 3)};
  ASSERT_TRUE(all.AddNew());
  for (int i = 0; i < values.size(); ++i) ASSERT_TRUE(all.Fields(i).SetValue(values[i])) << i;
  ASSERT_TRUE(all.Update());
  ASSERT_TRUE(all.AddNew());  // a row of Nulls
  ASSERT_TRUE(all.Update());
  const QString path = dir.filePath("all.kvrs");
  ASSERT_TRUE(all.Save(path)) << all.LastError().toStdString();

  Recordset back;
  ASSERT_TRUE(back.Load(path)) << back.LastError().toStdString();
  ASSERT_EQ(back.RecordCount(), 2);
  for (int i = 0; i < values.size(); ++i) {
    EXPECT_EQ(back.Fields(i).Type(), types[i]);
    EXPECT_EQ(
        back.Fields(i).Value().userType() == qMetaTypeId<Currency>()
            ? back.Fields(i).Value().value<Currency>().raw()
            : 0,
        values[i].userType() == qMetaTypeId<Currency>() ? values[i].value<Currency>().raw() : 0);
    if (values[i].userType() != qMetaTypeId<Currency>()) {
      EXPECT_EQ(back.Fields(i).Value(), all.ValueAt(0, i)) << i;
    }
  }
  EXPECT_EQ(back.Fields("F202").DefinedSize(), 5);
  back.MoveNext();
  for (int i = 0; i < values.size(); ++i) EXPECT_TRUE(back.Fields(i).IsNull()) << i;
  // The loaded recordset is fabricated: editable in memory, its size limits kept.
  EXPECT_FALSE(back.Fields("F202").SetValue(QStringLiteral("123456")));

  // Only the visible rows, in their order, are saved.
  ASSERT_TRUE(rs->SetFilter("IZN > 0"));
  ASSERT_TRUE(rs->SetSort("ID DESC"));
  ASSERT_TRUE(rs->Save(path));
  ASSERT_TRUE(back.Load(path));
  EXPECT_EQ(ids(back), (std::vector<int>{6, 5, 4, 1}));
  EXPECT_EQ(back.Fields("NAZ").Value().toString(), "zagreb d.d.   ");

  // A file that is not ours, or cut short, is refused and leaves the recordset as it was.
  QFile junk(dir.filePath("junk"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a recordset");
  junk.close();
  EXPECT_FALSE(back.Load(junk.fileName()));
  EXPECT_EQ(back.LastErrorNumber(), Recordset::ErrFile);
  QFile::resize(path, QFileInfo(path).size() - 3);
  EXPECT_FALSE(back.Load(path));
  EXPECT_EQ(back.RecordCount(), 4);
  EXPECT_FALSE(back.Load(dir.filePath("missing")));
}

}  // namespace

#include <ctime>
#include "company/recordset.h"
#include "company/recordsetmodel.h"
#include "company/recordsetreader.h"
#include "core/currency.h"
#include "support/db/testdatabase.h"

namespace {

// A table of every written type, filled with two rows.
class RecordsetDb : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    const DbTableStruct t = {{"AUTOID", AdoType::Integer, 0, 0}, {"SIF", AdoType::VarWChar, 10, 2},
                             {"NAZ", AdoType::VarWChar, 40, 2},  {"IZN", AdoType::Currency, 0, 2},
                             {"DAT", db().DateType(), 0, 2},     {"KOL", AdoType::Single, 0, 2},
                             {"N", AdoType::Integer, 0, 2},      {"R", AdoType::Double, 0, 2}};
    ASSERT_TRUE(db().DatabaseTable_Create("RST", t, {{"RST0", "AUTOID", true, true}}))
        << db().lastError().toStdString();
    for (const auto& [sif, naz, izn] :
         {std::tuple{"A", "Alfa", 10.25}, std::tuple{"B", "Beta", -3.5}})
      ASSERT_TRUE(conn().exec(
          "INSERT INTO RST (SIF, NAZ, IZN, DAT, KOL, N, R) VALUES (?, ?, ?, ?, ?, ?, ?)",
          {sif, naz, QVariant::fromValue(Currency::fromDouble(izn)),
           QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15)), 1.5f, 7, 0.1}));
  }
  // The stored rows, read afresh: SIF -> NAZ.
  std::map<QString, QString> stored() {
    DbResult r;
    EXPECT_TRUE(conn().query("SELECT SIF, NAZ FROM RST", {}, r));
    std::map<QString, QString> m;
    for (const auto& row : r.rows) m[row[0].toString()] = row[1].toString();
    return m;
  }
  // A second connection to the same database: another workstation.
  std::unique_ptr<SyLibClsDataBase> other() {
    auto o = std::make_unique<SyLibClsDataBase>();
    d->configure(*o);
    EXPECT_TRUE(o->Connection_Open());
    return o;
  }
};

TEST_P(RecordsetDb, ReadsFieldsAndWritesBackByAutoId) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RST WHERE SIF >= ? ORDER BY SIF", db(), {"A"}))
      << rs.LastError().toStdString();
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_TRUE(rs.Updatable());
  EXPECT_EQ(rs.Fields("naz").Type(), AdoType::VarWChar);
  EXPECT_EQ(rs.Fields("NAZ").DefinedSize(), 40);
  EXPECT_EQ(rs.Fields("IZN").Type(), AdoType::Currency);
  EXPECT_EQ(rs.Fields("IZN").Value().value<Currency>(), Currency::fromDouble(10.25));
  EXPECT_EQ(rs.Fields("DAT").Value().toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(8, 30, 15)));
  EXPECT_EQ(rs.Fields("KOL").Value().toFloat(), 1.5f);
  EXPECT_EQ(rs.Fields("R").Value().toDouble(), 0.1);

  // A new row gets its AUTOID from the database; texts are stored as they stand.
  const QString nasty = QStringLiteral("O'Brien; DROP TABLE RST; --");
  ASSERT_TRUE(rs.AddNew());
  ASSERT_TRUE(rs.Fields("SIF").SetValue("C'1"));
  ASSERT_TRUE(rs.Fields("NAZ").SetValue(nasty));
  ASSERT_TRUE(rs.Fields("IZN").SetValue(QVariant::fromValue(Currency::fromRaw(12345))));
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
  const int newId = rs.Fields("AUTOID").Value().toInt();
  EXPECT_GT(newId, 2);
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_FALSE(rs.Fields("DAT").Value().isValid());  // not set, so Null as stored
  EXPECT_FALSE(rs.Fields("AUTOID").SetValue(99));    // the database fills it

  // A text longer than the field is refused before anything reaches the database.
  EXPECT_FALSE(rs.Fields("SIF").SetValue("ABCDEFGHIJK"));
  EXPECT_EQ(rs.LastErrorNumber(), Recordset::ErrValue);

  ASSERT_TRUE(rs.MoveFirst());
  ASSERT_TRUE(rs.Fields("NAZ").SetValue("Alfa nova  "));
  ASSERT_TRUE(rs.MoveNext());  // moving on updates
  ASSERT_TRUE(rs.Delete()) << rs.LastError().toStdString();
  EXPECT_EQ(stored(), (std::map<QString, QString>{{"A", "Alfa nova"}, {"C'1", nasty}}));

  // The recordset holds what was stored: the trailing blanks are gone.
  ASSERT_TRUE(rs.MoveFirst());
  EXPECT_EQ(rs.Fields("NAZ").Value().toString(), "Alfa nova");
  Recordset check;
  ASSERT_TRUE(check.Open("SELECT * FROM RST WHERE AUTOID = ?", db(), {newId}));
  EXPECT_EQ(check.Fields("IZN").Value().value<Currency>(), Currency::fromRaw(12345));
  EXPECT_EQ(check.Fields("NAZ").Value().toString(), nasty);
}

TEST_P(RecordsetDb, ChangeByAnotherUserIsReportedNotOverwritten) {
  auto o = other();
  Recordset mine;
  ASSERT_TRUE(mine.Open("SELECT * FROM RST ORDER BY SIF", db()));

  // Another user changes row A and deletes row B after we read them.
  ASSERT_TRUE(o->Connection().exec("UPDATE RST SET NAZ = ? WHERE SIF = ?", {"Alfa druga", "A"}));
  ASSERT_TRUE(o->Connection().exec("DELETE FROM RST WHERE SIF = ?", {"B"}));

  ASSERT_TRUE(mine.Fields("NAZ").SetValue("Alfa moja"));
  EXPECT_FALSE(mine.Update());
  EXPECT_EQ(mine.LastErrorNumber(), Recordset::ErrChanged);
  EXPECT_EQ(mine.LastError(), "Zapis je u međuvremenu promijenio ili obrisao drugi korisnik.");
  EXPECT_EQ(mine.EditMode(), Recordset::EditInProgress);  // the edit stays for the user
  ASSERT_TRUE(mine.CancelUpdate());
  EXPECT_FALSE(mine.Delete());
  EXPECT_EQ(mine.LastErrorNumber(), Recordset::ErrChanged);

  ASSERT_TRUE(mine.MoveNext());
  ASSERT_TRUE(mine.Fields("NAZ").SetValue("Beta moja"));
  EXPECT_FALSE(mine.Update());
  EXPECT_EQ(mine.LastErrorNumber(), Recordset::ErrChanged);
  mine.CancelUpdate();
  EXPECT_EQ(stored(), (std::map<QString, QString>{{"A", "Alfa druga"}}));

  // After Requery the change is seen and our update goes through.
  ASSERT_TRUE(mine.Requery());
  ASSERT_EQ(mine.RecordCount(), 1);
  EXPECT_EQ(mine.Fields("NAZ").Value().toString(), "Alfa druga");
  ASSERT_TRUE(mine.Fields("NAZ").SetValue("Alfa moja"));
  ASSERT_TRUE(mine.Update()) << mine.LastError().toStdString();
  EXPECT_EQ(stored(), (std::map<QString, QString>{{"A", "Alfa moja"}}));
}

TEST_P(RecordsetDb, WritesJoinTheCallersTransaction) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RST ORDER BY SIF", db()));
  {
    DbTransaction tx(conn());
    ASSERT_TRUE(tx.ok());
    ASSERT_TRUE(rs.Fields("NAZ").SetValue("Alfa u transakciji"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.AddNew());
    ASSERT_TRUE(rs.Fields("SIF").SetValue("X"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(rs.MoveFirst());
    ASSERT_TRUE(rs.MoveNext());
    ASSERT_TRUE(rs.Delete());
    // Not committed: rolled back when tx goes.
  }
  EXPECT_EQ(stored(), (std::map<QString, QString>{{"A", "Alfa"}, {"B", "Beta"}}));
  ASSERT_TRUE(rs.Requery());
  {
    DbTransaction tx(conn());
    ASSERT_TRUE(rs.Fields("NAZ").SetValue("Alfa potvrđena"));
    ASSERT_TRUE(rs.Update());
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(stored(), (std::map<QString, QString>{{"A", "Alfa potvrđena"}, {"B", "Beta"}}));
}

// New rows written inside the caller's transaction get the AUTOID the database gave them,
// whether it is read at once, used to write the row again, or first read after the commit.
TEST_P(RecordsetDb, NewRowsInATransactionGetTheirAutoId) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RST WHERE 1 = 0", db()));
  const auto clone = rs.Clone();
  ASSERT_TRUE(clone->SetFilter("AUTOID > 0"));
  const auto add = [&rs](const char* sif) {
    return rs.AddNew() && rs.Fields("SIF").SetValue(sif) && rs.Update();
  };
  {
    DbTransaction tx(conn());
    ASSERT_TRUE(tx.ok());
    ASSERT_TRUE(add("X"));
    ASSERT_TRUE(add("Y"));
    const QVariant y = rs.Fields("AUTOID").Value();
    ASSERT_TRUE(add("Z"));
    ASSERT_TRUE(rs.Fields("NAZ").SetValue("Zeta"));
    ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
    ASSERT_TRUE(add("W"));
    ASSERT_TRUE(tx.commit()) << conn().lastError().toStdString();
    EXPECT_EQ(d->column("SELECT AUTOID FROM RST WHERE SIF = 'Y'"), QStringList{y.toString()});
  }
  EXPECT_EQ(stored()["Z"], "Zeta");
  DbResult r;
  ASSERT_TRUE(conn().query("SELECT SIF, AUTOID FROM RST WHERE SIF IN ('W', 'X', 'Y', 'Z')", {}, r));
  std::map<QString, qint64> ids;
  for (const auto& row : r.rows) ids[row[0].toString()] = row[1].toLongLong();
  ASSERT_EQ(ids.size(), 4u);
  ASSERT_EQ(rs.RecordCount(), 4);
  for (int i = 0; i < rs.VisibleRowCount(); ++i)
    EXPECT_EQ(rs.ValueAt(i, rs.FieldIndex("AUTOID")).toLongLong(),
              ids[rs.ValueAt(i, rs.FieldIndex("SIF")).toString()]);
  // The clone's filter on AUTOID took every new row.
  EXPECT_EQ(clone->RecordCount(), 4);
}

TEST_P(RecordsetDb, WhatCannotBeWrittenIsRefused) {
  Recordset ro;
  ASSERT_TRUE(ro.Open("SELECT * FROM RST", db(), {}, RsLock::ReadOnly));
  EXPECT_FALSE(ro.Updatable());
  EXPECT_FALSE(ro.Fields("NAZ").SetValue("x"));
  EXPECT_EQ(ro.LastErrorNumber(), Recordset::ErrNotUpdatable);
  EXPECT_FALSE(ro.AddNew());
  EXPECT_FALSE(ro.Delete());

  Recordset sums;  // no base table with AUTOID
  ASSERT_TRUE(sums.Open("SELECT SIF, COUNT(*) AS BROJ FROM RST GROUP BY SIF", db()));
  EXPECT_FALSE(sums.Updatable());
  ASSERT_TRUE(sums.Fields("BROJ").SetValue(5));
  EXPECT_FALSE(sums.Update());
  EXPECT_EQ(sums.LastErrorNumber(), Recordset::ErrNotUpdatable);

  Recordset bad;
  EXPECT_FALSE(bad.Open("SELECT * FROM NEMA_TABLICE", db()));
  EXPECT_EQ(bad.LastErrorNumber(), Recordset::ErrDatabase);
  EXPECT_FALSE(bad.LastError().isEmpty());
  EXPECT_FALSE(bad.IsOpen());

  // A row the database refuses (NOT NULL) is reported and not added.
  const DbTableStruct t = {{"AUTOID", AdoType::Integer, 0, 0}, {"OBV", AdoType::VarWChar, 5, 0}};
  ASSERT_TRUE(db().DatabaseTable_Create("RSTOBV", t, {}));
  Recordset req;
  ASSERT_TRUE(req.Open("SELECT * FROM RSTOBV", db()));
  ASSERT_TRUE(req.AddNew());
  EXPECT_FALSE(req.Update());
  EXPECT_EQ(req.LastErrorNumber(), Recordset::ErrDatabase);
  EXPECT_EQ(req.EditMode(), Recordset::EditAdd);
  req.CancelUpdate();
  EXPECT_EQ(req.RecordCount(), 0);
}

TEST_P(RecordsetDb, RequeryRefreshesTheModelKeepingFilterAndSort) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RST", db()));
  ASSERT_TRUE(rs.SetFilter("IZN > 0"));
  ASSERT_TRUE(rs.SetSort("SIF DESC"));
  RecordsetModel m(&rs);
  m.setColumns({"SIF", "NAZ"});
  int resets = 0;
  QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
  ASSERT_EQ(m.rowCount(), 1);
  ASSERT_TRUE(other()->Connection().exec("INSERT INTO RST (SIF, NAZ, IZN) VALUES (?, ?, ?)",
                                         {"Z", "Zeta", QVariant::fromValue(Currency::fromInt(1))}));
  ASSERT_TRUE(rs.Requery());
  EXPECT_EQ(resets, 1);
  ASSERT_EQ(m.rowCount(), 2);
  EXPECT_EQ(m.data(m.index(0, 0)).toString(), "Z");
  EXPECT_EQ(rs.Filter(), "IZN > 0");
  EXPECT_EQ(rs.Sort(), "SIF DESC");
}

// A list of a few columns takes up what another recordset wrote by AUTOID: a changed row in
// place (its clone sees it too), a new row at the end, both made current; a row no longer
// stored is reported and the list left as it was.
TEST_P(RecordsetDb, ReadRowTakesUpWhatAnotherRecordsetWrote) {
  Recordset list;
  ASSERT_TRUE(list.Open("SELECT AUTOID, SIF, IZN FROM RST ORDER BY SIF", db()));
  auto clone = list.Clone();
  RecordsetModel m(clone.get());
  m.setColumns({"SIF", "IZN"});
  int changed = 0, inserted = 0;
  QObject::connect(&m, &QAbstractItemModel::dataChanged, [&] { ++changed; });
  QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
  const qint64 a = list.Fields("AUTOID").Value().toLongLong();
  ASSERT_TRUE(list.MoveLast());

  Recordset one;
  ASSERT_TRUE(one.Open("SELECT * FROM RST WHERE AUTOID = ?", db(), {a}));
  ASSERT_TRUE(one.Fields("IZN").SetValue(QVariant::fromValue(Currency::fromInt(99))));
  ASSERT_TRUE(one.Fields("NAZ").SetValue("Alfa nova"));
  ASSERT_TRUE(one.Update()) << one.LastError().toStdString();
  ASSERT_TRUE(list.ReadRow(a)) << list.LastError().toStdString();
  EXPECT_EQ(list.AbsolutePosition(), 1);
  EXPECT_EQ(list.Fields("IZN").Value().value<Currency>(), Currency::fromInt(99));
  EXPECT_EQ(clone->ValueAt(0, 2).value<Currency>(), Currency::fromInt(99));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(list.RecordCount(), 2);
  // The list can still write the row it took up: its values are the stored ones.
  ASSERT_TRUE(list.Fields("SIF").SetValue("A1"));
  ASSERT_TRUE(list.Update()) << list.LastError().toStdString();

  ASSERT_TRUE(one.AddNew());
  ASSERT_TRUE(one.Fields("SIF").SetValue("C"));
  ASSERT_TRUE(one.Fields("IZN").SetValue(QVariant::fromValue(Currency::fromInt(5))));
  ASSERT_TRUE(one.Update()) << one.LastError().toStdString();
  const qint64 c = one.Fields("AUTOID").Value().toLongLong();
  ASSERT_TRUE(list.ReadRow(c)) << list.LastError().toStdString();
  EXPECT_EQ(list.RecordCount(), 3);
  EXPECT_EQ(list.AbsolutePosition(), 3);
  EXPECT_EQ(list.Fields("SIF").Value().toString(), "C");
  EXPECT_EQ(clone->RecordCount(), 3);
  EXPECT_EQ(inserted, 1);

  ASSERT_TRUE(conn().exec("DELETE FROM RST WHERE AUTOID = ?", {c}));
  EXPECT_FALSE(list.ReadRow(c));
  EXPECT_EQ(list.LastErrorNumber(), Recordset::ErrNoCurrent);
  EXPECT_FALSE(list.ReadRow(123456));
  EXPECT_EQ(list.RecordCount(), 3);
}

TEST_P(RecordsetDb, RecordsetsOutliveAReopenOfTheirDatabase) {
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RST ORDER BY SIF", db()));
  // The company database opened again (a company change): the recordset writes on.
  ASSERT_TRUE(db().Connection_Open()) << db().lastError().toStdString();
  ASSERT_TRUE(rs.Fields("NAZ").SetValue("Alfa poslije"));
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
  EXPECT_EQ(stored()["A"], "Alfa poslije");

  // An open that fails leaves it errors to report, not a dangling connection.
  db().DatabaseProvider = "MSSQL";
  db().DatabaseDataSource = d->t.path("no-server-here");
  ASSERT_FALSE(db().Connection_Open());
  EXPECT_FALSE(rs.Requery());
  EXPECT_EQ(rs.LastErrorNumber(), Recordset::ErrDatabase);
  EXPECT_EQ(rs.RecordCount(), 2);  // the rows read before stay
  ASSERT_TRUE(rs.Fields("NAZ").SetValue("Alfa izgubljena"));
  EXPECT_FALSE(rs.Update());
  rs.CancelUpdate();

  d->configure(db());
  ASSERT_TRUE(db().Connection_Open());
  ASSERT_TRUE(rs.Requery()) << rs.LastError().toStdString();
  EXPECT_EQ(rs.Fields("NAZ").Value().toString(), "Alfa poslije");
}

// The local clock of Croatia, which skips 02:00-03:00 on the last Sunday of March.
class CroatianClock {
 public:
  CroatianClock() : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
  }
  ~CroatianClock() {
    if (had_)
      qputenv("TZ", old_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  bool had_;
  QByteArray old_;
};

TEST_P(RecordsetDb, TimeTheLocalClockSkipsIsKeptAsStored) {
  CroatianClock clock;
  const QDateTime skipped(QDate(2024, 3, 31), QTime(2, 30));  // no such local time
  ASSERT_FALSE(skipped.isValid());
  ASSERT_TRUE(conn().exec("INSERT INTO RST (SIF, DAT) VALUES (?, ?)", {"C", skipped}));
  Recordset rs;
  ASSERT_TRUE(rs.Open("SELECT * FROM RST ORDER BY SIF", db())) << rs.LastError().toStdString();
  ASSERT_TRUE(rs.AddNew());
  ASSERT_TRUE(rs.Fields("SIF").SetValue("D"));
  ASSERT_TRUE(rs.Fields("DAT").SetValue(QDateTime(QDate(2024, 3, 31), QTime(2, 59, 59))));
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();

  ASSERT_TRUE(rs.Requery()) << rs.LastError().toStdString();
  ASSERT_TRUE(rs.SetFilter("DAT >= #31.03.2024 02:00:00# AND DAT < #31.03.2024 03:00:00#"));
  ASSERT_EQ(rs.RecordCount(), 2);
  EXPECT_EQ(rs.Fields("DAT").Value().toDateTime().toString("yyyy-MM-dd HH:mm:ss"),
            "2024-03-31 02:30:00");
  // Written back unchanged, so the row still reads as unchanged by others.
  ASSERT_TRUE(rs.Fields("NAZ").SetValue("Noć promjene"));
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
  DbResult r;
  ASSERT_TRUE(conn().query("SELECT DAT FROM RST WHERE SIF = ?", {"C"}, r));
  EXPECT_EQ(r.rows.at(0).at(0).toDateTime().toString("yyyy-MM-dd HH:mm:ss"), "2024-03-31 02:30:00");
  ASSERT_TRUE(rs.SetSort("DAT DESC"));
  EXPECT_EQ(rs.ValueAt(0, rs.FieldIndex("SIF")).toString(), "D");
}

// A list that shows its first rows before the rest: the rest, read on a second connection,
// takes their place with the user's filter and sort applied and the current row kept; its
// query stays the whole one.
TEST_P(RecordsetDb, FirstRowsThenTheRestReadElsewhere) {
  for (const char* sif : {"C", "D", "E"})
    ASSERT_TRUE(conn().exec("INSERT INTO RST (SIF, NAZ) VALUES (?, ?)", {sif, "Gama"}));
  const QString sql = "SELECT AUTOID, SIF, NAZ FROM RST ORDER BY SIF";
  Recordset rs;
  ASSERT_TRUE(rs.OpenFirst(sql, conn(), {}, RsLock::Optimistic, 1));
  EXPECT_EQ(rs.RecordCount(), 2);  // one more than asked: more are left
  EXPECT_EQ(rs.Source(), sql);
  ASSERT_TRUE(rs.SetBookmark(rs.BookmarkAt(1)));  // B
  ASSERT_TRUE(rs.SetSort("SIF DESC"));

  auto second = other();
  Recordset rest;
  ASSERT_TRUE(rest.Open(sql, *second));
  ASSERT_TRUE(rs.TakeRows(rest));
  EXPECT_FALSE(rest.IsOpen());
  EXPECT_EQ(rs.RecordCount(), 5);
  EXPECT_EQ(rs.Sort(), "SIF DESC");
  EXPECT_EQ(rs.Fields("SIF").Value().toString(), "B");
  EXPECT_EQ(rs.ValueAt(0, rs.FieldIndex("SIF")).toString(), "E");
  ASSERT_TRUE(rs.SetFilter("NAZ = 'Gama'"));
  EXPECT_EQ(rs.RecordCount(), 3);
  // The rows are written back on the list's own connection.
  ASSERT_TRUE(rs.Fields("NAZ").SetValue("Delta"));
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
  EXPECT_EQ(stored()["E"], "Delta");
  ASSERT_TRUE(rs.Requery());
  EXPECT_EQ(rs.RecordCount(), 2);  // the whole query again, under the filter

  // Rows of other fields are refused and the list keeps its own.
  Recordset narrow;
  ASSERT_TRUE(narrow.Open("SELECT AUTOID, SIF FROM RST ORDER BY SIF", conn()));
  EXPECT_FALSE(rs.TakeRows(narrow));
  EXPECT_EQ(rs.RecordCount(), 2);
}

// A list that opens on its last row reads the last screen first, in the list's order, and the
// rest on a second connection; the row the user stands on stays current when all are in, and
// a write first waits for them. An order that cannot be turned round reads everything at once.
TEST_P(RecordsetDb, ListsOpenOnTheirLastScreenAndTakeTheRestLater) {
  for (const char* sif : {"C", "D", "E"})
    ASSERT_TRUE(conn().exec("INSERT INTO RST (SIF, NAZ) VALUES (?, ?)", {sif, "Gama"}));
  const auto sifs = [](Recordset& rs) {
    QStringList out;
    for (int r = 0; r < rs.VisibleRowCount(); ++r)
      out << rs.ValueAt(r, rs.FieldIndex("SIF")).toString();
    return out.join(QLatin1Char(' '));
  };
  struct Case {
    const char* order;
    const char* screen;
    const char* all;
  };
  const Case cases[] = {{"SIF", "D E", "A B C D E"},
                        {"NAZ DESC, SIF", "B A", "C D E B A"},
                        {"NAZ, SIF DESC", "D C", "A B E D C"}};
  for (const Case& c : cases) {
    const QString sql = QStringLiteral("SELECT * FROM RST ORDER BY ") + c.order;
    Recordset rs;
    ASSERT_TRUE(
        RecordsetReader::Open(rs, sql, db(), {}, RsLock::Optimistic, RecordsetReader::From::End, 1))
        << c.order << ": " << rs.LastError().toStdString();
    EXPECT_EQ(sifs(rs), c.screen) << c.order;
    EXPECT_EQ(rs.Source(), sql);
    ASSERT_TRUE(RecordsetReader::Of(rs)) << c.order;
    ASSERT_TRUE(rs.MoveFirst());  // the first of the screen, the last but one of all
    const QString current = rs.Fields("SIF").Value().toString();
    ASSERT_TRUE(RecordsetReader::Of(rs)->Finish());
    EXPECT_EQ(sifs(rs), c.all) << c.order;
    EXPECT_EQ(rs.Fields("SIF").Value().toString(), current) << c.order;
  }

  Recordset rs;
  ASSERT_TRUE(RecordsetReader::Open(rs, "SELECT * FROM RST ORDER BY SIF", db(), {},
                                    RsLock::Optimistic, RecordsetReader::From::Start, 1));
  EXPECT_EQ(sifs(rs), "A B");
  ASSERT_TRUE(rs.SetFilter("NAZ LIKE 'G*'"));
  EXPECT_EQ(rs.RecordCount(), 0);
  ASSERT_TRUE(rs.AddNew());
  EXPECT_FALSE(RecordsetReader::Of(rs));
  ASSERT_TRUE(rs.Fields("SIF").SetValue("F"));
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
  ASSERT_TRUE(rs.SetFilter(""));
  EXPECT_EQ(sifs(rs), "A B C D E F");

  Recordset whole;
  ASSERT_TRUE(RecordsetReader::Open(whole, "SELECT * FROM RST ORDER BY LOWER(SIF)", db(), {},
                                    RsLock::Optimistic, RecordsetReader::From::End, 1));
  EXPECT_FALSE(RecordsetReader::Of(whole));
  EXPECT_EQ(whole.RecordCount(), 6);
}

// A read whose owner no longer wants it stops and fails.
TEST_P(RecordsetDb, AStoppedReadFails) {
  std::atomic<bool> stop{true};
  Recordset rs;
  rs.SetStop(&stop);
  EXPECT_FALSE(rs.Open("SELECT * FROM RST", conn()));
  EXPECT_FALSE(rs.IsOpen());
  stop = false;
  EXPECT_TRUE(rs.Open("SELECT * FROM RST", conn()));
  EXPECT_EQ(rs.RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetDb, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

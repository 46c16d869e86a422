#include <gtest/gtest.h>

#include "app/forms/sy_rokovnik_logic.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

namespace {

using namespace sy_rokovnik_logic;

TEST(RokovnikLogic, WeeksAndHeadings) {
  struct Case {
    QDate date;
    const char* label;
  } cases[] = {
      {QDate(2025, 3, 20), "Tjedan:12 / 17.03.2025 - 23.03.2025"},
      {QDate(2025, 3, 17), "Tjedan:12 / 17.03.2025 - 23.03.2025"},
      {QDate(2025, 3, 23), "Tjedan:12 / 17.03.2025 - 23.03.2025"},
      // The same week has the number of the date it was built from.
      {QDate(2026, 1, 1), "Tjedan:1 / 29.12.2025 - 04.01.2026"},
      {QDate(2025, 12, 29), "Tjedan:53 / 29.12.2025 - 04.01.2026"},
      {QDate(2024, 1, 1), "Tjedan:1 / 01.01.2024 - 07.01.2024"},
  };
  for (const auto& c : cases) EXPECT_EQ(WeekLabel(c.date), QString::fromUtf8(c.label)) << c.label;
  EXPECT_EQ(DayHeading(1, QDate(2025, 3, 17)), QStringLiteral("Pon\n17.03.2025"));
  EXPECT_EQ(DayHeading(4, QDate(2025, 3, 17)), QStringLiteral("Čet\n20.03.2025"));
  EXPECT_EQ(DayHeading(7, QDate(2025, 3, 17)), QStringLiteral("Ned\n23.03.2025"));
  for (int k : {-1, 0, 8, 14}) EXPECT_EQ(DayHeading(k, QDate(2025, 3, 17)), QString()) << k;
}

TEST(RokovnikLogic, TableNamesOnlyFromIdentifiers) {
  QString error;
  EXPECT_EQ(TableName(true, QStringLiteral("ana.kovac"), &error), QStringLiteral("SROK"));
  EXPECT_EQ(TableName(false, QStringLiteral(" ana "), &error), QStringLiteral("ANASROK"));
  EXPECT_EQ(TableName(false, QStringLiteral("Marko_2"), &error), QStringLiteral("MARKO_2SROK"));
  EXPECT_TRUE(error.isEmpty());
  for (const char* login : {"ana.kovac", "1ana", "ana; DROP TABLE DOBR", "žana", "a\"b"}) {
    error.clear();
    EXPECT_EQ(TableName(false, QString::fromUtf8(login), &error), QString()) << login;
    EXPECT_TRUE(error.startsWith(QStringLiteral("Korisničko ime \"") + QString::fromUtf8(login)))
        << error.toStdString();
  }
}

class RokovnikDb : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    ctx().CheckTableExist = 1;
  }
  // The text and colour of day k in the row of an hour of the week.
  static QString cell(Recordset& rs, int hour, int k) {
    rs.SetAbsolutePosition(hour + 1);
    return rs.Fields(QStringLiteral("TMP_DAY%1").arg(k)).Value().toString() + QLatin1Char('|') +
           QString::number(rs.Fields(QStringLiteral("TMP_BCK%1").arg(k)).Value().toInt());
  }
  int rows(const QString& table) { return d->rowCount(table); }

  const QDate monday{2025, 3, 17};
};

TEST_P(RokovnikDb, EventsAreSavedAndReadBackPerUser) {
  Diary ana, marko;
  QString error;
  ASSERT_TRUE(Open(db(), QStringLiteral("ana"), &ana, &error)) << error.toStdString();
  ASSERT_TRUE(Open(db(), QStringLiteral("marko"), &marko, &error));
  EXPECT_EQ(ana.table, QStringLiteral("ANASROK"));
  EXPECT_EQ(ana.settings.rowHeight, 580);
  EXPECT_FALSE(ana.settings.shared);
  EXPECT_TRUE(db().DatabaseTable_Exist(QStringLiteral("ANASROK")) ||
              db().DatabaseTable_Exist(QStringLiteral("anasrok")));

  const qint32 blue = 83 | (132 << 8) | (237 << 16);
  ASSERT_TRUE(SaveEvent(db(), ana.table, monday.addDays(2), QStringLiteral("08:00"),
                        QStringLiteral("Sastanak u Osijeku"), blue, QStringLiteral("ana"), &error))
      << error.toStdString();
  ASSERT_TRUE(SaveEvent(db(), ana.table, monday.addDays(6), QStringLiteral("23:00"),
                        QStringLiteral("Kraj tjedna"), WindowColour, QStringLiteral("ana"),
                        &error));
  ASSERT_TRUE(SaveEvent(db(), ana.table, monday.addDays(7), QStringLiteral("08:00"),
                        QStringLiteral("Idući tjedan"), blue, QStringLiteral("ana"), &error));

  auto week = BuildWeek(db(), ana.table, monday);
  ASSERT_TRUE(week);
  ASSERT_EQ(week->RecordCount(), 24);
  week->MoveFirst();
  EXPECT_EQ(week->Fields(QStringLiteral("TMP_SAT")).Value().toString(), QStringLiteral("00:00"));
  EXPECT_EQ(cell(*week, 8, 3), QStringLiteral("Sastanak u Osijeku|") + QString::number(blue));
  EXPECT_EQ(cell(*week, 23, 7), QStringLiteral("Kraj tjedna|") + QString::number(WindowColour));
  EXPECT_EQ(cell(*week, 8, 1), QStringLiteral("|16777215"));
  EXPECT_EQ(cell(*week, 9, 3), QStringLiteral("|16777215"));
  week->SetAbsolutePosition(24);
  EXPECT_EQ(week->Fields(QStringLiteral("TMP_SAT")).Value().toString(), QStringLiteral("23:00"));
  EXPECT_EQ(cell(*BuildWeek(db(), ana.table, monday.addDays(7)), 8, 1),
            QStringLiteral("Idući tjedan|") + QString::number(blue));

  // Marko's diary is his own.
  auto other = BuildWeek(db(), marko.table, monday);
  EXPECT_EQ(cell(*other, 8, 3), QStringLiteral("|16777215"));
  EXPECT_EQ(rows(marko.table), 0);

  // Saving again changes the one row; an empty text stays a row.
  ASSERT_TRUE(SaveEvent(db(), ana.table, monday.addDays(2), QStringLiteral("08:00"), QString(),
                        White, QStringLiteral("marko"), &error));
  EXPECT_EQ(rows(ana.table), 3);
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT SROK_USR FROM ANASROK WHERE SROK_DAT = '20250319'"))
                .toString(),
            QStringLiteral("marko"));
  ASSERT_TRUE(DeleteEvent(db(), ana.table, monday.addDays(2), QStringLiteral("08:00"), &error));
  EXPECT_EQ(rows(ana.table), 2);

  EXPECT_FALSE(SaveEvent(db(), ana.table, monday, QStringLiteral("08:00"), QString(256, 'x'), White,
                         QStringLiteral("ana"), &error));
  EXPECT_EQ(rows(ana.table), 2);
}

TEST_P(RokovnikDb, OddRowsOfOldDiaries) {
  Diary ana;
  QString error;
  ASSERT_TRUE(Open(db(), QStringLiteral("ana"), &ana, &error));
  const QString insert = QStringLiteral(
      "INSERT INTO ANASROK (SROK_DAT, SROK_SAT, SROK_TXT, SROK_BCK, SROK_USR) VALUES (?, ?, ?, ?, "
      "'ana')");
  ASSERT_TRUE(d->exec(insert, {QStringLiteral("20250317"), QStringLiteral("08:30"),
                               QStringLiteral("pola sata"), 255}));
  ASSERT_TRUE(d->exec(
      insert, {QStringLiteral("20250318"), QStringLiteral("10:00"), QStringLiteral("prvi"), 255}));
  ASSERT_TRUE(d->exec(insert, {QStringLiteral("20250318"), QStringLiteral("10:00"),
                               QStringLiteral("drugi"), 65280}));
  auto week = BuildWeek(db(), ana.table, monday);
  // A slot that is not a full hour never shows; of two rows of a slot one does.
  for (int h = 0; h < 24; ++h) EXPECT_EQ(cell(*week, h, 1), QStringLiteral("|16777215")) << h;
  EXPECT_TRUE(cell(*week, 10, 2) == QStringLiteral("drugi|65280") ||
              cell(*week, 10, 2) == QStringLiteral("prvi|255"));

  // A save leaves the slot with one row, so what is saved is what shows.
  ASSERT_TRUE(SaveEvent(db(), ana.table, monday.addDays(1), QStringLiteral("10:00"),
                        QStringLiteral("novi"), 255, QStringLiteral("ana"), &error));
  EXPECT_EQ(d->column(QStringLiteral("SELECT SROK_TXT FROM ANASROK WHERE SROK_SAT = '10:00'")),
            QStringList{QStringLiteral("novi")});
  EXPECT_EQ(cell(*BuildWeek(db(), ana.table, monday), 10, 2), QStringLiteral("novi|255"));
}

TEST_P(RokovnikDb, SharedDiaryAndRowHeightFromTheSettings) {
  ASSERT_TRUE(sy_table::Table127(db()));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DOBR (DOBR_SIF, DOBR_CHPZU, DOBR_CHKZT) VALUES ('SROK', 1, 400)")));
  Diary diary;
  QString error;
  ASSERT_TRUE(Open(db(), QStringLiteral("ana.kovac"), &diary, &error));
  EXPECT_TRUE(diary.settings.shared);
  EXPECT_EQ(diary.table, QStringLiteral("SROK"));
  EXPECT_EQ(diary.settings.rowHeight, 400);

  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DOBR SET DOBR_CHPZU = 0, DOBR_CHKZT = 0")));
  EXPECT_FALSE(Open(db(), QStringLiteral("ana.kovac"), &diary, &error));
  EXPECT_TRUE(diary.table.isEmpty());
  EXPECT_EQ(diary.settings.rowHeight, 580);
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DOBR SET DOBR_CHKZT = NULL")));
  EXPECT_EQ(ReadSettings(db()).rowHeight, 580);
}

INSTANTIATE_TEST_SUITE_P(Db, RokovnikDb, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

}  // namespace

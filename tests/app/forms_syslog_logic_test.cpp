#include <gtest/gtest.h>

#include "app/forms/sy_syslog_logic.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

namespace {

using namespace sy_syslog_logic;

TEST(SyslogLogic, SortTogglesAndTips) {
  EXPECT_EQ(NextSort(QString(), QStringLiteral("SYSL_SUSR")), QStringLiteral("SYSL_SUSR ASC"));
  EXPECT_EQ(NextSort(QStringLiteral("SYSL_SUSR ASC"), QStringLiteral("SYSL_SUSR")),
            QStringLiteral("SYSL_SUSR DESC"));
  EXPECT_EQ(NextSort(QStringLiteral("SYSL_SUSR DESC"), QStringLiteral("SYSL_SUSR")),
            QStringLiteral("SYSL_SUSR ASC"));
  EXPECT_EQ(NextSort(QStringLiteral("SYSL_SUSR ASC"), QStringLiteral("SYSL_CMD")),
            QStringLiteral("SYSL_CMD ASC"));

  EXPECT_EQ(CellTip(QString()), QString());
  EXPECT_EQ(CellTip(QStringLiteral("kratko")), QStringLiteral("kratko\n"));
  const QString longText =
      QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QStringLiteral("cc");
  EXPECT_EQ(CellTip(longText), QString(100, QLatin1Char('a')) + QLatin1Char('\n') +
                                   QString(100, QLatin1Char('b')) + QStringLiteral("\ncc\n"));
}

class SyslogDb : public SchemaTest {
 protected:
  void add(const char* modul, const char* user, const char* datum, const char* cmd) {
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO SYSL2024 (SYSL_MODUL, SYSL_SUSR, SYSL_NUSR, SYSL_DATUM, "
                       "SYSL_CMD, SYSL_ID, SYSL_NAPOMENA, SYSL_TXT) VALUES (?, ?, 'Ime', ?, ?, "
                       "'1', 'n', 't')"),
        {QString::fromUtf8(modul), QString::fromUtf8(user), QString::fromUtf8(datum),
         QString::fromUtf8(cmd)}));
  }
};

TEST_P(SyslogDb, RecordsOfOneModuleInOrder) {
  QString error;
  int number = 0;
  EXPECT_EQ(ReadRecords(db(), QStringLiteral("2024"), QStringLiteral("OTP"), &error, &number),
            nullptr);
  EXPECT_FALSE(error.isEmpty());

  ASSERT_TRUE(sy_table::Table009(db()));
  auto empty = ReadRecords(db(), QStringLiteral("2024"), QStringLiteral("OTP"), &error, &number);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->RecordCount(), 0);

  add("VAGAODV", "ana", "15.01.2025T08:00:00", "ADD");
  add("VAGAODV", "ana", "02.03.2025T09:00:00", "EDIT");
  add("VAGAODV", "bojan", "01.01.2025T07:00:00", "DEL");
  add("OTP", "ana", "01.01.2025T07:00:00", "ADD");
  add("VAGAODVX", "ana", "01.01.2025T07:00:00", "ADD");
  auto rs = ReadRecords(db(), QStringLiteral("2024"), QStringLiteral("VAGAODV"), &error, &number);
  ASSERT_TRUE(rs);
  QStringList order;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
    order << rs->Fields(QStringLiteral("SYSL_SUSR")).Value().toString() + QLatin1Char(' ') +
                 rs->Fields(QStringLiteral("SYSL_CMD")).Value().toString();
  // By user, then by the stored text: the day comes first in it.
  EXPECT_EQ(order, QStringList({"ana EDIT", "ana ADD", "bojan DEL"}));
  EXPECT_EQ(rs->Fields().Count(), 8);
  EXPECT_FALSE(rs->Updatable());

  EXPECT_EQ(ReadRecords(db(), QStringLiteral("24; DROP"), QStringLiteral("OTP"), &error, &number),
            nullptr);
}

INSTANTIATE_TEST_SUITE_P(Db, SyslogDb, ::testing::ValuesIn(schemaProviders()), schemaProviderName);

}  // namespace

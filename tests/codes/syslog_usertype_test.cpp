#include <gtest/gtest.h>
#include <QDateTime>
#include "codes/sy_admin.h"
#include "codes/sy_util_syslog.h"
#include "codes/sy_util_usertype.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

namespace {

class SysLogTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    ASSERT_TRUE(sy_table::TableByNumber(db(), 9, QString()));
  }
  DbResult rows(const QString& table) {
    DbResult r;
    EXPECT_TRUE(
        d->conn().query("SELECT SYSL_MODUL, SYSL_SUSR, SYSL_NUSR, SYSL_DATUM, SYSL_CMD, "
                        "SYSL_ID, SYSL_NAPOMENA, SYSL_TXT FROM " +
                            table,
                        {}, r));
    return r;
  }
};

TEST_P(SysLogTest, ValuesAreCutToTheirColumnsAndStamped) {
  const QString before = QDateTime::currentDateTime().toString("dd.MM.yyyy'T'HH:mm:ss");
  EXPECT_FALSE(sy_util::SysLogWrite(
      QString(25, 'M'), QString(25, 'L'), QString(35, 'N'), "01.01.1999", QString(25, 'C'),
      QString(30, 'I'), "Partner 'Žito' d.o.o. " + QString(130, 'x'), QString(2000, 't')));
  const QString after = QDateTime::currentDateTime().toString("dd.MM.yyyy'T'HH:mm:ss");
  const DbResult r = rows("SYSL2024");
  ASSERT_EQ(r.rows.size(), 1);
  const auto& row = r.rows[0];
  EXPECT_EQ(row[0].toString(), QString(20, 'M'));
  EXPECT_EQ(row[1].toString(), QString(20, 'L'));
  EXPECT_EQ(row[2].toString(), QString(20, 'N'));
  EXPECT_TRUE(row[3].toString() == before || row[3].toString() == after)
      << row[3].toString().toStdString();
  EXPECT_EQ(row[4].toString(), QString(20, 'C'));
  EXPECT_EQ(row[5].toString(), QString(25, 'I'));
  EXPECT_EQ(row[6].toString(), ("Partner 'Žito' d.o.o. " + QString(130, 'x')).left(120));
  EXPECT_EQ(row[7].toString(), QString(800, 't'));
}

TEST_P(SysLogTest, FollowsTheBusinessYearAndSwallowsFailures) {
  d->company.CompanyGod = "2025";  // no SYSL2025
  sy_util::SysLogWrite("OTP", "OPER", "", "", "ADD", "OTP:01/100/5", "dodano", "");
  EXPECT_EQ(rows("SYSL2024").rows.size(), 0);
  ASSERT_TRUE(sy_table::TableByNumber(db(), 9, QString()));
  sy_util::SysLogWrite("OTP", "OPER", "", "", "ADD", "OTP:01/100/5", "dodano", "");
  EXPECT_EQ(rows("SYSL2025").rows.size(), 1);
  EXPECT_EQ(rows("SYSL2024").rows.size(), 0);

  // Inside a caller's transaction a missing year table leaves the transaction intact.
  d->company.CompanyGod = "2026";
  DbTransaction tx(d->conn());
  ASSERT_TRUE(d->conn().exec("INSERT INTO SYSL2025 (SYSL_MODUL) VALUES ('PRIJE')"));
  sy_util::SysLogWrite("OTP", "OPER", "", "", "DEL", "x", "brisano", "");
  EXPECT_TRUE(tx.commit());
  EXPECT_EQ(rows("SYSL2025").rows.size(), 2);

  d->company.CompanyGod = "20x5";
  sy_util::SysLogWrite("OTP", "OPER", "", "", "DEL", "x", "brisano", "");
  ctx().dbCompany = nullptr;
  sy_util::SysLogWrite("OTP", "OPER", "", "", "DEL", "x", "brisano", "");
  EXPECT_TRUE(d->t.messages.empty());
  EXPECT_EQ(d->rowCount("SYSL2025"), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, SysLogTest, ::testing::ValuesIn(schemaProviders()),
                         schemaProviderName);

TEST(UserTypeTest, TypesAndTheSuperUser) {
  TestContext t;
  SessionUser& u = t.ctx.session.user;
  for (qint16 type = 0; type <= 4; ++type) {
    u.SUSR_TYP = type;
    EXPECT_EQ(sy_util::IsUserOperator(), type == 1);
    EXPECT_EQ(sy_util::IsUserCashier(), type == 2);
    EXPECT_EQ(sy_util::IsUserService(), type == 3);
    EXPECT_EQ(sy_util::IsUserWeigher(), type == 4);
  }
  EXPECT_TRUE(sy_util::IsSuperUser());  // the built-in "admin" of start-up
  u.SUSR_LOG = "Admin";
  EXPECT_FALSE(sy_util::IsSuperUser());
  u.SUSR_PAS = "kas418253";
  EXPECT_TRUE(sy_util::IsSuperUser());
}

TEST(AdministratorPasswordTest, IsASettingKeptAsAHash) {
  TestContext t;
  EXPECT_TRUE(sy_admin::IsAdministratorPassword("kas418253"));
  EXPECT_FALSE(sy_admin::IsAdministratorPassword("kas418253 "));
  EXPECT_TRUE(sy_admin::IsBuiltInLoginPassword(" kas418253 ", 0));
  EXPECT_FALSE(sy_admin::IsBuiltInLoginPassword("kas418253", 12));
  EXPECT_TRUE(sy_admin::IsBuiltInLoginPassword("kas418253/12", 12));
  EXPECT_TRUE(sy_admin::IsBuiltInLoginPassword("kas418253/51", 51));
  EXPECT_FALSE(sy_admin::IsBuiltInLoginPassword("kas418253/12", 51));

  ASSERT_TRUE(sy_admin::SetAdministratorPassword("Nova-Lozinka"));
  const QString stored = sy_util::ReadIni("ADMIN", "AdministratorPassword", sy_util::OptionsFile());
  EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
  EXPECT_FALSE(sy_admin::IsAdministratorPassword("kas418253"));
  EXPECT_TRUE(sy_admin::IsAdministratorPassword("Nova-Lozinka"));
  EXPECT_TRUE(sy_admin::IsBuiltInLoginPassword("Nova-Lozinka/12", 12));

  // Written by hand in the clear: accepted, and from then on only its hash is kept.
  ASSERT_TRUE(sy_util::WriteIni("ADMIN", "AdministratorPassword", "rucno", sy_util::OptionsFile()));
  EXPECT_FALSE(sy_admin::IsAdministratorPassword("kas418253"));
  EXPECT_TRUE(sy_admin::IsAdministratorPassword("rucno"));
  EXPECT_TRUE(sy_util::ReadIni("ADMIN", "AdministratorPassword", sy_util::OptionsFile())
                  .startsWith("$argon2id$"));
  EXPECT_TRUE(sy_admin::IsAdministratorPassword("rucno"));
}

}  // namespace

#include "company/sy_util_companydate.h"
#include <gtest/gtest.h>
#include "company/sylibclscompany.h"
#include "support/testcontext.h"

// The company forms take the provider and the business year from the open company.
TEST(SyUtilCompanyDate, FollowsOpenCompany) {
  TestContext t;
  EXPECT_EQ(sy_util::SqlDate(QDate(2023, 12, 31)), "#12/31/2023#");  // no company open
  SyLibClsCompany company;
  company.CompanyProvider = "MSSQL";
  company.CompanyGod = "2019";
  t.ctx.company = &company;
  EXPECT_EQ(sy_util::SqlDate(QDate(2023, 12, 31)), "'12/31/2023'");
  EXPECT_EQ(sy_util::DefaultDatum(), QDate(2019, 12, 31));
  EXPECT_EQ(sy_util::DopuniDatum("07.03"), "07.03.2019");
  company.CompanyProvider = "ACCESS";
  EXPECT_EQ(sy_util::SqlDate(QDate(2023, 3, 5)), "#3/5/2023#");
}

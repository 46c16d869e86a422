#pragma once
#include "masterdata/codelistformtest.h"
#include "schema/sy_table.h"
#include "weighbridge/registerforms.h"

// A company of business year 2024 with two business units ("01", "02"), an active tax group
// "P13" and an inactive "P05", and the weighbridge forms registered as the shell registers
// them.
class WeighbridgeTest : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    weighbridge::RegisterForms(FormRegistry::Current());
    ASSERT_TRUE(sy_table::Table012(db()) && sy_table::Table104(db()) && sy_table::Table123(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES "
                               "('01', 'Silos Sjever'), ('02', 'Silos Jug')")));
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1, DPOR_SP2, DPOR_AKT) VALUES "
                       "('P13', 'Poljoprivreda', 13, 0, 0), ('P05', 'Stara stopa', 5, 0, 1)")));
  }
  void setYear(int year) { d->company.CompanyGod = QString::number(year); }
};

#include "masterdata/reckoning/por.h"

#include "company/recordset.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

class TaxGroupsTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(sy_table::Table123(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1, DPOR_SP2) VALUES "
                               "('25', 'PDV 25%', 25, 0)")));
    ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM DPOR ORDER BY DPOR_SIF"), db()));
  }
  static por::Record group(const char* code, const char* vat, const char* consumption = "0") {
    return {{QStringLiteral("DPOR_SIF"), QString::fromUtf8(code)},
            {QStringLiteral("DPOR_NAZ"), QStringLiteral("Grupa")},
            {QStringLiteral("DPOR_SP1"), QString::fromUtf8(vat)},
            {QStringLiteral("DPOR_SP2"), QString::fromUtf8(consumption)}};
  }

  Recordset list;
};

}  // namespace

TEST_P(TaxGroupsTest, WhatRefusesASave) {
  struct Case {
    por::Record group;
    const char* text;
    const char* field;
  };
  por::Record noName = group("05", "5");
  noName.remove(QStringLiteral("DPOR_NAZ"));
  por::Record exempt = group("E1", "25");
  exempt.insert(QStringLiteral("DPOR_VOSL"), 3);
  por::Record backwards = group("13", "13");
  backwards.insert(QStringLiteral("DPOR_DVA"), QDateTime(QDate(2024, 6, 1), QTime()));
  backwards.insert(QStringLiteral("DPOR_DVP"), QDateTime(QDate(2024, 5, 31), QTime()));
  const Case cases[] = {
      {group(" ", "5"), "Šifra mora biti popunjena!", "DPOR_SIF"},
      {noName, "Naziv mora biti popunjen!", "DPOR_NAZ"},
      {group("1000", "5"), "Šifra može imati najviše 3 znaka!", "DPOR_SIF"},
      {group("05", "2a"), "Stopa PDV-a mora biti upisana kao broj!", "DPOR_SP1"},
      {group("05", "100,5"), "Stopa PDV-a mora biti između 0 i 100!", "DPOR_SP1"},
      {group("05", "-5"), "Stopa PDV-a mora biti između 0 i 100!", "DPOR_SP1"},
      {group("05", "5", "x"), "Stopa poreza na potrošnju mora biti upisana kao broj!", "DPOR_SP2"},
      {exempt, "Ako je izabrano oslobođenje (I.1 - I.10) stopa PDV-a mora biti 0!", "DPOR_SP1"},
      {backwards, "Datum do kojeg grupa vrijedi ne može biti prije datuma od kojeg vrijedi!",
       "DPOR_DVP"},
      {group("25 ", "25"), "Šifra postoji u evidenciji!", "DPOR_SIF"},
  };
  for (const Case& c : cases) {
    const codelist::Result r = por::Save(list, c.group, true);
    EXPECT_EQ(r.status, codelist::Result::Refused) << c.text;
    EXPECT_EQ(r.refusal.text, QString::fromUtf8(c.text));
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field)) << c.text;
  }
  EXPECT_EQ(d->rowCount(QStringLiteral("DPOR")), 1);
  EXPECT_EQ(list.EditMode(), Recordset::EditNone);
  EXPECT_TRUE(d->t.messages.empty());
}

// The rates typed with the Croatian comma are stored as the documents read them.
TEST_P(TaxGroupsTest, RatesAreStoredAsNumbers) {
  por::Record g = group("PP", "13", "3,5");
  g.insert(QStringLiteral("DPOR_VOSL"), 0);
  ASSERT_EQ(por::Save(list, g, true).status, codelist::Result::Saved);
  QVariantMap row = d->row(QStringLiteral("SELECT * FROM DPOR WHERE DPOR_SIF = 'PP'"));
  EXPECT_FLOAT_EQ(row["DPOR_SP1"].toFloat(), 13.0f);
  EXPECT_FLOAT_EQ(row["DPOR_SP2"].toFloat(), 3.5f);
  EXPECT_EQ(row["DPOR_USR"].toString(), QStringLiteral("pero"));
  EXPECT_EQ(row["DPOR_AKT"].toInt(), 0);

  ASSERT_EQ(por::Save(list, group("PP", "5"), false).status, codelist::Result::Saved);
  EXPECT_FLOAT_EQ(
      d->scalar(QStringLiteral("SELECT DPOR_SP1 FROM DPOR WHERE DPOR_SIF = 'PP'")).toFloat(), 5.0f);
}

// A ledger account that the chart does not have is refused by the account check, which says so.
TEST_P(TaxGroupsTest, AccountsAreCheckedAgainstTheChart) {
  por::Record g = group("PP", "13");
  g.insert(QStringLiteral("DPOR_KTOPDV"), QStringLiteral("2400"));
  const codelist::Result r = por::Save(list, g, true);
  EXPECT_EQ(r.status, codelist::Result::Refused);
  EXPECT_TRUE(r.refusal.text.isEmpty());
  EXPECT_EQ(r.refusal.field, QStringLiteral("DPOR_KTOPDV"));
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.messages[0].prompt.contains(QStringLiteral("ne postoji")));
  EXPECT_EQ(d->rowCount(QStringLiteral("DPOR")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, TaxGroupsTest, ::testing::ValuesIn(testProviders()),
                         providerName);

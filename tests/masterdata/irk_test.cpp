#include "masterdata/reckoning/irk.h"

#include "company/recordset.h"
#include "masterdata/forms/mp_e_irk1.h"
#include "support/db/testcompanydb.h"

namespace {

// The kinds' tables with a unit, a text and two kinds the tests name.
class DocumentKindsTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(mp_e_irk1::Tables(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('0001', 'S')")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DTXT (DTXT_SIF, DTXT_NAZ) VALUES ('T1', 'T')")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES "
                               "('MSI', 'Izlaz', 132, 2), ('MSU', 'Ulaz', 112, 1)")));
    ASSERT_TRUE(list.Open(mp_e_irk1::ListSql(), db()));
  }
  static irk::Record kind(const char* code, int number, int direction,
                          std::initializer_list<std::pair<const char*, QVariant>> more = {}) {
    irk::Record k{{QStringLiteral("RISP_SIF"), QString::fromUtf8(code)},
                  {QStringLiteral("RISP_NAZ"), QStringLiteral("Vrsta")},
                  {QStringLiteral("RISP_VRS"), number},
                  {QStringLiteral("RISP_TIP"), direction}};
    for (const auto& [field, value] : more) k.insert(QLatin1String(field), value);
    return k;
  }

  Recordset list;
};

}  // namespace

TEST_P(DocumentKindsTest, WhatRefusesASave) {
  struct Case {
    irk::Record kind;
    const char* text;  // empty: the code's own check told the user
    const char* field;
  };
  const Case cases[] = {
      {kind("", 120, 2), "Šifra mora biti popunjena!", "RISP_SIF"},
      {kind("RACU", 120, 2), "Šifra može imati najviše 3 znaka!", "RISP_SIF"},
      {kind("OTP", 115, 2), "Vrsta isprave mora biti izabrana!", "RISP_VRS"},
      {kind("OTP", 120, 0), "Tip isprave mora biti izabran!", "RISP_TIP"},
      {kind("RAC", 121, 2), "Za sve isprave tipa 121 potrebno je unijet podatke u grupi e-Račun!",
       "RISP_ERACUNTIP"},
      {kind("RAC", 121, 2, {{"RISP_ERACUNTIP", "380"}}),
       "Za sve isprave tipa 121 potrebno je unijet podatke u grupi e-Račun!",
       "RISP_ERACUNPROFILEID"},
      {kind("RAC", 120, 2, {{"RISP_FISDEF", 1}}), "Oznaka naplatnog uređaja mora biti popunjena!",
       "RISP_FISBNU"},
      {kind("OTP", 120, 2, {{"RISP_APRE", 1}}), "", "RISP_IJED"},
      {kind("OTP", 120, 2, {{"RISP_TXT", "T9"}}), "", "RISP_TXT"},
      {kind("msi ", 132, 2), "Šifra postoji u evidenciji!", "RISP_SIF"},
  };
  for (const Case& c : cases) {
    const codelist::Result r = irk::Save(list, c.kind, true);
    EXPECT_EQ(r.status, codelist::Result::Refused) << c.field;
    EXPECT_EQ(r.refusal.text, QString::fromUtf8(c.text)) << c.field;
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field)) << c.text;
  }
  EXPECT_EQ(d->t.prompts(),
            (QStringList{QStringLiteral("Obvezan je ispravan unos šifre poslovne jedinice."),
                         QStringLiteral("Šifra teksta ne postoji u matičnim podacima!")}));
  EXPECT_EQ(d->rowCount(QStringLiteral("RISP")), 2);
}

TEST_P(DocumentKindsTest, AKindWithTheCodesItNames) {
  ASSERT_EQ(irk::Save(list,
                      kind("OTP", 120, 2,
                           {{"RISP_APRE", 1},
                            {"RISP_IJED", "0001"},
                            {"RISP_IISP", "MSI"},
                            {"RISP_UJED", "0001"},
                            {"RISP_UISP", "MSU"},
                            {"RISP_TXT", "T1"},
                            {"RISP_PRBR", 100.0}}),
                      true)
                .status,
            codelist::Result::Saved);
  const QVariantMap row = d->row(QStringLiteral("SELECT * FROM RISP WHERE RISP_SIF = 'OTP'"));
  EXPECT_EQ(row["RISP_IISP"].toString(), QStringLiteral("MSI"));
  EXPECT_EQ(row["RISP_TXT"].toString(), QStringLiteral("T1"));
  EXPECT_FLOAT_EQ(row["RISP_PRBR"].toFloat(), 100.0f);
  EXPECT_EQ(row["RISP_PDVK_Y"].toInt(), 0);
  EXPECT_EQ(row["RISP_USR"].toString(), QStringLiteral("pero"));
  EXPECT_TRUE(d->t.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentKindsTest, ::testing::ValuesIn(testProviders()),
                         providerName);

#include "codes/sy_util_lookups.h"
#include "codestestdb.h"
#include "core/sy_util_iban.h"

TEST_P(CodesTest, ValuesOfUsers) {
  ASSERT_TRUE(d->define({"SUSR"}));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO SUSR (SUSR_LOG, SUSR_NAZ, SUSR_OIB, SUSR_SBP, SUSR_NRK, SUSR_TYP, SUSR_PRR, "
      "SUSR_PRW, "
      "SUSR_PRD, SUSR_PRT) VALUES ('ana', 'Ana Anić', '12345678901', 'S7', 1, 2, 1, 0, 0, 1), "
      "('bez', '', NULL, NULL, 0, 1, 1, 1, 1, 1)")));
  EXPECT_EQ(sy_util::NazivKorisnika(QStringLiteral("ana")), QStringLiteral("Ana Anić"));
  EXPECT_EQ(sy_util::NazivKorisnika(QStringLiteral("bez")), QStringLiteral("Korisnik"));
  EXPECT_EQ(sy_util::NazivKorisnika(QStringLiteral("nema")), QStringLiteral("Korisnik"));
  EXPECT_EQ(sy_util::OibKorisnika(QStringLiteral("ana")), QStringLiteral("12345678901"));
  EXPECT_EQ(sy_util::OibKorisnika(QStringLiteral("bez")), QString());
  EXPECT_EQ(sy_util::SbpKorisnika(QStringLiteral("ana")), QStringLiteral("S7"));
  EXPECT_TRUE(sy_util::NrkKorisnika(QStringLiteral("ana")));
  EXPECT_FALSE(sy_util::NrkKorisnika(QStringLiteral("bez")));
  EXPECT_FALSE(sy_util::NrkKorisnika(QStringLiteral("nema")));

  SessionUser& u = d->t.ctx.session.user;
  u.SUSR_PAS = QStringLiteral("typed");
  EXPECT_TRUE(sy_util::UcitajKorisnika(QStringLiteral("ana")));
  EXPECT_EQ(u.SUSR_LOG, QStringLiteral("ana"));
  EXPECT_EQ(u.SUSR_NAZ, QStringLiteral("Ana Anić"));
  EXPECT_EQ(u.SUSR_PAS, QStringLiteral("typed"));  // the stored hash never replaces it
  EXPECT_EQ(u.SUSR_TYP, 2);
  EXPECT_EQ(u.SUSR_PRW, 0);
  EXPECT_EQ(u.SUSR_PRD, 1);  // not read: stays as reset
  EXPECT_EQ(u.SUSR_PRT, 0);
  EXPECT_TRUE(sy_util::UcitajKorisnika(QStringLiteral("nema")));
  EXPECT_EQ(u.SUSR_NAZ, QString());
  EXPECT_EQ(u.SUSR_TYP, 0);
  EXPECT_EQ(u.SUSR_PRT, 1);
  EXPECT_EQ(shown(), QStringList());
}

TEST_P(CodesTest, ValuesOfLedgerKindsAndAccounts) {
  ASSERT_TRUE(d->define({"FISP", "FKON"}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_TIP, FISP_AKT) VALUES "
                             "('T1', 0, 0), ('T2', 1, 1), ('T3', NULL, NULL)")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO FKON (FKON_SIF, FKON_KPI) VALUES ('1000', 1), ('2000', 0)")));
  EXPECT_TRUE(sy_util::TipTemeljnice(QStringLiteral("T1")));
  EXPECT_FALSE(sy_util::TipTemeljnice(QStringLiteral("T2")));
  EXPECT_FALSE(sy_util::TipTemeljnice(QStringLiteral("T3")));
  EXPECT_FALSE(sy_util::TipTemeljnice(QStringLiteral("T9")));
  EXPECT_TRUE(sy_util::KontoKpi(QStringLiteral("1000")));
  EXPECT_FALSE(sy_util::KontoKpi(QStringLiteral("2000")));
  EXPECT_FALSE(sy_util::KontoKpi(QStringLiteral("3000")));

  EXPECT_TRUE(sy_util::CheckTemeljnicaAktivna(QStringLiteral("T1")));
  EXPECT_TRUE(sy_util::CheckTemeljnicaAktivna(QStringLiteral("T9")));
  EXPECT_EQ(shown(), QStringList());
  EXPECT_FALSE(sy_util::CheckTemeljnicaAktivna(QStringLiteral("T2")));
  EXPECT_EQ(shown(), QStringList{QStringLiteral("Šifra isprave (temeljnica) nije aktivna!")});
  ASSERT_EQ(d->t.messages.size(), 0u);
}

TEST_P(CodesTest, FiscalDesignationsOfUnitsAndKinds) {
  ASSERT_TRUE(d->define({"PJED", "RISP"}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_FISDEF, PJED_FISOPP) VALUES "
                             "('0001', 1, ' PP1 '), ('0002', 0, 'PP2')")));
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_FISDEF, RISP_FISBNU, RISP_FISGOD) VALUES "
                     "('R12', 0, '7', 1), ('R3', 1, ' 44 ', 0)")));
  EXPECT_EQ(sy_util::PjedFiskalnaOznaka(QStringLiteral("0001")), QStringLiteral("PP1"));
  EXPECT_EQ(sy_util::PjedFiskalnaOznaka(QStringLiteral("0002")), QStringLiteral("0002"));
  EXPECT_EQ(sy_util::PjedFiskalnaOznaka(QStringLiteral(" 0009 ")), QStringLiteral("0009"));
  EXPECT_EQ(sy_util::RispFiskalniBroj(QStringLiteral("R12")), QStringLiteral("12"));
  EXPECT_EQ(sy_util::RispFiskalniBroj(QStringLiteral("R3")), QStringLiteral("44"));
  EXPECT_EQ(sy_util::RispFiskalniBroj(QStringLiteral("ABC")), QStringLiteral("1"));
  EXPECT_EQ(sy_util::FiskalnaGodinaSufiks(QStringLiteral("R12"), QDate(2024, 5, 2)),
            QStringLiteral("/2024"));
  EXPECT_EQ(sy_util::FiskalnaGodinaSufiks(QStringLiteral("R3"), QDate(2024, 5, 2)), QString());
  // A lookup that cannot run gives the default.
  ASSERT_TRUE(d->exec(QStringLiteral("DROP TABLE RISP")));
  EXPECT_EQ(sy_util::RispFiskalniBroj(QStringLiteral("R3")), QStringLiteral("3"));
  EXPECT_EQ(shown(), QStringList());
}

TEST(ValueLookups, AnswersFromTheSessionAlone) {
  TestContext t;
  SyLibClsCompany company;
  t.ctx.company = &company;
  SessionSettings& s = t.ctx.session.settings;

  s.KVDATDREG = 0;
  EXPECT_EQ(sy_util::DregBazaNaziv(), QString());
  s.KVDATDREG = 1;
  s.DCFG_KOR = 0;
  EXPECT_EQ(sy_util::DregBazaNaziv(), QStringLiteral("DREG"));
  s.DCFG_KOR = 26;
  EXPECT_EQ(sy_util::DregBazaNaziv(), QStringLiteral("2"));

  struct Case {
    int country;
    const char* year;
    bool hr;
  };
  for (const Case& c : {Case{1, "2010", true}, Case{1, "2009", false}, Case{6, "2024", true},
                        Case{2, "2024", false}, Case{5, "2024", false}, Case{1, "", false}}) {
    t.ctx.euro.DCFG_DRZ = c.country;
    company.CompanyGod = QString::fromLatin1(c.year);
    EXPECT_EQ(sy_util::IsHrOd2010(), c.hr) << c.country << " " << c.year;
  }

  EXPECT_FALSE(sy_util::IsZemljaEu(QStringLiteral("HR12345678901")));
  EXPECT_TRUE(sy_util::IsZemljaEu(QStringLiteral("EL123456789")));
  EXPECT_TRUE(sy_util::IsZemljaEu(QStringLiteral("AT U1234567")));
  EXPECT_FALSE(sy_util::IsZemljaEu(QStringLiteral("at U1234567")));
  EXPECT_FALSE(sy_util::IsZemljaEu(QStringLiteral("GR123")));
  EXPECT_FALSE(sy_util::IsZemljaEu(QString()));

  EXPECT_EQ(sy_util::PorezStopaUkupno(13.0f, 0.0f), 13.0f);
  EXPECT_EQ(sy_util::PorezStopaUkupno(0.1f, 0.2f), 0.1f + 0.2f);
  EXPECT_TRUE(t.messages.empty());
}

TEST_P(CodesTest, PaymentReferencePartsOfADocument) {
  const QStringList none(4, QString());
  // No DOBR table at all: the read fails, the parts are empty.
  EXPECT_EQ(sy_util::PozivNaBrojIsprave("RAC", "01", "", "42", "100"), none);
  ASSERT_TRUE(d->define({"DOBR"}));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO DOBR (DOBR_SIF, DOBR_PNB, DOBR_PNB1, DOBR_PNB2, DOBR_PNB3) VALUES "
      "('RAC', '01', 1, 2, 4), ('OTP', '05', 3, 5, 9), ('PON', NULL, 1, 2, 3), "
      "('KAL', '', 1, 2, 3)")));
  // Without the partner table the OIB is empty; the other parts are there.
  EXPECT_EQ(sy_util::PozivNaBrojIsprave("RAC", " 01 ", "X", "42", "100"),
            (QStringList{"01", "01", "42", ""}));
  ASSERT_TRUE(d->define({"PART"}));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB) VALUES ('100', 'Zrno', '12345678903'), "
      "('101', 'Bez OIB-a', NULL)")));

  struct Case {
    const char* form;
    const char* partner;
    QStringList parts;
  };
  const Case cases[] = {
      {"RAC", "100", {"01", "01", "42", "12345678903"}},
      {"RAC", "100       ", {"01", "01", "42", "12345678903"}},
      {"RAC", "101", {"01", "01", "42", ""}},
      {"RAC", "999", {"01", "01", "42", ""}},
      {"RAC", "1' OR '1'='1", {"01", "01", "42", ""}},
      {"OTP", " 100 ", {"05", "100", "2024", ""}},
      {"PON", "100", none},
      {"KAL", "100", none},
      {"NEMA", "100", none},
      {"R'C", "100", none},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sy_util::PozivNaBrojIsprave(c.form, "01", "", "42", c.partner), c.parts)
        << c.form << " / " << c.partner;
  // The parts make the reference of the document.
  const QStringList p = sy_util::PozivNaBrojIsprave("OTP", "01", "", "42", "100");
  EXPECT_EQ(sy_util::PozivNaBrojModel(p[0], p[1], p[2], p[3]), QStringLiteral("05 1007-2024"));
  EXPECT_EQ(shown(), QStringList());
}

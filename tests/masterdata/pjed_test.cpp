#include "masterdata/reckoning/pjed.h"

#include "codes/codeusage.h"
#include "company/recordset.h"
#include "core/sy_secret.h"
#include "core/sylibclsmsg.h"
#include "masterdata/forms/mp_e_pjed1.h"
#include "support/db/testcompanydb.h"

namespace {

// The unit tables, the settings row and one waste location (id 7).
class BusinessUnitsTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(mp_e_pjed1::Tables(db()));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DCFG (DCFG_SIF) VALUES ('1')")));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO OTPADTLOK (OTPADTLOK_ONTO_LOKACIJAID) VALUES (7)")));
    ASSERT_TRUE(list.Open(mp_e_pjed1::ListSql(), db()));
  }
  static pjed::Record unit(const char* code,
                           std::initializer_list<std::pair<const char*, QVariant>> more = {}) {
    pjed::Record u{{QStringLiteral("PJED_SIF"), QString::fromUtf8(code)},
                   {QStringLiteral("PJED_NAZ"), QStringLiteral("Silos")},
                   {QStringLiteral("PJED_TIP"), 1}};
    for (const auto& [field, value] : more) u.insert(QLatin1String(field), value);
    return u;
  }
  QVariantMap stored(const char* code) {
    return d->row(QStringLiteral("SELECT * FROM PJED WHERE PJED_SIF = ?"), {QLatin1String(code)});
  }
  QString secret(const QString& key) {
    return d->scalar(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?"), {key})
        .toString();
  }
  QString defaultUnit() {
    return d->scalar(QStringLiteral("SELECT DCFG_TRG_MAL_DEFJED FROM DCFG")).toString();
  }

  Recordset list;
};

}  // namespace

TEST_P(BusinessUnitsTest, WhatRefusesASave) {
  struct Case {
    pjed::Record unit;
    const char* text;
    const char* field;
  };
  pjed::Record noType = unit("0002");
  noType.remove(QStringLiteral("PJED_TIP"));
  const Case cases[] = {
      {unit(""), "Šifra poslovne jedinice mora biti popunjena!", "PJED_SIF"},
      {unit("0002", {{"PJED_NAZ", " "}}), "Naziv poslovne jedinice mora biti popunjen!",
       "PJED_NAZ"},
      {unit("00002"), "Šifra može imati najviše 4 znaka!", "PJED_SIF"},
      {noType, "Tip poslovne jedinice mora biti izabran!", "PJED_TIP"},
      {unit("0002", {{"PJED_ERACUN", 1}}),
       "Oznaka poslovne jedinice za e-račune mora biti popunjena!", "PJED_ERACUNSIF"},
      {unit("0002", {{"PJED_FISDEF", 1}}), "Oznaka poslovnog prostora mora biti popunjena!",
       "PJED_FISOPP"},
      {unit("0002", {{"PJED_FISRVRPONOD", "25:00"}}),
       "Vrijeme mora biti upisano kao sat i minute (hh:mm)!", "PJED_FISRVRPONOD"},
      {unit("0002", {{"PJED_FISRVRBLADO2", "8.30"}}),
       "Vrijeme mora biti upisano kao sat i minute (hh:mm)!", "PJED_FISRVRBLADO2"},
      {unit("0002", {{"PJED_OTPAD", 1}, {"PJED_OTPAD_IDLOK", 7}, {"PJED_OTPAD_OZNLOK", "1a"}}),
       "Oznaka lokacije otpada mora biti broj od tri znamenke!", "PJED_OTPAD_OZNLOK"},
      // The location check tells the user itself.
      {unit("0002", {{"PJED_OTPAD", 1}, {"PJED_OTPAD_IDLOK", 99}}), "", "PJED_OTPAD_IDLOK"},
  };
  for (const Case& c : cases) {
    const codelist::Result r = pjed::Save(list, c.unit, true);
    EXPECT_EQ(r.status, codelist::Result::Refused) << c.field;
    EXPECT_EQ(r.refusal.text, QString::fromUtf8(c.text)) << c.field;
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field)) << c.text;
  }
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("ID lokacije ne postoji u matičnim podacima!")});
  EXPECT_EQ(d->rowCount(QStringLiteral("PJED")), 0);
}

// The first unit becomes the default unit; marking another moves the mark and the setting.
TEST_P(BusinessUnitsTest, TheDefaultUnit) {
  ASSERT_EQ(pjed::Save(list, unit("0001"), true).status, codelist::Result::Saved);
  ASSERT_EQ(pjed::Save(list, unit("0002"), true).status, codelist::Result::Saved);
  EXPECT_EQ(stored("0001")["PJED_DEFAULT"].toInt(), 1);
  EXPECT_EQ(stored("0002")["PJED_DEFAULT"].toInt(), 0);
  EXPECT_EQ(defaultUnit(), QStringLiteral("0001"));
  EXPECT_EQ(ctx().session.settings.DCFG_TRG_MAL_DEFJED, QStringLiteral("0001"));

  ASSERT_TRUE(list.MoveLast());
  QString error;
  ASSERT_TRUE(pjed::SetDefault(list, &error)) << error.toStdString();
  EXPECT_EQ(stored("0001")["PJED_DEFAULT"].toInt(), 0);
  EXPECT_EQ(stored("0002")["PJED_DEFAULT"].toInt(), 1);
  EXPECT_EQ(stored("0002")["PJED_TIMESTAMP"].toString().size(), 14);
  EXPECT_EQ(defaultUnit(), QStringLiteral("0002"));
  EXPECT_EQ(ctx().session.settings.DCFG_TRG_MAL_DEFJED, QStringLiteral("0002"));
  EXPECT_EQ(list.Fields("PJED_SIF").Value().toString(), QStringLiteral("0002"));

  // The default unit is named by the settings: it is not deleted.
  QString message;
  EXPECT_EQ(code_usage::RemoveUnused(list, QStringLiteral("PJED"), &message),
            code_usage::Removal::InUse);
  EXPECT_TRUE(message.startsWith(QStringLiteral("Šifra 0002 se koristi u tabeli DCFG")));
}

TEST_P(BusinessUnitsTest, HoursAndMarksAreStoredInTheirForm) {
  ASSERT_EQ(pjed::Save(list,
                       unit("0001", {{"PJED_FISRVRPONOD", "8:00"},
                                     {"PJED_FISRVRPONDO", "16:30"},
                                     {"PJED_OTPAD", 1},
                                     {"PJED_OTPAD_IDLOK", 7},
                                     {"PJED_OTPAD_OZNLOK", "7"}}),
                       true)
                .status,
            codelist::Result::Saved);
  const QVariantMap row = stored("0001");
  EXPECT_EQ(row["PJED_FISRVRPONOD"].toString(), QStringLiteral("08:00"));
  EXPECT_EQ(row["PJED_FISRVRPONDO"].toString(), QStringLiteral("16:30"));
  EXPECT_EQ(row["PJED_OTPAD_OZNLOK"].toString(), QStringLiteral("007"));
  EXPECT_EQ(row["PJED_USR"].toString(), QStringLiteral("pero"));
}

// A typed password is kept protected in the settings; a plain one of an older row moves there
// on the next save; the unit's delete takes them along.
TEST_P(BusinessUnitsTest, FtpPasswordsAreKeptProtected) {
  ASSERT_EQ(pjed::Save(list, unit("0001", {{"PJED_FTP_UL_PASSWORD", "tajna"}}), true).status,
            codelist::Result::Saved);
  const QString upload = secret(pjed::FtpPasswordKey(QStringLiteral("0001"), true));
  EXPECT_TRUE(sy_secret::IsProtected(upload));
  EXPECT_EQ(Revealed(upload), QStringLiteral("tajna"));
  EXPECT_TRUE(stored("0001")["PJED_FTP_UL_PASSWORD"].toString().isEmpty());

  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE PJED SET PJED_FTP_DL_PASSWORD = 'stara'")));
  ASSERT_TRUE(list.Requery());
  ASSERT_EQ(pjed::Save(list, unit("0001"), false).status, codelist::Result::Saved);
  EXPECT_EQ(Revealed(secret(pjed::FtpPasswordKey(QStringLiteral("0001"), false))),
            QStringLiteral("stara"));
  EXPECT_TRUE(stored("0001")["PJED_FTP_DL_PASSWORD"].toString().isEmpty());
  EXPECT_EQ(Revealed(secret(pjed::FtpPasswordKey(QStringLiteral("0001"), true))),
            QStringLiteral("tajna"));  // not typed again: kept

  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DCFG SET DCFG_TRG_MAL_DEFJED = ''")));
  QString message;
  ASSERT_EQ(
      code_usage::RemoveUnused(list, QStringLiteral("PJED"), &message,
                               [](DbConnection& c) { return pjed::RemoveSecrets(c, "0001"); }),
      code_usage::Removal::Removed)
      << message.toStdString();
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM SCFG WHERE SCFG_SIFRA LIKE 'PJEDFTP%'"))
                .toInt(),
            0);
}

INSTANTIATE_TEST_SUITE_P(Engines, BusinessUnitsTest, ::testing::ValuesIn(testProviders()),
                         providerName);

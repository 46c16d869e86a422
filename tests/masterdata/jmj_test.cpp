#include "masterdata/reckoning/jmj.h"

#include "company/recordset.h"
#include "core/sylibclsmsg.h"
#include "masterdata/reckoning/codelist.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

// DJMJ made by its definition, with its fixed units, and the list as the form opens it.
class UnitsTest : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ctx().session.user.SUSR_LOG = QStringLiteral("pero");
    ASSERT_TRUE(sy_table::Table140(db()));
    ASSERT_TRUE(list.Open(QStringLiteral("SELECT * FROM DJMJ ORDER BY DJMJ_SIF"), db()));
  }
  QVariantMap stored(const QString& code) {
    return d->row(QStringLiteral("SELECT * FROM DJMJ WHERE DJMJ_SIF = ?"), {code});
  }
  static jmj::Record unit(const char* code, const char* name) {
    return {{QStringLiteral("DJMJ_SIF"), QString::fromUtf8(code)},
            {QStringLiteral("DJMJ_NAZ"), QString::fromUtf8(name)}};
  }

  Recordset list;
};

}  // namespace

TEST_P(UnitsTest, WhatRefusesASave) {
  struct Case {
    const char* code;
    const char* name;
    jmj::Outcome outcome;
  };
  const Case cases[] = {
      {"", "Vreća", jmj::Outcome::NoCode},
      {"  ", "Vreća", jmj::Outcome::NoCode},
      {"VR", " ", jmj::Outcome::NoName},
      {"KG", "Kilogram", jmj::Outcome::Duplicate},
      {"kg ", "drugi kilogram", jmj::Outcome::Duplicate},  // case and blanks as the engines compare
      {"VREĆA", "Vreća", jmj::Outcome::TooLong},
  };
  const int before = d->rowCount(QStringLiteral("DJMJ"));
  for (const Case& c : cases) {
    QString error;
    EXPECT_EQ(jmj::Save(list, unit(c.code, c.name), true, &error), c.outcome) << c.code;
    EXPECT_EQ(list.EditMode(), Recordset::EditNone) << c.code;
  }
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), before);
  EXPECT_EQ(list.RecordCount(), before);
  EXPECT_EQ(jmj::RefusalOf(jmj::Outcome::Duplicate).text,
            QStringLiteral("Šifra postoji u evidenciji!"));
  EXPECT_EQ(jmj::RefusalOf(jmj::Outcome::NoCode).style, SyLibClsMsg::Exclamation);
  codelist::Refusal tooLong;
  QString error;
  EXPECT_EQ(jmj::Save(list, unit("VREĆA", "Vreća"), true, &error, &tooLong), jmj::Outcome::TooLong);
  EXPECT_EQ(tooLong.text, QStringLiteral("Šifra može imati najviše 4 znaka!"));
  EXPECT_EQ(tooLong.field, QStringLiteral("DJMJ_SIF"));
}

TEST_P(UnitsTest, AddedAndChangedUnitsAreStoredWithTheirStamp) {
  jmj::Record vreca = unit(" VR ", "Vreća");
  vreca.insert(QStringLiteral("DJMJ_INT"), 1);
  vreca.insert(QStringLiteral("DJMJ_ERACUNTIP"), QStringLiteral("BG"));
  QString error;
  ASSERT_EQ(jmj::Save(list, vreca, true, &error), jmj::Outcome::Saved) << error.toStdString();
  QVariantMap row = stored(QStringLiteral("VR"));
  EXPECT_EQ(row["DJMJ_NAZ"].toString(), QStringLiteral("Vreća"));
  EXPECT_EQ(row["DJMJ_INT"].toInt(), 1);
  EXPECT_EQ(row["DJMJ_ERACUNTIP"].toString(), QStringLiteral("BG"));
  EXPECT_EQ(row["DJMJ_AKT"].toInt(), 0);  // the type's default
  EXPECT_EQ(row["DJMJ_USR"].toString(), QStringLiteral("pero"));
  EXPECT_EQ(row["DJMJ_TIMESTAMP"].toString().size(), 14);
  EXPECT_EQ(list.Fields("DJMJ_SIF").Value().toString(),
            QStringLiteral("VR"));  // in the list at once

  ASSERT_EQ(jmj::Save(list, unit("VR", "Vreća 50 kg"), false, &error), jmj::Outcome::Saved);
  EXPECT_EQ(stored(QStringLiteral("VR"))["DJMJ_NAZ"].toString(), QStringLiteral("Vreća 50 kg"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_SIF = 'VR'")).toInt(),
            1);
}

// A row another workstation deleted meanwhile is not written back, and nothing else is either.
TEST_P(UnitsTest, AFailedSaveWritesNothing) {
  ASSERT_TRUE(list.Find(QStringLiteral("DJMJ_SIF = 'KG'")));
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM DJMJ WHERE DJMJ_SIF = 'KG'")));
  const int before = d->rowCount(QStringLiteral("DJMJ"));
  QString error;
  EXPECT_EQ(jmj::Save(list, unit("KG", "Kila"), false, &error), jmj::Outcome::Failed);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), before);
  EXPECT_EQ(list.EditMode(), Recordset::EditNone);
  EXPECT_EQ(conn().transactionDepth(), 0);
}

TEST_P(UnitsTest, RemoveAndRefill) {
  const int fixed = d->rowCount(QStringLiteral("DJMJ"));
  ASSERT_TRUE(list.Find(QStringLiteral("DJMJ_SIF = 'GR'")));
  QString error;
  ASSERT_EQ(jmj::Remove(list, &error), code_usage::Removal::Removed) << error.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), fixed - 1);
  EXPECT_EQ(list.Fields("DJMJ_SIF").Value().toString(), QStringLiteral("IZN"));  // the next row

  ASSERT_EQ(jmj::Save(list, unit("VR", "Vreća"), true, &error), jmj::Outcome::Saved);
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE DJMJ SET DJMJ_NAZ = 'x' WHERE DJMJ_SIF = 'KG'")));
  EXPECT_TRUE(jmj::Refill(db(), list));
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), fixed + 1);
  EXPECT_EQ(list.RecordCount(), fixed + 1);
  EXPECT_EQ(stored(QStringLiteral("KG"))["DJMJ_NAZ"].toString(), QStringLiteral("Kilogram"));
  EXPECT_EQ(stored(QStringLiteral("GR"))["DJMJ_NAZ"].toString(), QStringLiteral("Gram"));
  EXPECT_TRUE(list.Find(QStringLiteral("DJMJ_SIF = 'VR'")));
}

// A unit that an article carries stays, and the user learns where it is used.
TEST_P(UnitsTest, AUnitInUseIsNotRemoved) {
  ASSERT_TRUE(sy_table::Table124(db()));
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_JM) VALUES ('PŠ', 'KG')")));
  ASSERT_TRUE(list.Find(QStringLiteral("DJMJ_SIF = 'KG'")));
  QString message;
  EXPECT_EQ(jmj::Remove(list, &message), code_usage::Removal::InUse);
  EXPECT_EQ(message, QStringLiteral("Šifra KG se koristi u tabeli DART (Artikli), zapis PŠ.\r\n"
                                    "Brisanje nije moguće!"));
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM DJMJ WHERE DJMJ_SIF = 'KG'")).toInt(),
            1);
}

// When what goes with a row fails, neither the table nor the list keeps the row.
TEST_P(UnitsTest, AFailedCompanionWriteLeavesNoRowInTheList) {
  const int before = d->rowCount(QStringLiteral("DJMJ"));
  QString error;
  const auto failing = [](DbConnection& conn) {
    return conn.exec(QStringLiteral("UPDATE NO_SUCH_TABLE SET X = 1"));
  };
  EXPECT_EQ(codelist::Write(list, {QStringLiteral("DJMJ"), {QStringLiteral("DJMJ_SIF")}},
                            unit("VR", "Vreća"), true, &error, failing),
            codelist::Written::Failed);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(d->rowCount(QStringLiteral("DJMJ")), before);
  EXPECT_EQ(list.RecordCount(), before);
  EXPECT_FALSE(list.Find(QStringLiteral("DJMJ_SIF = 'VR'")));
}

INSTANTIATE_TEST_SUITE_P(Engines, UnitsTest, ::testing::ValuesIn(testProviders()), providerName);

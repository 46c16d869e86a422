#include "codes/sy_tmprs.h"
#include "codes/sy_util_validators.h"
#include "codestestdb.h"

namespace {

QStringList column(Recordset& rs, const char* field) {
  QStringList l;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    l << rs.Fields(QLatin1String(field)).Value().toString();
  return l;
}

// The name of the row of that code.
QString nameOf(Recordset& rs, const QString& code) {
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
    if (rs.Fields(0).Value().toString() == code) return rs.Fields(1).Value().toString();
  return QStringLiteral("<none>");
}

}  // namespace

TEST(InMemoryRecordsets, PurposeCodesSortedWithTheEmptyRowFirst) {
  TestContext t;
  auto rs = sy_tmprs::TmpRsNzpNamPla();
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  const QStringList texts = column(*rs, "NZPNAMPLA_SIF");
  ASSERT_EQ(texts.size(), 126);
  EXPECT_EQ(texts[0], QString());
  EXPECT_EQ(texts[1], QStringLiteral("ACCT - Upravljanje računom"));
  EXPECT_EQ(texts[2].left(4), QStringLiteral("ADVA"));
  EXPECT_EQ(texts[3].left(4), QStringLiteral("AGRT"));
  EXPECT_TRUE(texts.contains(QStringLiteral("POPE - Knjiženje  prodajnog mjesta ")));
}

TEST(InMemoryRecordsets, IntrastatListsCutFromTheFixedLists) {
  TestContext t;
  SyLibClsCompany company;
  t.ctx.company = &company;
  company.CompanyGod = QStringLiteral("2024");

  auto ob = sy_tmprs::TmpRsISVROB();
  ASSERT_TRUE(ob);
  EXPECT_EQ(column(*ob, "ISVROB_SIF"), (QStringList{QStringLiteral("0"), QStringLiteral("B"),
                                                    QStringLiteral("I"), QStringLiteral("N")}));
  EXPECT_EQ(nameOf(*ob, QStringLiteral("B")),
            QStringLiteral("Brisanje prethodno dostavljenog obra"));
  auto is = sy_tmprs::TmpRsISVRIS();
  ASSERT_TRUE(is);
  EXPECT_EQ(nameOf(*is, QStringLiteral("XXX")),
            QStringLiteral("Uvjeti isporuke drugačiji od gore "));
  auto we = sy_tmprs::TmpRsISZEWE();
  ASSERT_TRUE(we);
  EXPECT_EQ(we->RecordCount(), 245);
  EXPECT_EQ(nameOf(*we, QStringLiteral("UM")),
            QStringLiteral("Ujedinjene Države Manjih Pacifičkih"));
  auto eu = sy_tmprs::TmpRsISZEEU();
  ASSERT_TRUE(eu);
  EXPECT_EQ(nameOf(*eu, QStringLiteral("HR")), QStringLiteral("Hrvatska"));
  for (auto* make : {sy_tmprs::TmpRsISMJIS, sy_tmprs::TmpRsISVRPR, sy_tmprs::TmpRsISTORO}) {
    auto rs = make();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Fields(0).DefinedSize(), 1);
    EXPECT_EQ(rs->Fields(1).DefinedSize(), 40);
  }

  auto po = sy_tmprs::TmpRsISVRPO();
  ASSERT_TRUE(po);
  EXPECT_EQ(po->RecordCount(), 18);
  EXPECT_EQ(nameOf(*po, QStringLiteral("99")), QStringLiteral("Drugo"));
  auto t72 = sy_tmprs::TmpRsJOPPDT72();
  ASSERT_TRUE(t72);
  EXPECT_EQ(t72->RecordCount(), 4);
  company.CompanyGod = QStringLiteral("2021");
  EXPECT_EQ(sy_tmprs::TmpRsISVRPO()->RecordCount(), 21);
  EXPECT_EQ(sy_tmprs::TmpRsJOPPDT72()->RecordCount(), 3);

  // The lists serve the validators of in-memory codes.
  auto t9 = sy_tmprs::TmpRsJOPPDT9();
  ASSERT_TRUE(t9);
  EXPECT_TRUE(sy_util::CheckOznakaJoppd9(QStringLiteral("3"), *t9));
  EXPECT_EQ(t9->Fields(QStringLiteral("JOPPDT9_NAZ")).Value().toString().left(24),
            QStringLiteral("Osiguranik prijavljen na"));
  EXPECT_EQ(sy_tmprs::TmpRsJOPPDT71()->RecordCount(), 5);
  EXPECT_EQ(sy_tmprs::TmpRsJOPPDT8()->RecordCount(), 6);
  EXPECT_TRUE(t.messages.empty());
}

// Countries of DZEM in code order after the empty row, each code padded to three characters.
TEST_P(CodesTest, CountriesOfTheCompany) {
  ASSERT_TRUE(d->define({"DZEM"}));
  auto empty = sy_tmprs::TmpRsNzpDzem();
  ASSERT_TRUE(empty);
  EXPECT_EQ(column(*empty, "NZPDZEM_OZN"), QStringList{QString()});

  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO DZEM (DZEM_OZN, DZEM_NAZ, DZEM_SIF) VALUES "
                             "('HR', 'Hrvatska', '191'), ('AT', 'Austrija', '040'), "
                             "('USA', 'Sjedinjene Američke', '840')")));
  auto rs = sy_tmprs::TmpRsNzpDzem();
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  EXPECT_EQ(column(*rs, "NZPDZEM_OZN"), (QStringList{QString(), QStringLiteral("AT  - Austrija"),
                                                     QStringLiteral("HR  - Hrvatska"),
                                                     QStringLiteral("USA - Sjedinjene Američke")}));
}

TEST_P(CodesTest, CountriesWithoutTheirTableAreLoggedAndShown) {
  auto rs = sy_tmprs::TmpRsNzpDzem();
  EXPECT_FALSE(rs);
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.messages.front().prompt.contains(QStringLiteral("TmpRsNZPDZEM in sy_tmprs")));
  const QString log = d->t.errorLog();
  ASSERT_FALSE(log.isEmpty());
  EXPECT_TRUE(log.contains(QStringLiteral("TmpRsNZPDZEM")));
}

// The empty structures come back closed, with their fields in order and their types.
TEST(InMemoryRecordsets, EmptyStructuresComeBackClosed) {
  TestContext t;
  auto fost = sy_tmprs::TmpRsFOST();
  ASSERT_TRUE(fost);
  EXPECT_FALSE(fost->IsOpen());
  EXPECT_FALSE(fost->AddNew());
  EXPECT_EQ(fost->Fields().Count(), 31);
  EXPECT_EQ(fost->FieldName(30), QStringLiteral("SLOG_SEL"));
  EXPECT_EQ(fost->Fields(QStringLiteral("FOST_DUG")).Type(), AdoType::Currency);
  EXPECT_EQ(fost->Fields(QStringLiteral("FOST_DTEC")).Type(), AdoType::Single);
  EXPECT_EQ(fost->Fields(QStringLiteral("FOST_VPR")).Type(), AdoType::SmallInt);
  EXPECT_EQ(fost->Fields(QStringLiteral("FOST_TXT")).DefinedSize(), 40);
  ASSERT_TRUE(fost->Open());
  ASSERT_TRUE(fost->AddNew());
  EXPECT_TRUE(fost->Fields(QStringLiteral("FOST_ISP")).SetValue(QStringLiteral("IRA")));
  EXPECT_TRUE(fost->Update());

  struct Case {
    std::unique_ptr<Recordset> (*make)();
    int fields;
    const char* last;
  };
  for (const Case& c :
       {Case{sy_tmprs::TmpRsROST, 17, "ROST_USR"}, Case{sy_tmprs::TmpRsLOST, 15, "LOST_USR"},
        Case{sy_tmprs::TmpRsROAT, 19, "ROAT_USR"}, Case{sy_tmprs::TmpRs902, 12, "BBIL_SA_POT"},
        Case{sy_tmprs::TmpRs903, 12, "SPAR_SA_POT"}, Case{sy_tmprs::TmpRs904, 9, "GFI_NSTG"}}) {
    auto rs = c.make();
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->IsOpen());
    EXPECT_EQ(rs->Fields().Count(), c.fields) << c.last;
    EXPECT_EQ(rs->FieldName(c.fields - 1), QLatin1String(c.last));
    EXPECT_EQ(rs->FieldName(0), QStringLiteral("AUTOID"));
  }
  EXPECT_TRUE(t.messages.empty());
}

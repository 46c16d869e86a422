#include "company/sy_util_rs.h"
#include "core/currency.h"
#include "support/db/testdatabase.h"

namespace {

using sy_util::RsListSettings;

// Partners, articles and prices with just the columns the standard recordsets read.
class StdRecordsets : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    const auto text = [](const char* n, int size) {
      return DbFieldDef{n, AdoType::VarWChar, size, 2};
    };
    const auto num = [](const char* n, int type) { return DbFieldDef{n, type, 0, 2}; };
    const DbFieldDef id{"AUTOID", AdoType::Integer, 0, 0};
    ASSERT_TRUE(db().DatabaseTable_Create("PART",
                                          {id,
                                           text("PART_SIF", 10),
                                           text("PART_SN", 20),
                                           text("PART_NAZ", 80),
                                           text("PART_ULI", 80),
                                           text("PART_PTT", 5),
                                           text("PART_MJE", 40),
                                           text("PART_OIB", 11),
                                           text("PART_MBR", 20),
                                           num("PART_ORAB", AdoType::Single),
                                           num("PART_BDAN", AdoType::Integer),
                                           {"PART_TXT", AdoType::LongVarWChar, 800, 2},
                                           num("PART_SDUG", AdoType::Currency),
                                           num("PART_SPOT", AdoType::Currency),
                                           num("PART_AKT", AdoType::SmallInt),
                                           num("PART_VRS", AdoType::SmallInt),
                                           num("PART_OTPAD_PARSTR", AdoType::SmallInt)},
                                          {}));
    ASSERT_TRUE(db().DatabaseTable_Create("DART",
                                          {id,
                                           text("DART_SIF", 25),
                                           text("DART_SN", 20),
                                           text("DART_NAZ", 120),
                                           {"DART_TXT", AdoType::LongVarWChar, 800, 2},
                                           {"DART_TXTEU", AdoType::LongVarWChar, 800, 2},
                                           text("DART_JM", 4),
                                           text("DART_EAN", 20),
                                           text("DART_KAT", 40),
                                           text("DART_ZPOR", 20),
                                           text("DART_SAKD", 40),
                                           text("DART_GRU", 10),
                                           text("DART_POR", 3),
                                           text("DART_TIP", 1),
                                           num("DART_BCK", AdoType::Integer),
                                           text("DART_LOK", 20),
                                           text("DART_PICTURE", 120),
                                           num("DART_AKT", AdoType::SmallInt),
                                           num("DART_PAK", AdoType::Single),
                                           num("DART_NOIC", AdoType::SmallInt),
                                           num("DART_WEBNOA", AdoType::SmallInt),
                                           num("DART_SBP", AdoType::SmallInt),
                                           num("DART_SZBID", AdoType::Integer),
                                           num("DART_SZBPACKID", AdoType::Integer)},
                                          {}));
    ASSERT_TRUE(db().DatabaseTable_Create(
        "DCIJ",
        {id, text("DCIJ_JED", 4), text("DCIJ_ART", 25), num("DCIJ_ZAL", AdoType::Single),
         num("DCIJ_REZ", AdoType::Single), num("DCIJ_NAR", AdoType::Single),
         num("DCIJ_NC", AdoType::Currency), num("DCIJ_CBP", AdoType::Currency),
         num("DCIJ_CPN", AdoType::Currency), num("DCIJ_CSP", AdoType::Currency),
         num("DCIJ_DSR", AdoType::Single), num("DCIJ_CBP2", AdoType::Currency),
         num("DCIJ_CSP2", AdoType::Currency)},
        {}));
    // code, name, kind, inactive, waste role
    for (const auto& [sif, naz, vrs, akt, otp] :
         {std::tuple{"100", "Sto", 1, 0, 0}, std::tuple{"2", "Dva", 2, 0, 2},
          std::tuple{"10", "Deset", 0, 0, 0}, std::tuple{"7", "Neaktivni", 1, 1, 0}})
      ASSERT_TRUE(
          conn().exec("INSERT INTO PART (PART_SIF, PART_NAZ, PART_VRS, PART_AKT, "
                      "PART_OTPAD_PARSTR) VALUES (?, ?, ?, ?, ?)",
                      {sif, naz, vrs, akt, otp}));
    for (const auto& [sif, akt, noic] :
         {std::tuple{"20", 0, 0}, std::tuple{"3", 0, 1}, std::tuple{"100", 1, 0}})
      ASSERT_TRUE(conn().exec(
          "INSERT INTO DART (DART_SIF, DART_NAZ, DART_AKT, DART_NOIC) VALUES (?, ?, ?, ?)",
          {sif, QStringLiteral("Artikl ") + sif, akt, noic}));
    ASSERT_TRUE(conn().exec(
        "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_CBP, DCIJ_CSP, DCIJ_CBP2, DCIJ_CSP2) VALUES "
        "(?, ?, ?, ?, ?, ?)",
        {"01", "3", QVariant::fromValue(Currency::fromInt(10)),
         QVariant::fromValue(Currency::fromInt(12)), QVariant::fromValue(Currency::fromInt(20)),
         QVariant::fromValue(Currency::fromInt(24))}));
    ASSERT_TRUE(conn().exec(
        "INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_CBP, DCIJ_CBP2) VALUES (?, ?, ?, ?)",
        {"02", "20", QVariant::fromValue(Currency::fromInt(99)),
         QVariant::fromValue(Currency::fromInt(77))}));
  }

  static QStringList codes(Recordset& rs, const char* field) {
    QStringList l;
    EXPECT_TRUE(rs.IsOpen()) << rs.LastError().toStdString();
    for (int i = 0; i < rs.VisibleRowCount(); ++i)
      l << rs.ValueAt(i, rs.FieldIndex(field)).toString();
    return l;
  }
};

TEST_P(StdRecordsets, PartnerListsBySettings) {
  using Open = std::unique_ptr<Recordset> (*)(SyLibClsDataBase&, const RsListSettings&);
  struct Case {
    const char* what;
    Open open;
    RsListSettings s;
    QStringList expected;
    bool updatable;
  };
  RsListSettings numeric, showAll, readOnly;
  numeric.DCFG_TRG_TIPSIFPAR = 2;
  showAll.PARTSHOWNEAKT = 1;
  readOnly.DCFG_TRG_BRSIFADD = 0;
  const Case cases[] = {
      {"text order", sy_util::OpenRsPartneri, {}, {"10", "100", "2"}, true},
      {"numeric order", sy_util::OpenRsPartneri, numeric, {"2", "10", "100"}, true},
      {"inactive shown", sy_util::OpenRsPartneri, showAll, {"10", "100", "2", "7"}, true},
      {"read-only", sy_util::OpenRsPartneri, readOnly, {"10", "100", "2"}, false},
      {"customers", sy_util::OpenRsKupci, {}, {"100", "7"}, true},  // inactive ones too
      {"suppliers", sy_util::OpenRsDobavljaci, numeric, {"2"}, true},
      {"waste partners", sy_util::OpenRsOtpadPartneri, readOnly, {"2"}, false},
  };
  for (const auto& c : cases) {
    auto rs = c.open(db(), c.s);
    EXPECT_EQ(codes(*rs, "PART_SIF"), c.expected) << c.what;
    EXPECT_EQ(rs->Updatable(), c.updatable) << c.what;
    EXPECT_EQ(rs->AbsolutePosition(), 1) << c.what;
    // The read-only form has the short column list.
    EXPECT_EQ(rs->FieldCount(), c.updatable ? 17 : 14) << c.what;
  }
}

TEST_P(StdRecordsets, ArticlesWithPricesOfTheUnit) {
  RsListSettings s;
  auto all = sy_util::OpenRsArtikli(db(), s);
  EXPECT_EQ(codes(*all, "DART_SIF"), (QStringList{"20", "3"}));
  s.DARTSHOWNEAKT = 1;
  s.DCFG_TRG_TIPSIFART = 2;
  EXPECT_EQ(codes(*sy_util::OpenRsArtikli(db(), s), "DART_SIF"), (QStringList{"3", "20", "100"}));

  // Updatable join: every article, prices of unit "01" only; writes go to DART.
  s = {};
  auto p = sy_util::OpenRsArtikliCijene(db(), s, "01", 0);
  ASSERT_EQ(codes(*p, "DART_SIF"), (QStringList{"20", "3"}));
  EXPECT_TRUE(p->Fields("DCIJ_CBP").IsNull());  // "20" has no price row in "01"
  p->MoveNext();
  EXPECT_EQ(p->Fields("DCIJ_CBP").Value().value<Currency>(), Currency::fromInt(10));
  ASSERT_TRUE(p->Fields("DART_NAZ").SetValue("Artikl tri"));
  ASSERT_TRUE(p->Update()) << p->LastError().toStdString();
  DbResult r;
  ASSERT_TRUE(conn().query("SELECT DART_NAZ FROM DART WHERE DART_SIF = ?", {"3"}, r));
  EXPECT_EQ(r.rows.at(0).at(0).toString(), "Artikl tri");

  // Leaving out DART_NOIC, read-only.
  s.DCFG_TRG_BRSIFADD_ART = 0;
  auto ro = sy_util::OpenRsArtikliCijene(db(), s, "02", -1);
  EXPECT_EQ(codes(*ro, "DART_SIF"), (QStringList{"20"}));
  EXPECT_EQ(ro->Fields("DCIJ_CBP").Value().value<Currency>(), Currency::fromInt(99));
  EXPECT_FALSE(ro->Updatable());

  // The second price set under the first one's names; DART_NOIC and inactive left out.
  for (const auto& [set, price] : {std::pair{1, 99}, std::pair{2, 77}}) {
    auto p2 = sy_util::OpenRsArtikliCijene2(db(), s, "02", set);
    EXPECT_EQ(codes(*p2, "DART_SIF"), (QStringList{"20"}));
    EXPECT_EQ(p2->Fields("DCIJ_CBP").Value().value<Currency>(), Currency::fromInt(price)) << set;
    EXPECT_EQ(p2->FieldIndex("DCIJ_CBP2"), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, StdRecordsets, ::testing::ValuesIn(testProviders()),
                         providerName);

TEST(RecordDefaults, NewRecordGetsNeutralValuesButNotItsAutoId) {
  Recordset rs;
  const int types[] = {AdoType::Integer,      AdoType::SmallInt,    AdoType::Integer,
                       AdoType::Single,       AdoType::Double,      AdoType::Currency,
                       AdoType::Date,         AdoType::DBTimeStamp, AdoType::VarWChar,
                       AdoType::LongVarWChar, AdoType::Boolean};
  const char* names[] = {"AUTOID", "A2",   "A3",   "A4",   "A5", "A6",
                         "A7",     "A135", "A202", "A203", "A11"};
  for (int i = 0; i < 11; ++i)
    ASSERT_TRUE(rs.Fields().Append(names[i], types[i], types[i] == AdoType::VarWChar ? 10 : 0));
  ASSERT_TRUE(rs.Open());
  ASSERT_TRUE(rs.AddNew());
  ASSERT_TRUE(rs.Fields("AUTOID").SetValue(41));
  sy_util::RsSetDefaults(rs);
  EXPECT_EQ(rs.Fields("AUTOID").Value().toInt(), 41);
  EXPECT_EQ(rs.Fields("A2").Value(), QVariant(0));
  EXPECT_EQ(rs.Fields("A3").Value(), QVariant(0));
  EXPECT_EQ(rs.Fields("A4").Value(), QVariant(0.0f));
  EXPECT_EQ(rs.Fields("A5").Value(), QVariant(0.0));
  EXPECT_EQ(rs.Fields("A6").Value().value<Currency>(), Currency());
  EXPECT_EQ(rs.Fields("A7").Value().toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
  EXPECT_EQ(rs.Fields("A135").Value().toDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
  EXPECT_EQ(rs.Fields("A202").Value(), QVariant(QString("")));
  EXPECT_FALSE(rs.Fields("A202").IsNull());
  EXPECT_EQ(rs.Fields("A203").Value(), QVariant(QString("")));
  EXPECT_TRUE(rs.Fields("A11").IsNull());  // no default for other types
  ASSERT_TRUE(rs.Update());
}

TEST(RecordDefaults, FindExistsLeavesTheFirstRecordCurrent) {
  Recordset rs;
  ASSERT_TRUE(rs.Fields().Append("K", AdoType::VarWChar, 5));
  ASSERT_TRUE(rs.Open());
  EXPECT_FALSE(sy_util::RsFindExists("K = 'b'", rs, 0));  // empty: nothing found, no failure
  for (const char* k : {"a", "b", "c"}) {
    rs.AddNew();
    rs.Fields("K").SetValue(k);
    rs.Update();
  }
  struct Case {
    const char* condition;
    bool found;
  };
  for (const Case& c : {Case{"K = 'c'", true}, Case{"K = 'x'", false}, Case{"K > 'a'", true}}) {
    rs.SetAbsolutePosition(2);
    EXPECT_EQ(sy_util::RsFindExists(c.condition, rs, 0), c.found) << c.condition;
    EXPECT_EQ(rs.AbsolutePosition(), 1) << c.condition;
  }
  // A condition that does not parse finds nothing and says why.
  rs.SetAbsolutePosition(2);
  EXPECT_FALSE(sy_util::RsFindExists("K == 'c'", rs, 0));
  EXPECT_EQ(rs.LastErrorNumber(), Recordset::ErrFilter);
  EXPECT_EQ(rs.AbsolutePosition(), 1);
}

}  // namespace

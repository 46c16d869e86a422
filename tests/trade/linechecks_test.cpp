#include "trade/linechecks.h"

#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "tradetestdb.h"

using namespace sy_utrg;

namespace {

const QString kNl = QStringLiteral("\r\n");

// A check run in a fresh context: the answer given, the prompts shown.
struct Checks {
  TestContext t;
  SyLibClsCompany company;
  Checks() {
    company.CompanyGod = QStringLiteral("2024");
    t.ctx.company = &company;
  }
  SessionSettings& s() { return t.ctx.session.settings; }
};

}  // namespace

TEST(LineChecks, NegativeStock) {
  struct Case {
    int setting, direction;
    double before, qty;
    int answer;
    bool result, asked;
  };
  const Case cases[] = {
      {1, 2, 5, 7, 0, false, true},   // out 7 of 5: -2 refused
      {1, 1, -5, 7, 0, true, false},  // in 7 on -5: the stock rises
      {1, 2, -5, 1, 0, false, true},  // out on a stock already below 0
      {1, 3, 5, 7, 0, false, true},   // storno in lowers
      {1, 4, -5, 1, 0, true, false},  // storno out raises
      {1, 9, -5, 7, 0, true, false},  // no direction never refuses
      {1, 2, 5, 5, 0, true, false},   // down to 0 is fine
      {3, 2, 5, 7, SyLibClsMsg::Yes, true, true},
      {3, 2, 5, 7, SyLibClsMsg::No, false, true},
      {2, 2, 5, 7, 0, true, false},
      {0, 2, 5, 7, 0, true, false},
  };
  for (const Case& k : cases) {
    Checks r;
    r.s().DCFG_TRG_NEGZAL = qint16(k.setting);
    r.t.answers.push_back(k.answer);
    EXPECT_EQ(KontrolaNegativneZalihe("A1", k.direction, k.before, k.qty), k.result)
        << k.setting << " " << k.direction << " " << k.before;
    EXPECT_EQ(r.t.messages.size(), k.asked ? 1u : 0u) << k.setting << " " << k.direction;
  }

  Checks r;
  r.s().DCFG_TRG_NEGZAL = 1;
  r.s().DCFG_TRG_IZRZAL = 1;
  EXPECT_FALSE(KontrolaNegativneZalihe("A1", 2, 5, 7.5));
  r.s().DCFG_TRG_NEGZAL = 3;
  r.s().DCFG_TRG_IZRZAL = 2;
  r.t.answers.push_back(SyLibClsMsg::Yes);
  // A store of tens of millions of kilograms keeps its three decimals.
  EXPECT_TRUE(KontrolaNegativneZalihe("ZRNO", 2, 25000000.125, 25000000.25));
  ASSERT_EQ(r.t.messages.size(), 2u);
  EXPECT_EQ(r.t.messages[0].prompt,
            "KONTROLA NEGATIVNE ZALIHE!" + kNl + "Način izračuna zalihe: 1-cjenik artikla" + kNl +
                "Stara zaliha: 5" + kNl + "Količina: -7,5" + kNl + "Nova zaliha: -2,5" + kNl +
                "Zaliha artikla A1 ide u minus - negativna zaliha nije dozvoljena!" + kNl);
  EXPECT_EQ(r.t.messages[0].buttons, 48);
  EXPECT_EQ(r.t.messages[1].prompt,
            "KONTROLA NEGATIVNE ZALIHE!" + kNl + "Način izračuna zalihe: 2-promet artikla" + kNl +
                "Stara zaliha: 25000000,125" + kNl + "Količina: -25000000,25" + kNl +
                "Nova zaliha: -0,125" + kNl +
                "Zaliha artikla ZRNO ide u minus - negativna zaliha dozvoljena!" + kNl +
                "Nastavak?" + kNl);
  EXPECT_EQ(r.t.messages[1].buttons, 68);
  EXPECT_EQ(r.t.messages[1].title, r.t.ctx.appTitle);
}

TEST_P(TradeTest, WholeQuantityOnlyWhereTheUnitAsksForIt) {
  ASSERT_TRUE(d->define({"DJMJ"}));
  ASSERT_TRUE(d->exec("INSERT INTO DJMJ (DJMJ_SIF, DJMJ_INT) VALUES ('KOM', 1), ('KG', 0)"));
  d->t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  EXPECT_FALSE(KontrolaCijeleKolicine(2.5, "KOM"));
  EXPECT_TRUE(KontrolaCijeleKolicine(2.5, "kom"));
  EXPECT_TRUE(KontrolaCijeleKolicine(2, "KOM"));
  EXPECT_TRUE(KontrolaCijeleKolicine(2.5, "KG"));
  EXPECT_TRUE(KontrolaCijeleKolicine(2.5, "XX"));
  const QString q =
      "Unešena količina nije cijeli broj (jedinica mjere dozvoljava samo cijele brojeve)." + kNl +
      "Nastavak?" + kNl;
  EXPECT_EQ(shown(), (QStringList{q, q}));
}

TEST(LineChecks, SameArticleOnAnotherLine) {
  Checks r;
  Recordset lines;
  lines.Fields().Append("PPRO_ART", AdoType::VarWChar, 25);
  ASSERT_TRUE(lines.Open());
  for (const char* art : {"A", "B", "C"}) {
    ASSERT_TRUE(lines.AddNew());
    lines.Fields("PPRO_ART").SetValue(QString::fromLatin1(art));
    ASSERT_TRUE(lines.Update());
  }
  ASSERT_TRUE(lines.SetAbsolutePosition(2));
  r.t.answers = {SyLibClsMsg::No, SyLibClsMsg::Yes};
  EXPECT_FALSE(KontrolaIstogArtikla("B", lines, "PPRO_ART", 2));  // added: line 2 counts
  EXPECT_TRUE(KontrolaIstogArtikla("b", lines, "PPRO_ART", 2));
  EXPECT_TRUE(KontrolaIstogArtikla("B", lines, "PPRO_ART", 1));  // edited: itself only
  EXPECT_TRUE(KontrolaIstogArtikla("D", lines, "PPRO_ART", 2));
  EXPECT_EQ(lines.AbsolutePosition(), 2);
  EXPECT_EQ(r.t.prompts(), (QStringList(2, "KONTROLA UNOSA ISTOG ARTIKLA VIŠE PUTA." + kNl +
                                               "Ista šifra artikla postoji unešena u pozicijama "
                                               "isprave!" +
                                               kNl + "Nastavak?" + kNl)));
}

TEST(LineChecks, AllowedDiscount) {
  struct Case {
    float margin, allowed, given;
    const char* last;  // the reason line of the question, or none
  };
  const Case cases[] = {
      {15, 10, 10, nullptr},
      {15, 10, 0, nullptr},
      {15, 0, 20, nullptr},
      {15, 10, 12, "Dati rabat je veći od dozvoljenog rabata!"},
      {15, 10, 15, "Dati rabat je veći od dozvoljenog rabata!"},
      {15, 10, 20, "Dati rabat je veći od marže!"},
  };
  for (const Case& k : cases) {
    Checks r;
    r.t.answers.push_back(SyLibClsMsg::No);
    EXPECT_EQ(KontrolaRabata(k.margin, k.allowed, k.given), k.last == nullptr) << k.given;
    if (!k.last) {
      EXPECT_TRUE(r.t.messages.empty());
      continue;
    }
    ASSERT_EQ(r.t.messages.size(), 1u);
    EXPECT_TRUE(
        r.t.messages[0].prompt.endsWith(QString::fromUtf8(k.last) + kNl + "Nastavak?" + kNl));
    EXPECT_EQ(r.t.messages[0].buttons, 68);
  }
  Checks r;
  r.t.answers.push_back(SyLibClsMsg::Yes);
  EXPECT_TRUE(KontrolaRabata(15, 12.5, 20));
  EXPECT_EQ(r.t.prompts().value(0), "KONTROLA DOZVOLJENOG RABATA." + kNl +
                                        "Dozvoljeni rabat: 12,50%" + kNl + "Dati rabat: 20,00%" +
                                        kNl + "Dati rabat je veći od marže!" + kNl + "Nastavak?" +
                                        kNl);
}

TEST(LineChecks, NegativeMarginAndChangedPrice) {
  Checks r;
  r.s().TRGNEGRUC = 1;
  EXPECT_FALSE(KontrolaNegativneMarze(c("10"), c("9.99")));
  EXPECT_TRUE(KontrolaNegativneMarze(c("10"), c("10")));
  r.s().TRGNEGRUC = 3;
  r.t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(KontrolaNegativneMarze(c("1234.5"), c("9.99")));
  r.s().TRGNEGRUC = 2;
  EXPECT_TRUE(KontrolaNegativneMarze(c("10"), c("9.99")));
  EXPECT_EQ(r.t.prompts(),
            (QStringList{"KONTROLA NEGATIVNE MARŽE." + kNl +
                             "Cijena bez poreza: 9,99 je manja od nabavne cijene: 10,00." + kNl +
                             "Negativna marža nije dozvoljena!" + kNl,
                         "KONTROLA NEGATIVNE MARŽE." + kNl +
                             "Cijena bez poreza: 9,99 je manja od nabavne cijene: 1.234,50." + kNl +
                             "Nastavak?" + kNl}));
  EXPECT_EQ(r.t.messages[0].buttons, 48);
  EXPECT_EQ(r.t.messages[1].buttons, 68);
  r.t.messages.clear();

  r.s().DCFG_TRG_PROMCIJIZ = 1;
  r.s().DCFG_TRG_PROMCIJUL = 3;
  EXPECT_TRUE(KontrolaPromjeneCijene(c("0"), c("5")));
  EXPECT_TRUE(KontrolaPromjeneCijene(c("5"), c("5")));
  EXPECT_FALSE(KontrolaPromjeneCijene(c("5"), c("5.5")));
  r.t.answers = {SyLibClsMsg::Yes};
  EXPECT_TRUE(KontrolaPromjeneCijeneUlaz(c("1500"), c("5.5")));
  r.s().DCFG_TRG_PROMCIJUL = 2;
  EXPECT_TRUE(KontrolaPromjeneCijeneUlaz(c("5"), c("6")));
  EXPECT_EQ(r.t.prompts(),
            (QStringList{"Stara cijena: 5,00" + kNl + "Nova cijena : 5,50" + kNl +
                             "Cijena artikla je promijenjena - promijena cijene nije dozvoljena!" +
                             kNl + "- unesite nepromijenjenu cijenu ili" + kNl +
                             "- napravite zapisnik o promijeni cijena." + kNl,
                         "Stara cijena: 1.500,00" + kNl + "Nova cijena : 5,50" + kNl +
                             "Cijena artikla je promijenjena - promijena cijene je dozvoljena!" +
                             kNl + "Nastavak?" + kNl}));
}

TEST(LineChecks, ForbiddenDiscountAndDepositFeeByYear) {
  Checks r;
  EXPECT_TRUE(KontrolaZabranePopusta(0));
  r.t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(KontrolaZabranePopusta(5));
  EXPECT_EQ(r.t.prompts(), (QStringList{"KONTROLA ODOBRAVANJA POPUSTA." + kNl +
                                        "Uključena je zabrana odobravanja popusta na ovaj artikl." +
                                        kNl + "Nastavak?" + kNl}));
  r.t.messages.clear();

  struct Case {
    const char* year;
    const char* fee;
    bool asks;
  };
  const Case cases[] = {{"2024", "0.07", false}, {"2024", "0.10", true}, {"2025", "0.10", false},
                        {"2025", "0.07", true},  {"2023", "0", true},    {"2022", "0", false}};
  for (const Case& k : cases) {
    r.company.CompanyGod = QString::fromLatin1(k.year);
    r.t.answers = {SyLibClsMsg::No};
    EXPECT_EQ(KontrolaPovratneNaknade(c(k.fee)), !k.asks) << k.year << " " << k.fee;
    EXPECT_EQ(r.t.messages.size(), k.asks ? 1u : 0u) << k.year << " " << k.fee;
    if (k.asks) {
      const QString fee = QString::fromLatin1(k.year).toInt() >= 2025 ? "0,10" : "0,07";
      EXPECT_EQ(r.t.messages[0].prompt, "Za unešeni artikl uključeno je vođenje povratne naknade." +
                                            kNl + "Povratna naknada od " + fee + "€ nije unešena." +
                                            kNl + "Nastavak?");
      EXPECT_EQ(r.t.messages[0].buttons, 52);
    }
    r.t.messages.clear();
  }
}

TEST(LineChecks, BarCodeCheckDigit) {
  struct Case {
    const char* code;
    const char* corrected;  // nullptr: accepted
  };
  const Case cases[] = {
      {"4006381333931", nullptr},          // GTIN-13
      {"036000291452", nullptr},           // GTIN-12
      {"96385074", nullptr},               // GTIN-8
      {" 96385074 ", nullptr},             // blanks around it
      {"40063813339315", nullptr},         // 14 characters: the first 13 count
      {"12340", nullptr},                  // short: only a final 0 passes
      {"4006381333932", "4006381333931"},  // wrong check digit
      {"96385075", "96385074"},
      {"12345", "12340"},
  };
  for (const Case& k : cases) {
    Checks r;
    EXPECT_EQ(KontrolaBarKoda(k.code), k.corrected == nullptr) << k.code;
    if (!k.corrected) {
      EXPECT_TRUE(r.t.messages.empty()) << k.code;
      continue;
    }
    ASSERT_EQ(r.t.messages.size(), 1u);
    EXPECT_EQ(r.t.messages[0].prompt, "Bar-code Šifra artikla " + QString::fromLatin1(k.code) +
                                          " nije korektna!" + kNl + "Šifra mora biti " +
                                          QString::fromLatin1(k.corrected));
    EXPECT_EQ(r.t.messages[0].buttons, 64);
    EXPECT_EQ(r.t.messages[0].title, "Greška na disku programa");
  }
}

TEST(LineChecks, MarginPercent) {
  EXPECT_FLOAT_EQ(PostotakRazlike(c("80"), c("100")), 25.0f);
  EXPECT_FLOAT_EQ(PostotakRazlike(c("100"), c("80")), -20.0f);
  EXPECT_FLOAT_EQ(PostotakRazlike(c("0"), c("100")), 0.0f);
}

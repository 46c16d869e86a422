#include "core/session.h"
#include <gtest/gtest.h>
#include "core/eurosession.h"
#include "core/sy_util_val.h"

using namespace session_catalogue;

TEST(ValTest, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"", 0},        {"abc", 0},      {"  12", 12},  {"2024a", 2024}, {"-7", -7},
      {"1 2 3", 123}, {"12.5x", 12.5}, {"-.5", -0.5}, {"1e3", 1000},   {"2D2", 200},
      {"3e", 3},      {"+4", 4},       {"1,5", 1},    {".", 0},        {"\t9\n", 9},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(sy_util::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(SessionCatalogueTest, ScfgConversions) {
  struct Case {
    ScfgKind kind;
    QVariant stored;
    bool ok;
    QVariant value;
  };
  const Case cases[] = {
      {ScfgKind::Number, QStringLiteral("1"), true, 1},
      {ScfgKind::Number, QStringLiteral("2024X"), true, 2024},
      {ScfgKind::Number, QStringLiteral("x"), true, 0},
      {ScfgKind::Number, QStringLiteral("2.5"), true, 2},
      {ScfgKind::Number, QStringLiteral("3.5"), true, 4},
      {ScfgKind::Number, QStringLiteral("40000"), false, {}},
      {ScfgKind::Number, QVariant(), false, {}},
      {ScfgKind::Number32, QStringLiteral("16777215"), true, 16777215},
      {ScfgKind::WholeNumber, QStringLiteral(" 20 "), true, 20},
      {ScfgKind::WholeNumber, QStringLiteral("20a"), false, {}},
      {ScfgKind::WholeNumber, QStringLiteral(""), false, {}},
      {ScfgKind::Text, QStringLiteral("C:/slike"), true, QStringLiteral("C:/slike")},
      {ScfgKind::Text, QVariant(), false, {}},
      {ScfgKind::TextOrEmpty, QVariant(), true, QString()},
  };
  for (const auto& c : cases) {
    QVariant out;
    EXPECT_EQ(ConvertScfg(c.kind, c.stored, &out), c.ok) << c.stored.toString().toStdString();
    if (c.ok) {
      EXPECT_EQ(out, c.value) << c.stored.toString().toStdString();
    }
  }
}

TEST(SessionCatalogueTest, ResetGivesTheNewRowDefaults) {
  SessionSettings s;
  EuroSession euro;
  euro.DCFG_DRZ = 5;
  euro.FIXTECAJEURO = 0;
  s.POS_NEWDAY = 3;
  s.DCFG_PDV_STOPA = Currency::fromInt(13);
  s.Reset(QStringLiteral("2"), &euro);
  EXPECT_EQ(s.POS_NEWDAY, 0);
  EXPECT_EQ(s.TRGNEGRUC, 2);
  EXPECT_EQ(s.ODDJESORT, 1);
  EXPECT_EQ(s.NZPBARCODESIRINA, 3288);
  EXPECT_EQ(s.TRGBACKCOLORCSP2, 0xFFFFFF);
  EXPECT_EQ(s.DCFG_PDV_STOPA, Currency::fromInt(25));
  EXPECT_EQ(s.DCFG_PDV_AKPII, 1);
  EXPECT_EQ(s.DCFG_TRG_BRSIFADD_ART, 1);
  EXPECT_EQ(s.DCFG_POS_BT3CAP, QStringLiteral("Brze tipke(3)"));
  EXPECT_EQ(s.DCFG_VER, QStringLiteral("0.0.0"));
  EXPECT_EQ(euro.DCFG_DRZ, 1);
  EXPECT_EQ(euro.DCFG_VAL, QStringLiteral("EUR"));
  EXPECT_EQ(euro.FIXTECAJEURO, 7.5345);
  s.Reset(QStringLiteral("1"));
  EXPECT_EQ(s.DCFG_PDV_AKPII, 0);
}

// A name or a member listed twice would load one setting into another's place.
TEST(SessionCatalogueTest, EveryNameAndMemberIsListedOnce) {
  std::vector<std::pair<QString, Target>> all;
  for (const auto& k : ScfgKeys()) all.emplace_back(QLatin1String(k.name), k.target);
  for (const auto& f : DcfgFields()) all.emplace_back(QLatin1String(f.name), f.target);
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(all[i].first, all[j].first);
      EXPECT_FALSE(all[i].second == all[j].second)
          << all[i].first.toStdString() << " " << all[j].first.toStdString();
    }
}

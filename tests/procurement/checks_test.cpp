#include "proctestdb.h"
#include "procurement/documents/procchecks.h"

namespace {

using procsave::Polje;

procsave::Provjera valid() {
  procsave::Provjera p;
  p.jed = QStringLiteral(" 01 ");
  p.isp = QStringLiteral("KAL");
  p.par = QStringLiteral("1 ");
  p.rbr = 3;
  p.dat = QDate(2024, 3, 5);
  return p;
}

}  // namespace

// The checks before the save, in their order: each refusal names the field to focus and shows
// its message (an empty date none); the trimmed codes stay trimmed.
TEST_P(ProcTest, SaveChecksRefuseInOrder) {
  struct Case {
    const char* name;
    void (*change)(procsave::Provjera&);
    std::optional<Polje> refused;
    int messages;
  };
  const Case cases[] = {
      {"valid", [](procsave::Provjera&) {}, std::nullopt, 0},
      {"number", [](procsave::Provjera& p) { p.rbr = 0; }, Polje::Rbr, 1},
      {"empty date", [](procsave::Provjera& p) { p.dat = QDate(); }, Polje::Dat, 0},
      {"date outside the year", [](procsave::Provjera& p) { p.dat = QDate(2023, 12, 31); },
       Polje::Nijedno, 1},
      {"unit", [](procsave::Provjera& p) { p.jed = QStringLiteral("99"); }, Polje::Jed, 1},
      {"inactive supplier", [](procsave::Provjera& p) { p.par = QStringLiteral("3"); }, Polje::Par,
       1},
      {"recipient of nobody", [](procsave::Provjera& p) { p.pri = QStringLiteral("77"); },
       Polje::Pri, 1},
  };
  for (const Case& c : cases) {
    procsave::Provjera p = valid();
    c.change(p);
    const auto r = procsave::Pohrani_Provjera(p);
    EXPECT_EQ(r.has_value(), c.refused.has_value()) << c.name;
    if (r && c.refused) EXPECT_EQ(r->polje, *c.refused) << c.name;
    EXPECT_EQ(shown().size(), c.messages) << c.name;
    if (!r) EXPECT_EQ(p.jed, QStringLiteral("01"));
  }
}

// The invoice amount and the dependent costs are compared only when switched on and filled;
// a difference asks, and Yes saves with it.
TEST_P(ProcTest, SaveChecksAskAboutAmounts) {
  procsave::Provjera p = valid();
  p.chkir = p.chkzt = true;
  p.racuk = money(125);
  p.osnove = money(90);
  p.ukNfv = money(100);
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_TRUE(procsave::Pohrani_Provjera(p).has_value());
  EXPECT_EQ(shown(),
            QStringList{"Iznos računa u zaglavlju i pozicijama nije jednak!\r\nNastavak?"});
  d->t.answers = {SyLibClsMsg::Yes, SyLibClsMsg::Yes};
  p.izt = money(5);
  EXPECT_FALSE(procsave::Pohrani_Provjera(p).has_value());
  EXPECT_EQ(shown().size(), 2);
  p.racuk = Currency();  // no invoice total: no comparison
  p.izt = money(0);
  EXPECT_FALSE(procsave::Pohrani_Provjera(p).has_value());
  EXPECT_EQ(shown(), QStringList());
}

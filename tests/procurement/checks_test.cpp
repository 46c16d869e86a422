#include "proctestdb.h"
#include "procurement/documents/procchecks.h"
#include "schema/sy_table.h"

#include <QDateTime>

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

// A linked e-document must be on record under its number in the year of its issue date, or
// of the business year when the date is empty; a stored number's trailing blanks do not count.
TEST_P(ProcTest, SaveChecksFindTheLinkedEDocument) {
  ASSERT_TRUE(sy_table::TableByNumber(db(), 751, QString()));  // EDOK
  ASSERT_TRUE(d->insert("EDOK", {{"EDOK_PROFIL", "P"},
                                 {"EDOK_ID", "1"},
                                 {"EDOK_X", "1"},
                                 {"EDOK_INTERNIBROJ", "E-44" + QString(36, ' ')},
                                 {"EDOK_ISSUEDATE", QDateTime(QDate(2024, 2, 1), QTime(0, 0))}}));
  const struct {
    const char* broj;
    QDate issued;
    bool found;
  } cases[] = {{"E-44", QDate(2024, 2, 1), true},
               {" E-44 ", QDate(), true},
               {"E-44", QDate(2023, 12, 30), false},
               {"E-45", QDate(), false}};
  for (const auto& c : cases) {
    procsave::Provjera p = valid();
    p.edokBroj = QString::fromUtf8(c.broj);
    p.edokDatum = c.issued;
    const auto r = procsave::Pohrani_Provjera(p);
    EXPECT_EQ(!r.has_value(), c.found) << c.broj;
    if (r) EXPECT_EQ(r->polje, Polje::EDok);
    EXPECT_EQ(shown(), c.found ? QStringList()
                               : QStringList{"Unešeni broj dokumenta nije pronađen u evidenciji "
                                             "elektroničkih dokumenata!"})
        << c.broj;
  }
}

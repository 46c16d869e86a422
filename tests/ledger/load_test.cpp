#include "ledger/documents/journalentry.h"
#include "ledger/documents/journalheader.h"
#include "ledgertestdb.h"
#include "trade/tradedb.h"

namespace {

// The working lines carry the VAT-book columns only with the VAT books kept from the ledger
// and the KPI columns only with the KPI book fed from it.
TEST(LedgerWorkingSet, ColumnsFollowTheSettings) {
  TestContext t;
  struct Case {
    bool pdvk, kpi;
    int fields;
  };
  const int line = 25, vat = 205, kpi = 29;
  for (const Case c : {Case{false, false, line},
                       {true, false, line + vat},
                       {false, true, line + kpi},
                       {true, true, line + vat + kpi}}) {
    auto rs = ledger::TmpRs991({c.pdvk, c.kpi, false});
    ASSERT_NE(rs, nullptr);
    EXPECT_EQ(rs->FieldCount(), c.fields) << c.pdvk << c.kpi;
    EXPECT_EQ(rs->FieldIndex("PDVK_913V") >= 0, c.pdvk);
    EXPECT_EQ(rs->FieldIndex("PDVK_FIN") >= 0, c.pdvk);
    EXPECT_EQ(rs->FieldIndex("KPII_801IZD") >= 0, c.kpi);
    EXPECT_EQ(rs->Fields("FPGP_FANS_NAZ").DefinedSize(), 80);
  }
  auto att = ledger::TmpRs992();
  ASSERT_NE(att, nullptr);
  for (const char* f : {"DREG_ORDER", "DREG_FILE", "DREG_DATALEN", "DREG_TIMESTAMP"})
    EXPECT_GE(att->FieldIndex(f), 0) << f;
}

class LoadTest : public LedgerTest {
 protected:
  // Entry TEM/15 with four lines: 1 a received invoice of analytic 7 (account kind 2), 2 a
  // cost without analytic, 3 an issued invoice of partner 100, 4 a cost whose account has no
  // analytic kind but an analytic code. VAT rows at positions 1, 3 (twice: book 2 first by
  // AUTOID, then book 1) and 4; KPI rows at 2 (main book) and 3 (both books); two attachments.
  void SetUp() override {
    LedgerTest::SetUp();
    ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "TEM"},
                                       {"FZGP_RBR", 15},
                                       {"FZGP_DAT", day(2024, 3, 5)},
                                       {"FZGP_TXT", "Ulazni"},
                                       {"FZGP_KANAL", "ZNAB:01/KAL/7"},
                                       {"FZGP_USR", "ana"},
                                       {"FZGP_TIMESTAMP", "20240305101010"}}));
    struct L {
      int poz, vpr;
      const char *kon, *ans;
      double dug, pot;
    };
    for (const L& l : {L{1, 1, "2200", "7", 0, 1250},
                       {2, 0, "4000", "", 1000, 0},
                       {3, 2, "1200", "100", 250, 0},
                       {4, 0, "4000", "X", 0, 0}})
      ASSERT_TRUE(d->insert("FPGP2024", {{"FPGP_ISP", "TEM"},
                                         {"FPGP_RBR", 15},
                                         {"FPGP_POZ", l.poz},
                                         {"FPGP_DAT", day(2024, 3, 5)},
                                         {"FPGP_VPR", l.vpr},
                                         {"FPGP_KON", l.kon},
                                         {"FPGP_ANS", l.ans},
                                         {"FPGP_DUG", l.dug},
                                         {"FPGP_POT", l.pot}}));
    for (const auto& [x, poz, npar] :
         {std::tuple{1, 1, "Dobavljač"}, {2, 3, "Prvi"}, {1, 3, "Drugi"}, {1, 4, "Četvrti"}})
      ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", x},
                                         {"PDVK_TISP", "TEM"},
                                         {"PDVK_TRBR", 15},
                                         {"PDVK_TPOZ", poz},
                                         {"PDVK_NPAR", npar},
                                         {"PDVK_FIN", QStringLiteral("TEM/15/%1").arg(poz)},
                                         {"PDVK_901I", 100.0},
                                         {"PDVK_UNO01", 2},
                                         {"PDVK_UNO05", 3}}));
    for (const auto& [table, poz, txt] : {std::tuple{"KPII2024", 2, "glavna"},
                                          {"KPII2024", 3, "glavna"},
                                          {"KPID2024", 3, "dodatna"}})
      ASSERT_TRUE(d->insert(table, {{"KPII_ISP", "TEM"},
                                    {"KPII_RBR", 15},
                                    {"KPII_POZ", poz},
                                    {"KPII_TXT", txt},
                                    {"KPII_KON", "9999"},
                                    {"KPII_FIN", QStringLiteral("TEM/15/%1").arg(poz)}}));
    for (const auto& [order, file] : {std::pair{1, "a.pdf"}, {2, "b.pdf"}})
      ASSERT_TRUE(d->insert("DREG2024", {{"DREG_TIP", "FZGP"},
                                         {"DREG_ID", "TEM/15"},
                                         {"DREG_ORDER", order},
                                         {"DREG_FILE", file},
                                         {"DREG_DATALEN", 3}}));
  }
  QString field(Recordset& rs, const char* name) { return tradedb::text(rs.Fields(name).Value()); }
};

TEST_P(LoadTest, LinesBooksNamesAttachmentsAndTotals) {
  ledger::Zaglavlje z;
  ASSERT_TRUE(ledger::ZaglavljeUcitaj(conn(), "TEM", 15, &z));
  EXPECT_EQ(z.kanal, "ZNAB:01/KAL/7");
  EXPECT_EQ(z.timestamp, "20240305101010");
  EXPECT_EQ(z.usr, "ana");
  auto rs = lines();
  auto att = ledger::TmpRs992();
  QString why;
  ASSERT_TRUE(ledger::Ucitaj(conn(), &z, *rs, att.get(), &why)) << why.toStdString();
  ASSERT_EQ(rs->RecordCount(), 4);
  struct Expect {
    const char *pdv, *kpi, *naz, *npar, *kpiTxt;
    int uno01, uno05;
  };
  const Expect expect[] = {{"U", "", "Posebni", "Dobavljač", "", 2, -1},
                           {"", "I", "Troškovi", "", "glavna", 0, 0},
                           {"I", "D", "Kupac d.o.o.", "Prvi", "dodatna", 2, -1},
                           {"", "", "", "", "", 0, 0}};
  rs->MoveFirst();
  for (const Expect& e : expect) {
    const int poz = tradedb::whole(rs->Fields("FPGP_POZ").Value());
    EXPECT_EQ(field(*rs, "FPGP_PDV"), e.pdv) << poz;
    EXPECT_EQ(field(*rs, "FPGP_KPI"), e.kpi) << poz;
    EXPECT_EQ(field(*rs, "FPGP_FANS_NAZ"), e.naz) << poz;
    EXPECT_EQ(field(*rs, "PDVK_NPAR"), e.npar) << poz;
    EXPECT_EQ(field(*rs, "KPII_TXT"), e.kpiTxt) << poz;
    EXPECT_EQ(field(*rs, "KPII_KON"), "") << poz;
    EXPECT_EQ(tradedb::whole(rs->Fields("PDVK_UNO01").Value()), e.uno01) << poz;
    EXPECT_EQ(tradedb::whole(rs->Fields("PDVK_UNO05").Value()), e.uno05) << poz;
    rs->MoveNext();
  }
  EXPECT_EQ(z.dug, money(1250));
  EXPECT_EQ(z.pot, money(1250));
  ASSERT_EQ(att->RecordCount(), 2);
  att->MoveLast();
  EXPECT_EQ(field(*att, "DREG_FILE"), "b.pdf");
}

// Without the KPI link neither book is read, whatever the additional-book setting says; an
// entry without lines still brings its attachments.
TEST_P(LoadTest, SettingsAndEmptyEntries) {
  ctx().session.settings.FINAKPII = 0;
  auto rs = lines();
  ASSERT_EQ(rs->FieldIndex("KPII_FIN"), -1);
  ledger::Zaglavlje z{.isp = "TEM", .rbr = 15};
  ASSERT_TRUE(ledger::Ucitaj(conn(), &z, *rs, nullptr));
  rs->MoveFirst();
  rs->Move(2);
  EXPECT_EQ(field(*rs, "FPGP_KPI"), "");
  ASSERT_TRUE(d->exec("DELETE FROM FPGP2024"));
  auto empty = lines();
  auto att = ledger::TmpRs992();
  ASSERT_TRUE(ledger::Ucitaj(conn(), &z, *empty, att.get()));
  EXPECT_EQ(empty->RecordCount(), 0);
  EXPECT_EQ(z.dug, Currency());
  EXPECT_EQ(att->RecordCount(), 2);
}

// The number proposal, a taken number, the opening-balance kind and the opening modes.
TEST_P(LoadTest, NumbersAndModes) {
  EXPECT_EQ(ledger::SljedeciBroj(conn(), "TEM"), 16);
  EXPECT_EQ(ledger::SljedeciBroj(conn(), "PS"), 1);
  ASSERT_TRUE(d->insert("FZGP2024",
                        {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", 41}, {"FZGP_DAT", day(2024, 3, 5)}}));
  EXPECT_EQ(ledger::SljedeciBroj(conn(), "TEM"), 42);
  EXPECT_TRUE(ledger::BrojPostoji(conn(), "TEM", 15));
  EXPECT_FALSE(ledger::BrojPostoji(conn(), "PS", 15));
  EXPECT_TRUE(ledger::PocetnoStanje(conn(), "PS"));
  EXPECT_FALSE(ledger::PocetnoStanje(conn(), "TEM"));
  EXPECT_EQ(ledger::NacinOtvaranja(ledger::Nacin::Ispravak, 1), ledger::Nacin::Pregled);
  EXPECT_EQ(ledger::NacinOtvaranja(ledger::Nacin::Ispravak, 0), ledger::Nacin::Ispravak);
  EXPECT_FALSE(ledger::PdvkDozvoljen(QDate(2013, 6, 30)));
  EXPECT_TRUE(ledger::PdvkDozvoljen(QDate(2013, 7, 1)));
  const ledger::Razlika r = ledger::RazlikaSalda(money(100), money(60));
  EXPECT_EQ(r.dug, money(40));
  EXPECT_EQ(r.pot, Currency());
}

// The balance rule by DCFG_FIN_RAV: 1 refuses, 2 passes, 3 asks and passes on Yes only.
TEST_P(LoadTest, BalanceRule) {
  struct Case {
    int rav;
    int answer;
    bool passes;
    const char* prompt;
  };
  const Case cases[] = {{1, 0, false, "Dugovna i potražna strana moraju biti jednake!"},
                        {2, 0, true, nullptr},
                        {3, SyLibClsMsg::Yes, true,
                         "Dugovna i potražna strana nisu jednake!\r\nŽelite li nastaviti?"},
                        {3, SyLibClsMsg::No, false,
                         "Dugovna i potražna strana nisu jednake!\r\nŽelite li nastaviti?"}};
  for (const Case& c : cases) {
    ctx().session.settings.DCFG_FIN_RAV = qint16(c.rav);
    d->t.answers = {c.answer};
    EXPECT_EQ(ledger::ProvjeraRavnoteze(money(100), money(60)), c.passes) << c.rav;
    EXPECT_EQ(shown(), c.prompt ? QStringList{c.prompt} : QStringList{}) << c.rav;
    EXPECT_TRUE(ledger::ProvjeraRavnoteze(money(60), money(60)));
  }
}

// The header check of line commands, in its order; view mode passes.
TEST_P(LoadTest, HeaderCheckOfLineCommands) {
  using ledger::Polje;
  struct Case {
    const char* isp;
    int rbr;
    QDate dat;
    Polje polje;
    const char* prompt;
  };
  const Case cases[] = {
      {"XXX", 1, QDate(2024, 3, 1), Polje::Isp, nullptr},
      {"TEM", 0, QDate(2024, 3, 1), Polje::Rbr, "Obvezan je ispravan unos rednog broja isprave."},
      {"TEM", 1, QDate(), Polje::Dat, "Obvezan je ispravan unos datuma isprave."},
      {"TEM", 1, QDate(2023, 3, 1), Polje::Dat, nullptr},
      {"TEM", 1, QDate(2024, 3, 1), Polje::Nijedno, nullptr}};
  for (const Case& c : cases) {
    ledger::Zaglavlje z{.isp = c.isp, .rbr = c.rbr, .dat = c.dat};
    EXPECT_EQ(ledger::ProvjeraStavki(ledger::Nacin::Dodavanje, z), c.polje) << c.isp << c.rbr;
    const QStringList p = shown();
    if (c.prompt) {
      EXPECT_EQ(p, QStringList{c.prompt});
    }
    EXPECT_EQ(p.isEmpty(), c.polje == Polje::Nijedno) << c.isp << c.rbr;
    EXPECT_EQ(ledger::ProvjeraStavki(ledger::Nacin::Pregled, z), Polje::Nijedno);
  }
}

INSTANTIATE_TEST_SUITE_P(Engines, LoadTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

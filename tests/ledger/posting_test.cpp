#include "company/unitofwork.h"
#include "ledger/documents/postingservice.h"
#include "ledgertestdb.h"
#include "trade/tradedb.h"

namespace {

using postingservice::Stanje;

class PostingTest : public LedgerTest {
 protected:
  // The posting of receiving note KAL 7 of unit 01: a received invoice of 1,250.00 against
  // goods, with its VAT-book row; unbalanced by diff when asked.
  postingservice::Temeljnica posting(double diff = 0) {
    postingservice::Temeljnica t;
    t.isp = "TEM";
    t.rbr = 12;
    t.dat = QDate(2024, 3, 5);
    t.txt = "Kalkulacija 7";
    t.kanal = postingservice::Kanal("ZNAB", "01", "KAL", 7);
    t.stavke = {{{"FPGP_POZ", 1},
                 {"FPGP_DAT", day(2024, 3, 5)},
                 {"FPGP_VPR", 1},
                 {"FPGP_KON", "2200"},
                 {"FPGP_ANS", "100"},
                 {"FPGP_RAC", "R-1"},
                 {"FPGP_POT", QVariant::fromValue(money(1250))},
                 {"FPGP_PDV", "U"}},
                {{"FPGP_POZ", 2},
                 {"FPGP_DAT", day(2024, 3, 5)},
                 {"FPGP_KON", "6600"},
                 {"FPGP_DUG", QVariant::fromValue(money(1250 - diff))}}};
    t.pdvk = {{{"PDVK_X", 1},
               {"PDVK_TPOZ", 1},
               {"PDVK_PAR", "100"},
               {"PDVK_RAC", "R-1"},
               {"PDVK_1RACUK", QVariant::fromValue(money(1250))}}};
    return t;
  }
  bool write(const postingservice::Temeljnica& t, postingservice::Zapisano* z) {
    return unitofwork::Run(
        conn(), "test", "Zapisi",
        [&](unitofwork::Failure& f) { return postingservice::Zapisi(conn(), t, z, f); }, {});
  }
  bool remove(int rbr, const QString& kanal, bool nepovezanu) {
    return unitofwork::Run(conn(), "test", "Obrisi",
                           [&](unitofwork::Failure& f) {
                             return postingservice::Obrisi(conn(), "TEM", rbr, kanal, nepovezanu,
                                                           f);
                           },
                           {});
  }
};

// The link names the posting document in at most 20 characters.
TEST(LedgerPostingLink, Text) {
  EXPECT_EQ(postingservice::Kanal("ZNAB", " 01", "KAL ", 7), "ZNAB:01/KAL/7");
  EXPECT_EQ(postingservice::Kanal("ZPRO", "0001", "IRA", 123456), "ZPRO:0001/IRA/123456");
  EXPECT_EQ(postingservice::Kanal("ZPRE", "00001", "PREF", 1234567), "");
}

// A posting is written with its link, the sums of its lines and its VAT-book row linked to
// its line; an unbalanced one keeps the difference in FZGP_SAL.
TEST_P(PostingTest, WritesTheEntryWithItsLink) {
  ASSERT_TRUE(d->insert("FZGP2024",
                        {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", 12}, {"FZGP_DAT", day(2024, 3, 1)}}));
  postingservice::Zapisano z;
  ASSERT_TRUE(write(posting(0.5), &z)) << shown().join('|').toStdString();
  EXPECT_EQ(z.rbr, 13);
  EXPECT_EQ(z.razlika, money(-0.5));
  EXPECT_EQ(rows("FZGP2024", "FZGP_RBR, FZGP_DUG, FZGP_POT, FZGP_SAL, FZGP_KANAL, FZGP_USR"),
            QStringList({"12:0.00:0.00:0.00::", "13:1249.50:1250.00:-0.50:ZNAB:01/KAL/7:marko"}));
  EXPECT_EQ(rows("FPGP2024", "FPGP_RBR, FPGP_POZ, FPGP_KON"),
            QStringList({"13:1:2200", "13:2:6600"}));
  EXPECT_EQ(rows("PDVK2024", "PDVK_TISP, PDVK_TRBR, PDVK_TPOZ, PDVK_FIN"),
            QStringList{"TEM:13:1:TEM/13/1"});
}

// Re-posting removes the document's own entry with its linked rows; a typed entry of the same
// kind and number is refused naming it (or removed once the user confirmed), and an entry
// another document posted is always refused.
TEST_P(PostingTest, DeleteByLink) {
  postingservice::Zapisano own;
  ASSERT_TRUE(write(posting(), &own));
  ASSERT_EQ(own.rbr, 12);
  ASSERT_TRUE(d->insert(
      "KPII2024",
      {{"KPII_ISP", "TEM"}, {"KPII_RBR", 12}, {"KPII_POZ", 1}, {"KPII_FIN", "TEM/12/1"}}));
  ASSERT_TRUE(
      d->insert("DREG2024", {{"DREG_TIP", "FZGP"}, {"DREG_ID", "TEM/12"}, {"DREG_FILE", "a.pdf"}}));
  ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 2},
                                     {"PDVK_TISP", "IRA"},
                                     {"PDVK_TRBR", 1},
                                     {"PDVK_TPOZ", 1},
                                     {"PDVK_PAR", "100"},
                                     {"PDVK_RAC", "R-1"},
                                     {"PDVK_901I", 100.0},
                                     {"PDVK_901V", "TEM/12/2"},
                                     {"PDVK_9UKI", 100.0}}));
  const QString mine = postingservice::Kanal("ZNAB", "01", "KAL", 7);
  EXPECT_EQ(postingservice::Provjeri(conn(), "TEM", 12, mine), Stanje::Vlastita);
  EXPECT_EQ(postingservice::Provjeri(conn(), "TEM", 12, "ZNAB:01/KAL/8"), Stanje::Tuda);
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(remove(12, "ZNAB:01/KAL/8", true));
  EXPECT_TRUE(shown().join('|').contains("pripada drugoj ispravi (ZNAB:01/KAL/7)"));
  ASSERT_TRUE(remove(12, mine, false)) << shown().join('|').toStdString();
  for (const char* t : {"FZGP2024", "FPGP2024", "KPII2024", "DREG2024"})
    EXPECT_EQ(d->rowCount(t), 0) << t;
  EXPECT_EQ(rows("PDVK2024", "PDVK_TISP, PDVK_901I, PDVK_901V, PDVK_9UKI"),
            QStringList{"IRA:0.00::0.00"});

  ASSERT_TRUE(d->insert("FZGP2024",
                        {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", 12}, {"FZGP_DAT", day(2024, 3, 1)}}));
  ASSERT_TRUE(d->insert(
      "FPGP2024", {{"FPGP_ISP", "TEM"}, {"FPGP_RBR", 12}, {"FPGP_POZ", 1}, {"FPGP_KON", "1000"}}));
  EXPECT_EQ(postingservice::Provjeri(conn(), "TEM", 12, mine), Stanje::Nepovezana);
  d->t.answers = {SyLibClsMsg::No};
  EXPECT_FALSE(remove(12, mine, false));
  EXPECT_TRUE(shown().join('|').contains("Temeljnica TEM/12 nije knjižena iz ove isprave"));
  EXPECT_EQ(d->rowCount("FPGP2024"), 1);
  ASSERT_TRUE(remove(12, mine, true));
  EXPECT_EQ(d->rowCount("FZGP2024"), 0);
  EXPECT_TRUE(remove(12, mine, false));
}

INSTANTIATE_TEST_SUITE_P(Engines, PostingTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

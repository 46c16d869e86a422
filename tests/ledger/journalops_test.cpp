#include "ledger/documents/journalops.h"
#include "core/appcontext.h"
#include "ledger/documents/journallist.h"
#include "ledgertestdb.h"
#include "schema/sy_table.h"
#include "support/db/failtrigger.h"

namespace {

using Values = QVector<QPair<QString, QVariant>>;

QVariant cash(double v) {
  return QVariant::fromValue(money(v));
}

// Entry TEM 5, posted from receiving note KAL 7 of unit 01, with every kind of row that names
// it, and rows that name TEM 55 (same first characters) or nothing, which must stay as they are.
class JournalOpsTest : public LedgerTest {
 protected:
  void SetUp() override {
    LedgerTest::SetUp();
    ASSERT_TRUE(sy_table::TableByNumber(d->db, 222, QString()));
    ASSERT_TRUE(sy_table::TableByNumber(d->db, 231, QString()));
    const auto header = [&](int rbr, const Values& more = {}) {
      return d->insert("FZGP2024", Values{{"FZGP_ISP", "TEM"},
                                          {"FZGP_RBR", rbr},
                                          {"FZGP_DAT", day(2024, 3, 5)},
                                          {"FZGP_TXT", QStringLiteral("Isprava %1").arg(rbr)},
                                          {"FZGP_DUG", cash(100)},
                                          {"FZGP_POT", cash(100)},
                                          {"FZGP_USR", "ana"},
                                          {"FZGP_TIMESTAMP", "20240305101010"}} +
                                       more);
    };
    ASSERT_TRUE(header(5, {{"FZGP_KANAL", "ZNAB:01/KAL/7"}}));
    ASSERT_TRUE(header(12));
    ASSERT_TRUE(header(55));
    const auto line = [&](int rbr, int poz, int vpr, const Values& more) {
      return d->insert("FPGP2024", Values{{"FPGP_ISP", "TEM"},
                                          {"FPGP_RBR", rbr},
                                          {"FPGP_POZ", poz},
                                          {"FPGP_VPR", vpr},
                                          {"FPGP_DAT", day(2024, 3, 5)}} +
                                       more);
    };
    ASSERT_TRUE(line(5, 1, 2,
                     {{"FPGP_KON", "1200"},
                      {"FPGP_ANS", "100"},
                      {"FPGP_RAC", "R-9"},
                      {"FPGP_DUG", cash(100)},
                      {"FPGP_PDV", "I"}}));
    ASSERT_TRUE(line(5, 2, 3,
                     {{"FPGP_KON", "2200"},
                      {"FPGP_ANS", "100"},
                      {"FPGP_RAC", "R-1"},
                      {"FPGP_DUG", cash(40)},
                      {"FPGP_KPI", "I"}}));
    ASSERT_TRUE(line(5, 3, 0, {{"FPGP_KON", "4000"}, {"FPGP_POT", cash(140)}}));
    ASSERT_TRUE(line(55, 1, 0, {{"FPGP_KON", "4000"}, {"FPGP_DUG", cash(10)}}));
    // The issued invoice line 1 wrote, one typed in the VAT books under the entry's key, and
    // invoice R-1 of another entry paid by line 2 of TEM 5 and line 1 of TEM 55.
    ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 2},
                                       {"PDVK_TISP", "TEM"},
                                       {"PDVK_TRBR", 5},
                                       {"PDVK_TPOZ", 1},
                                       {"PDVK_FIN", "TEM/5/1"},
                                       {"PDVK_KPII", "TEM/5/1"},
                                       {"PDVK_PAR", "100"},
                                       {"PDVK_RAC", "R-9"},
                                       {"PDVK_DAT", day(2024, 3, 5)}}));
    ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 2},
                                       {"PDVK_TISP", "TEM"},
                                       {"PDVK_TRBR", 5},
                                       {"PDVK_TPOZ", 9},
                                       {"PDVK_PAR", "100"},
                                       {"PDVK_RAC", "R-typed"}}));
    ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 1},
                                       {"PDVK_TISP", "TEM"},
                                       {"PDVK_TRBR", 3},
                                       {"PDVK_TPOZ", 1},
                                       {"PDVK_FIN", "TEM/3/1"},
                                       {"PDVK_PAR", "100"},
                                       {"PDVK_RAC", "R-1"},
                                       {"PDVK_901V", "TEM/5/2"},
                                       {"PDVK_901I", cash(40)},
                                       {"PDVK_901D", day(2024, 3, 5)},
                                       {"PDVK_902V", "TEM/55/1"},
                                       {"PDVK_902I", cash(10)},
                                       {"PDVK_913I", cash(1)},
                                       {"PDVK_9UKI", cash(51)}}));
    // KPI rows of line 2 and of the invoice's payment, and one that names neither.
    for (const auto& [poz, fin, pdvk] :
         {std::tuple{2, "TEM/5/2", ""}, {1, "", "TEM/5/1"}, {3, "", ""}})
      ASSERT_TRUE(d->insert("KPII2024", {{"KPII_ISP", "TEM"},
                                         {"KPII_RBR", 5},
                                         {"KPII_POZ", poz},
                                         {"KPII_FIN", fin},
                                         {"KPII_PDVK", pdvk}}));
    for (const char* tem : {"TEM/5/1", "TEM/55/1"})
      ASSERT_TRUE(d->insert("KPRO2024", {{"KPRO_TEM", tem}, {"KPRO_DAT", day(2024, 3, 5)}}));
    for (const char* sif : {"TEM/5/1", "TEM/55/1"})
      ASSERT_TRUE(d->insert("PNZP", {{"PNZP_SIF", sif}}));
    for (const char* id : {"TEM/5", "TEM/55"})
      ASSERT_TRUE(d->insert(
          "DREG2024",
          {{"DREG_TIP", "FZGP"}, {"DREG_ID", id}, {"DREG_ORDER", 1}, {"DREG_FILE", "a.pdf"}}));
    ASSERT_TRUE(d->insert(
        "ZNAB2024",
        {{"ZNAB_JED", "01"}, {"ZNAB_ISP", "KAL"}, {"ZNAB_RBR", 7}, {"ZNAB_FIN", "TEM/5"}}));
  }

  // Every table the operations touch, as texts: unchanged by a failed run.
  QString footprint() {
    QStringList f;
    for (const auto& [table, columns] :
         {std::pair{"FZGP2024", "FZGP_ISP, FZGP_RBR, FZGP_STA, FZGP_KANAL"},
          {"FPGP2024", "FPGP_RBR, FPGP_POZ"},
          {"PDVK2024", "PDVK_TRBR, PDVK_FIN, PDVK_KPII, PDVK_901V, PDVK_902V, PDVK_9UKI"},
          {"KPII2024", "KPII_RBR, KPII_POZ, KPII_FIN, KPII_PDVK"},
          {"KPRO2024", "KPRO_TEM"},
          {"PNZP", "PNZP_SIF"},
          {"DREG2024", "DREG_ID"},
          {"ZNAB2024", "ZNAB_FIN"}})
      f << rows(table, columns).join(',');
    f << QString::number(d->rowCount("SYSL2024"));
    return f.join(QLatin1Char('|'));
  }
};

// Renumbering carries the new number into every row that names the entry and no other.
TEST_P(JournalOpsTest, RenumberCarriesEveryLink) {
  const journalops::Ishod r = journalops::PromijeniBroj(conn(), "TEM", 5, 7);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(r.rbr, 7);
  EXPECT_EQ(rows("FZGP2024", "FZGP_RBR"), QStringList({"7", "12", "55"}));
  EXPECT_EQ(rows("FPGP2024", "FPGP_RBR"), QStringList({"7", "7", "7", "55"}));
  EXPECT_EQ(rows("PDVK2024", "PDVK_TRBR, PDVK_FIN, PDVK_KPII, PDVK_901V, PDVK_902V"),
            QStringList({"7:TEM/7/1:TEM/7/1::", "5::::", "3:TEM/3/1:TEM/3/1:TEM/7/2:TEM/55/1"}));
  // The KPI rows of invoice R-1 are built again from its payments (slots 901, 902, 913).
  EXPECT_EQ(
      rows("KPII2024", "KPII_RBR, KPII_FIN, KPII_PDVK"),
      QStringList({"7:TEM/7/2:", "7::TEM/7/1", "5::", "3::TEM/3/1", "3::TEM/3/1", "3::TEM/3/1"}));
  EXPECT_EQ(rows("KPRO2024", "KPRO_TEM"), QStringList({"TEM/7/1", "TEM/55/1"}));
  EXPECT_EQ(rows("PNZP", "PNZP_SIF"), QStringList({"TEM/7/1", "TEM/55/1"}));
  EXPECT_EQ(rows("DREG2024", "DREG_ID"), QStringList({"TEM/7", "TEM/55"}));
  EXPECT_EQ(rows("ZNAB2024", "ZNAB_FIN"), QStringList{"TEM/7"});
}

// A taken number, the unchanged number and a locked entry are refused and change nothing;
// the same number in another kind is free.
TEST_P(JournalOpsTest, RenumberRefusals) {
  const QString before = footprint();
  for (int novo : {12, 5}) {
    EXPECT_FALSE(journalops::PromijeniBroj(conn(), "TEM", 5, novo).ok);
    EXPECT_TRUE(shown().join('|').contains("Isti redni broj isprave postoji!")) << novo;
  }
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 1 WHERE FZGP_RBR = 5"));
  EXPECT_FALSE(journalops::PromijeniBroj(conn(), "TEM", 5, 8).ok);
  EXPECT_TRUE(shown().join('|').contains("Slog je zaključan.")) << before.toStdString();
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 0 WHERE FZGP_RBR = 5"));
  EXPECT_EQ(footprint(), before);
  ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "PS"}, {"FZGP_RBR", 8}}));
  EXPECT_TRUE(journalops::PromijeniBroj(conn(), "TEM", 5, 8).ok) << shown().join('|').toStdString();
}

// The delete removes the entry with every row it wrote, clears only the payment slot that
// names it (TEM/5/2, not TEM/55/1), recounts the paid total over all thirteen slots, keeps
// the VAT-book row typed under its key, empties the posting document's mark and writes the
// audit record.
TEST_P(JournalOpsTest, DeleteRemovesEverythingOfTheEntryOnly) {
  const journalops::Ishod r = journalops::Obrisi(conn(), "TEM", 5);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("FZGP2024", "FZGP_RBR"), QStringList({"12", "55"}));
  EXPECT_EQ(rows("FPGP2024", "FPGP_RBR"), QStringList{"55"});
  EXPECT_EQ(rows("PDVK2024", "PDVK_TRBR, PDVK_RAC, PDVK_901V, PDVK_902V, PDVK_9UKI"),
            QStringList({"5:R-typed:::0.00", "3:R-1::TEM/55/1:11.00"}));
  // The KPI rows of invoice R-1 are built again from the payments left (slots 902 and 913).
  EXPECT_EQ(rows("KPII2024", "KPII_RBR, KPII_POZ, KPII_FIN, KPII_PDVK"),
            QStringList({"5:3::", "3:1::TEM/3/1", "3:1::TEM/3/1"}));
  EXPECT_EQ(rows("KPRO2024", "KPRO_TEM"), QStringList{"TEM/55/1"});
  EXPECT_EQ(rows("DREG2024", "DREG_ID"), QStringList{"TEM/55"});
  EXPECT_EQ(rows("ZNAB2024", "ZNAB_FIN"), QStringList{""});
  EXPECT_EQ(d->column("SELECT SYSL_CMD || ' ' || SYSL_ID || ' ' || SYSL_NAPOMENA FROM SYSL2024"),
            QStringList{"DEL FZGP:TEM/5 brisano"});
}

// A locked entry is not deleted.
TEST_P(JournalOpsTest, DeleteRefusesALockedEntry) {
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 1 WHERE FZGP_RBR = 5"));
  const QString before = footprint();
  EXPECT_FALSE(journalops::Obrisi(conn(), "TEM", 5).ok);
  EXPECT_TRUE(shown().join('|').contains("Operacija nije dozvoljena! Slog je zaključan."));
  EXPECT_EQ(footprint(), before);
}

// A clone into the current year takes the number after the kind's highest (5 cloned as 13),
// dated today in the year, open, written by the cloning user with a fresh stamp and no
// posting link, with its lines and every VAT-book row its lines wrote.
TEST_P(JournalOpsTest, CloneIntoTheCurrentYear) {
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 1 WHERE FZGP_RBR = 5"));
  ASSERT_TRUE(d->insert("PDVK2024", {{"PDVK_X", 2},
                                     {"PDVK_TISP", "TEM"},
                                     {"PDVK_TRBR", 5},
                                     {"PDVK_TPOZ", 3},
                                     {"PDVK_FIN", "TEM/5/3"},
                                     {"PDVK_RAC", "R-10"}}));
  const journalops::Ishod r = journalops::Kloniraj(conn(), "TEM", 5, 0);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(r.rbr, 56);  // TEM 55 is the highest of the kind here
  const QString today = journalops::DatumKlona(QDate::currentDate(), 2024).toString("dd.MM");
  const QStringList headers =
      rows("FZGP2024", "FZGP_RBR, FZGP_DAT, FZGP_TXT, FZGP_STA, FZGP_USR, FZGP_KANAL, FZGP_DUG");
  EXPECT_EQ(headers.last(), QStringLiteral("56:%1:Isprava 5:0:marko::100.00").arg(today));
  EXPECT_NE(rows("FZGP2024", "FZGP_TIMESTAMP").last(), "20240305101010");
  EXPECT_EQ(rows("FPGP2024", "FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_KON").mid(4),
            QStringList(
                {"56:1:" + today + ":1200", "56:2:" + today + ":2200", "56:3:" + today + ":4000"}));
  EXPECT_EQ(rows("PDVK2024", "PDVK_TRBR, PDVK_TPOZ, PDVK_FIN, PDVK_RAC").mid(4),
            QStringList({"56:1:TEM/56/1:R-9", "56:3:TEM/56/3:R-10"}));
  EXPECT_EQ(d->column("SELECT SYSL_CMD || ' ' || SYSL_ID || ' ' || SYSL_NAPOMENA FROM SYSL2024"),
            QStringList{"CLONE FZGP:TEM/5 klonirano"});
}

// Into the next year: refused with its reason while the year has no tables, number 1 of the
// kind once it has.
TEST_P(JournalOpsTest, CloneIntoTheNextYear) {
  const QString before = footprint();
  EXPECT_FALSE(journalops::Kloniraj(conn(), "TEM", 5, 1).ok);
  EXPECT_TRUE(shown().join('|').contains("FZGP2025 ne postoji"));
  EXPECT_EQ(footprint(), before);
  for (const auto& [n, name] : {std::pair{201, "FZGP2025"}, {202, "FPGP2025"}, {210, "PDVK2025"}})
    ASSERT_TRUE(sy_table::TableByNumber(d->db, n, name));
  const journalops::Ishod r = journalops::Kloniraj(conn(), "TEM", 5, 1);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(r.rbr, 1);
  EXPECT_EQ(d->column("SELECT FZGP_DAT FROM FZGP2025").value(0).left(4), "2025");
  EXPECT_EQ(rows("FPGP2025", "FPGP_RBR, FPGP_POZ"), QStringList({"1:1", "1:2", "1:3"}));
  EXPECT_EQ(rows("PDVK2025", "PDVK_FIN"), QStringList{"TEM/1/1"});
}

TEST(JournalCloneDate, DayTheYearLacksRunsOver) {
  struct Case {
    QDate today;
    int year;
    QDate expected;
  };
  const Case cases[] = {{QDate(2024, 2, 29), 2025, QDate(2025, 3, 1)},
                        {QDate(2024, 2, 29), 2028, QDate(2028, 2, 29)},
                        {QDate(2026, 12, 18), 2024, QDate(2024, 12, 18)}};
  for (const Case& c : cases)
    EXPECT_EQ(journalops::DatumKlona(c.today, c.year), c.expected)
        << c.today.toString().toStdString();
}

// A copy of a locked entry into another kind is open, written by the copying user, without a
// channel, and keeps the source's stamp, text and totals; a number another workstation took
// meanwhile moves the copy to the next free one, which it reports.
TEST_P(JournalOpsTest, CopyIntoANewEntry) {
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 1 WHERE FZGP_RBR = 5"));
  ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "PS"}, {"FZGP_RBR", 3}}));
  journalops::Prijepis p;
  p.isp = "TEM";
  p.rbr = 5;
  p.noviIsp = "PS";
  p.noviRbr = 3;
  p.datum = QDate(2024, 4, 2);
  const journalops::Ishod r = journalops::Prepisi(conn(), p);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(r.rbr, 4);
  EXPECT_EQ(rows("FZGP2024",
                 "FZGP_ISP, FZGP_RBR, FZGP_DAT, FZGP_TXT, FZGP_STA, FZGP_USR, "
                 "FZGP_KANAL, FZGP_TIMESTAMP, FZGP_POT")
                .last(),
            "PS:4:02.04:Isprava 5:0:marko::20240305101010:100.00");
  EXPECT_EQ(rows("FPGP2024", "FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_USR").mid(4),
            QStringList({"PS:4:1:marko", "PS:4:2:marko", "PS:4:3:marko"}));
  EXPECT_EQ(rows("PDVK2024", "PDVK_TISP, PDVK_TRBR, PDVK_FIN, PDVK_DAT, PDVK_KPII").mid(3),
            QStringList{"PS:4:PS/4/1:02.04:TEM/5/1"});
  EXPECT_EQ(d->rowCount("SYSL2024"), 0);
  // A source that is gone.
  p.rbr = 99;
  EXPECT_FALSE(journalops::Prepisi(conn(), p).ok);
  EXPECT_TRUE(shown().join('|').contains("Nema slogova koji zadovoljavaju uvjete!"));
}

// A failure injected in the middle of each operation leaves every table as it was.
TEST_P(JournalOpsTest, FailureLeavesEverythingAsBefore) {
  const QString before = footprint();
  struct Case {
    const char* table;
    const char* op;
    std::function<bool()> run;
  };
  journalops::Prijepis copy;
  copy.isp = copy.noviIsp = "TEM";
  copy.rbr = 5;
  copy.noviRbr = 60;
  copy.datum = QDate(2024, 4, 2);
  const Case cases[] = {
      {"FPGP2024", "DELETE", [&] { return journalops::Obrisi(conn(), "TEM", 5).ok; }},
      {"ZNAB2024", "UPDATE", [&] { return journalops::Obrisi(conn(), "TEM", 5).ok; }},
      {"FPGP2024", "INSERT", [&] { return journalops::Kloniraj(conn(), "TEM", 5, 0).ok; }},
      {"PDVK2024", "INSERT", [&] { return journalops::Prepisi(conn(), copy).ok; }},
      {"FZGP2024", "UPDATE", [&] { return journalops::PromijeniBroj(conn(), "TEM", 5, 7).ok; }},
      {"PNZP", "UPDATE", [&] { return journalops::PromijeniBroj(conn(), "TEM", 5, 7).ok; }}};
  for (const Case& c : cases) {
    ASSERT_TRUE(FailOn(*d, c.table, c.op)) << c.table;
    d->t.answers = {SyLibClsMsg::No};
    EXPECT_FALSE(c.run()) << c.table << c.op;
    const QString prompts = shown().join('|');
    EXPECT_TRUE(prompts.contains("kvar upisa")) << c.table << c.op << prompts.toStdString();
    ASSERT_TRUE(DropFail(*d, c.table, c.op));
    EXPECT_EQ(footprint(), before) << c.table << c.op;
  }
}

// Lock and unlock each entry on its own and name the ones they could not change.
TEST_P(JournalOpsTest, LockReportsTheEntriesItCouldNotChange) {
  const QStringList refused = journalops::Stanje(conn(), {{"TEM", 5}, {"TEM", 77}, {"TEM", 12}}, 1);
  EXPECT_EQ(refused, QStringList{"TEM/77: isprava više ne postoji."});
  EXPECT_EQ(rows("FZGP2024", "FZGP_RBR, FZGP_STA"), QStringList({"5:1", "12:1", "55:0"}));
  EXPECT_TRUE(journalops::Stanje(conn(), {{"TEM", 12}}, 0).isEmpty());
  EXPECT_EQ(rows("FZGP2024", "FZGP_STA"), QStringList({"1", "0", "0"}));
}

// The payment order needs an incoming-invoice line.
TEST_P(JournalOpsTest, IncomingInvoiceLine) {
  EXPECT_EQ(journalops::StavkaUlaznogRacuna(conn(), "TEM", 5), 0);
  ASSERT_TRUE(d->exec("UPDATE FPGP2024 SET FPGP_VPR = 1 WHERE FPGP_RBR = 5 AND FPGP_POZ >= 2"));
  EXPECT_EQ(journalops::StavkaUlaznogRacuna(conn(), "TEM", 5), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, JournalOpsTest, testing::ValuesIn(testProviders()), providerName);

}  // namespace

namespace {

// The filter of the list's kind combo and status options.
TEST(JournalListFilter, KindAndStatus) {
  using journallist::Status;
  struct Case {
    const char* vrsta;
    Status status;
    const char* filter;
  };
  const Case cases[] = {
      {"<Sve>", Status::Sve, ""},
      {"<Sve>", Status::Zakljucane, "FZGP_STA = 1"},
      {"<Sve>", Status::UObradi, "FZGP_STA = 0"},
      {"TEM - Temeljnica (7)", Status::Sve, "FZGP_ISP = 'TEM'"},
      {"PS  - Početno stanje", Status::Zakljucane, "FZGP_ISP = 'PS ' AND FZGP_STA = 1"}};
  for (const Case& c : cases)
    EXPECT_EQ(journallist::Filter(QString::fromUtf8(c.vrsta), c.status), c.filter) << c.vrsta;
}

// The kinds of the combo: active ones only, a kind with entries counted, one without not.
TEST_P(JournalOpsTest, KindsWithTheirCounts) {
  for (int rbr = 100; rbr < 104; ++rbr)
    ASSERT_TRUE(d->insert("FZGP2024", {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", rbr}}));
  EXPECT_EQ(journallist::Vrste(conn(), false),
            QStringList({"<Sve>", "PS  - Vrsta PS", "TEM - Vrsta TEM"}));
  EXPECT_EQ(journallist::Vrste(conn(), true),
            QStringList({"<Sve>", "PS  - Vrsta PS", "TEM - Vrsta TEM (7)"}));
}

}  // namespace

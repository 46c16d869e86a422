#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include "dbtools/attachments/dregattachments.h"
#include "ledger/documents/journalsave.h"
#include "ledgertestdb.h"
#include "saveworker.h"
#include "support/db/failtrigger.h"
#include "support/db/workerprocess.h"
#include "trade/tradedb.h"

namespace {

using Values = QVector<QPair<QString, QVariant>>;

// A received invoice line with its VAT-book row, of partner 100, invoice R-1.
Values invoiceRow(int poz, double total) {
  return {{"FPGP_ANS", "100"},
          {"FPGP_RAC", "R-1"},
          {"FPGP_PDV", "U"},
          {"PDVK_X", 1},
          {"PDVK_TPOZ", poz},
          {"PDVK_PAR", "100"},
          {"PDVK_NPAR", "Kupac d.o.o."},
          {"PDVK_RAC", "R-1"},
          {"PDVK_1RACUK", QVariant::fromValue(money(total))},
          {"PDVK_1P25MO", QVariant::fromValue(money(total / 5))},
          {"PDVK_FIN", "x"}};
}

class SaveTest : public LedgerTest {
 protected:
  ledger::Rezultat save(ledger::Nacin nacin, ledger::Zaglavlje z, Recordset& rs,
                        Recordset* att = nullptr) {
    ledger::Pohrana p;
    p.nacin = nacin;
    p.zaglavlje = z;
    p.stavke = &rs;
    p.prilozi = att;
    return ledger::Pohrani(conn(), p);
  }
  ledger::Rezultat add(int rbr, Recordset& rs, Recordset* att = nullptr) {
    return save(ledger::Nacin::Dodavanje, {.isp = "TEM", .rbr = rbr, .dat = QDate(2024, 3, 5)}, rs,
                att);
  }
  // The stored entry loaded as the form loads it, for an edit.
  ledger::Zaglavlje load(int rbr, std::unique_ptr<Recordset>* rs,
                         std::unique_ptr<Recordset>* att = nullptr) {
    ledger::Zaglavlje z;
    EXPECT_TRUE(ledger::ZaglavljeUcitaj(conn(), "TEM", rbr, &z));
    *rs = lines();
    if (att) *att = ledger::TmpRs992();
    EXPECT_TRUE(ledger::Ucitaj(conn(), &z, **rs, att ? att->get() : nullptr));
    return z;
  }
  // A balanced entry of n cost lines against one account.
  std::unique_ptr<Recordset> plain(int n) {
    auto rs = lines();
    for (int i = 1; i <= n; ++i)
      addLine(*rs, i, 0, i == n ? "1200" : "4000", i == n ? 0 : 10, i == n ? 10.0 * (n - 1) : 0,
              {{"FPGP_TXT", QStringLiteral("red %1").arg(i)}});
    return rs;
  }
  QString ids(const char* table) {
    return d
        ->column(QStringLiteral("SELECT CAST(AUTOID AS VARCHAR(10)) FROM %1 ORDER BY AUTOID")
                     .arg(QLatin1String(table)))
        .join(',');
  }
};

// A new entry whose typed number another took is stored under the next free number, with the
// sums of its lines, an empty link, unlocked, stamped and audited.
TEST_P(SaveTest, NewEntryTakesTheNextFreeNumber) {
  ASSERT_TRUE(
      d->insert("FZGP2024", {{"FZGP_ISP", "TEM"}, {"FZGP_RBR", 1}, {"FZGP_DAT", day(2024, 1, 2)}}));
  auto rs = plain(3);
  const ledger::Rezultat r = add(1, *rs);
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(r.rbr, 2);
  EXPECT_EQ(r.dug, money(20));
  EXPECT_EQ(
      rows("FZGP2024", "FZGP_RBR, FZGP_DUG, FZGP_POT, FZGP_SAL, FZGP_KANAL, FZGP_STA, FZGP_USR"),
      QStringList({"1:0.00:0.00:0.00::0:", "2:20.00:20.00:0.00::0:marko"}));
  EXPECT_EQ(rows("FPGP2024", "FPGP_RBR, FPGP_POZ, FPGP_TXT, FPGP_USR"),
            QStringList({"2:1:red 1:marko", "2:2:red 2:marko", "2:3:red 3:marko"}));
  EXPECT_EQ(d->column("SELECT SYSL_MODUL || ':' || SYSL_CMD || ':' || SYSL_ID || ':' || "
                      "SYSL_NAPOMENA FROM SYSL2024"),
            QStringList{"FZGP:ADD:FZGP:TEM/2:dodano"});
  EXPECT_EQ(d->scalar("SELECT LENGTH(FZGP_TIMESTAMP) FROM FZGP2024 WHERE FZGP_RBR = 2").toInt(),
            14);
}

// Lines by position: 5 stored lines saved as 3 keep the first three rows and lose the other
// two; deleting the first line rewrites the following rows and deletes the last; an unchanged
// re-save writes no line row, while another user's unchanged lines are stamped anew.
TEST_P(SaveTest, LinesByPosition) {
  auto rs = plain(5);
  ASSERT_TRUE(add(1, *rs).ok);
  const QStringList before =
      d->column("SELECT CAST(AUTOID AS VARCHAR(10)) FROM FPGP2024 ORDER BY AUTOID");
  std::unique_ptr<Recordset> edit;
  ledger::Zaglavlje z = load(1, &edit);
  for (const char* op : {"INSERT", "UPDATE", "DELETE"}) ASSERT_TRUE(FailOn(*d, "FPGP2024", op));
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok) << shown().join('|').toStdString();
  for (const char* op : {"INSERT", "UPDATE", "DELETE"}) ASSERT_TRUE(DropFail(*d, "FPGP2024", op));

  z = load(1, &edit);
  // Lines 4 and 5 go; line 3 takes the balance.
  edit->MoveLast();
  ASSERT_TRUE(edit->Delete());
  edit->MoveLast();
  ASSERT_TRUE(edit->Delete());
  edit->MoveLast();
  ASSERT_TRUE(edit->Fields("FPGP_KON").SetValue("1200") &&
              edit->Fields("FPGP_DUG").SetValue(QVariant::fromValue(Currency())) &&
              edit->Fields("FPGP_POT").SetValue(QVariant::fromValue(money(20))) && edit->Update());
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok) << shown().join('|').toStdString();
  EXPECT_EQ(d->column("SELECT CAST(AUTOID AS VARCHAR(10)) FROM FPGP2024 ORDER BY AUTOID"),
            before.mid(0, 3));
  EXPECT_EQ(rows("FZGP2024", "FZGP_DUG, FZGP_POT"), QStringList{"20.00:20.00"});

  z = load(1, &edit);
  edit->MoveFirst();
  ASSERT_TRUE(edit->Delete());
  ctx().session.settings.DCFG_FIN_RAV = 2;
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("FPGP2024", "FPGP_POZ, FPGP_TXT, FPGP_DUG, FPGP_POT"),
            QStringList({"2:red 2:10.00:0.00", "3:red 3:0.00:20.00"}));
  EXPECT_EQ(d->column("SELECT CAST(AUTOID AS VARCHAR(10)) FROM FPGP2024 ORDER BY AUTOID"),
            before.mid(0, 2));

  ASSERT_TRUE(d->exec("UPDATE FPGP2024 SET FPGP_USR = 'ana'"));
  z = load(1, &edit);
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok);
  EXPECT_EQ(d->column("SELECT FPGP_USR FROM FPGP2024 ORDER BY AUTOID"),
            QStringList({"marko", "marko"}));
}

// An entry under a key the VAT books hold a row of that no journal line wrote is refused;
// a row written from the entry itself is not in the way.
TEST_P(SaveTest, KeyHeldByTheVatBooksIsRefused) {
  ASSERT_TRUE(d->insert(
      "PDVK2024", {{"PDVK_X", 1}, {"PDVK_TISP", "TEM"}, {"PDVK_TRBR", 15}, {"PDVK_TPOZ", 1}}));
  auto rs = plain(2);
  const ledger::Rezultat r = add(15, *rs);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(shown(),
            QStringList{"Knjiženje nije dozvoljeno!\r\nIsprava TEM/15 već postoji knjižena u "
                        "PDV knjigama.\r\n"});
  EXPECT_EQ(d->rowCount("FZGP2024"), 0);
  ASSERT_TRUE(d->exec("UPDATE PDVK2024 SET PDVK_FIN = 'TEM/15/1'"));
  EXPECT_TRUE(add(15, *rs).ok) << shown().join('|').toStdString();
}

// VAT-book rows follow the lines that carry them: overwritten in place, in position order,
// under the entry's key; one row fewer deletes them all and writes the rest anew.
TEST_P(SaveTest, VatRowsOverwrittenInPlace) {
  auto rs = lines();
  addLine(*rs, 1, 1, "2200", 0, 1250, invoiceRow(1, 1250));
  addLine(*rs, 2, 0, "4000", 1000, 0);
  addLine(*rs, 3, 1, "2200", 0, 250, invoiceRow(3, 250));
  addLine(*rs, 4, 0, "4000", 500, 0);
  ASSERT_TRUE(add(7, *rs).ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("PDVK2024", "PDVK_TISP, PDVK_TRBR, PDVK_TPOZ, PDVK_1RACUK, PDVK_FIN, PDVK_USR"),
            QStringList({"TEM:7:1:1250.00:TEM/7/1:marko", "TEM:7:3:250.00:TEM/7/3:marko"}));
  const QString first = ids("PDVK2024");
  std::unique_ptr<Recordset> edit;
  ledger::Zaglavlje z = load(7, &edit);
  edit->MoveFirst();
  ASSERT_TRUE(edit->Fields("PDVK_1RACUK").SetValue(QVariant::fromValue(money(1200))) &&
              edit->Update());
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok) << shown().join('|').toStdString();
  EXPECT_EQ(ids("PDVK2024"), first);
  EXPECT_EQ(rows("PDVK2024", "PDVK_TPOZ, PDVK_1RACUK"), QStringList({"1:1200.00", "3:250.00"}));

  z = load(7, &edit);
  edit->MoveFirst();
  edit->Move(2);
  ASSERT_TRUE(edit->Fields("PDVK_FIN").SetValue(QString()) &&
              edit->Fields("FPGP_PDV").SetValue(QString()) && edit->Update());
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("PDVK2024", "PDVK_TPOZ, PDVK_1RACUK"), QStringList({"1:1200.00"}));
  EXPECT_NE(ids("PDVK2024"), first.section(',', 0, 0));
}

// KPI rows of both books, the work order RN-7 made once, and the attachments: a.pdf removed
// leaves b.pdf with its own content; a new file is stored under its bare name.
TEST_P(SaveTest, KpiRowsWorkOrdersAndAttachments) {
  auto rs = lines();
  const Values kpi = {{"FPGP_KPI", "I"},
                      {"KPII_FIN", "x"},
                      {"KPII_POZ", 1},
                      {"KPII_TXT", "glavna"},
                      {"KPII_I_Z", QVariant::fromValue(money(100))}};
  Values kpid = kpi;
  kpid[0].second = "D";
  kpid[2].second = 2;
  kpid[3].second = "dodatna";
  addLine(*rs, 1, 0, "4000", 100, 0, kpi + Values{{"FPGP_TRG", "RN-7"}});
  addLine(*rs, 2, 0, "4000", 50, 0, kpid + Values{{"FPGP_TRG", "RN-7"}});
  addLine(*rs, 3, 0, "1200", 0, 150);
  auto att = ledger::TmpRs992();
  for (const char* name : {"a.pdf", "b.pdf"}) {
    QFile f(d->t.path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(name) + " sadržaj");
    f.close();
    ASSERT_TRUE(dreg::WriteRow(*att, true, dreg::NextOrder(*att), f.fileName(), 0,
                               QDateTime(QDate(2024, 3, 5), QTime(8, 0))));
  }
  const ledger::Rezultat r = add(3, *rs, att.get());
  ASSERT_TRUE(r.ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("KPII2024", "KPII_ISP, KPII_RBR, KPII_POZ, KPII_TXT, KPII_I_Z"),
            QStringList{"TEM:3:1:glavna:100.00"});
  EXPECT_EQ(rows("KPID2024", "KPII_ISP, KPII_RBR, KPII_POZ, KPII_TXT"),
            QStringList{"TEM:3:2:dodatna"});
  EXPECT_EQ(rows("DRNL", "DRNL_SIF, DRNL_NAZ"), QStringList{"RN-7:RADNI NALOG RN-7"});
  EXPECT_EQ(rows("DREG2024", "DREG_ID, DREG_ORDER, DREG_FILE, DREG_DATALEN"),
            QStringList({"TEM/3:1:a.pdf:14", "TEM/3:2:b.pdf:14"}));
  EXPECT_EQ(rows("FZGP2024", "FZGP_DREG"), QStringList{"2"});

  std::unique_ptr<Recordset> edit, stored;
  ledger::Zaglavlje z = load(3, &edit, &stored);
  stored->MoveFirst();
  ASSERT_TRUE(stored->Delete());
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit, stored.get()).ok)
      << shown().join('|').toStdString();
  EXPECT_EQ(rows("DREG2024", "DREG_FILE"), QStringList{"b.pdf"});
  EXPECT_EQ(d->scalar("SELECT DREG_DATABINARY FROM DREG2024").toByteArray(),
            QByteArray("b.pdf sadržaj"));
  EXPECT_EQ(rows("KPID2024", "KPII_POZ, KPII_TXT"), QStringList{"2:dodatna"});
  EXPECT_EQ(d->rowCount("DRNL"), 1);
}

// An edit is refused when the stored entry was locked or changed by someone else since the
// load; the edit keeps the entry's link.
TEST_P(SaveTest, EditRefusedWhenLockedOrChangedMeanwhile) {
  auto rs = plain(2);
  ASSERT_TRUE(add(4, *rs).ok);
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_KANAL = 'ZNAB:01/KAL/7'"));
  std::unique_ptr<Recordset> edit;
  ledger::Zaglavlje z = load(4, &edit);
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_TIMESTAMP = '20990101000000', FZGP_USR = 'ana'"));
  d->t.answers = {SyLibClsMsg::No};
  ledger::Rezultat r = save(ledger::Nacin::Ispravak, z, *edit);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.greska.contains("korisnik ana")) << r.greska.toStdString();
  shown();
  z = load(4, &edit);
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 1"));
  d->t.answers = {SyLibClsMsg::No};
  r = save(ledger::Nacin::Ispravak, z, *edit);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.greska.contains("zaključana")) << r.greska.toStdString();
  ASSERT_TRUE(d->exec("UPDATE FZGP2024 SET FZGP_STA = 0"));
  shown();
  z = load(4, &edit);
  ASSERT_TRUE(save(ledger::Nacin::Ispravak, z, *edit).ok) << shown().join('|').toStdString();
  EXPECT_EQ(rows("FZGP2024", "FZGP_KANAL, FZGP_STA, FZGP_USR"),
            QStringList{"ZNAB:01/KAL/7:0:marko"});
}

// A failure in any step or pass of the save leaves every table as it was.
TEST_P(SaveTest, FailureInAnyPassLeavesNothing) {
  const auto footprint = [&] {
    QStringList f;
    for (const char* t : {"FZGP2024", "FPGP2024", "PDVK2024", "KPII2024", "KPID2024", "DRNL",
                          "DREG2024", "SYSL2024"})
      f << QString::number(d->rowCount(t));
    f << d->column("SELECT CAST(PDVK_9UKI AS VARCHAR(20)) FROM PDVK2024").join(',');
    return f.join(' ');
  };
  // Payment 500 of invoice R-1 recorded by an earlier entry.
  auto first = lines();
  addLine(*first, 1, 1, "2200", 0, 1250, invoiceRow(1, 1250));
  addLine(*first, 2, 0, "4000", 1250, 0);
  ASSERT_TRUE(add(1, *first).ok) << shown().join('|').toStdString();
  const QString before = footprint();
  struct Case {
    const char* table;
    const char* op;
  };
  const Case cases[] = {{"FZGP2024", "INSERT"}, {"FPGP2024", "INSERT"}, {"PDVK2024", "INSERT"},
                        {"PDVK2024", "UPDATE"}, {"KPII2024", "INSERT"}, {"KPID2024", "INSERT"},
                        {"DRNL", "INSERT"},     {"DREG2024", "INSERT"}};
  for (const Case& c : cases) {
    auto rs = lines();
    addLine(*rs, 1, 1, "2200", 0, 100,
            invoiceRow(1, 100) + Values{{"FPGP_RAC", "R-2"}, {"PDVK_RAC", "R-2"}});
    addLine(*rs, 2, 3, "2200", 500, 0,
            {{"FPGP_ANS", "100"},
             {"FPGP_RAC", "R-1"},
             {"FPGP_TRG", "RN-9"},
             {"FPGP_KPI", "I"},
             {"KPII_FIN", "x"}});
    addLine(*rs, 3, 0, "1200", 0, 400, {{"FPGP_KPI", "D"}, {"KPII_FIN", "x"}});
    auto att = ledger::TmpRs992();
    QFile f(d->t.path("c.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("c") == 1);
    f.close();
    ASSERT_TRUE(dreg::WriteRow(*att, true, 1, f.fileName(), 0, QDateTime::currentDateTime()));
    ASSERT_TRUE(FailOn(*d, c.table, c.op)) << c.table;
    d->t.answers = {SyLibClsMsg::No};
    EXPECT_FALSE(add(2, *rs, att.get()).ok) << c.table << c.op;
    const QString prompts = shown().join(QLatin1Char('|'));
    EXPECT_TRUE(prompts.contains("kvar upisa")) << c.table << c.op << prompts.toStdString();
    ASSERT_TRUE(DropFail(*d, c.table, c.op));
    EXPECT_EQ(footprint(), before) << c.table << c.op;
  }
}

// Two workstations (two processes) save 200 entries of kind TEM each, all typed as number 1:
// every entry gets a number of its own.
TEST_P(SaveTest, TwoWorkstationsSavingAtOnceGetDistinctNumbers) {
  if (!d->isServer()) GTEST_SKIP() << "two workstations share a company on the server";
  SyLibClsDataBase target;
  d->configure(target);
  const QList<int> all = WorkerProcess::RunAll(ledgersaveworker::Arguments(
      target.DatabaseDataSource, target.DatabaseInitCatalog, target.DatabaseUser, 200));
  const QSet<int> numbers(all.begin(), all.end());
  EXPECT_EQ(all.size(), 400);
  EXPECT_EQ(numbers.size(), 400);
  EXPECT_EQ(d->rowCount("FZGP2024"), 400);
  EXPECT_EQ(d->scalar("SELECT COUNT(*) FROM FPGP2024").toInt(), 800);
}

INSTANTIATE_TEST_SUITE_P(Engines, SaveTest, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

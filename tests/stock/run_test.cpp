#include <QDateTime>
#include "stock/forms/rk_o_onv_logic.h"
#include "stock/valuation/headertotals.h"
#include "stock/valuation/obracunnv.h"
#include "stock/valuation/valuationmark.h"
#include "stocktestdb.h"

using namespace stock;

namespace {

QDate D(int m, int d) {
  return QDate(2024, m, d);
}

RunCriteria unitRun(const char* method, const QDate& from = D(1, 1), const QDate& to = D(12, 31)) {
  RunCriteria c;
  c.callMode = 0;
  c.unit = QStringLiteral("P1");
  c.periodFrom = from;
  c.periodTo = to;
  c.methodText = QString::fromLatin1(method);
  return c;
}

class RunTest : public StockTest {
 protected:
  RunEnd run(const RunCriteria& c) {
    ObracunNV r(conn(), 2024, view);
    r.setRowsPerCommit(rowsPerCommit);
    runner = &r;
    const RunEnd e = r.ObracunNabavneVrijednosti(c);
    runner = nullptr;
    return e;
  }
  QVariantMap mark(const char* unit = "P1") {
    return d->row(QStringLiteral("SELECT PJED_ONV, PJED_ONV2 FROM PJED WHERE PJED_SIF = ?"),
                  {QString::fromLatin1(unit)});
  }
  RecordingView view;
  ObracunNV* runner = nullptr;
  int rowsPerCommit = 50000;
};

}  // namespace

TEST_P(RunTest, ValuesTheUnitsLinesInsideThePeriodAndReportsTheOnesBefore) {
  d->unit(QStringLiteral("P1"));
  d->kind(QStringLiteral("ULZ"), 1);
  d->kind(QStringLiteral("IZL"), 2);
  d->kind(QStringLiteral("NOK"), 2, 1);
  d->line("P1", "ULZ", 1, 1, D(1, 10), 1, "A", 10, "2.00", "20.00");
  const qint64 early = d->line("P1", "IZL", 1, 1, D(1, 15), 2, "A", 4);
  d->line("P1", "ULZ", 2, 1, D(2, 1), 1, "A", 5, "2.60", "13.00");
  const qint64 out1 = d->line("P1", "IZL", 2, 1, D(2, 2), 2, "A", 3);
  const qint64 notPosted = d->line("P1", "NOK", 1, 1, D(2, 3), 2, "A", 1);
  const qint64 out2 = d->line("P1", "IZL", 3, 1, D(2, 4), 2, "A", 8);
  const qint64 other = d->line("P2", "IZL", 1, 1, D(2, 4), 2, "A", 8);
  d->header("P1", "IZL", 2, D(2, 2), QString(), CurV("0"));
  d->header("P1", "IZL", 3, D(2, 4), QString(), CurV("0"));
  d->header("P1", "ULZ", 2, D(2, 1));  // an empty total stays empty

  ASSERT_EQ(run(unitRun("PROS", D(2, 1))), RunEnd::Completed);
  // The line before the period is valued in the run (8.00) but not written.
  EXPECT_EQ(d->pv(early), QStringLiteral("0/0"));
  // 25.00 / 11 to four decimals, then the whole remaining stock.
  EXPECT_EQ(d->pv(out1), QStringLiteral("2.2727/6.82"));
  EXPECT_EQ(d->pv(notPosted), QStringLiteral("0/0"));
  EXPECT_EQ(d->pv(out2), QStringLiteral("2.2725/18.18"));
  EXPECT_EQ(d->pv(other), QStringLiteral("0/0"));
  EXPECT_EQ(CurrencyOf(d->scalar(QStringLiteral(
                "SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_ISP = 'IZL' AND ZDOK_RBR = 3"))),
            Cur("18.18"));
  EXPECT_TRUE(
      d->scalar(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_ISP = 'ULZ'")).isNull());

  const QString phase = QStringLiteral("Obračun nabavne vrijednosti u toku (1/3)...");
  EXPECT_EQ(view.lines,
            QStringList({QStringLiteral("Početak obračuna."), phase,
                         QStringLiteral("Artikl:A - razlika nabavne vrijednost. Izvedite obračun "
                                        "od početka godine."),
                         QStringLiteral("Obračun nabavne vrijednosti završen (1/3)..."),
                         QStringLiteral("Ažuriranje vezanih isprava završeno (2/3)..."),
                         QStringLiteral("Ažuriranje zaglavlja isprava završeno (3/3)..."),
                         QStringLiteral("Kraj obračuna.")}));
  const QVariantMap m = mark();
  EXPECT_EQ(m.value("PJED_ONV").toDate(), D(12, 31));
  EXPECT_TRUE(m.value("PJED_ONV2").toString().isEmpty());

  // A second run finds nothing to change and reports the same line before the period.
  view.lines.clear();
  ASSERT_EQ(run(unitRun("PROS", D(2, 1))), RunEnd::Completed);
  EXPECT_EQ(view.lines.size(), 7);
}

TEST_P(RunTest, LedgerOrderPriceListAndPlannedPrice) {
  d->unit(QStringLiteral("P1"));
  // Inputs of a day before its outputs; with document times, the time first.
  d->line("P1", "ULZ", 1, 1, D(3, 1), 1, "A", 2, "1.00", "2.00");
  const qint64 out = d->line("P1", "IZL", 1, 1, D(3, 5), 2, "A", 2, "0", "0",
                             {{"PDOK_TIME", QStringLiteral("08:00:00")}});
  const qint64 in = d->line("P1", "ULZ", 2, 1, D(3, 5), 1, "A", 2, "3.00", "6.00",
                            {{"PDOK_TIME", QStringLiteral("09:00:00")}});
  // No input: the price list's purchase price.
  d->insert(QStringLiteral("DCIJ"), {{"DCIJ_JED", QStringLiteral("P1")},
                                     {"DCIJ_ART", QStringLiteral("B")},
                                     {"DCIJ_NC", CurV("1.25")},
                                     {"DCIJ_NC2", CurV("1.50")}});
  const qint64 outB = d->line("P1", "IZL", 2, 1, D(3, 6), 2, "B", 2);
  // A normative article: no purchase price of its own, the price list's is cleared.
  const qint64 normPrice = d->insert(QStringLiteral("DCIJ"), {{"DCIJ_JED", QStringLiteral("P1")},
                                                              {"DCIJ_ART", QStringLiteral("N")},
                                                              {"DCIJ_NC", CurV("4")}});
  d->line("P1", "ULZ", 3, 1, D(3, 1), 1, "N", 1, "4.00", "4.00",
          {{"PDOK_VP", QStringLiteral("N")}});

  ASSERT_EQ(run(unitRun("PROS")), RunEnd::Completed);
  EXPECT_EQ(d->pv(out), QStringLiteral("2/4"));
  EXPECT_EQ(d->pv(outB), QStringLiteral("1.25/2.5"));
  EXPECT_EQ(CurrencyOf(d->scalar(QStringLiteral("SELECT DCIJ_NC FROM DCIJ WHERE AUTOID = ?"),
                                 {normPrice})),
            Currency());

  d->t.ctx.session.settings.TRGUZDOKTIME = 1;
  ASSERT_EQ(run(unitRun("PROS")), RunEnd::Completed);
  EXPECT_EQ(d->pv(out), QStringLiteral("1/2"));

  ASSERT_EQ(run(unitRun("PLAN")), RunEnd::Completed);
  EXPECT_EQ(d->pv(outB), QStringLiteral("1.5/3"));
  EXPECT_EQ(d->pv(in), QStringLiteral("0/0"));  // A has no price-list row
}

namespace {

// Price and value of every line, by AUTOID.
QMap<qint64, QString> ledger(StockTestDb& db) {
  QMap<qint64, QString> m;
  for (const QString& id : db.column(QStringLiteral("SELECT AUTOID FROM PDOK2024")))
    m.insert(id.toLongLong(), db.pv(id.toLongLong()));
  return m;
}

}  // namespace

TEST_P(RunTest, BrokenOffRunRepeatedGivesTheUninterruptedResult) {
  d->unit(QStringLiteral("P1"), QDateTime(D(1, 31), QTime(0, 0)));
  d->fillLedger(12, 25);
  ASSERT_EQ(run(unitRun("FIFO", D(1, 1))), RunEnd::Completed);
  const QMap<qint64, QString> full = ledger(*d);
  const QStringList totals =
      d->column(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 ORDER BY AUTOID"));
  d->exec(QStringLiteral("UPDATE PDOK2024 SET PDOK_NC = 0, PDOK_NV = 0 WHERE PDOK_XX <> 1"));
  d->exec(QStringLiteral("UPDATE ZDOK2024 SET ZDOK_NV = 0"));
  d->exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = NULL"),
          {QDateTime(D(1, 31), QTime(0, 0))});

  // Several transactions of a few articles each; the break-off falls between them.
  view.lines.clear();
  rowsPerCommit = 40;
  view.onProgress = [this](int p) {
    if (p >= 40 && runner) runner->Cancel();
  };
  ASSERT_EQ(run(unitRun("FIFO", D(1, 1))), RunEnd::BrokenOff);
  view.onProgress = nullptr;
  EXPECT_EQ(view.lines.last(), QStringLiteral("Obračun nabavne vrijednosti u toku (1/3)..."));
  EXPECT_EQ(mark().value("PJED_ONV").toDate(), D(1, 31));
  // Every article is either wholly valued or untouched.
  int done = 0, untouched = 0;
  for (const QString& art : d->column(QStringLiteral("SELECT DISTINCT PDOK_ART FROM PDOK2024"))) {
    int same = 0, zero = 0, n = 0;
    for (const QString& id :
         d->column(QStringLiteral("SELECT AUTOID FROM PDOK2024 WHERE PDOK_ART = ? AND PDOK_XX = 2"),
                   {art})) {
      const QString now = d->pv(id.toLongLong());
      ++n;
      same += now == full.value(id.toLongLong());
      zero += now == QStringLiteral("0/0");
    }
    EXPECT_TRUE(same == n || zero == n) << art.toStdString();
    done += same == n;
    untouched += zero == n;
  }
  EXPECT_GT(done, 0);
  EXPECT_GT(untouched, 0);

  ASSERT_EQ(run(unitRun("FIFO", D(1, 1))), RunEnd::Completed);
  EXPECT_EQ(ledger(*d), full);
  EXPECT_EQ(d->column(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 ORDER BY AUTOID")), totals);
  EXPECT_EQ(mark().value("PJED_ONV").toDate(), D(12, 31));
}

// A document saved by another workstation while a run values the period: dated inside the
// period or on its last day, the mark stays before its date, so the run proposed next starts
// on that day and values it; dated after the period, it is the next run's anyway.
TEST_P(RunTest, DocumentSavedDuringTheRunIsValuedByTheNextRun) {
  d->unit(QStringLiteral("P1"));
  d->kind(QStringLiteral("IZL"), 2);
  d->fillLedger(12, 25);
  struct Case {
    QDate saved;
    QDate markAfter;
    const char* reference;
  };
  const Case cases[] = {{D(6, 15), D(6, 14), "P1/IZL/999"},
                        {D(9, 30), D(9, 29), "P1/IZL/999"},
                        {D(10, 15), D(9, 30), ""}};
  for (const Case& c : cases) {
    const QString at = c.saved.toString(Qt::ISODate);
    d->exec(QStringLiteral("DELETE FROM PDOK2024 WHERE PDOK_RBR = 999"));
    d->exec(QStringLiteral("DELETE FROM ZDOK2024 WHERE ZDOK_RBR = 999"));
    d->exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ?, PJED_ONV2 = NULL"),
            {QDateTime(D(1, 31), QTime(0, 0))});
    qint64 id = 0;
    view.onProgress = [&](int p) {
      if (p < 50 || id) return;
      // Another workstation saves an issue of an article the run has passed already.
      DbTransaction tx(conn());
      id = d->line("P1", "IZL", 999, 1, c.saved, 2, "A00", 1);
      d->header("P1", "IZL", 999, c.saved);
      ASSERT_TRUE(sy_utrg::PjedDatumObracunaNV(QStringLiteral("P1"), c.saved,
                                               QStringLiteral("P1/IZL/999")));
      ASSERT_TRUE(tx.commit());
    };
    ASSERT_EQ(run(unitRun("PROS", D(2, 1), D(9, 30))), RunEnd::Completed) << at.toStdString();
    view.onProgress = nullptr;
    ASSERT_NE(id, 0) << at.toStdString();
    const QVariantMap m = mark();
    EXPECT_EQ(m.value("PJED_ONV").toDate(), c.markAfter) << at.toStdString();
    EXPECT_EQ(m.value("PJED_ONV2").toString(), QString::fromLatin1(c.reference))
        << at.toStdString();
    EXPECT_EQ(d->pv(id), QStringLiteral("0/0")) << at.toStdString();

    const rk_o_onv_logic::Period next =
        rk_o_onv_logic::ProposePeriod(c.markAfter, D(12, 31), D(1, 1), D(12, 31), 2024);
    ASSERT_EQ(run(unitRun("PROS", next.from, next.to)), RunEnd::Completed) << at.toStdString();
    EXPECT_EQ(d->pv(id), QStringLiteral("1.3/1.3")) << at.toStdString();
    EXPECT_EQ(mark().value("PJED_ONV").toDate(), D(12, 31)) << at.toStdString();
  }
}

TEST_P(RunTest, DocumentCallValuesItsArticlesInItsUnitOnly) {
  d->unit(QStringLiteral("P1"), QDateTime(D(12, 31), QTime(0, 0)));
  d->line("P1", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "2.00", "20.00");
  const qint64 a = d->line("P1", "IZL", 5, 1, D(2, 5), 2, "A", 4);
  d->line("P1", "ULZ", 1, 2, D(1, 5), 1, "B", 10, "2.00", "20.00");
  const qint64 b = d->line("P1", "IZL", 6, 1, D(2, 5), 2, "B", 4);
  d->line("P2", "ULZ", 1, 1, D(1, 5), 1, "A", 10, "5.00", "50.00");
  const qint64 other = d->line("P2", "IZL", 5, 1, D(2, 5), 2, "A", 2);
  d->header("P1", "IZL", 5, D(2, 5), QString(), CurV("0"));
  d->header("P1", "IZL", 6, D(2, 5), QString(), CurV("0"));

  RunCriteria c = unitRun("PROS", D(1, 1), D(6, 30));
  c.callMode = 2;
  c.documentKind = QStringLiteral("IZL");
  c.documentNumber = 5;
  ASSERT_EQ(run(c), RunEnd::Completed);
  EXPECT_EQ(d->pv(a), QStringLiteral("2/8"));
  EXPECT_EQ(d->pv(b), QStringLiteral("0/0"));
  EXPECT_EQ(d->pv(other), QStringLiteral("0/0"));
  EXPECT_EQ(
      CurrencyOf(d->scalar(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_RBR = 5"))),
      Cur("8"));
  EXPECT_EQ(
      CurrencyOf(d->scalar(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 WHERE ZDOK_RBR = 6"))),
      Currency());
  const QVariantMap m = mark();
  EXPECT_EQ(m.value("PJED_ONV").toDate(), D(6, 30));
  EXPECT_EQ(m.value("PJED_ONV2").toString(), QStringLiteral("P1/IZL/5"));
}

TEST_P(RunTest, HeaderTotalsAreExactSumsOnBothEngines) {
  d->line("P1", "X", 1, 1, D(3, 1), 2, "A", 1, "0", "0.004");
  d->line("P1", "X", 1, 2, D(3, 1), 2, "B", 1, "0", "0.004");
  d->line("P1", "X", 2, 1, D(3, 1), 2, "A", 1, "0", "1234567.89");
  d->line("P2", "X", 1, 1, D(3, 1), 2, "A", 1, "0", "5");
  const qint64 h1 = d->header("P1", "X", 1, D(3, 1), QString(), CurV("0"));
  const qint64 h2 = d->header("P1", "X", 2, D(3, 1), QString(), CurV("1234567.89"));
  const qint64 h3 = d->header("P2", "X", 1, D(3, 1), QString(), CurV("0"));
  RunContext ctx(conn(), 2024, view);
  ctx.criteria = unitRun("PROS");
  ctx.running = true;
  ASSERT_TRUE(HeaderTotals(ctx).Run());
  auto nv = [&](qint64 id) {
    return CurrencyOf(
        d->scalar(QStringLiteral("SELECT ZDOK_NV FROM ZDOK2024 WHERE AUTOID = ?"), {id}));
  };
  EXPECT_EQ(nv(h1), Cur("0.008"));
  EXPECT_EQ(nv(h2), Cur("1234567.89"));
  EXPECT_EQ(nv(h3), Currency());
}

TEST_P(RunTest, FailedStatementIsReportedAndLeavesTheMark) {
  d->unit(QStringLiteral("P1"), QDateTime(D(1, 31), QTime(0, 0)));
  d->line("P1", "ULZ", 1, 1, D(2, 1), 1, "A", 10, "2.00", "20.00");
  d->line("P1", "IZL", 1, 1, D(2, 2), 2, "A", 4);
  d->exec(QStringLiteral("DROP TABLE ZDOK2024"));
  EXPECT_EQ(run(unitRun("PROS", D(2, 1))), RunEnd::Failed);
  EXPECT_FALSE(view.lines.contains(QStringLiteral("Kraj obračuna.")));
  EXPECT_EQ(mark().value("PJED_ONV").toDate(), D(1, 31));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("rk_o_onv")));
  EXPECT_EQ(d->t.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engines, RunTest, ::testing::ValuesIn(testProviders()), providerName);

#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <memory>
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/valuation/obracunnv.h"
#include "support/db/testcompanydb.h"

// The cost-of-goods run over 1,000,000 stock lines of 10,000 articles in 100,000 documents
// (a third of them receipts, the rest mirroring invoices whose lines take the values), on
// both engines, against one plain read of the same rows in
// the same order. Counters: the plain read in seconds and the run as a multiple of it, the
// peak resident memory of the run, and how soon after Esc (a cleared run flag) the run ends.
namespace {

static const bool prepared = (PrepareProcess(), true);

constexpr int kLines = 1000000;
constexpr int kArticles = 10000;

class View : public stock::RunView {
 public:
  void AddLine(const QString& text) override {
    line = text;
    if (text.contains(QLatin1String("(2/3)"))) {
      phase = 2;
      percent = 0;
    }
    pressAtPoint();
  }
  void ReplaceLastLine(const QString& text) override { line = text; }
  void Progress(int p) override {
    percent = p;
    pressAtPoint();
  }
  void ProcessEvents() override {
    const qint64 now = clock.elapsed();
    if (now - last > maxGap) {
      maxGap = now - last;
      // Where the run was: the message it showed last and how far in.
      gapAt = QStringLiteral("%1 s, after \"%2\"").arg(last / 1000.0, 0, 'f', 1).arg(line);
    }
    last = now;
    if (cancelAt >= 0 && now >= cancelAt && cancelledAt < 0) {
      cancelledAt = now;
      run->Cancel();
    }
  }
  void Warn(const QString&) override {}
  // Esc is pressed when the run reaches a phase and a percentage of it (phase 0: never); the
  // window hears it at its next look at its events.
  void pressAtPoint() {
    if (escPhase > 0 && cancelAt < 0 && phase == escPhase && percent >= escPercent) {
      cancelAt = clock.elapsed();
      escLine = line;
    }
  }
  QElapsedTimer clock;
  qint64 last = 0, maxGap = 0;
  QString line, gapAt, escLine;
  int phase = 1, percent = 0;
  int escPhase = 0, escPercent = 0;
  qint64 cancelAt = -1, cancelledAt = -1;
  stock::ObracunNV* run = nullptr;
};

// One company per engine for the whole program, filled once.
struct Ledger {
  std::unique_ptr<TestCompanyDb> db;
  bool ok = false;
};

bool exec(TestCompanyDb& d, const QString& sql, const QVariantList& params = {}) {
  if (d.conn().exec(sql, params)) return true;
  fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(d.conn().lastError()));
  return false;
}

// The ledger is made by the database itself from two small tables of numbers and days.
bool fill(TestCompanyDb& d) {
  d.t.ctx.CheckTableExist = 1;
  for (int number : {104, 121, 125, 234, 241, 242})
    if (!sy_table::TableByNumber(d.db, number, QString())) return false;
  if (!exec(d, QStringLiteral("DELETE FROM RISP")) ||
      !d.table(QStringLiteral("BNUM"), {{QStringLiteral("I"), AdoType::Integer, 0, 0}}) ||
      !d.table(QStringLiteral("BDAY"), {{QStringLiteral("I"), AdoType::Integer, 0, 0},
                                        {QStringLiteral("DAT"), d.db.DateType(), 0, 0}}))
    return false;
  DbTransaction tx(d.conn());
  for (int i = 0; i < 1000; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BNUM (I) VALUES (?)"), {i})) return false;
  for (int i = 0; i < 360; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BDAY (I, DAT) VALUES (?, ?)"),
              {i, QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0))}))
      return false;
  if (!exec(d, QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_MNV) VALUES ('P1', "
                              "'P1', 1)")) ||
      !exec(d, QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_TIP) VALUES ('ULZ', 1)")) ||
      !exec(d, QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_TIP) VALUES ('IZL', 2)")) ||
      !tx.commit())
    return false;
  // Line i: document i / 10, position i % 10 + 1; every third document a receipt.
  const QString lines =
      QStringLiteral(
          "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_POZ, PDOK_DAT, "
          "PDOK_XX, "
          "PDOK_VP, PDOK_ART, PDOK_KOL, PDOK_NC, PDOK_NV) "
          "SELECT 'P1', CASE WHEN (X.I / 10) % 3 = 0 THEN 'ULZ' ELSE 'IZL' END, X.I / 10, 0, "
          "X.I % 10 + 1, BDAY.DAT, CASE WHEN (X.I / 10) % 3 = 0 THEN 1 ELSE 2 END, 'R', "
          "'A' || CAST((CAST(X.I AS BIGINT) * 7919) % %1 AS VARCHAR(10)), "
          "CASE WHEN (X.I / 10) % 3 = 0 THEN 20 + X.I % 13 ELSE 1 + X.I % 17 END, "
          "CASE WHEN (X.I / 10) % 3 = 0 THEN 1 + (X.I % 50) * 0.1 ELSE 0 END, "
          "CASE WHEN (X.I / 10) % 3 = 0 THEN (1 + (X.I % 50) * 0.1) * (20 + X.I % 13) ELSE 0 END "
          "FROM (SELECT A.I * 1000 + B.I AS I FROM BNUM A, BNUM B WHERE A.I * 1000 + B.I < ?) X "
          "JOIN BDAY ON BDAY.I = (X.I / 10) * 360 / %2")
          .arg(kArticles)
          .arg(kLines / 10);
  const QString headers =
      QStringLiteral(
          "INSERT INTO ZDOK2024 (ZDOK_JED, ZDOK_ISP, ZDOK_RBR, ZDOK_DAT, ZDOK_BPI, ZDOK_NV) "
          "SELECT 'P1', CASE WHEN X.I % 3 = 0 THEN 'ULZ' ELSE 'IZL' END, X.I, BDAY.DAT, "
          "CASE WHEN X.I % 3 = 0 THEN NULL ELSE 'RAC:P1/IZL/' || CAST(X.I AS VARCHAR(10)) END, 0 "
          "FROM (SELECT A.I * 1000 + B.I AS I FROM BNUM A, BNUM B WHERE A.I * 1000 + B.I < ?) X "
          "JOIN BDAY ON BDAY.I = X.I * 360 / %1")
          .arg(kLines / 10);
  // The issues are invoices: each stock document mirrors an invoice of the same lines.
  const QString invoices = QStringLiteral(
      "INSERT INTO PPRO2024 (PPRO_JED, PPRO_ISP, PPRO_RBR, PPRO_DAT, PPRO_XX, PPRO_POZ, PPRO_VP, "
      "PPRO_ART, PPRO_KOL, PPRO_NC, PPRO_NV) SELECT PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_DAT, "
      "PDOK_XX, PDOK_POZ, PDOK_VP, PDOK_ART, PDOK_KOL, 0, 0 FROM PDOK2024 WHERE PDOK_XX = 2");
  DbTransaction fillTx(d.conn());
  return exec(d, lines, {kLines}) && exec(d, headers, {kLines / 10}) && exec(d, invoices) &&
         fillTx.commit();
}

// One ledger at a time: each company's test context is the program's context while it lives.
Ledger& ledger(const std::string& provider) {
  static Ledger l;
  static std::string current;
  if (current != provider) {
    l.db.reset();
    current = provider;
    l.db = std::make_unique<TestCompanyDb>(provider);
    l.ok = l.db->open() && fill(*l.db);
  }
  return l;
}

stock::RunCriteria criteria() {
  stock::RunCriteria c;
  c.unit = QStringLiteral("P1");
  c.periodFrom = QDate(2024, 1, 1);
  c.periodTo = QDate(2024, 12, 31);
  c.methodText = QStringLiteral("FIFO");
  return c;
}

// One read of the rows the run values, in its order, touching every value.
double plainPass(TestCompanyDb& d) {
  struct Sink : DbRowSink {
    void columns(const QVector<DbColumn>&) override {}
    bool row(const QVector<QVariant>& v) override {
      for (const QVariant& x : v) benchmark::DoNotOptimize(x.isNull());
      ++rows;
      return true;
    }
    qint64 rows = 0;
  } sink;
  QElapsedTimer t;
  t.start();
  d.conn().queryRows(
      QStringLiteral("SELECT AUTOID, PDOK_ART, PDOK_DAT, PDOK_XX, PDOK_ISP, PDOK_KOL, PDOK_NC, "
                     "PDOK_NV, PDOK_VP FROM PDOK2024 WHERE PDOK_JED = ? AND PDOK_DAT < ? ORDER BY "
                     "PDOK_JED, PDOK_ART, PDOK_DAT, PDOK_XX, AUTOID"),
      {QStringLiteral("P1"), QDateTime(QDate(2025, 1, 1), QTime(0, 0))}, sink);
  return sink.rows == kLines ? t.elapsed() / 1000.0 : -1;
}

// Peak resident memory since the last reset, in MB.
double peakMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  return -1;
}
void resetPeak() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// What the issues hold before each run.
enum class Before {
  Zero,   // never valued: every issue is written, and on SQLite each row grows on the page
  Stale,  // valued before, at other prices: every issue is rewritten in place
  Own,    // the run's own values: nothing is written
};

void valuationRun(benchmark::State& state, const std::string& provider, Before before) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return;
  }
  Ledger& l = ledger(provider);
  if (!l.ok) {
    state.SkipWithError("cannot make the ledger");
    return;
  }
  TestCompanyDb& d = *l.db;
  const double plain = plainPass(d);
  double peak = 0, gap = 0, seconds = 0;
  QString gapAt;
  for (auto _ : state) {
    state.PauseTiming();
    if (before == Before::Zero) {
      exec(d, QStringLiteral("UPDATE PDOK2024 SET PDOK_NC = 0, PDOK_NV = 0 WHERE PDOK_XX <> 1"));
      exec(d, QStringLiteral("UPDATE PPRO2024 SET PPRO_NC = 0, PPRO_NV = 0"));
    }
    if (before == Before::Stale) {
      exec(d, QStringLiteral("UPDATE PDOK2024 SET PDOK_NC = 1.2345, PDOK_NV = PDOK_KOL * 1.2345 "
                             "WHERE PDOK_XX <> 1"));
      exec(d, QStringLiteral("UPDATE PPRO2024 SET PPRO_NC = 1.2345, PPRO_NV = PPRO_KOL * 1.2345"));
    }
    View view;
    stock::ObracunNV run(d.conn(), 2024, view);
    if (state.range(0) > 0) run.setRowsPerCommit(int(state.range(0)));
    view.run = &run;
    resetPeak();
    view.clock.start();
    state.ResumeTiming();
    const stock::RunEnd end = run.ObracunNabavneVrijednosti(criteria());
    state.PauseTiming();
    seconds = std::max(seconds, view.clock.elapsed() / 1000.0);
    DbResult left;
    QString error;
    if (end != stock::RunEnd::Completed)
      error = QStringLiteral("the run did not complete");
    else if (!d.conn().query(
                 QStringLiteral("SELECT COUNT(*) FROM PDOK2024 P JOIN PPRO2024 I ON I.PPRO_JED = "
                                "P.PDOK_JED AND I.PPRO_ISP = P.PDOK_ISP AND I.PPRO_RBR = "
                                "P.PDOK_RBR AND I.PPRO_POZ = P.PDOK_POZ WHERE P.PDOK_NV = 0 OR "
                                "I.PPRO_NV <> P.PDOK_NV OR I.PPRO_NC <> P.PDOK_NC"),
                 {}, left) ||
             left.rows.value(0).value(0).toLongLong() != 0)
      error = QStringLiteral("%1 invoice lines without their stock line's value")
                  .arg(left.rows.value(0).value(0).toLongLong());
    if (!error.isEmpty()) {
      static std::string why;
      why = error.toStdString();
      state.SkipWithError(why.c_str());
      break;
    }
    peak = std::max(peak, peakMb());
    if (view.maxGap > gap) {
      gap = double(view.maxGap);
      gapAt = view.gapAt;
    }
    state.ResumeTiming();
  }
  state.SetLabel(("longest wait at " + gapAt).toStdString());
  state.counters["plain_pass_s"] = plain;
  state.counters["peak_rss_MB"] = peak;
  state.counters["max_ms_between_events"] = gap;
  state.counters["x_plain_pass"] = plain > 0 ? seconds / plain : 0;
}

// A run broken off part of the way: Esc pressed 50 ms in (argument 0), or when the run
// reaches a point given as phase * 1000 + percent of that phase (2000: the start of the
// linked documents). answer_ms: from Esc to the end of the run (the wait for the window's next
// look at its events and the end of the run after it); max_ms_between_events: up to Esc.
void breakOff(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return;
  }
  Ledger& l = ledger(provider);
  if (!l.ok) {
    state.SkipWithError("cannot make the ledger");
    return;
  }
  TestCompanyDb& d = *l.db;
  double answer = 0, gap = 0, at = 0;
  QString where;
  for (auto _ : state) {
    state.PauseTiming();
    exec(d, QStringLiteral("UPDATE PDOK2024 SET PDOK_NC = 0, PDOK_NV = 0 WHERE PDOK_XX <> 1"));
    View view;
    stock::ObracunNV run(d.conn(), 2024, view);
    view.run = &run;
    if (state.range(0) == 0) {
      view.cancelAt = 50;
    } else {
      view.escPhase = int(state.range(0) / 1000);
      view.escPercent = int(state.range(0) % 1000);
    }
    view.clock.start();
    state.ResumeTiming();
    const stock::RunEnd end = run.ObracunNabavneVrijednosti(criteria());
    state.PauseTiming();
    if (end != stock::RunEnd::BrokenOff || view.cancelledAt < 0) {
      state.SkipWithError("the run was not broken off");
      break;
    }
    answer = std::max(answer, double(view.clock.elapsed() - view.cancelAt));
    gap = std::max(gap, double(view.maxGap));
    at = double(view.cancelAt);
    where = view.escLine.isEmpty() ? view.line : view.escLine;
    state.ResumeTiming();
  }
  state.counters["esc_at_ms"] = at;
  state.counters["answer_ms"] = answer;
  state.counters["max_ms_between_events"] = gap;
  state.SetLabel(("Esc after \"" + where + "\"").toStdString());
}

void BM_FirstRun_SQLite(benchmark::State& state) {
  valuationRun(state, "ACCESS", Before::Zero);
}
void BM_Revaluation_SQLite(benchmark::State& state) {
  valuationRun(state, "ACCESS", Before::Stale);
}
void BM_RepeatedRun_SQLite(benchmark::State& state) {
  valuationRun(state, "ACCESS", Before::Own);
}
void BM_BreakOff_SQLite(benchmark::State& state) {
  breakOff(state, "ACCESS");
}
void BM_FirstRun_PostgreSQL(benchmark::State& state) {
  valuationRun(state, "MSSQL", Before::Zero);
}
void BM_Revaluation_PostgreSQL(benchmark::State& state) {
  valuationRun(state, "MSSQL", Before::Stale);
}
void BM_RepeatedRun_PostgreSQL(benchmark::State& state) {
  valuationRun(state, "MSSQL", Before::Own);
}
void BM_BreakOff_PostgreSQL(benchmark::State& state) {
  breakOff(state, "MSSQL");
}

// Where Esc is pressed (see breakOff): 50 ms in, through phase 1 and into phase 2.
void escPoints(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kSecond)->Iterations(1);
  for (int point : {0, 1000, 1030, 1060, 1090, 2000, 2050}) b->Arg(point);
}

}  // namespace

// The argument: rows of one phase-1 transaction (0: the run's own).
BENCHMARK(BM_FirstRun_SQLite)->Unit(benchmark::kSecond)->Iterations(1)->Arg(50000)->Arg(0);
BENCHMARK(BM_Revaluation_SQLite)->Unit(benchmark::kSecond)->Iterations(1)->Arg(50000)->Arg(0);
BENCHMARK(BM_RepeatedRun_SQLite)->Unit(benchmark::kSecond)->Iterations(1)->Arg(0);
BENCHMARK(BM_BreakOff_SQLite)->Apply(escPoints);
BENCHMARK(BM_FirstRun_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1)->Arg(50000)->Arg(0);
BENCHMARK(BM_Revaluation_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1)->Arg(50000)->Arg(0);
BENCHMARK(BM_RepeatedRun_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1)->Arg(0);
BENCHMARK(BM_BreakOff_PostgreSQL)->Apply(escPoints);

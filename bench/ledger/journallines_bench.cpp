// The open items of a partner with 20,000 lines on one account in a year of 1,000,000 journal
// lines, as the line editor's picker asks for them, on SQLite and on PostgreSQL (when the test
// command's server is there); and a line written by the editor into a 1,000-line entry.
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "benchsupport.h"
#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "ledger/documents/journallines.h"
#include "ledger/documents/openitems.h"
#include "ledgerbench.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

// Year 2024 with an opening balance and 1,000,000 lines on account 1200: the first 20,000 of
// partner "100", an issued invoice and a part payment of it in turn (10,000 open items), the
// rest spread over 1,000 other partners; built once per engine.
TestCompanyDb* company(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  return ledgerbench::Built(made, provider, [](TestCompanyDb& d, const ledgerbench::Sql& sql) {
    const QString partner = QStringLiteral("CASE WHEN i < 20000 THEN '100' ELSE ") +
                            sql.Text("1000 + i % 1000") + QStringLiteral(" END");
    const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    return d.exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES ('TEM', "
                                 "'Temeljnica', 1)")) &&
           d.exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES ('PS', "
                                 "'Početno stanje', 0)")) &&
           d.exec(
               QStringLiteral("INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, "
                              "FPGP_VPR, FPGP_KON, FPGP_DUG, FPGP_POT) VALUES ('PS', 1, 1, ?, 0, "
                              "'4000', 0, 0)"),
               {day}) &&
           d.exec(sql.Series(999999,
                             QStringLiteral("SELECT 'TEM', i / 10, i % 10 + 1, ?, CASE WHEN i % 2 "
                                            "= 0 THEN 2 ELSE 4 END, '1200', ") +
                                 partner + QStringLiteral(", 'R' || ") + sql.Text("i / 2") +
                                 QStringLiteral(", ?, ?, 2, 'Stavka', CASE WHEN i % 2 = 0 THEN 100 "
                                                "ELSE 0 END, CASE WHEN i % 2 = 0 THEN 0 ELSE 40 "
                                                "END, 'marko'"))
                      .prepend(QStringLiteral("INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, "
                                              "FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, FPGP_RAC, "
                                              "FPGP_DVO, FPGP_VAL, FPGP_VPL, FPGP_TXT, FPGP_DUG, "
                                              "FPGP_POT, FPGP_USR) ")),
                  {day, day, day});
  });
}

void openItems(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  // The picker's call: the editor's entry replaced by its own (empty) working lines.
  auto own = ledger::TmpRs991(ledger::SkupIzPostavki(d->t.ctx.session.settings));
  int items = 0;
  for (auto _ : state) {
    auto rs = sy_tmprs::TmpRsFOST();
    rs->Open();
    QString why;
    if (!sy_ufin::OtvoreneStavke1(d->conn(), *rs, QStringLiteral("100"), QStringLiteral("1200"),
                                  QDate(2024, 12, 31), QString(), QString(), 1, 1, 2,
                                  QStringLiteral("TEM"), 999999, own.get(), &why)) {
      state.SkipWithError(qPrintable(why));
      return;
    }
    items = rs->RecordCount();
  }
  state.counters["open_items"] = items;
}

void BM_OpenItemsOfAPartnerSQLite(benchmark::State& state) {
  openItems(state, "ACCESS");
}
void BM_OpenItemsOfAPartnerPostgreSQL(benchmark::State& state) {
  openItems(state, "MSSQL");
}
BENCHMARK(BM_OpenItemsOfAPartnerSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenItemsOfAPartnerPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The editor's part of a new line: the position after the last line, and the line written
// with the differences for the totals. The line is taken out again between runs.
void BM_LineIntoA1000LineEntry(benchmark::State& state) {
  TestContext t;
  AppContextScope scope(t.ctx);
  auto lines = ledger::TmpRs991(ledger::SkupIzPostavki(t.ctx.session.settings));
  for (int i = 1; i <= 1000; ++i) {
    lines->AddNew();
    lines->Fields("FPGP_POZ").SetValue(i);
    lines->Fields("FPGP_DAT").SetValue(QDate(2024, 6, 1));
    lines->Fields("FPGP_KON").SetValue(i % 2 ? "1200" : "4000");
    lines->Fields("FPGP_DUG").SetValue(QVariant::fromValue(Currency::fromInt(i)));
    lines->Update();
  }
  ledger::Stavka s;
  s.kon = QStringLiteral("4000");
  s.iznosi.dug = Currency::fromInt(125);
  s.txt = QStringLiteral("Nova stavka");
  for (auto _ : state) {
    const ledger::NoviRed n = ledger::NoviRedIza(*lines, QDate(2024, 6, 1), QString());
    s.poz = n.poz;
    s.dat = n.dat;
    ledger::Iznosi d;
    QString why;
    if (!ledger::StavkaZapisi(*lines, s, true, &d, &why)) {
      state.SkipWithError(qPrintable(why));
      return;
    }
    state.PauseTiming();
    lines->Delete();
    lines->MoveLast();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines->RecordCount();
}
BENCHMARK(BM_LineIntoA1000LineEntry)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool checks = benchsupport::Limit("ledger: open items of a partner, SQLite",
                                        "BM_OpenItemsOfAPartnerSQLite", "", 150, " ms") &&
                    benchsupport::Limit("ledger: open items of a partner, PostgreSQL",
                                        "BM_OpenItemsOfAPartnerPostgreSQL", "", 300, " ms") &&
                    benchsupport::Limit("ledger: a line into a 1,000-line entry",
                                        "BM_LineIntoA1000LineEntry", "", 20, " ms");

}  // namespace

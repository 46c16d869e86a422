// The ledger's account cards and summary journal over a year of 1,000,000 journal lines, of
// which 200,000 are on account 4000: its card on screen (at most 2 s), a card of about 1,000
// pages printed to PDF (at most 60 s), and the summary journal of the year on screen (at most
// 3 s on SQLite and 5 s on PostgreSQL).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <memory>

#include "benchsupport.h"
#include "company/recordset.h"
#include "ledger/reports/accountcard.h"
#include "ledger/reports/gk_i_akk.h"
#include "ledger/reports/gk_p_akk.h"
#include "ledger/reports/gk_p_ztem.h"
#include "listbench.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "ui/tdbdate.h"

namespace {

constexpr int kLines = 1000000;
constexpr int kCardLines = kLines / 5;
constexpr int kAccounts = 301;  // the last one missing from the chart

bool exec(TestCompanyDb& d, const QString& sql, const QVariantList& params = {}) {
  if (d.conn().exec(sql, params)) return true;
  fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(d.conn().lastError()));
  return false;
}

// Made by the database from two small tables of numbers and days: every fifth line is on 4000,
// the others spread over 300 accounts; the lines of a day follow each other through the year.
bool fill(TestCompanyDb& d) {
  d.company.CompanyGod = QStringLiteral("2024");
  d.company.CompanyGodROd = d.company.CompanyROd = QStringLiteral("01.01.2024");
  d.company.CompanyGodRDo = d.company.CompanyRDo = QStringLiteral("31.12.2024");
  for (int number : {101, 102, 103, 164, 201, 202})
    if (!sy_table::TableByNumber(d.db, number, QString())) return false;
  if (!d.table(QStringLiteral("BNUM"), {{QStringLiteral("I"), AdoType::Integer, 0, 0}}) ||
      !d.table(QStringLiteral("BDAY"), {{QStringLiteral("I"), AdoType::Integer, 0, 0},
                                        {QStringLiteral("DAT"), d.db.DateType(), 0, 0}}))
    return false;
  DbTransaction tx(d.conn());
  for (int i = 0; i < 1000; i += 100) {
    QStringList values;
    for (int k = i; k < i + 100; ++k) values << QStringLiteral("(%1)").arg(k);
    if (!exec(d, QStringLiteral("INSERT INTO BNUM (I) VALUES ") + values.join(QLatin1Char(','))))
      return false;
  }
  for (int i = 0; i < 366; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BDAY (I, DAT) VALUES (?, ?)"),
              {i, QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0))}))
      return false;
  if (!exec(d, QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP) VALUES "
                              "('TEM', 'Temeljnica', 1), ('PS', 'Početno stanje', 0)")) ||
      !tx.commit())
    return false;
  const QString numbers = QStringLiteral(
      "(SELECT A.I * 1000 + B.I AS I FROM BNUM A, BNUM B WHERE A.I * 1000 + B.I < ?) X");
  const QString lines =
      QStringLiteral(
          "INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, "
          "FPGP_ANS, FPGP_TXT, FPGP_DUG, FPGP_POT, FPGP_USR) "
          "SELECT CASE WHEN X.I < 1000 THEN 'PS' ELSE 'TEM' END, X.I / 10, X.I % 10 + 1, "
          "BDAY.DAT, 0, CASE WHEN X.I % 5 = 0 THEN '4000' ELSE '2' || CAST(X.I % %1 AS "
          "VARCHAR(10)) END, '', 'Stavka temeljnice', CASE WHEN X.I % 2 = 0 THEN 12.5 ELSE 0 "
          "END, CASE WHEN X.I % 2 = 1 THEN 7.25 ELSE 0 END, 'marko' FROM ") +
      numbers + QStringLiteral(" JOIN BDAY ON BDAY.I = X.I * 366 / %2");
  const QString accounts =
      QStringLiteral(
          "INSERT INTO FKON (FKON_SIF, FKON_NAZ, FKON_ANA, FKON_DEV) "
          "SELECT '2' || CAST(X.I AS VARCHAR(10)), 'Konto ' || CAST(X.I AS VARCHAR(10)), 0, 0 "
          "FROM ") +
      numbers;
  DbTransaction fillTx(d.conn());
  return exec(d, lines.arg(kAccounts).arg(kLines), {kLines}) &&
         exec(d, accounts, {kAccounts - 1}) &&
         exec(d, QStringLiteral("INSERT INTO FKON (FKON_SIF, FKON_NAZ, FKON_ANA, FKON_DEV) "
                                "VALUES ('4000', 'Troškovi', 0, 0)")) &&
         fillTx.commit() && (!d.isServer() || exec(d, QStringLiteral("ANALYZE")));
}

// One company at a time: its test context is the program's context while it lives.
TestCompanyDb* company(benchmark::State& state, const std::string& provider) {
  static std::unique_ptr<TestCompanyDb> d;
  static std::string current;
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return nullptr;
  }
  if (current != provider) {
    d.reset();
    current = provider;
    d = std::make_unique<TestCompanyDb>(provider);
    d->t.ctx.CheckTableExist = 1;
    if (!d->open() || !fill(*d)) d.reset();
    if (d) d->t.ctx.CheckTableExist = 0;
  }
  if (!d) state.SkipWithError("cannot make the ledger");
  return d.get();
}

void card(benchmark::State& state, const std::string& provider) {
  listbench::Application();
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    // From the line form's button to the card with its footer on screen.
    gk_p_akk w(0, QStringLiteral("4000"), QString());
    w.show();
    w.KarticaPrikazi();
    QApplication::processEvents();
    state.PauseTiming();
    if (!w.card() || w.card()->RecordCount() != kCardLines) {
      state.SkipWithError("the card is not complete");
      break;
    }
    w.close();
    state.ResumeTiming();
  }
  state.counters["lines"] = kCardLines;
}

void cardPrint(benchmark::State& state, const std::string& provider) {
  listbench::Application();
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  const QString pdf = d->t.path(QStringLiteral("card.pdf"));
  for (auto _ : state) {
    gk_i_akk w(QStringLiteral("2024"), QStringLiteral("4000"), QString(), QDate(2024, 1, 1),
               QDate(2024, 2, 29));
    w.show();
    w.cmdb_uredu->click();
    const bool written = w.doc.writePdf(pdf);
    state.PauseTiming();
    if (!w.previewShown() || !written || w.written().lines == 0) {
      state.SkipWithError("the print is not built");
      break;
    }
    state.counters["pages"] = w.doc.pageCount();
    state.counters["lines"] = w.written().lines;
    w.close();
    state.ResumeTiming();
  }
}

// The card's read and its passes alone, without the window.
void cardRead(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    accountcard::Lines lines;
    accountcard::Query q{2024, QStringLiteral("4000"), std::nullopt, QDate(), QDate(2024, 12, 31)};
    if (!accountcard::Read(d->conn(), q, &lines, nullptr) || lines.size() != size_t(kCardLines)) {
      state.SkipWithError("the card was not read");
      break;
    }
    accountcard::Passes p(lines, QDate(2024, 4, 1), QDate(2024, 12, 31), false);
    while (p.next()) {
    }
    benchmark::DoNotOptimize(p.running);
  }
}

void summary(benchmark::State& state, const std::string& provider) {
  listbench::Application();
  TestCompanyDb* d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    gk_p_ztem w(QString(), 1, 999999, QDate(2024, 1, 1), QDate(2024, 12, 31));
    w.show();
    w.ZbrojnaTemeljnicaPrikazi();
    QApplication::processEvents();
    state.PauseTiming();
    if (!w.result() || w.result()->RecordCount() != kAccounts + 1) {
      fprintf(stderr, "summary rows: %d\n", w.result() ? w.result()->RecordCount() : -1);
      state.SkipWithError("the summary is not complete");
      break;
    }
    w.close();
    state.ResumeTiming();
  }
}

void BM_CardRead_SQLite(benchmark::State& s) {
  cardRead(s, "ACCESS");
}
void BM_CardRead_PostgreSQL(benchmark::State& s) {
  cardRead(s, "MSSQL");
}
void BM_AccountCard_SQLite(benchmark::State& s) {
  card(s, "ACCESS");
}
void BM_AccountCard_PostgreSQL(benchmark::State& s) {
  card(s, "MSSQL");
}
void BM_AccountCardPrint_SQLite(benchmark::State& s) {
  cardPrint(s, "ACCESS");
}
void BM_AccountCardPrint_PostgreSQL(benchmark::State& s) {
  cardPrint(s, "MSSQL");
}
void BM_SummaryJournal_SQLite(benchmark::State& s) {
  summary(s, "ACCESS");
}
void BM_SummaryJournal_PostgreSQL(benchmark::State& s) {
  summary(s, "MSSQL");
}

}  // namespace

BENCHMARK(BM_CardRead_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CardRead_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountCard_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountCardPrint_SQLite)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SummaryJournal_SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountCard_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountCardPrint_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SummaryJournal_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {
const bool checks = benchsupport::Limit("account card of 200,000 lines on screen, SQLite",
                                        "BM_AccountCard_SQLite", "", 2000, " ms") &&
                    benchsupport::Limit("account card of 200,000 lines on screen, PostgreSQL",
                                        "BM_AccountCard_PostgreSQL", "", 2000, " ms") &&
                    benchsupport::Limit("account card of about 1,000 pages to PDF, SQLite",
                                        "BM_AccountCardPrint_SQLite", "", 60000, " ms") &&
                    benchsupport::Limit("account card of about 1,000 pages to PDF, PostgreSQL",
                                        "BM_AccountCardPrint_PostgreSQL", "", 60000, " ms") &&
                    benchsupport::Limit("summary journal of 1,000,000 lines, SQLite",
                                        "BM_SummaryJournal_SQLite", "", 3000, " ms") &&
                    benchsupport::Limit("summary journal of 1,000,000 lines, PostgreSQL",
                                        "BM_SummaryJournal_PostgreSQL", "", 5000, " ms");
}  // namespace

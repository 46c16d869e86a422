// Weighing notes: the save of a note's header (target: at most 20 ms on SQLite, 50 ms on
// PostgreSQL) and the list of one scale over 80,000 notes of a season (at most 0.5 s). The
// PostgreSQL cases run when $KORVENA_TEST_PG names a server. The list opens on its first tab,
// the open notes; the whole season is its tab "Sve".
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <cstdio>
#include <memory>

#include "benchcompany.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "listdata.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "weighbridge/reckoning/odvaga.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

bool setUp(TestCompanyDb& d) {
  return vaga_odv::Tables(d.db) && sy_table::Table003(d.db) &&
         d.exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ) VALUES ('01', 'Silos')")) &&
         d.exec(QStringLiteral("INSERT INTO VAGADVAG (VAGADVAG_JED, VAGADVAG_SIF, VAGADVAG_NAZ) "
                               "VALUES ('01', '1', 'Ulazna vaga')")) &&
         d.exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_AKT) VALUES "
                               "('100', 'OPG Horvat', 0), ('200', 'Žitopromet d.o.o.', 0)"));
}

vaga_odv::Record header(int number) {
  return {{"VAGADODV_JED", "01"},
          {"VAGADODV_ISP", "1"},
          {"VAGADODV_RBR", number},
          {"VAGADODV_DAT", QDate(2024, 7, 3)},
          {"VAGADODV_VRI", QTime(7, 15, 0)},
          {"VAGADODV_ART", "1"},
          {"VAGADODV_NART", "Kukuruz vlažni"},
          {"VAGADODV_ROD", 2024},
          {"VAGADODV_PARVLA", "100"},
          {"VAGADODV_PARISP", "100"},
          {"VAGADODV_PARPRI", "200"},
          {"VAGADODV_PARTRA", "100"},
          {"VAGADODV_REG1TRA", "OS-123-AB"},
          {"VAGADODV_REG2TRA", "OS-456-CD"},
          {"VAGADODV_VOZTRA", "Ivan Horvat"},
          {"VAGADODV_ANAVLA", 14.5}};
}

std::unique_ptr<TestCompanyDb> company(benchmark::State& state, const char* provider) {
  return benchCompany(state, provider, setUp);
}

// 80,000 notes of the season on the scale (support/listdata.h); one in 800 still open.
bool fillSeason(TestCompanyDb& d, int notes) {
  return listdata::FillNotes(d, notes);
}

void BM_SaveNote(benchmark::State& state, const char* provider) {
  auto d = company(state, provider);
  if (!d) return;
  AppContextScope scope(d->t.ctx);
  Recordset list;
  if (!list.Open(vaga_odv::ListSql(vaga_odv::Tab::All, false), d->db, {"01", "1"})) {
    state.SkipWithError("the list could not be opened");
    return;
  }
  for (auto _ : state) {
    const int number = vaga_odv::ProposedNumber(d->conn(), "01", "1");
    const codelist::Result r =
        vaga_odv::SaveHeader(list, header(number), vaga_odv::Mode::Add, std::nullopt);
    if (r.status != codelist::Result::Saved) {
      state.SkipWithError(qPrintable(r.error + r.refusal.text));
      return;
    }
  }
}
BENCHMARK_CAPTURE(BM_SaveNote, SQLite, "ACCESS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveNote, PostgreSQL, "MSSQL")->Unit(benchmark::kMillisecond);

// What the list does when it opens on a scale: the notes read and the net weights summed.
void BM_ListOf80000Notes(benchmark::State& state, const char* provider, vaga_odv::Tab tab,
                         int rows) {
  auto d = company(state, provider);
  if (!d) return;
  AppContextScope scope(d->t.ctx);
  if (!fillSeason(*d, 80000)) {
    state.SkipWithError("the season could not be filled");
    return;
  }
  for (auto _ : state) {
    Recordset list;
    if (!list.Open(vaga_odv::ListSql(tab, false), d->db, {"01", "1"}) ||
        list.RecordCount() != rows) {
      state.SkipWithError("the list did not open with every note");
      return;
    }
    list.MoveLast();
    benchmark::DoNotOptimize(vaga_odv::NetTotal(list));
  }
}
BENCHMARK_CAPTURE(BM_ListOf80000Notes, SQLite_open, "ACCESS", vaga_odv::Tab::Open, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListOf80000Notes, SQLite_all, "ACCESS", vaga_odv::Tab::All, 80000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListOf80000Notes, PostgreSQL_open, "MSSQL", vaga_odv::Tab::Open, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListOf80000Notes, PostgreSQL_all, "MSSQL", vaga_odv::Tab::All, 80000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

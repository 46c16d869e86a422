#pragma once
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include "support/db/testcompanydb.h"

// Times work once per iteration on a new, open company database of the provider, with
// the table-existence switch on as the year opening has it. Making and dropping the
// database and check (whether work left the company complete) are not timed.
template <class Work, class Check>
void onNewCompany(benchmark::State& state, const std::string& provider, Work work, Check check) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<TestCompanyDb> d(std::in_place, provider);
    d->t.ctx.CheckTableExist = 1;
    if (!d->open()) {
      state.SkipWithError("cannot open the database");
      return;
    }
    state.ResumeTiming();

    const bool ok = work(*d);

    state.PauseTiming();
    const bool complete = ok && check(*d);
    d.reset();
    // A skipped run may not resume its timing.
    if (!complete) {
      state.SkipWithError("the new company is incomplete");
      return;
    }
    state.ResumeTiming();
  }
}

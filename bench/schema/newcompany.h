#pragma once
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include "support/db/testcompanydb.h"

// How the database makes a commit durable, for the benchmark's label: the two engines are
// compared like with like only when both sync every commit (bench/with-pg starts a server
// that does; the test command's server does not).
inline std::string durability(TestCompanyDb& d) {
  DbConnection& c = d.db.Connection();
  DbResult r;
  QStringList parts;
  const auto setting = [&](const char* sql, const char* name) {
    if (c.query(QString::fromLatin1(sql), {}, r) && !r.rows.isEmpty())
      parts << QStringLiteral("%1=%2").arg(QLatin1String(name), r.rows.front().front().toString());
  };
  if (d.db.IsServer()) {
    setting("SHOW fsync", "fsync");
    setting("SHOW synchronous_commit", "synchronous_commit");
  } else {
    setting("PRAGMA journal_mode", "journal_mode");
    setting("PRAGMA synchronous", "synchronous");  // 2: FULL, a sync at every commit
  }
  return parts.join(u' ').toStdString();
}

// Times work once per iteration on a new, open company database of the provider, with
// the table-existence switch on as the year opening has it. Making and dropping the
// database and check (whether work left the company complete) are not timed. The label
// states how the engine syncs its commits.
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
    state.SetLabel(durability(*d));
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

// In-memory work on 100,000 rows of 40 fields (Filter, Sort and Find), and sorts of a
// million rows.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>
#include "benchsupport.h"
#include "company/recordset.h"
#include "rs_benchdata.h"

namespace {

Recordset& rows() {
  static Recordset* rs = [] {
    auto* r = new Recordset;
    for (const DbColumn& c : rs_bench::columns())
      r->Fields().Append(c.name, c.adoType, c.definedSize);
    r->Open();
    for (int i = 0; i < rs_bench::kRows; ++i) {
      r->AddNew();
      for (int f = 0; f < rs_bench::kFields; ++f) r->Fields(f).SetValue(rs_bench::value(i, f));
      r->Update();
    }
    return r;
  }();
  return *rs;
}

void BM_Filter(benchmark::State& state, const char* criteria) {
  Recordset& rs = rows();
  for (auto _ : state) {
    if (!rs.SetFilter(criteria)) state.SkipWithError(rs.LastError().toUtf8().constData());
    benchmark::DoNotOptimize(rs.RecordCount());
  }
  state.counters["visible"] = rs.RecordCount();
  rs.SetFilter(QString());
}
BENCHMARK_CAPTURE(BM_Filter, like_and_number, "T01 LIKE '*abta*' AND N01 > 20000")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, text_equal_or_date, "T02 = 'karo' OR D01 < #01.03.2020#")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Filter, currency_range, "C01 >= 100 AND C01 < 5000.5")
    ->Unit(benchmark::kMillisecond);

void BM_Sort(benchmark::State& state, const char* sort) {
  Recordset& rs = rows();
  for (auto _ : state) {
    if (!rs.SetSort(sort)) state.SkipWithError(rs.LastError().toUtf8().constData());
    benchmark::DoNotOptimize(rs.AbsolutePosition());
  }
  rs.SetSort(QString());
}
BENCHMARK_CAPTURE(BM_Sort, text_then_date_desc, "T01, D01 DESC")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, currency_desc, "C01 DESC")->Unit(benchmark::kMillisecond);

// A million rows of four fields, for the sorts: a text of the benchmark's kind, a whole
// number, a date and a second text.
Recordset& million() {
  static Recordset* rs = [] {
    auto* r = new Recordset;
    const QVector<DbColumn> all = rs_bench::columns();
    const int fields[] = {0, 16, 36, 1};  // T01, N01, D01, T02
    for (int f : fields) r->Fields().Append(all[f].name, all[f].adoType, all[f].definedSize);
    r->Open();
    for (int i = 0; i < 1000000; ++i) {
      r->AddNew();
      for (int k = 0; k < 4; ++k) r->Fields(k).SetValue(rs_bench::value(i, fields[k]));
      r->Update();
    }
    return r;
  }();
  return *rs;
}

// Sorting the million rows by a text, and by a number as the yardstick: a text sort should
// cost a small multiple of a numeric one.
void BM_SortMillion(benchmark::State& state, const char* sort) {
  Recordset& rs = million();
  for (auto _ : state) {
    if (!rs.SetSort(sort)) state.SkipWithError(rs.LastError().toUtf8().constData());
    benchmark::DoNotOptimize(rs.AbsolutePosition());
  }
  rs.SetSort(QString());
}
BENCHMARK_CAPTURE(BM_SortMillion, text, "T01")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortMillion, number, "N01")->Unit(benchmark::kMillisecond);

// The yardstick of the number sort: std::sort of the same million values, copied in the rows'
// order each time.
void BM_StdSortMillion(benchmark::State& state) {
  Recordset& rs = million();
  const int field = rs.FieldIndex(QStringLiteral("N01"));
  std::vector<int32_t> values;
  values.reserve(size_t(rs.VisibleRowCount()));
  for (int i = 0; i < rs.VisibleRowCount(); ++i) values.push_back(rs.ValueAt(i, field).toInt());
  for (auto _ : state) {
    std::vector<int32_t> v = values;
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}
BENCHMARK(BM_StdSortMillion)->Unit(benchmark::kMillisecond);

const bool checks =
    benchsupport::Ratio("text sort over numeric sort, 1,000,000 rows", "BM_SortMillion/text",
                        "BM_SortMillion/number", 3) &&
    benchsupport::Ratio("numeric sort over std::sort of the same values, 1,000,000 rows",
                        "BM_SortMillion/number", "BM_StdSortMillion", 1.5);

void BM_FindMissing(benchmark::State& state) {
  Recordset& rs = rows();
  for (auto _ : state) {
    rs.MoveFirst();
    benchmark::DoNotOptimize(rs.Find("T03 = 'nema'"));
  }
}
BENCHMARK(BM_FindMissing)->Unit(benchmark::kMillisecond);

}  // namespace

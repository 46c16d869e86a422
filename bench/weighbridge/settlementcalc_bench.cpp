// The full calculation of a settlement of 1,000 weighing notes (target: at most 20 ms).
#include <benchmark/benchmark.h>
#include "weighbridge/reckoning/settlementcalc.h"

namespace {

vaga_obracun::Input settlement(int rows) {
  using namespace vaga_standard;
  vaga_obracun::Input in;
  in.year = 2025;
  PurchaseStandard& s = in.standard;
  s.ULKALO = 0.5f;
  s.IZKALO = 0.3f;
  for (int p = 0; p < kFactorProperties; ++p)
    s.DEF[p] = {float(2 + p), p % 2 ? SettleOn::Price : SettleOn::Quantity, true, true};
  s.DEFVLATRS = QStringLiteral("14000000;16004500;18009000;20013500;22018000");
  s.OTKCIJTABIND = true;
  s.TROOTK = Currency::fromInt(3);
  s.TROIZL = Currency::fromInt(2);
  in.OOTSUSCIJ = Currency::fromInt(12);
  in.PART_VRN = 1;
  in.VAGADART_POR = QStringLiteral("13");
  in.DPOR = vaga_obracun::TaxGroup{13, 0};
  in.DCFG_PDV_STOPA = 25;
  for (int i = 0; i < rows; ++i) {
    vaga_obracun::Row r;
    r.ODVNAT = 8000 + (i * 37) % 9000;
    for (int p = 0; p < kProperties; ++p) r.ODV[p] = float(1 + (i + p) % 7) + 0.1f * float(p);
    if (i % 5 == 0) r.ODV[PRI].reset();
    r.OTKCIJ = Currency::fromInt(200 + i % 25);
    in.rows.push_back(r);
  }
  return in;
}

void BM_ObracunIzracun(benchmark::State& state) {
  const vaga_obracun::Input in = settlement(int(state.range(0)));
  for (auto _ : state) {
    vaga_obracun::Result r;
    QString error;
    if (!vaga_obracun::ObracunIzracun(in, r, error)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ObracunIzracun)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

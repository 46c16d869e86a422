// One keystroke in a price field of a 200-line procurement document: the field's rule
// recomputes the line, its figures go back into the editor's number boxes, and the totals of
// the working line set and the VAT summary from the lines are summed again.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <vector>

#include "benchsupport.h"
#include "company/recordset.h"
#include "procurement/documents/procdocument.h"
#include "procurement/documents/procline.h"
#include "procurement/reckoning/pricechain.h"
#include "procurement/reckoning/vatsummary.h"
#include "ui/tdbnumber.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_procurement";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

void BM_PriceFieldKeystroke200Lines(benchmark::State& state) {
  application();
  auto lines = procdoc::TmpRs991();
  pricechain::Context ctx;
  ctx.unitType = 4;
  pricechain::LastSeen last;
  const double rates[] = {25, 13, 5, 0};
  for (int i = 0; i < 200; ++i) {
    procline::Stavka s;
    s.poz = i + 1;
    s.l.art = QStringLiteral("A%1").arg(i);
    s.l.vp = QStringLiteral("R");
    s.l.kol = 1 + i % 17;
    s.l.bfc = 3.5 + i;
    s.l.sr = i % 3 * 5;
    s.l.szt = 2;
    s.l.stp = rates[i % 4];
    s.por = QStringLiteral("P25");
    pricechain::FieldLeft(s.l, ctx, last, pricechain::Field::Kol);
    procline::Upisi(*lines, s, true, {});
  }
  // The editor's number boxes the recomputed line is shown in.
  std::vector<std::unique_ptr<TdbNumber>> boxes(30);
  for (auto& b : boxes) {
    b = std::make_unique<TdbNumber>();
    b->setDisplayFormat(QStringLiteral("###,###,##0.00##"));
  }
  procline::Stavka edited = procline::Procitaj(*lines, 100);
  pricechain::Remember(edited.l, last);
  double price = edited.l.bfc;
  vatsummary::PdvRekap pdv;
  for (auto _ : state) {
    price += 0.01;
    edited.l.bfc = price;
    pricechain::FieldLeft(edited.l, ctx, last, pricechain::Field::Bfc);
    const double shown[] = {edited.l.bfv, edited.l.ir, edited.l.nfv, edited.l.nfc, edited.l.izt,
                            edited.l.nv,  edited.l.nc, edited.l.sm,  edited.l.im,  edited.l.cbp,
                            edited.l.vbp, edited.l.ip, edited.l.cpn, edited.l.vpn, edited.l.csp,
                            edited.l.vsp, edited.l.c5, edited.l.m5,  edited.l.kol, edited.l.bfc};
    for (size_t i = 0; i < std::size(shown); ++i) boxes[i]->setValue(shown[i]);
    procdoc::Totals t = procdoc::Zbroj(*lines) - procdoc::RowAmounts(*lines, 100);
    t += procline::Razlika(*lines, edited, true);
    vatsummary::FromLines(pdv, *lines);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(pdv);
  }
  state.SetLabel("200 lines");
}
BENCHMARK(BM_PriceFieldKeystroke200Lines)->Unit(benchmark::kMillisecond);

const bool checks = benchsupport::Limit("procurement: one keystroke in a price field, 200 lines",
                                        "BM_PriceFieldKeystroke200Lines", "", 10, " ms");

}  // namespace

// The scale indicator readers: scanning a megabyte of frames (at most 50 ms), and the way of
// one frame from the serial line to the shown weight (at most 50 ms).
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include "support/ptypair.h"
#include "weighbridge/device/scalereader.h"
#include "weighbridge/indicatorframes.h"
#include "weighbridge/reckoning/framescan.h"
#include "weighbridge/reckoning/scalereading.h"

namespace {

QCoreApplication& application() {
  static int argc = 1;
  static char name[] = "bench_weighbridge";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* a = new QCoreApplication(argc, argv);
  return *a;
}

QByteArray megabyteOf(const indicator::Type& t) {
  QByteArray stream;
  stream.reserve((1 << 20) + 64);
  for (int i = 0; stream.size() < (1 << 20); ++i)
    stream += t.frame(QByteArray::number(10000 + i % 9000));
  return stream;
}

// A megabyte of frames as the port delivers it, in reads of 4 KB, up to the last reading.
void BM_ScanMegabyte(benchmark::State& state) {
  const indicator::Type& t = indicator::kTypes[state.range(0)];
  state.SetLabel(t.name);
  const QByteArray stream = megabyteOf(t);
  for (auto _ : state) {
    weighbridge::ScanState scan;
    qsizetype frames = 0;
    QByteArray last;
    for (qsizetype at = 0; at < stream.size(); at += 4096) {
      weighbridge::FrameScan s = weighbridge::ScanFrames(
          t.rule, scan,
          QByteArrayView(stream).sliced(at, qMin<qsizetype>(4096, stream.size() - at)));
      frames += s.frames.size();
      if (!s.frames.isEmpty()) last = s.frames.constLast();
      scan = std::move(s.state);
    }
    benchmark::DoNotOptimize(weighbridge::ReadFrame(t.rule, last));
    benchmark::DoNotOptimize(frames);
  }
  state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_ScanMegabyte)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The same megabyte in one piece, as after a long stall of the event loop.
void BM_ScanMegabyteAtOnce(benchmark::State& state) {
  const indicator::Type& t = indicator::kTypes[state.range(0)];
  state.SetLabel(t.name);
  const QByteArray stream = megabyteOf(t);
  for (auto _ : state) {
    weighbridge::FrameScan s = weighbridge::ScanFrames(t.rule, {}, stream);
    benchmark::DoNotOptimize(weighbridge::ReadFrame(t.rule, s.frames.constLast()));
  }
  state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_ScanMegabyteAtOnce)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One frame written to a pseudo-terminal until the reader shows its weight.
void BM_FrameToShownWeight(benchmark::State& state) {
  application();
  const indicator::Type& t = indicator::kTypes[state.range(0)];
  state.SetLabel(t.name);
  pty::PtyPair line;
  weighbridge::ScaleReader reader;
  const weighbridge::ScalePort port{line.device(), QStringLiteral("9600"), QStringLiteral("8"),
                                    QStringLiteral("None"), QStringLiteral("1")};
  if (!line.ok() || !reader.Open(t.rule, port)) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  line.Write(indicator::kLeadIn);
  const char* const weights[] = {"12340", "12360"};
  int i = 0;
  for (auto _ : state) {
    const char* w = weights[i++ % 2];
    const QString want = QString::fromLatin1(w);
    const QByteArray f = t.frame(w);
    line.Write(f);
    if (!pty::WaitUntil([&] { return reader.reading().display == want; }, 1000)) {
      state.SkipWithError("the weight did not arrive");
      break;
    }
  }
}
BENCHMARK(BM_FrameToShownWeight)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

#include <benchmark/benchmark.h>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include "report/reportdocument.h"
#include "report/reporttable.h"

namespace {

QGuiApplication& guiApp() {
  static int argc = 1;
  static char name[] = "bench_report";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication a(argc, argv);
  return a;
}

const char* kFormat = "<6%|<7%|<9%|<9%|<9%|<7%|>7%|<7%|>7%|>7%|^5%|^5%|^5%|^5%|^5%";

// A landscape list like the weighing reports: page texts, captions from the page-start
// hook, one framed two-row table per note.
void buildList(ReportDocument& doc, int notes) {
  doc.pageSetup.landscape = true;
  doc.setHeaderText(
      QStringLiteral("Žitar d.o.o.\nHR-31000 Osijek, Vukovarska 12\nOIB: 12345678901||Datum: "
                     "05.03.2024\nVrijeme: 07:09\nStranica: %d"));
  doc.setFooterText(QStringLiteral("|Nostrel 1.0.0|"));
  doc.onPageStart = [](ReportDocument& d) {
    ReportTable t(QString::fromLatin1(kFormat), TableBorder::BoxColumns);
    t.fill = QColor(191, 191, 191);
    t.setFont(ReportFont{QStringLiteral("Arial"), 7});
    t.addRow({QString(), QStringLiteral("Broj odvage"), QStringLiteral("Vlasnik"),
              QStringLiteral("Isporučitelj"), QStringLiteral("Primatelj"),
              QStringLiteral("Datum i"), QStringLiteral("Količina(kg)"), QStringLiteral("Datum i"),
              QStringLiteral("Količina(kg)"), QStringLiteral("Količina(kg)"),
              QStringLiteral("Vlaga(%)"), QStringLiteral("Prim.(%)"), QStringLiteral("C.pr.(%)"),
              QStringLiteral("B.pr.(%)"), QStringLiteral("Def.(%)")});
    d.addTable(t);
  };
  doc.startDoc();
  for (int i = 0; i < notes; ++i) {
    ReportTable t(QString::fromLatin1(kFormat), TableBorder::BoxColumns);
    t.setFont(ReportFont{QStringLiteral("Arial"), 7});
    t.addRow({QStringLiteral("05.03.2024"), QStringLiteral("0001/V01/%1").arg(i),
              QStringLiteral("OPG Horvat Ivan"), QStringLiteral("Agro Čepin d.o.o."),
              QStringLiteral("Silos Đakovo"), QStringLiteral("05.03.2024"),
              QStringLiteral("%1").arg(30000 + i), QStringLiteral("05.03.2024"),
              QStringLiteral("12000"), QStringLiteral("%1").arg(18000 + i), QStringLiteral("14,5"),
              QStringLiteral("2,1"), QStringLiteral("0,3"), QStringLiteral("0,2"),
              QStringLiteral("1,1")});
    t.addRow({QString(), QStringLiteral("OB-%1").arg(i), QStringLiteral("Osijek"),
              QStringLiteral("Čepin"), QStringLiteral("Đakovo"), QStringLiteral("07:09:30"),
              QString(), QStringLiteral("08:10:00"), QString(), QString(), QStringLiteral("1,2"),
              QStringLiteral("0,1"), QStringLiteral("0,0"), QStringLiteral("76"),
              QStringLiteral("12,4")});
    t.row(0).font.size = 7;
    t.row(1).font.size = 7;
    doc.addTable(t);
  }
  doc.endDoc();
}

// The most notes that still fit on the given number of pages.
int notesForPages(int pages) {
  int lo = 1, hi = 4000;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    ReportDocument probe;
    buildList(probe, mid);
    if (probe.pageCount() <= pages)
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

void BM_TableReport50PagesToPdf(benchmark::State& state) {
  guiApp();
  const int notes = notesForPages(50);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
  int pages = 0;
  for (auto _ : state) {
    ReportDocument doc;
    buildList(doc, notes);
    pages = doc.pageCount();
    if (!doc.writePdf(pdf)) state.SkipWithError("PDF not written");
  }
  state.counters["pages"] = pages;
  state.counters["notes"] = notes;
}
BENCHMARK(BM_TableReport50PagesToPdf)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_TableReport50PagesLayoutOnly(benchmark::State& state) {
  guiApp();
  const int notes = notesForPages(50);
  for (auto _ : state) {
    ReportDocument doc;
    buildList(doc, notes);
    benchmark::DoNotOptimize(doc.pageCount());
  }
}
BENCHMARK(BM_TableReport50PagesLayoutOnly)->Unit(benchmark::kMillisecond);

}  // namespace

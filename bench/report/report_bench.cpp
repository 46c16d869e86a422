#include <benchmark/benchmark.h>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include "benchsupport.h"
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

// The two ways a list flows down its pages, 80,000 lines each, to the last page and the PDF
// written (what printing and the PDF wait for): a one-row framed table per line under a
// caption the page-start hook draws (the partner, stock and database lists), and plain
// paragraphs.
void tableLines(ReportDocument& doc, int lines) {
  const QString format = QStringLiteral("<8%|<12%|<40%|<20%|>10%|>10%");
  doc.setHeaderText(QStringLiteral("Žitar d.o.o.\nHR-31000 Osijek||Stranica: %d"));
  doc.setFooterText(QStringLiteral("|Nostrel 1.0.0|"));
  doc.onPageStart = [format](ReportDocument& d) {
    ReportTable t(format, TableBorder::BoxColumns);
    t.fill = QColor(191, 191, 191);
    t.addRow({QStringLiteral("Rbr."), QStringLiteral("Šifra"), QStringLiteral("Naziv"),
              QStringLiteral("Mjesto"), QStringLiteral("Količina"), QStringLiteral("Iznos")});
    d.addTable(t);
  };
  doc.startDoc();
  for (int i = 1; i <= lines; ++i) {
    ReportTable t(format, TableBorder::BoxColumns);
    t.addRow({QString::number(i) + QLatin1Char('.'), QStringLiteral("%1").arg(100000 + i),
              QStringLiteral("Žitopromet d.o.o. poslovnica %1").arg(i % 300),
              i % 2 ? QStringLiteral("Osijek") : QStringLiteral("Čepin"),
              QString::number(i * 7 % 100000), QStringLiteral("%1,%2").arg(i * 13).arg(i % 100)});
    doc.addTable(t);
  }
  doc.endDoc();
}

void paragraphLines(ReportDocument& doc, int lines) {
  doc.setHeaderText(QStringLiteral("Žitar d.o.o.||Stranica: %d"));
  doc.startDoc();
  for (int i = 1; i <= lines; ++i)
    doc.paragraph(QStringLiteral("%1. Primka %2 skladište 01, dobavljač Agro Čepin, iznos %3")
                      .arg(i)
                      .arg(200000 + i)
                      .arg(i * 17 % 100000));
  doc.endDoc();
}

void wholeDocument(benchmark::State& state, void (*build)(ReportDocument&, int)) {
  guiApp();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
  double layoutMs = 0, pdfMs = 0;
  int runs = 0, pages = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    ReportDocument doc;
    build(doc, 80000);
    const auto t1 = std::chrono::steady_clock::now();
    if (!doc.writePdf(pdf)) {
      state.SkipWithError("PDF not written");
      return;
    }
    const auto t2 = std::chrono::steady_clock::now();
    pages = doc.pageCount();
    layoutMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
    pdfMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++runs;
  }
  state.counters["layout_ms"] = layoutMs / runs;
  state.counters["pdf_ms"] = pdfMs / runs;
  state.counters["pages"] = pages;
}
BENCHMARK_CAPTURE(wholeDocument, TableLines80000, tableLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(wholeDocument, Paragraphs80000, paragraphLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

const bool checks =
    benchsupport::Limit("80,000 table lines to the last page", "wholeDocument/TableLines80000",
                        "layout_ms", 10000, " ms") &&
    benchsupport::Limit("80,000 table lines and their PDF", "wholeDocument/TableLines80000", "",
                        10000, " ms") &&
    benchsupport::Limit("80,000 paragraphs to the last page", "wholeDocument/Paragraphs80000",
                        "layout_ms", 10000, " ms") &&
    benchsupport::Limit("80,000 paragraphs and their PDF", "wholeDocument/Paragraphs80000", "",
                        10000, " ms");

}  // namespace

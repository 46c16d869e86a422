// The transaction picker over 50,000 open ledger items (KORVENA_BENCH_OPENITEMS sets another
// number), as the journal-line entry hands them over: the opening, and an invoice number
// typed into the filter bar key by key.
#include "codes/sy_tmprs.h"
#include "company/recordset.h"
#include "lookup/sy_brtra.h"
#include "support/testcontext.h"
#include "ui/sygrid.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include "benchsupport.h"

namespace {

int openItems() {
  static const int n = qEnvironmentVariableIsSet("KORVENA_BENCH_OPENITEMS")
                           ? qEnvironmentVariableIntValue("KORVENA_BENCH_OPENITEMS")
                           : 50000;
  return n;
}

// The open items of one account and partner, built in memory as the entry forms build them.
std::unique_ptr<Recordset> items() {
  auto rs = sy_tmprs::TmpRsFOST();
  if (!rs || (!rs->IsOpen() && !rs->Open())) return nullptr;
  const QDate start(2024, 1, 1);
  for (int i = 0; i < openItems(); ++i) {
    rs->AddNew();
    rs->Fields(QStringLiteral("FOST_ISP")).SetValue(QStringLiteral("TEM"));
    rs->Fields(QStringLiteral("FOST_RBR")).SetValue(1 + i / 20);
    rs->Fields(QStringLiteral("FOST_POZ")).SetValue(1 + i % 20);
    rs->Fields(QStringLiteral("FOST_DAT")).SetValue(start.addDays(i % 360));
    rs->Fields(QStringLiteral("FOST_VPR")).SetValue(i % 4 + 1);
    rs->Fields(QStringLiteral("FOST_KON")).SetValue(QStringLiteral("1200"));
    rs->Fields(QStringLiteral("FOST_ANS")).SetValue(QStringLiteral("100"));
    rs->Fields(QStringLiteral("FOST_RAC")).SetValue(QStringLiteral("R-%1/2024").arg(i));
    rs->Fields(QStringLiteral("FOST_DVO")).SetValue(start.addDays(i % 360));
    rs->Fields(QStringLiteral("FOST_VAL")).SetValue(start.addDays(i % 360 + 30));
    rs->Fields(QStringLiteral("FOST_DUG")).SetValue(double(i % 1000) * 1.25);
    rs->Fields(QStringLiteral("FOST_POT")).SetValue(double(i % 700) * 0.5);
    rs->Fields(QStringLiteral("FOST_TXT")).SetValue(QStringLiteral("Račun kupca %1").arg(i));
    rs->Fields(QStringLiteral("SLOG_SEL")).SetValue(0);
    rs->Update();
  }
  rs->MoveFirst();
  return rs;
}

// The picker opened on the items: counters for the opening (from the call until the window
// runs its event loop, drawn) and for each key of an invoice number typed into the filter
// bar (the list filtered and the window drawn), the median and the slowest; then the row
// is chosen with Enter and the caller's field filled.
void BM_PickerOpenAndFilter(benchmark::State& state) {
  TestContext t;
  auto rs = items();
  if (!rs) return state.SkipWithError("no items");
  QWidget form;
  auto* field = new QLineEdit(&form);
  field->setObjectName(QStringLiteral("tdbt_fpgp_rac"));
  form.show();
  const QString typed = QStringLiteral("R-49999/");
  const QString wanted = QStringLiteral("R-%1/2024").arg(openItems() - 1);
  std::vector<double> opens, keys, slowest;
  for (auto _ : state) {
    field->clear();
    rs->SetFilter(QString());
    rs->SetSort(QString());
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [&] {
      sy_brtra* p = sy_brtra::Current();
      p->repaint();
      opens.push_back(double(clock.nsecsElapsed()) / 1e6);
      QLineEdit* filter = p->TDBGrid1->filterEditor(0);
      double worst = 0;
      for (const QChar ch : typed) {
        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(filter, &press);
        p->repaint();
        const double ms = double(key.nsecsElapsed()) / 1e6;
        keys.push_back(ms);
        worst = std::max(worst, ms);
      }
      slowest.push_back(worst);
      QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(filter, &enter);
    });
    sy_brtra::LookUpTra(QStringLiteral("FOSTXXXX"), rs.get(), &form,
                        {{QStringLiteral("tdbt_fpgp_rac"), QStringLiteral("FOST_RAC")}});
    if (openItems() == 50000 && field->text() != wanted) return state.SkipWithError("not chosen");
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["open_ms"] = median(opens);
  state.counters["key_ms"] = median(keys);
  state.counters["slowest_key_ms"] = median(slowest);
  state.counters["items"] = openItems();
}
BENCHMARK(BM_PickerOpenAndFilter)->Unit(benchmark::kMillisecond);

const bool checks = benchsupport::Limit("picker: opening on the open items",
                                        "BM_PickerOpenAndFilter", "open_ms", 500, " ms") &&
                    benchsupport::Limit("picker: slowest key typed into the filter",
                                        "BM_PickerOpenAndFilter", "slowest_key_ms", 100, " ms");

}  // namespace

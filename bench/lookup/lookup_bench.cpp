// The partner lookup over a million partners on SQLite (KORVENA_BENCH_PARTNERS sets another
// number): the caller's recordset, and the browser's opening with a name typed into the
// filter bar key by key, with the process's memory.
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "lookup/sy_brsif.h"
#include "schema/sy_table.h"
#include "support/testcontext.h"

#include "ui/sygrid.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include "benchsupport.h"

namespace {

int partners() {
  static const int n = qEnvironmentVariableIsSet("KORVENA_BENCH_PARTNERS")
                           ? qEnvironmentVariableIntValue("KORVENA_BENCH_PARTNERS")
                           : 1000000;
  return n;
}

// The process's peak resident memory so far, in MB.
double peakMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// One company with the partners, made once.
struct PartnerCompany {
  TestContext t;
  SyLibClsCompany company;
  SyLibClsDataBase db;
  bool ok = false;

  PartnerCompany() {
    db.DatabasePath = t.dataDir();
    db.DatabaseName = QStringLiteral("KVDAT.db");
    company.CompanyGod = QStringLiteral("2024");
    t.ctx.company = &company;
    t.ctx.dbCompany = &db;
    t.ctx.CheckTableExist = 1;
    ok = db.Connection_Open() && sy_table::Table103(db) && fill();
  }

  bool fill() {
    static const char* first[] = {"Agro",  "Zrno", "Mlin",  "Žito",      "Polje",
                                  "Silos", "Klas", "Sjeme", "Đakovačka", "Čvor"};
    static const char* second[] = {"trgovina", "zadruga", "commerce", "obrt",
                                   "farma",    "promet",  "servis",   "grupa"};
    static const char* places[] = {"Osijek", "Vukovar",        "Vinkovci", "Đakovo",
                                   "Našice", "Slavonski Brod", "Zagreb"};
    DbConnection& conn = db.Connection();
    DbTransaction tx(conn);
    constexpr int perStatement = 250;
    for (int start = 0; start < partners(); start += perStatement) {
      QStringList rows;
      QVariantList params;
      for (int i = start; i < std::min(start + perStatement, partners()); ++i) {
        rows << QStringLiteral("(?, ?, ?, ?, ?, ?)");
        params << QString::number(100000 + i)
               << QStringLiteral("%1 %2 %3 d.o.o.").arg(first[i % 10], second[(i / 10) % 8]).arg(i)
               << QString::fromUtf8(places[i % 7]) << QStringLiteral("Ulica %1").arg(i % 300)
               << QStringLiteral("%1").arg(10000000000LL + i * 7919LL) << 0;
      }
      if (!conn.exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_ULI, "
                                    "PART_OIB, PART_AKT) VALUES ") +
                         rows.join(u','),
                     params))
        return false;
    }
    return tx.commit();
  }
};

PartnerCompany& company() {
  static PartnerCompany c;
  return c;
}

// The caller's recordset, as the shared partner recordset opens it: every column when rows
// may be added from the picker, else fourteen, read-only.
void BM_PartnerRecordsetOpen(benchmark::State& state) {
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  const QString sql = state.range(0)
                          ? QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF")
                          : QStringLiteral(
                                "SELECT PART_SIF, PART_SN, PART_NAZ, PART_ULI, PART_PTT, PART_MJE, "
                                "PART_OIB, PART_MBR, PART_ORAB, PART_BDAN, PART_TXT, PART_SDUG, "
                                "PART_SPOT, PART_AKT FROM PART ORDER BY PART_SIF");
  for (auto _ : state) {
    Recordset rs;
    if (!rs.Open(sql, c.db.Connection(), {},
                 state.range(0) ? RsLock::Optimistic : RsLock::ReadOnly))
      return state.SkipWithError("open");
    benchmark::DoNotOptimize(rs.RecordCount());
  }
}
BENCHMARK(BM_PartnerRecordsetOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// What the opening does to the list without the window: the layout, the sort by the first
// column, and a name typed into the filter bar.
void BM_PartnerListSortAndFilter(benchmark::State& state) {
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), c.db.Connection()))
    return state.SkipWithError("open");
  for (auto _ : state) {
    rs.SetFilter(QString());
    rs.SetSort(QString());
    const GridLayout g = GridLayout::Build(QStringLiteral("PART"), LayoutSettings::FromSession());
    rs.SetSort(g.columns[0].field + QStringLiteral(" ASC"));
    rs.SetFilter(QStringLiteral("PART_NAZ LIKE '%Đakovačka grupa 1998%'"));
    if (rs.RecordCount() < 1 ||
        rs.Fields(QStringLiteral("PART_SIF")).Value().toString() != u"101998")
      return state.SkipWithError("not found");
  }
}
BENCHMARK(BM_PartnerListSortAndFilter)->Unit(benchmark::kMillisecond);

// The partner picker as a form opens it: the caller's recordset is read, the browser opens,
// the name is typed into the filter bar key by key (each key filters the list, and the window
// is drawn), the partner is chosen and the caller's field filled. Counters: the opening up to
// the first key, the list's reading included, each key's time (the median and the slowest),
// and the process's peak memory.
void BM_PartnerLookupOpenAndFind(benchmark::State& state) {
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  QWidget form;
  auto* field = new QLineEdit(&form);
  field->setObjectName(QStringLiteral("txt_part_sif"));
  form.show();
  const QString name = QStringLiteral("Đakovačka grupa 1998");
  std::vector<double> opens, keys, slowest;
  for (auto _ : state) {
    field->clear();
    QElapsedTimer clock;
    clock.start();
    Recordset rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), c.db.Connection()))
      return state.SkipWithError("open");
    QTimer::singleShot(0, [&] {
      opens.push_back(double(clock.nsecsElapsed()) / 1e6);
      sy_brsif* b = sy_brsif::Current();
      QLineEdit* filter = b->TDBGrid1->filterEditor(0);
      double worst = 0;
      for (const QChar ch : name) {
        QElapsedTimer key;
        key.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(filter, &press);
        QCoreApplication::processEvents();
        const double ms = double(key.nsecsElapsed()) / 1e6;
        keys.push_back(ms);
        worst = std::max(worst, ms);
      }
      slowest.push_back(worst);
      b->TDBGrid1->setFocus();
      QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(b->TDBGrid1, &enter);
    });
    sy_brsif::LookUpSif(QStringLiteral("PART"), &rs, &form,
                        {{QStringLiteral("txt_part_sif"), QStringLiteral("PART_SIF")}}, false, 0, 0,
                        QString());
    if (field->text() != QLatin1String("101998")) return state.SkipWithError("not chosen");
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["open_ms"] = median(opens);
  state.counters["key_ms"] = median(keys);
  state.counters["slowest_key_ms"] = median(slowest);
  state.counters["peak_MB"] = peakMb();
  state.counters["partners"] = partners();
}
BENCHMARK(BM_PartnerLookupOpenAndFind)->Unit(benchmark::kMillisecond);

const bool checks =
    benchsupport::Limit("lookup: opening the browser", "BM_PartnerLookupOpenAndFind", "open_ms",
                        1500, " ms") &&
    benchsupport::Limit("lookup: slowest key typed into the filter", "BM_PartnerLookupOpenAndFind",
                        "slowest_key_ms", 50, " ms") &&
    benchsupport::Limit("lookup: peak memory of the process", "BM_PartnerLookupOpenAndFind",
                        "peak_MB", 600, " MB");

}  // namespace

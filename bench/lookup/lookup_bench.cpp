// The partner lookup over 20,000 partners on SQLite: the caller's recordset, and the
// browser's opening with a name typed into the filter bar.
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
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kPartners = 20000;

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
    for (int start = 0; start < kPartners; start += perStatement) {
      QStringList rows;
      QVariantList params;
      for (int i = start; i < start + perStatement; ++i) {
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
    if (rs.RecordCount() != 1) return state.SkipWithError("not found");
  }
}
BENCHMARK(BM_PartnerListSortAndFilter)->Unit(benchmark::kMillisecond);

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_lookup";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication a(argc, argv);
  return a;
}

// The partner picker over the caller's recordset: the browser opens, the name is typed into
// the filter bar key by key (each key filters the list), the partner is chosen and the
// caller's field filled.
void BM_PartnerLookupOpenAndFind(benchmark::State& state) {
  application();
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  Recordset rs;
  if (!rs.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), c.db.Connection()))
    return state.SkipWithError("open");
  QWidget form;
  auto* field = new QLineEdit(&form);
  field->setObjectName(QStringLiteral("txt_part_sif"));
  form.show();
  const QString name = QStringLiteral("Đakovačka grupa 1998");
  for (auto _ : state) {
    rs.SetFilter(QString());
    field->clear();
    QTimer::singleShot(0, [&] {
      sy_brsif* b = sy_brsif::Current();
      QLineEdit* filter = b->TDBGrid1->filterEditor(0);
      for (const QChar ch : name) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(filter, &press);
      }
      b->TDBGrid1->setFocus();
      QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(b->TDBGrid1, &enter);
    });
    sy_brsif::LookUpSif(QStringLiteral("PART"), &rs, &form,
                        {{QStringLiteral("txt_part_sif"), QStringLiteral("PART_SIF")}}, false, 0, 0,
                        QString());
    if (field->text() != QLatin1String("101998")) return state.SkipWithError("not chosen");
  }
}
BENCHMARK(BM_PartnerLookupOpenAndFind)->Unit(benchmark::kMillisecond);

}  // namespace

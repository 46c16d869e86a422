// The partner lookup over 20,000 partners on SQLite: the caller's recordset, and the
// browser's opening with a name typed into the filter bar.
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "lookup/gridlayout.h"
#include "lookup/layoutsettings.h"
#include "schema/sy_table.h"
#include "support/testcontext.h"

#include <benchmark/benchmark.h>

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

// The caller's recordset, as the shared partner recordset opens it with adding allowed.
void BM_PartnerRecordsetOpen(benchmark::State& state) {
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  for (auto _ : state) {
    Recordset rs;
    if (!rs.Open(QStringLiteral("SELECT * FROM PART ORDER BY PART_SIF"), c.db.Connection()))
      return state.SkipWithError("open");
    benchmark::DoNotOptimize(rs.RecordCount());
  }
}
BENCHMARK(BM_PartnerRecordsetOpen)->Unit(benchmark::kMillisecond);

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

}  // namespace

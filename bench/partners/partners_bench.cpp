// The partner list over 100,000 partners on SQLite, opened and searched for every active
// partner; the save of one partner with its lists, with and without the checks.
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "partners/forms/mp_e_part0.h"
#include "partners/forms/mp_e_part1.h"
#include "partners/reckoning/codechange.h"
#include "partners/reckoning/partner.h"
#include "partners/registerforms.h"
#include "schema/sy_table.h"
#include "support/testcontext.h"
#include "ui/formregistry.h"
#include "ui/sygrid.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTimer>
#include "listbench.h"

namespace {

constexpr int kPartners = 100000;

QApplication& application() {
  return listbench::Application();
}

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
    t.ctx.session.user.SUSR_LOG = QStringLiteral("pero");
    ok = db.Connection_Open() && mp_e_part1::Tables(db) && sy_table::Table107(db) &&
         sy_table::Table108(db) && fill();
  }

  bool fill() {
    static const char* first[] = {"Agro", "Zrno", "Mlin", "Žito", "Polje", "Silos", "Klas", "Čvor"};
    static const char* places[] = {"Osijek", "Vukovar", "Vinkovci", "Đakovo", "Našice"};
    DbConnection& conn = db.Connection();
    DbTransaction tx(conn);
    constexpr int perStatement = 200;
    for (int start = 0; start < kPartners; start += perStatement) {
      QStringList rows;
      QVariantList params;
      for (int i = start; i < start + perStatement; ++i) {
        rows << QStringLiteral("(?, ?, ?, ?, ?, 0, 'HR', 1, 1)");
        params << QString::number(100000 + i)
               << QStringLiteral("%1 %2 d.o.o.").arg(QString::fromUtf8(first[i % 8])).arg(i)
               << QString::fromUtf8(places[i % 5]) << QStringLiteral("Ulica %1").arg(i % 300)
               << QString::number(20000000000LL + i);
      }
      if (!conn.exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_ULI, "
                                    "PART_OIB, PART_AKT, PART_DRZ, PART_VRS, PART_VRN) VALUES ") +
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

// The list as the menu opens it, then the search of every active partner (an empty name),
// bound to the grid; the window closed.
void BM_PartnerListOpenAndSearchAll(benchmark::State& state) {
  application();
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  partners::RegisterForms(FormRegistry::Current());
  for (auto _ : state) {
    int rows = 0;
    QTimer::singleShot(0, [&] {
      auto* list = qobject_cast<mp_e_part0*>(QApplication::activeModalWidget());
      if (!list) return;
      list->Search();
      rows = list->tdbg_part()->model()->rowCount();
      list->reject();
    });
    FormRegistry::Current().Run(QStringLiteral("mp_e_part0"));
    if (rows != kPartners) return state.SkipWithError("not every partner listed");
  }
}
BENCHMARK(BM_PartnerListOpenAndSearchAll)->Unit(benchmark::kMillisecond);

partner::Lists lists() {
  partner::Lists l;
  l.banks = {{{"DZRN_BAN", "2340009"}, {"DZRN_IBAN", "HR6423400091100012348"}},
             {{"DZRN_BAN", "2484008"}, {"DZRN_IBAN", "HR1210010051863000160"}}};
  l.addresses = {{{"DAOT_SIF", "001"}, {"DAOT_NAZ", "Silos Đakovo"}}};
  l.vehicles = {{{"DVPS_SIF", "0001"}, {"DVPS_NAZ", "Mercedes"}}};
  l.notes = {
      {{"DBIL_DAT", QDateTime(QDate(2024, 3, 5), QTime(10, 30))}, {"DBIL_MTXT", "Bilješka"}}};
  return l;
}

// One partner changed and saved with two bank accounts, a delivery address, a vehicle and a
// note; with the checks (range 1) as the dialog's OK runs them, or the unit of work alone.
void BM_PartnerSaveWithLists(benchmark::State& state) {
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  Recordset list;
  if (!list.Open(QStringLiteral("SELECT * FROM PART WHERE PART_SIF = '150000'"), c.db))
    return state.SkipWithError("open");
  const partner::Lists l = lists();
  int n = 0;
  for (auto _ : state) {
    partner::Record row = {{"PART_SIF", "150000"},
                           {"PART_NAZ", QStringLiteral("Žitar %1").arg(++n)},
                           {"PART_OIB", "12345678903"},
                           {"PART_DRZ", "HR"}};
    if (state.range(0)) {
      const codelist::Result r =
          partner::Check(c.db.Connection(), row, false, {}, [](const QString&) { return true; });
      if (r.status != codelist::Result::Saved) return state.SkipWithError("refused");
    }
    if (partner::Save(list, row, l, false).status != codelist::Result::Saved)
      return state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_PartnerSaveWithLists)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A merge of one partner into another over 1,000,000 purchase lines of the business year (a
// thousand lines per partner for the first thousand partners) and every other table that holds
// partner codes; each run merges the next partner into the one after it.
void BM_PartnerMergeOverAMillionLines(benchmark::State& state) {
  PartnerCompany& c = company();
  if (!c.ok) return state.SkipWithError("no company");
  DbConnection& conn = c.db.Connection();
  static bool filled = false;
  if (!filled) {
    if (!sy_table::Table232(c.db) || !sy_table::Table241(c.db) || !sy_table::Table202(c.db))
      return state.SkipWithError("tables");
    filled = conn.exec(QStringLiteral(
        "INSERT INTO PNAB2024 (PNAB_JED, PNAB_ISP, PNAB_RBR, PNAB_DAT, PNAB_XX, PNAB_POZ, "
        "PNAB_VP, PNAB_ART, PNAB_PAR) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
        "FROM n WHERE i < 999999) SELECT '01', 'PRI', i / 10, '2024-03-01 00:00:00', 0, i % 10, "
        "'P', 'PSENICA', CAST(100000 + i % 1000 AS TEXT) FROM n"));
    if (!filled) return state.SkipWithError("lines");
  }
  static int next = 0;
  partner_codechange::Options o;
  o.businessYear = 2024;
  for (auto _ : state) {
    const QString from = QString::number(100000 + next), to = QString::number(100001 + next);
    ++next;
    const partner_codechange::Result r = partner_codechange::Change(conn, {{from, to}}, o);
    if (!r.ok) return state.SkipWithError(r.error.toStdString().c_str());
    if (r.rows < 1000) return state.SkipWithError("lines not moved");
  }
}
BENCHMARK(BM_PartnerMergeOverAMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

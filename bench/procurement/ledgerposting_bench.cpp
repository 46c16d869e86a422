// Posting 1,000 procurement documents of 20 lines each to the general ledger with their
// VAT-book rows (each document its own unit of work), on SQLite and on PostgreSQL (when the
// test command's server is there). Every run after the first replaces the entries it wrote.
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <memory>

#include "benchsupport.h"
#include "core/appcontext.h"
#include "procurement/documents/procledger.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "trade/tradedb.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

using V = QVector<QPair<QString, QVariant>>;

QVariant money(double v) {
  return QVariant::fromValue(Currency::fromDouble(v));
}

bool insert(DbConnection& c, const QString& table, const V& v) {
  tradedb::RowInserter in(c, table);
  return in.insert(v);
}

std::unique_ptr<TestCompanyDb> company(const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  auto d = std::make_unique<TestCompanyDb>(provider);
  d->t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  d->t.ctx.session.settings.DCFG_FIN_APDVK = 1;
  d->t.ctx.CheckTableExist = 1;
  if (!d->open()) return nullptr;
  for (int n : {5, 101, 102, 103, 104, 107, 121, 123, 129, 186, 201, 202, 208, 210, 231, 232, 751})
    if (!sy_table::TableByNumber(d->db, n, QString())) return nullptr;
  DbConnection& c = d->conn();
  DbTransaction tx(c);
  bool ok = insert(c, "PJED", {{"PJED_SIF", "01"}, {"PJED_NAZ", "Veleprodaja"}, {"PJED_TIP", 4}}) &&
            insert(c, "RISP", {{"RISP_SIF", "KAL"}, {"RISP_VRS", 111}, {"RISP_TIP", 1}}) &&
            insert(c, "PART", {{"PART_SIF", "1"}, {"PART_NAZ", "Dobavljač d.o.o."}}) &&
            insert(c, "DSKF",
                   {{"DSKF_JED", "01"},
                    {"DSKF_ISP", "KAL"},
                    {"DSKF_TJED", 4},
                    {"DSKF_N_UDOB", 1},
                    {"DSKF_N_KDOB", "2200"},
                    {"DSKF_N_UPOR", 1},
                    {"DSKF_N_XPOR", 1},
                    {"DSKF_N_UZR", 1},
                    {"DSKF_N_XZR", 1}});
  for (const auto& [por, sp, acc] : {std::tuple{"P25", 25.0, "14"}, {"P13", 13.0, "13"}})
    ok = ok && insert(c, "DPOR",
                      {{"DPOR_SIF", por},
                       {"DPOR_SP1", sp},
                       {"DPOR_KTOPPO", QStringLiteral("14") + acc},
                       {"DPOR_KTOZAL", QStringLiteral("66") + acc}});
  tradedb::RowInserter docs(c, QStringLiteral("ZNAB2024")), lines(c, QStringLiteral("PNAB2024"));
  for (int rbr = 1; ok && rbr <= 1000; ++rbr) {
    const QVariant day = QDateTime(QDate(2024, 1 + rbr % 12, 1 + rbr % 28), QTime(0, 0));
    ok = docs.insert({{"ZNAB_JED", "01"},
                      {"ZNAB_ISP", "KAL"},
                      {"ZNAB_RBR", rbr},
                      {"ZNAB_DAT", day},
                      {"ZNAB_PAR", "1"},
                      {"ZNAB_BPI", QStringLiteral("R-%1").arg(rbr)},
                      {"ZNAB_DPI", day},
                      {"ZNAB_PDVK_Z", 1},
                      {"ZNAB_PDVK_1PDVOBR", 1},
                      {"ZNAB_PDVK_1RACUK", money(2230)},
                      {"ZNAB_PDVK_1OSN25", money(1000)},
                      {"ZNAB_PDVK_1OSN13", money(1000)},
                      {"ZNAB_PDVK_1P25MO", money(250)},
                      {"ZNAB_PDVK_1P13MO", money(130)},
                      {"ZNAB_PDVK_1PORUK", money(380)},
                      {"ZNAB_IZNPLA", money(2230)}});
    for (int poz = 1; ok && poz <= 20; ++poz)
      ok = lines.insert({{"PNAB_JED", "01"},
                         {"PNAB_ISP", "KAL"},
                         {"PNAB_RBR", rbr},
                         {"PNAB_POZ", poz},
                         {"PNAB_ART", QStringLiteral("A%1").arg(poz)},
                         {"PNAB_POR", poz % 2 ? "P25" : "P13"},
                         {"PNAB_NFV", money(100)},
                         {"PNAB_NV", money(100)},
                         {"PNAB_IP", money(poz % 2 ? 25 : 13)},
                         {"PNAB_VSP", money(poz % 2 ? 125 : 113)}});
  }
  if (!ok || !tx.commit()) return nullptr;
  return d;
}

void postingOf1000(benchmark::State& state, const std::string& provider) {
  const std::unique_ptr<TestCompanyDb> d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  procledger::Kriterij k;
  k.jed = QStringLiteral("01");
  k.isp = QStringLiteral("KAL");
  k.rbrOd = 1;
  k.rbrDo = 1000;
  k.datOd = QDate(2024, 1, 1);
  k.datDo = QDate(2024, 12, 31);
  k.finIsp = QStringLiteral("UR1");
  k.finRbr = 1;
  k.finDat = QDate(2024, 1, 1);
  for (auto _ : state) {
    procledger::Knjizenje run(d->conn(), nullptr);
    QString why;
    if (!run.Pripremi(k, &why)) {
      state.SkipWithError(qPrintable(why));
      return;
    }
    const procledger::Knjizenje::Rezultat r = run.Izvedi([](const QString&) {}, {});
    if (r.knjizeno != 1000) {
      state.SkipWithError("not every document was posted");
      return;
    }
  }
}

void BM_ProcurementPostingOf1000SQLite(benchmark::State& state) {
  postingOf1000(state, "ACCESS");
}
void BM_ProcurementPostingOf1000PostgreSQL(benchmark::State& state) {
  postingOf1000(state, "MSSQL");
}
BENCHMARK(BM_ProcurementPostingOf1000SQLite)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ProcurementPostingOf1000PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

const bool checks =
    benchsupport::Limit("procurement: 1,000 documents of 20 lines posted, SQLite",
                        "BM_ProcurementPostingOf1000SQLite", "", 10000, " ms") &&
    benchsupport::Limit("procurement: 1,000 documents of 20 lines posted, PostgreSQL",
                        "BM_ProcurementPostingOf1000PostgreSQL", "", 20000, " ms");

}  // namespace

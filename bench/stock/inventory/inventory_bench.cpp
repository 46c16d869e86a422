#include <benchmark/benchmark.h>
#include <QDateTime>
#include <memory>

#include "benchsupport.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "stock/inventory/countedlines.h"
#include "stock/inventory/creation.h"
#include "stock/inventory/textimport.h"
#include "support/db/testcompanydb.h"

// The creation of an inventory of 100,000 articles from 1,000,000 ledger lines of one unit,
// and the import of a 100,000-line text file of counted quantities into an inventory. Each
// benchmark makes its own company and drops it at its end.
namespace {

static const bool prepared = (PrepareProcess(), true);

constexpr int kLines = 1000000;
constexpr int kArticles = 100000;

bool exec(TestCompanyDb& d, const QString& sql, const QVariantList& params = {}) {
  if (d.conn().exec(sql, params)) return true;
  fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(d.conn().lastError()));
  return false;
}

// Line i: article (i * 7919) mod 100,000 (ten lines each), every third document of ten lines
// an input; every article with a price-list row.
bool fill(TestCompanyDb& d) {
  d.t.ctx.CheckTableExist = 1;
  d.t.ctx.session.user.SUSR_LOG = QStringLiteral("BENCH");
  for (int number : {104, 123, 124, 125, 243, 244, 241, 242})
    if (!sy_table::TableByNumber(d.db, number, QString())) return false;
  if (!d.table(QStringLiteral("BNUM"), {{QStringLiteral("I"), AdoType::Integer, 0, 0}}))
    return false;
  DbTransaction tx(d.conn());
  for (int i = 0; i < 1000; ++i)
    if (!exec(d, QStringLiteral("INSERT INTO BNUM (I) VALUES (?)"), {i})) return false;
  const QString numbers = QStringLiteral(
      "(SELECT A.I * 1000 + B.I AS I FROM BNUM A, BNUM B "
      "WHERE A.I * 1000 + B.I < ?) X");
  if (!exec(d, QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP) VALUES ('01', "
                              "'01', 4)")) ||
      !exec(d, QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1) VALUES ('P25', "
                              "'P25', 25)")) ||
      !exec(d,
            QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_JM, DART_TIP, DART_POR, "
                           "DART_EAN) SELECT 'A' || CAST(X.I AS VARCHAR(10)), 'Artikl ' || "
                           "CAST(X.I AS VARCHAR(10)), 'kg', 'R', 'P25', CAST(3850000000 + X.I "
                           "AS VARCHAR(20)) FROM ") +
                numbers,
            {kArticles}) ||
      !exec(d,
            QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_POR, DCIJ_STP, DCIJ_NC, "
                           "DCIJ_CBP, DCIJ_CSP, DCIJ_ZAL) SELECT '01', 'A' || CAST(X.I AS "
                           "VARCHAR(10)), 'P25', 25, 2, 2.5, 3.13, 5 FROM ") +
                numbers,
            {kArticles}) ||
      !exec(d,
            QStringLiteral(
                "INSERT INTO PDOK2024 (PDOK_JED, PDOK_ISP, PDOK_RBR, PDOK_BLR, PDOK_POZ, PDOK_DAT, "
                "PDOK_XX, PDOK_VP, PDOK_ART, PDOK_KOL, PDOK_NC, PDOK_NV, PDOK_CBP, PDOK_CSP, "
                "PDOK_VBP, PDOK_VSP, PDOK_POR, PDOK_STP) "
                "SELECT '01', CASE WHEN (X.I / 10) % 3 = 0 THEN 'ULZ' ELSE 'IZL' END, X.I / 10, 0, "
                "X.I % 10 + 1, ?, CASE WHEN (X.I / 10) % 3 = 0 THEN 1 ELSE 2 END, 'R', "
                "'A' || CAST((CAST(X.I AS BIGINT) * 7919) % 100000 AS VARCHAR(10)), "
                "CASE WHEN (X.I / 10) % 3 = 0 THEN 20 + X.I % 13 ELSE 1 + X.I % 17 END, "
                "1 + (X.I % 50) * 0.1, (1 + (X.I % 50) * 0.1) * (1 + X.I % 17), 2, 2.5, "
                "2 * (1 + X.I % 17), 2.5 * (1 + X.I % 17), 'P25', 25 FROM ") +
                numbers,
            {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), kLines}) ||
      !exec(d,
            QStringLiteral("INSERT INTO ZINV2024 (ZINV_JED, ZINV_RBR, ZINV_DAT, ZINV_KRPROOD, "
                           "ZINV_KRPRODO, ZINV_STA) VALUES ('01', 9999, ?, ?, ?, 0)"),
            {QDateTime(QDate(2024, 6, 30), QTime(0, 0)), QDateTime(QDate(2024, 6, 30), QTime(0, 0)),
             QDateTime(QDate(2024, 6, 30), QTime(0, 0))}))
    return false;
  return tx.commit();
}

std::unique_ptr<TestCompanyDb> company(benchmark::State& state, const std::string& provider) {
  if (provider == "MSSQL" && testPgParams().isEmpty()) {
    state.SkipWithError("KORVENA_TEST_PG is not set");
    return nullptr;
  }
  auto d = std::make_unique<TestCompanyDb>(provider);
  if (!d->open() || !fill(*d)) {
    state.SkipWithError("cannot make the ledger");
    return nullptr;
  }
  return d;
}

void create(benchmark::State& state, const std::string& provider) {
  auto d = company(state, provider);
  if (!d) return;
  for (auto _ : state) {
    inventura::Kriteriji k;
    k.jed = QStringLiteral("01");
    k.rbr = 1;
    k.dat = QDate(2024, 6, 30);
    k.proOd = QDate(2024, 1, 1);
    k.proDo = k.dat;
    const inventura::Rezultat r = inventura::Kreiraj(d->conn(), k, {});
    if (r.ishod != inventura::Rezultat::Gotovo || r.stavke != kArticles) {
      state.SkipWithError(qPrintable(
          QStringLiteral("the inventory was not made: %1 lines, %2").arg(r.stavke).arg(r.greska)));
      break;
    }
    state.counters["lines"] = r.stavke;
  }
}

void import(benchmark::State& state, const std::string& provider) {
  auto d = company(state, provider);
  if (!d) return;
  QString text = QStringLiteral("Sifra\tKolicina\r\n");
  for (int i = 0; i < 100000; ++i)
    text += QStringLiteral("%1\t%2,5\r\n")
                .arg(i % 2 ? QStringLiteral("A%1").arg(i) : QString::number(3850000000LL + i))
                .arg(i % 7);
  const QByteArray bytes = text.toLatin1();
  for (auto _ : state) {
    // The file read, its codes resolved, and the lines written.
    inventura::Artikli articles;
    QString why;
    int added = 0;
    const bool ok = articles.Ucitaj(d->conn(), false, &why) &&
                    inventura::Uvoz(d->conn(), {QStringLiteral("01"), 9999, QDate(2024, 6, 30)},
                                    inventura::Citaj(inventura::TekstDatoteke(bytes),
                                                     QStringLiteral("popis.txt"), {}, articles)
                                        .redovi,
                                    false, &added, &why);
    if (!ok || added != 100000) {
      state.SkipWithError(qPrintable(QStringLiteral("not imported: %1").arg(why)));
      break;
    }
  }
}

void BM_InventoryCreation_SQLite(benchmark::State& state) {
  create(state, "ACCESS");
}
void BM_InventoryCreation_PostgreSQL(benchmark::State& state) {
  create(state, "MSSQL");
}
void BM_InventoryImport_SQLite(benchmark::State& state) {
  import(state, "ACCESS");
}
void BM_InventoryImport_PostgreSQL(benchmark::State& state) {
  import(state, "MSSQL");
}

}  // namespace

BENCHMARK(BM_InventoryCreation_SQLite)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_InventoryCreation_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_InventoryImport_SQLite)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_InventoryImport_PostgreSQL)->Unit(benchmark::kSecond)->Iterations(1);

const bool creationSqlite =
    benchsupport::Limit("inventory of 100,000 articles from 1,000,000 lines, SQLite",
                        "BM_InventoryCreation_SQLite", "", 60000, " ms");
const bool creationPg =
    benchsupport::Limit("inventory of 100,000 articles from 1,000,000 lines, PostgreSQL",
                        "BM_InventoryCreation_PostgreSQL", "", 90000, " ms");
const bool importSqlite = benchsupport::Limit("import of a 100,000-line file, SQLite",
                                              "BM_InventoryImport_SQLite", "", 20000, " ms");
const bool importPg = benchsupport::Limit("import of a 100,000-line file, PostgreSQL",
                                          "BM_InventoryImport_PostgreSQL", "", 20000, " ms");

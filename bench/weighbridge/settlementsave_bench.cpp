// Purchase settlements: the save of a settlement of 1,000 weighing notes with its 1,000 note
// marks (target: at most 1 s on SQLite, 2 s on PostgreSQL), a new settlement and the same one
// saved again; and the calculation over the editor's rows (at most 20 ms). The PostgreSQL
// cases run when $KORVENA_TEST_PG names a server.
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <memory>

#include "benchcompany.h"
#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "weighbridge/reckoning/settlementsave.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

constexpr int kNotes = 1000;

bool setUp(TestCompanyDb& d) {
  d.t.ctx.session.user.SUSR_LOG = QStringLiteral("admin");
  if (!vaga_obr::Tables(d.db) ||
      !d.exec(QStringLiteral("INSERT INTO VAGADCIJ (VAGADCIJ_JED, VAGADCIJ_ART, VAGADCIJ_ULKALO, "
                             "VAGADCIJ_DEFVLA, VAGADCIJ_DEFVLABONUS, VAGADCIJ_DEFVLAMALUS, "
                             "VAGADCIJ_DEFPRI, VAGADCIJ_DEFPRIMALUS, VAGADCIJ_OTKCIJ) VALUES "
                             "('01', '1', 0.5, 14, 1, 1, 2, 1, 200)")))
    return false;
  const QString numbers =
      d.isServer() ? QStringLiteral("SELECT i FROM generate_series(1, %1) AS n(i)").arg(kNotes)
                   : QStringLiteral(
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                         "FROM n WHERE i < %1) SELECT i FROM n")
                         .arg(kNotes);
  return d.exec(
      QStringLiteral("INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, "
                     "VAGADODV_DAT, VAGADODV_ART, VAGADODV_PARVLA, VAGADODV_ODV1IZN, "
                     "VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_ANAVLA, VAGADODV_ANAPRI, "
                     "VAGADODV_OBRACUN, VAGADODV_TIMESTAMP) SELECT '01', '1', i, ?, '1', '100', "
                     "24560, 10120, 14440 + i, 13 + (i % 5), 1 + (i % 3), '', "
                     "'20240703T071500' FROM (") +
          numbers + QStringLiteral(") AS s"),
      {QDateTime(QDate(2024, 7, 3), QTime(0, 0))});
}

vaga_obr::Record header(DbConnection& conn) {
  vaga_obr::Record h = {{"VAGAZOBR_JED", "01"},     {"VAGAZOBR_ISP", "1"},
                        {"VAGAZOBR_RBR", 1},        {"VAGAZOBR_DAT", QDate(2024, 8, 1)},
                        {"VAGAZOBR_TIP", 1},        {"VAGAZOBR_ART", "1"},
                        {"VAGAZOBR_PARVLA", "100"}, {"VAGAZOBR_PARISP", "100"},
                        {"VAGAZOBR_STDBONCIJ", 0.0}};
  vaga_obr::ApplyStandard(conn, h, 2024, nullptr, nullptr);
  return h;
}

// The editor's rows of every free note of the owner, as the picker loads them.
std::unique_ptr<Recordset> rowsOfAllNotes(DbConnection& conn, const vaga_obr::Record& h) {
  auto rows = vaga_obr::TmpRs991();
  auto picked = vaga_obr::PickerRs();
  vaga_obr::Criteria c{"01", "1", "1", "100", QString(), QString(), QString()};
  if (!vaga_obr::UcitajOdvage(conn, c, vaga_obr::Status::Unsettled, *rows, *picked, nullptr))
    return nullptr;
  for (picked->MoveFirst(); !picked->Eof(); picked->MoveNext()) {
    picked->Fields(QStringLiteral("TMP_SEL")).SetValue(1);
    picked->Update();
  }
  vaga_standard::PurchaseStandard s;
  vaga_obr::StandardOf(h, s);
  if (vaga_obr::AppendNotes(*picked, *rows, s, "1", 2024) != kNotes) return nullptr;
  return rows;
}

// A company with 1,000 free notes of the owner, the settlements' list and the editor's rows
// of every note.
struct Fixture {
  std::unique_ptr<TestCompanyDb> d;
  Recordset list;
  vaga_obr::Record header;
  std::unique_ptr<Recordset> rows;

  Fixture(benchmark::State& state, const char* provider) : d(benchCompany(state, provider, setUp)) {
    if (!d) return;
    AppContextScope scope(d->t.ctx);
    header = ::header(d->conn());
    rows = rowsOfAllNotes(d->conn(), header);
    if (!rows || !list.Open(vaga_obr::ListSql(false, false), d->db, {"01", "1"})) {
      state.SkipWithError("the notes or the list could not be loaded");
      d.reset();
    }
  }
  bool save(vaga_obr::Mode mode, benchmark::State& state) {
    vaga_obr::Pohrana p{mode, header, rows.get(), &list};
    QString error;
    if (vaga_obr::Pohrani(p, &error)) {
      header = p.header;
      return true;
    }
    state.SkipWithError(qPrintable(error));
    return false;
  }
};

// A new settlement of 1,000 notes; the settlement is deleted (not timed) before the next run.
void BM_SaveNewSettlement(benchmark::State& state, const char* provider) {
  Fixture f(state, provider);
  if (!f.d) return;
  AppContextScope scope(f.d->t.ctx);
  for (auto _ : state) {
    if (!f.save(vaga_obr::Mode::Add, state)) return;
    state.PauseTiming();
    f.list.MoveFirst();
    const bool gone = vaga_obr::Obrisi(f.list);
    state.ResumeTiming();
    if (!gone) {
      state.SkipWithError("the settlement could not be deleted");
      return;
    }
  }
}
BENCHMARK_CAPTURE(BM_SaveNewSettlement, SQLite, "ACCESS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveNewSettlement, PostgreSQL, "MSSQL")->Unit(benchmark::kMillisecond);

// The same settlement of 1,000 notes saved again: every row rewritten, every mark emptied and
// set again.
void BM_SaveSettlementAgain(benchmark::State& state, const char* provider) {
  Fixture f(state, provider);
  if (!f.d) return;
  AppContextScope scope(f.d->t.ctx);
  if (!f.save(vaga_obr::Mode::Add, state)) return;
  for (auto _ : state)
    if (!f.save(vaga_obr::Mode::Edit, state)) return;
}
BENCHMARK_CAPTURE(BM_SaveSettlementAgain, SQLite, "ACCESS")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveSettlementAgain, PostgreSQL, "MSSQL")->Unit(benchmark::kMillisecond);

// The editor's full calculation over 1,000 rows (the tax group read included).
void BM_EditorCalculation(benchmark::State& state) {
  Fixture f(state, "ACCESS");
  if (!f.d) return;
  AppContextScope scope(f.d->t.ctx);
  for (auto _ : state) {
    QString error;
    if (!vaga_obr::ObracunIzracun(f.d->conn(), f.header, *f.rows, nullptr, &error)) {
      state.SkipWithError(qPrintable(error));
      return;
    }
  }
}
BENCHMARK(BM_EditorCalculation)->Unit(benchmark::kMillisecond);

const bool checks = benchsupport::Limit("settlement: new, 1,000 notes, SQLite",
                                        "BM_SaveNewSettlement/SQLite", "", 1000, " ms") &&
                    benchsupport::Limit("settlement: new, 1,000 notes, PostgreSQL",
                                        "BM_SaveNewSettlement/PostgreSQL", "", 2000, " ms") &&
                    benchsupport::Limit("settlement: saved again, SQLite",
                                        "BM_SaveSettlementAgain/SQLite", "", 1000, " ms") &&
                    benchsupport::Limit("settlement: saved again, PostgreSQL",
                                        "BM_SaveSettlementAgain/PostgreSQL", "", 2000, " ms") &&
                    benchsupport::Limit("settlement: calculation of 1,000 rows",
                                        "BM_ObracunIzracun/1000", "", 20, " ms") &&
                    benchsupport::Limit("settlement: editor's calculation of 1,000 rows",
                                        "BM_EditorCalculation", "", 20, " ms");

}  // namespace

// The save of a 200-line offer that reserves and orders its articles, over a year of 1,000,000
// lines of auxiliary documents (100,000 reserving and ordering offers of 10 lines over 10 units
// and 10,000 articles), on SQLite and on PostgreSQL (when the test command's server is there).
#include <benchmark/benchmark.h>
#include <QDateTime>
#include <cstdio>
#include <map>
#include <memory>

#include "benchsupport.h"
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "sales/auxdocs/documents/auxsave.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

TestCompanyDb* company(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  auto& d = made[provider];
  if (d) return d.get();
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->t.ctx.CheckTableExist = 1;
  d->t.ctx.euro.DCFG_VAL = QStringLiteral("EUR");
  const bool pg = d->isServer();
  // Row i of a series 0 .. last.
  const auto from = [&](int last, const QString& select) {
    if (pg) return select + QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(last);
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
               "i < %1) ")
               .arg(last) +
           select + QStringLiteral(" FROM n");
  };
  // Document h (0 .. 99,999) is number h / 10 of unit h % 10; its line j (line i = 10 h + j)
  // holds article (h / 10 + 1000 j) % 10,000, so a unit's documents hold each article 10 times.
  const auto pad = [pg](const QString& expr, int width) {
    return pg ? QStringLiteral("lpad((") + expr + QStringLiteral(")::text, ") +
                    QString::number(width) + QStringLiteral(", '0')")
              : QStringLiteral("printf('%0") + QString::number(width) + QStringLiteral("d', ") +
                    expr + QStringLiteral(")");
  };
  const QString artOfLine =
      QStringLiteral("'A' || ") + pad(QStringLiteral("(i / 100 + (i % 10) * 1000) % 10000"), 5);
  const QString artOfI = QStringLiteral("'A' || ") + pad(QStringLiteral("i"), 5);
  const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  bool ok = d->open();
  for (int n : {4, 9, 12, 103, 104, 121, 123, 124, 125, 127, 130, 131, 132, 235, 236, 250})
    ok = ok && sy_table::TableByNumber(d->db, n, QString());
  ok =
      ok &&
      d->exec(QStringLiteral("INSERT INTO ZPIS2024 (ZPIS_JED, ZPIS_ISP, ZPIS_RBR, ZPIS_DAT, "
                             "ZPIS_REZERVACIJA, ZPIS_NARUDZBA) ") +
                  from(99999, QStringLiteral("SELECT ") + pad(QStringLiteral("i % 10"), 2) +
                                  QStringLiteral(", 'PON', i / 10, ?, 1, 1")),
              {day}) &&
      d->exec(QStringLiteral("INSERT INTO PPIS2024 (PPIS_JED, PPIS_ISP, PPIS_RBR, PPIS_DAT, "
                             "PPIS_XX, PPIS_POZ, PPIS_VP, PPIS_ART, PPIS_KOL) ") +
                  from(999999, QStringLiteral("SELECT ") + pad(QStringLiteral("(i / 10) % 10"), 2) +
                                   QStringLiteral(", 'PON', i / 100, ?, 2, i % 10 + 1, 'R', ") +
                                   artOfLine + QStringLiteral(", 1")),
              {day}) &&
      d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_POR) ") +
              from(9999, QStringLiteral("SELECT ") + artOfI +
                             QStringLiteral(", 'Artikl', 'R', 'P25'"))) &&
      d->exec(QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_ZAL) ") +
              from(9999, QStringLiteral("SELECT '01', ") + artOfI + QStringLiteral(", 0"))) &&
      d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP) VALUES ('01', "
                             "'Veleprodaja', 4)")) &&
      d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP, "
                             "RISP_REZERVACIJA, RISP_NARUDZBA) VALUES ('PON', 'Ponuda', '191', "
                             "2, 1, 1)")) &&
      d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB) VALUES ('1', "
                             "'Kupac', '1')"));
  if (!ok) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  if (pg && !d->exec(QStringLiteral("ANALYZE"))) return nullptr;
  d->t.ctx.CheckTableExist = 0;
  return d.get();
}

std::unique_ptr<Recordset> lines200() {
  auto lines = auxdoc::TmpRs991();
  for (int i = 0; i < 200; ++i) {
    lines->AddNew();
    sy_util::RsSetDefaults(*lines);
    lines->Fields(QStringLiteral("PPIS_POZ")).SetValue(i + 1);
    lines->Fields(QStringLiteral("PPIS_VP")).SetValue(QStringLiteral("R"));
    lines->Fields(QStringLiteral("PPIS_ART"))
        .SetValue(QStringLiteral("A%1").arg(i * 37, 5, 10, QLatin1Char('0')));
    lines->Fields(QStringLiteral("PPIS_POR")).SetValue(QStringLiteral("P25"));
    lines->Fields(QStringLiteral("PPIS_STP")).SetValue(25.0);
    lines->Fields(QStringLiteral("PPIS_KOL")).SetValue(3.0);
    lines->Fields(QStringLiteral("PPIS_VBP")).SetValue(QVariant::fromValue(Currency::fromInt(30)));
    lines->Fields(QStringLiteral("PPIS_IP"))
        .SetValue(QVariant::fromValue(Currency::fromDouble(7.5)));
    lines->Update();
  }
  return lines;
}

void saveOf200Lines(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  d->t.ctx.session.settings.TRANSMOD = 1;
  d->t.ctx.session.settings.TRGVREZCIJ = 1;
  d->t.ctx.session.settings.TRGVNARCIJ = 1;
  Recordset list;
  list.Open(QStringLiteral("SELECT * FROM ZPIS2024 WHERE ZPIS_RBR < 0"), d->db);
  const auto lines = lines200();
  qint32 next = auxdoc::SljedeciBroj(QStringLiteral("01"), QStringLiteral("PON"));
  for (auto _ : state) {
    auxsave::Pohrana p;
    p.jed = QStringLiteral("01");
    p.isp = QStringLiteral("PON");
    p.rbr = next;
    p.dat = QDate(2024, 6, 1);
    p.time = QStringLiteral("10:00:00");
    p.par = QStringLiteral("1");
    p.rezervacija = p.narudzba = true;
    p.reobracun = true;
    p.lines = lines.get();
    p.list = &list;
    if (!auxsave::Pohrani(p)) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
    next = p.rbr + 1;
  }
}

void BM_AuxiliarySaveOf200LinesSQLite(benchmark::State& state) {
  saveOf200Lines(state, "ACCESS");
}
void BM_AuxiliarySaveOf200LinesPostgreSQL(benchmark::State& state) {
  saveOf200Lines(state, "MSSQL");
}
BENCHMARK(BM_AuxiliarySaveOf200LinesSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AuxiliarySaveOf200LinesPostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks = benchsupport::Limit("auxiliary documents: save of a 200-line offer, SQLite",
                                        "BM_AuxiliarySaveOf200LinesSQLite", "", 300, " ms") &&
                    benchsupport::Limit("auxiliary documents: save of a 200-line offer, PostgreSQL",
                                        "BM_AuxiliarySaveOf200LinesPostgreSQL", "", 600, " ms");

}  // namespace

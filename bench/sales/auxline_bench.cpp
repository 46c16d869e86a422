// A line of an auxiliary document: the article chosen (found, priced by the partner's system
// and the price list) and the line accepted (checks, written into the working set), over
// 100,000 articles with 1,000,000 price-list rows (10 units), on SQLite and on PostgreSQL
// (when the test command's server is there); and the line reckoning alone.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "sales/auxdocs/documents/auxline.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "trade/partnerprices.h"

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
  const auto from = [&](int last, const QString& select) {
    if (pg) return select + QStringLiteral(" FROM generate_series(0, %1) AS n(i)").arg(last);
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
               "i < %1) ")
               .arg(last) +
           select + QStringLiteral(" FROM n");
  };
  const auto pad = [pg](const QString& expr, int width) {
    return pg ? QStringLiteral("lpad((") + expr + QStringLiteral(")::text, ") +
                    QString::number(width) + QStringLiteral(", '0')")
              : QStringLiteral("printf('%0") + QString::number(width) + QStringLiteral("d', ") +
                    expr + QStringLiteral(")");
  };
  bool ok = d->open();
  for (const char* code :
       {"PJED", "RISP", "PART", "DART", "DCIJ", "DPOR", "DNOR", "DCZP", "DRZP", "DEAN", "DJMJ"})
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) ok = ok && sy_table::TableByNumber(d->db, def.number, {});
  // Article i is "A" and six digits; its price row in unit u costs 10 + u.
  const QString art = QStringLiteral("'A' || ") + pad(QStringLiteral("i % 100000"), 6);
  ok = ok &&
       d->exec(QStringLiteral("INSERT INTO DART (DART_SIF, DART_NAZ, DART_TIP, DART_POR, DART_EAN, "
                              "DART_GRU) ") +
               from(99999, QStringLiteral("SELECT ") + art +
                               QStringLiteral(", 'Artikl', 'R', 'P25', '385' || ") +
                               pad(QStringLiteral("i"), 10) + QStringLiteral(", 'G1'"))) &&
       d->exec(QStringLiteral("INSERT INTO DCIJ (DCIJ_JED, DCIJ_ART, DCIJ_POR, DCIJ_NC, DCIJ_CBP, "
                              "DCIJ_CSP, DCIJ_STP, DCIJ_ZAL) ") +
               from(999999, QStringLiteral("SELECT ") + pad(QStringLiteral("i / 100000"), 2) +
                                QStringLiteral(", ") + art +
                                QStringLiteral(", 'P25', 8, 10 + i / 100000, 12.5, 25, 5"))) &&
       d->exec(QStringLiteral("INSERT INTO DPOR (DPOR_SIF, DPOR_NAZ, DPOR_SP1) VALUES ('P25', "
                              "'PDV', 25)")) &&
       d->exec(QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_TIP, PJED_NIC) VALUES "
                              "('01', 'Veleprodaja', 4, 1)")) &&
       d->exec(QStringLiteral("INSERT INTO RISP (RISP_SIF, RISP_NAZ, RISP_VRS, RISP_TIP) VALUES "
                              "('PON', 'Ponuda', '191', 2)")) &&
       d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_RSUSTAV) VALUES ('1', "
                              "'Kupac', 6)"));
  if (!ok) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  if (pg && !d->exec(QStringLiteral("ANALYZE"))) return nullptr;
  d->t.ctx.CheckTableExist = 0;
  return d.get();
}

void articleChosenAndLineTaken(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  auxline::Dokument doc;
  doc.jed = QStringLiteral("01");
  doc.isp = QStringLiteral("PON");
  doc.rbr = 1;
  doc.dat = QDate(2024, 6, 1);
  doc.par = QStringLiteral("1");
  doc.pjedTip = 4;
  doc.nic = 1;
  doc.oval = QStringLiteral("EUR");
  doc.rsustav = 6;
  const auxline::Cjenik c = auxline::CjenikJedinica(doc);
  const auxcalc::Context ctx = auxline::Kontekst(doc, c);
  auto lines = auxdoc::TmpRs991();
  auto components = auxdoc::TmpRs994();
  auxdoc::Totals totals{};
  int n = 0;
  for (auto _ : state) {
    const QString code = QStringLiteral("A%1").arg((n++ * 7919) % 100000, 6, 10, QLatin1Char('0'));
    auxline::Artikl a;
    if (auxline::Artikl_Ucitaj(code, &a) != auxline::Unos::Nadjen) {
      state.SkipWithError("article not found");
      return;
    }
    sy_utrg::UlazCijena in;
    in.sustav = doc.rsustav;
    in.par = doc.par;
    in.jed = c.jed;
    in.isp = c.isp;
    in.art = a.sif;
    in.gru = a.gru;
    in.sn = a.sn;
    in.tip = a.tip;
    in.dat = doc.dat;
    const sy_utrg::CijeneArtikla p = sy_utrg::CijeneArtikla_Ucitaj(in);
    if (p.ishod != sy_utrg::CijeneArtikla::Ishod::Ok || !p.priced) {
      state.SkipWithError("no prices");
      return;
    }
    auxline::Stavka s;
    s.poz = auxline::SljedecaPozicija(*lines);
    s.vp = a.tip;
    s.art = a.sif;
    s.por = p.por;
    s.l.kol = 3;
    s.l.stp = 25;
    s.l.nc = p.nc;
    s.l.pcbp = p.pcbp;
    s.l.cpn = p.cpn;
    auxcalc::Remembered r;
    auxcalc::Izracun(s.l, r, ctx);
    const auxline::Panel panel{p.panel.ruc, p.panel.dsr, p.panel.znc};
    if (auxline::Pohrani_Provjera(doc, c, s, panel, false, false, *lines, true) ||
        !auxline::Prihvati(doc, c, s, true, *lines, *components, totals, nullptr)) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
  }
}

void BM_AuxiliaryLineSQLite(benchmark::State& state) {
  articleChosenAndLineTaken(state, "ACCESS");
}
void BM_AuxiliaryLinePostgreSQL(benchmark::State& state) {
  articleChosenAndLineTaken(state, "MSSQL");
}
BENCHMARK(BM_AuxiliaryLineSQLite)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AuxiliaryLinePostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// 100,000 recomputations of a retail and a wholesale line.
void BM_AuxiliaryLineCalculations(benchmark::State& state) {
  auxcalc::Context wholesale, retail;
  retail.nic = 2;
  for (auto _ : state) {
    for (int i = 0; i < 50000; ++i) {
      auxcalc::Line w;
      w.kol = float(1 + i % 7);
      w.pcbp = 10.25 + i % 13;
      w.sr = 10;
      w.ssr = 5;
      w.stp = 25;
      auxcalc::Remembered r;
      auxcalc::Izracun(w, r, wholesale);
      auxcalc::Line m;
      m.kol = float(1 + i % 5);
      m.pcsp = 12.5 + i % 11;
      m.smpr = 10;
      m.stp = 25;
      auxcalc::Izracun(m, r, retail);
      benchmark::DoNotOptimize(w.vsp + m.vsp);
    }
  }
}
BENCHMARK(BM_AuxiliaryLineCalculations)->Unit(benchmark::kMillisecond);

const bool checks =
    benchsupport::Limit("auxiliary documents: article chosen and line taken, SQLite",
                        "BM_AuxiliaryLineSQLite", "", 50, " ms") &&
    benchsupport::Limit("auxiliary documents: article chosen and line taken, PostgreSQL",
                        "BM_AuxiliaryLinePostgreSQL", "", 100, " ms") &&
    benchsupport::Limit("auxiliary documents: 100,000 line calculations",
                        "BM_AuxiliaryLineCalculations", "", 1000, " ms");

}  // namespace

// The VAT-book record: opening the form from a journal line (layout, prefill from the line and
// its partner), and saving an issued-invoice record of the book with 13 payments, its KPI and
// turnover rows and two attachments, over a year of 100,000 records, on SQLite and on PostgreSQL
// (when the test command's server is there).
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "dbtools/attachments/dregattachments.h"
#include "ledger/documents/journalentry.h"
#include "ledger/vat/pdv_e_r1.h"
#include "ledger/vat/vatrecord.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/testcontext.h"
#include "ui/tdbinputbox.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_ledger_vat";
  static char* argv[] = {name, nullptr};
  static QApplication* a = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *a;
}

// Year 2024 in R1 with 100,000 received-invoice records of kind UR and a partner; built once
// per engine.
TestCompanyDb* company(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  auto& d = made[provider];
  if (d) return d.get();
  if (provider == "MSSQL" && testPgParams().isEmpty()) return nullptr;
  d = std::make_unique<TestCompanyDb>(provider);
  d->company.CompanyGodROd = d->company.CompanyROd = QStringLiteral("01.01.2024");
  d->company.CompanyGodRDo = d->company.CompanyRDo = QStringLiteral("31.12.2024");
  d->company.CompanyOrac = QStringLiteral("1");
  d->t.ctx.CheckTableExist = 1;
  d->t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  const bool pg = d->isServer();
  const QString cast = pg ? QStringLiteral("(%1)::text") : QStringLiteral("CAST(%1 AS TEXT)");
  const QString rows =
      pg ? QStringLiteral(" FROM generate_series(1, 100000) AS n(i)")
         : QStringLiteral(
               " FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
               "WHERE i < 100000) SELECT i FROM n)");
  const QVariant day = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
  const int tables[] = {9, 101, 102, 103, 127, 164, 168, 201, 202, 205, 207, 208, 209, 210, 211};
  const bool ok =
      d->open() &&
      std::all_of(std::begin(tables), std::end(tables),
                  [&](int n) { return sy_table::TableByNumber(d->db, n, QString()); }) &&
      d->exec(QStringLiteral("DELETE FROM PDVO2024")) &&
      d->exec(QStringLiteral("INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP, FISP_AKT) VALUES "
                             "('UR', 'Ulazni računi', 1, 0)")) &&
      d->exec(QStringLiteral("INSERT INTO PART (PART_SIF, PART_NAZ, PART_OIB, PART_VRN) VALUES "
                             "('100', 'Kupac d.o.o.', '12345678901', 1)")) &&
      d->exec(
          QStringLiteral("INSERT INTO PDVK2024 (PDVK_X, PDVK_TISP, PDVK_TRBR, PDVK_TPOZ, "
                         "PDVK_Y, PDVK_PAR, PDVK_RAC, PDVK_DAT, PDVK_NPAR, PDVK_BPAR, PDVK_ORAC, "
                         "PDVK_DRAC, PDVK_VRAC, PDVK_Z, PDVK_1PDVOBR, PDVK_2PDVOBR) "
                         "SELECT 1, 'UR', i, 1, 1, '100', 'R' || ") +
              cast.arg(QStringLiteral("i")) +
              QStringLiteral(", ?, 'Kupac d.o.o.', '12345678901', 1, ?, ?, 1, 1, 0") + rows,
          {day, day, day});
  if (!ok || (pg && !d->exec(QStringLiteral("ANALYZE")))) {
    std::fprintf(stderr, "the company could not be built\n");
    d.reset();
    return nullptr;
  }
  LedgerSettings& s = d->t.ctx.session.settings;
  s.DCFG_FIN_APDVK = s.DCFG_PDV_AKPII = s.FINIRAFINKPR = 1;
  d->t.ctx.session.settings.TRANSMOD = 1;
  return d.get();
}

void open(benchmark::State& state) {
  application();
  TestCompanyDb* d = company("ACCESS");
  if (!d) {
    state.SkipWithError("no database");
    return;
  }
  AppContextScope scope(d->t.ctx);
  auto line = ledger::TmpRs991(ledger::SkupIzPostavki(d->t.ctx.session.settings));
  line->AddNew();
  line->Fields("FPGP_POZ").SetValue(3);
  line->Fields("FPGP_DAT").SetValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
  line->Fields("FPGP_VPR").SetValue(1);
  line->Fields("FPGP_ANS").SetValue("100");
  line->Fields("FPGP_RAC").SetValue("R-1");
  line->Fields("FPGP_POT").SetValue(QVariant::fromValue(Currency::fromInt(125)));
  line->Update();
  pdv_e_r1::Otvaranje o;
  o.linija = line.get();
  o.isp = QStringLiteral("UR");
  o.rbr = 100001;
  for (auto _ : state) {
    pdv_e_r1 f(o, pdvk::Nacin::Ispravak);
    benchmark::DoNotOptimize(f.Kontrola(QStringLiteral("tdbn_pdvk_1racuk")));
  }
}

// The form with its leave handler reachable: the user's leave of a field.
class Frame : public pdv_e_r1 {
 public:
  using pdv_e_r1::CtrlArray_LostFocus;
  using pdv_e_r1::pdv_e_r1;
};

// Leaving a changed total of a received invoice: the frame recomputed and shown.
void leave(benchmark::State& state) {
  application();
  TestCompanyDb* d = company("ACCESS");
  if (!d) {
    state.SkipWithError("no database");
    return;
  }
  AppContextScope scope(d->t.ctx);
  Recordset book;
  if (!book.Open(QStringLiteral("SELECT * FROM PDVK2024 WHERE PDVK_TRBR = 1"), d->conn())) {
    state.SkipWithError("the book could not be read");
    return;
  }
  pdv_e_r1::Otvaranje o;
  o.poziv = 0;
  o.knjigaRs = &book;
  Frame f(o, pdvk::Nacin::Ispravak);
  auto* total = static_cast<TdbInputBox*>(f.Kontrola(QStringLiteral("tdbn_pdvk_1racuk")));
  auto* base = static_cast<TdbInputBox*>(f.Kontrola(QStringLiteral("tdbn_pdvk_1osn25")));
  double typed = 1000;
  for (auto _ : state) {
    typed += 1.25;
    total->setValue(typed);
    f.CtrlArray_LostFocus(total);
    benchmark::DoNotOptimize(base->value());
  }
  if (base->value().toDouble() == 0) state.SkipWithError("nothing was recomputed");
}

QString file(TestCompanyDb& d, const char* name, int size) {
  QFile f(d.t.path(QLatin1String(name)));
  f.open(QIODevice::WriteOnly);
  f.write(QByteArray(size, 'x'));
  return f.fileName();
}

void save(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = company(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  Recordset book;
  if (!book.Open(QStringLiteral("SELECT * FROM PDVK2024 WHERE PDVK_TRBR = 1"), d->conn())) {
    state.SkipWithError("the book could not be read");
    return;
  }
  const QString pdf = file(*d, "racun.pdf", 200000), xml = file(*d, "racun.xml", 20000);
  qint32 number = 200000;
  for (auto _ : state) {
    state.PauseTiming();
    auto attachments = dreg::NewTmpDreg();
    dreg::WriteRow(*attachments, true, 1, pdf, 0, QDateTime::currentDateTime());
    dreg::WriteRow(*attachments, true, 2, xml, 0, QDateTime::currentDateTime());
    pdvk::Zahtjev z;
    z.poziv = 0;
    z.knjiga = pdvk::Ira;
    z.nacin = pdvk::Nacin::Dodavanje;
    z.knjigaRs = &book;
    z.prilozi = attachments.get();
    z.k = pdvk::Prazno();
    const QVariantMap values = {{"tdbt_pdvk_tisp", "UR"},
                                {"tdbn_pdvk_trbr", ++number},
                                {"tdbn_pdvk_tpoz", 1},
                                {"tdbd_pdvk_dat", QDate(2024, 3, 5)},
                                {"tdbt_pdvk_par", "100"},
                                {"tdbt_pdvk_npar", "Kupac d.o.o."},
                                {"tdbt_pdvk_bpar", "12345678901"},
                                {"cbox_pdvk_orac", 1},
                                {"tdbt_pdvk_rac", "R-1"},
                                {"tdbd_pdvk_drac", QDate(2024, 3, 5)},
                                {"tdbd_pdvk_vrac", QDate(2024, 4, 4)},
                                {"cbox_pdvk_z", 0},
                                {"tdbn_pdvk_2racuk", QVariant::fromValue(Currency::fromInt(1300))},
                                {"tdbn_pdvk_9up", QVariant::fromValue(Currency::fromInt(1300))}};
    for (auto it = values.begin(); it != values.end(); ++it) z.k.insert(it.key(), it.value());
    for (int n = 901; n <= 913; ++n) {
      z.k.insert(QStringLiteral("tdbd_pdvk_%1d").arg(n), QDate(2024, 3, n - 895));
      z.k.insert(QStringLiteral("tdbn_pdvk_%1i").arg(n),
                 QVariant::fromValue(Currency::fromInt(100)));
      z.k.insert(QStringLiteral("cbox_pdvk_%1n").arg(n), 1);
    }
    state.ResumeTiming();
    if (!pdvk::Pohrani(d->conn(), z).ok) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
  }
}

void BM_VatRecordOpenFromLine(benchmark::State& state) {
  open(state);
}
void BM_VatRecordAmountLeft(benchmark::State& state) {
  leave(state);
}
void BM_VatRecordSaveSQLite(benchmark::State& state) {
  save(state, "ACCESS");
}
void BM_VatRecordSavePostgreSQL(benchmark::State& state) {
  save(state, "MSSQL");
}
BENCHMARK(BM_VatRecordOpenFromLine)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_VatRecordAmountLeft)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_VatRecordSaveSQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VatRecordSavePostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

const bool checks =
    benchsupport::Limit("ledger: VAT-book record opened from a journal line",
                        "BM_VatRecordOpenFromLine", "", 150, " ms") &&
    benchsupport::Limit("ledger: VAT-book amount field left changed, frame recomputed",
                        "BM_VatRecordAmountLeft", "", 5, " ms") &&
    benchsupport::Limit("ledger: VAT-book record saved with 13 payments, SQLite",
                        "BM_VatRecordSaveSQLite", "", 100, " ms") &&
    benchsupport::Limit("ledger: VAT-book record saved with 13 payments, PostgreSQL",
                        "BM_VatRecordSavePostgreSQL", "", 250, " ms");

}  // namespace

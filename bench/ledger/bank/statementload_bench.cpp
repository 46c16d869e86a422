// The load of a camt.053 statement of 2,000 entries into statement lines, each matched to its
// partner by IBAN among 50,000 partners and to its open invoice among 1,000,000 journal lines,
// on SQLite and on PostgreSQL (when the test command's server is there).
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "../ledgerbench.h"
#include "benchsupport.h"
#include "company/recordset.h"
#include "core/appcontext.h"
#include "ledger/bank/izvoduvoz.h"
#include "ledger/bank/uzorci.h"
#include "support/testcontext.h"

static const bool prepared = (PrepareProcess(), true);

namespace {

constexpr int kPartners = 50000;
constexpr int kLines = 1000000;
constexpr int kEntries = 2000;
const char* const kFirma = "HR1210010051863000160";

// Partner i has IBAN "HR00" and its code; journal line i is an invoice of partner
// i % 50,000 of 100.00 + i % 97.
TestCompanyDb* Year(const std::string& provider) {
  static std::map<std::string, std::unique_ptr<TestCompanyDb>> made;
  return ledgerbench::Built(made, provider, [](TestCompanyDb& d, const ledgerbench::Sql& sql) {
    d.company.CompanyIban = QString::fromLatin1(kFirma);
    for (int n : {102, 103, 107, 167, 186})
      if (!sy_table::TableByNumber(d.db, n, QString())) return false;
    const QVariant day = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
    return d.exec(QStringLiteral(
               "INSERT INTO FISP (FISP_SIF, FISP_NAZ, FISP_TIP, FISP_MNI_TIPIZV, FISP_MNI_KTODOB, "
               "FISP_MNI_KTOKUP, FISP_MNI_KTOZRN) VALUES ('TEM', 'Temeljnica', 1, 'CAMT.053', "
               "'2201', '1200', '1000')")) &&
           d.exec(QStringLiteral("INSERT INTO FKON (FKON_SIF, FKON_NAZ, FKON_ANA, FKON_TIP) "
                                 "VALUES ('1000', 'Banka', 0, 1), ('1200', 'Kupci', 1, 1), "
                                 "('2201', 'Dobavljači', 1, 1)")) &&
           d.exec(sql.Series(kPartners - 1, QStringLiteral("SELECT ") + sql.Text("i") +
                                                QStringLiteral(", 'Partner ' || ") + sql.Text("i") +
                                                QStringLiteral(", 'HR00' || ") + sql.Text("i") +
                                                QStringLiteral(", 'HR'"))
                      .prepend(QStringLiteral(
                          "INSERT INTO PART (PART_SIF, PART_NAZ, PART_IBAN, PART_DRZ) "))) &&
           d.exec(
               sql.Series(kLines - 1,
                          QStringLiteral("SELECT 'ULZ', i / 10, i % 10 + 1, ?, 2, '1200', ") +
                              sql.Text("i % 50000") + QStringLiteral(", 'R' || ") + sql.Text("i") +
                              QStringLiteral(", ?, 2, 'Račun', 100 + i % 97, 0, 'marko'"))
                   .prepend(QStringLiteral("INSERT INTO FPGP2024 (FPGP_ISP, FPGP_RBR, "
                                           "FPGP_POZ, FPGP_DAT, FPGP_VPR, FPGP_KON, FPGP_ANS, "
                                           "FPGP_RAC, FPGP_DVO, FPGP_VPL, FPGP_TXT, FPGP_DUG, "
                                           "FPGP_POT, FPGP_USR) ")),
               {day, day});
  });
}

// Entry j pays the invoice j % 20 of partner j * 25.
QByteArray statement() {
  QString entries;
  for (int j = 0; j < kEntries; ++j) {
    const int partner = j * 25;
    const int line = partner + kPartners * (j % 20);
    uzorci::Camt e;
    e.amt = QStringLiteral("%1.00").arg(100 + line % 97);
    e.dbtrIban = QStringLiteral("HR00%1").arg(partner);
    e.ref = QStringLiteral("HR00%1").arg(line);
    entries += uzorci::camtNtry(e);
  }
  return uzorci::camtDocument(uzorci::camtStmt("B-1", "1", "2024-03-07", kFirma, entries));
}

void load(benchmark::State& state, const std::string& provider) {
  TestCompanyDb* d = Year(provider);
  if (!d) {
    state.SkipWithError("no database of that engine");
    return;
  }
  AppContextScope scope(d->t.ctx);
  d->company.CompanyIban = QString::fromLatin1(kFirma);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("izvod.xml"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(statement()) < 0) {
    state.SkipWithError("the statement could not be written");
    return;
  }
  f.close();
  int matched = 0;
  for (auto _ : state) {
    izvod::Uvoz u(d->conn());
    u.Otvori(QStringLiteral("TEM"));
    if (u.Ucitaj(path) != izvod::Uvoz::Polje::Grid) {
      state.SkipWithError(qPrintable(d->t.prompts().join(QLatin1Char('|'))));
      return;
    }
    Recordset& rs = u.Stavke();
    matched = 0;
    for (int r = 0; r < rs.VisibleRowCount(); ++r)
      if (rs.ValueAt(r, rs.FieldIndex(QStringLiteral("TMP_STA"))).toInt() == 1 &&
          !rs.ValueAt(r, rs.FieldIndex(QStringLiteral("TMP_RAC"))).toString().isEmpty())
        ++matched;
  }
  state.counters["lines_unmatched"] = kEntries - matched;
}

void BM_StatementLoad2000SQLite(benchmark::State& state) {
  load(state, "ACCESS");
}
void BM_StatementLoad2000PostgreSQL(benchmark::State& state) {
  load(state, "MSSQL");
}
BENCHMARK(BM_StatementLoad2000SQLite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StatementLoad2000PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool checks =
    benchsupport::Limit("ledger: camt.053 of 2,000 entries loaded and matched, SQLite",
                        "BM_StatementLoad2000SQLite", "", 5000, " ms") &&
    benchsupport::Limit("ledger: camt.053 of 2,000 entries loaded and matched, PostgreSQL",
                        "BM_StatementLoad2000PostgreSQL", "", 8000, " ms") &&
    benchsupport::Limit("ledger: entries left unmatched, SQLite", "BM_StatementLoad2000SQLite",
                        "lines_unmatched", 0, " lines") &&
    benchsupport::Limit("ledger: entries left unmatched, PostgreSQL",
                        "BM_StatementLoad2000PostgreSQL", "lines_unmatched", 0, " lines");

}  // namespace

#include "ledgerformdb.h"

#include <QApplication>
#include <QTest>

#include "core/appcontext.h"
#include "core/currency.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"
#include "ui/uitest.h"

LedgerFormDb::LedgerFormDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
}

bool LedgerFormDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool LedgerFormDb::prepare() {
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.euro.CompanyGod = company.CompanyGod;
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  // A server company has no folder of its own; the lines' temporary file needs one per test.
  if (company.CompanyPath.isEmpty()) company.CompanyPath = t.dataDir();
  for (const char* code : {"FISP", "FZGP", "FPGP", "PDVK", "KPII", "KPID", "DREG", "DOBR", "DCFG",
                           "SFRM", "SUSR", "SUSRRWD", "DRNL", "PART", "FKON", "FANS"}) {
    bool made = false;
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) {
        if (!sy_table::TableByNumber(db, def.number, QString())) return false;
        made = true;
      }
    EXPECT_TRUE(made) << code;
  }
  const auto money = [](double v) { return QVariant::fromValue(Currency::fromDouble(v)); };
  bool ok = true;
  for (const auto& [sif, tip, akt] : {std::tuple{"TEM", 1, 0}, {"PS", 0, 0}, {"STA", 1, 1}})
    ok = ok && insert("FISP", {{"FISP_SIF", sif},
                               {"FISP_NAZ", QStringLiteral("Temeljnica ") + sif},
                               {"FISP_TIP", tip},
                               {"FISP_AKT", akt}});
  const QDate dat(2024, 3, 10);
  for (const auto& [rbr, iznos] : {std::pair{15, 100.0}, {16, 40.0}})
    ok = ok && insert("FZGP2024", {{"FZGP_ISP", "TEM"},
                                   {"FZGP_RBR", rbr},
                                   {"FZGP_DAT", dat},
                                   {"FZGP_TXT", QStringLiteral("Ulazni račun %1").arg(rbr)},
                                   {"FZGP_DUG", money(iznos)},
                                   {"FZGP_POT", money(iznos)},
                                   {"FZGP_STA", 0},
                                   {"FZGP_USR", "marko"},
                                   {"FZGP_KANAL", rbr == 15 ? "ZNAB:01/KAL/7" : ""}});
  for (const auto& [rbr, poz, kon, dug, pot] : {std::tuple{15, 1, "1200", 100.0, 0.0},
                                                {15, 2, "7500", 0.0, 100.0},
                                                {16, 1, "1200", 40.0, 0.0}})
    ok = ok && insert("FPGP2024", {{"FPGP_ISP", "TEM"},
                                   {"FPGP_RBR", rbr},
                                   {"FPGP_POZ", poz},
                                   {"FPGP_DAT", dat},
                                   {"FPGP_VPR", 0},
                                   {"FPGP_KON", kon},
                                   {"FPGP_TXT", QStringLiteral("Stavka %1").arg(poz)},
                                   {"FPGP_DUG", money(dug)},
                                   {"FPGP_POT", money(pot)},
                                   {"FPGP_USR", "marko"}});
  return ok;
}

void LedgerFormTest::SetUp() {
  EngineTest<LedgerFormDb>::SetUp();
  ASSERT_TRUE(d->prepare());
}

Recordset& LedgerFormTest::list(const char* isp, int rbr) {
  list_ = std::make_unique<Recordset>();
  EXPECT_TRUE(
      list_->Open(QStringLiteral("SELECT * FROM FZGP2024 ORDER BY FZGP_ISP, FZGP_RBR"), db()))
      << list_->LastError().toStdString();
  list_->MoveFirst();
  while (!list_->Eof() &&
         !(list_->Fields(QStringLiteral("FZGP_ISP")).Value().toString().trimmed() ==
               QLatin1String(isp) &&
           list_->Fields(QStringLiteral("FZGP_RBR")).Value().toInt() == rbr))
    list_->MoveNext();
  return *list_;
}

void keyIn(QWidget* form, Qt::Key k, Qt::KeyboardModifiers m) {
  QWidget* f = QApplication::focusWidget();
  if (!f || f->window() != form) {
    uitest::showActive(form);
    f = QApplication::focusWidget();
  }
  QTest::keyClick(f ? f : form, k, m);
}

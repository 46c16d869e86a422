#include "vatdb.h"

#include "core/appcontext.h"
#include "ledger/documents/journalentry.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

QVariant money(double v) {
  return QVariant::fromValue(Currency::fromDouble(v));
}

QDate day(int y, int m, int d) {
  return QDate(y, m, d);
}

VatDb::VatDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  company.CompanyOrac = QStringLiteral("1");
  LedgerSettings& s = t.ctx.session.settings;
  s.DCFG_FIN_APDVK = s.DCFG_PDV_AKPII = s.FINIRAFINKPR = 1;
  t.ctx.session.settings.TRANSMOD = 1;
}

bool VatDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool VatDb::prepare() {
  for (int n : {9, 101, 102, 103, 127, 164, 168, 201, 202, 205, 207, 208, 209, 210, 211})
    if (!sy_table::TableByNumber(db, n, QString())) return false;
  bool ok = exec(QStringLiteral("DELETE FROM PDVO2024"));
  for (const char* sif : {"UR", "TEM"})
    ok = ok &&
         insert("FISP", {{"FISP_SIF", sif}, {"FISP_NAZ", sif}, {"FISP_TIP", 1}, {"FISP_AKT", 0}});
  ok = ok && insert("PART", {{"PART_SIF", "100"},
                             {"PART_NAZ", "Kupac d.o.o."},
                             {"PART_OIB", "12345678901"},
                             {"PART_VRN", QVariant()}});
  ok = ok && insert("PART", {{"PART_SIF", "200"},
                             {"PART_NAZ", "Lieferant GmbH"},
                             {"PART_PDVID", "DE123456789"},
                             {"PART_VRN", 1}});
  ok = ok && insert("PART", {{"PART_SIF", "300"},
                             {"PART_NAZ", "Obrt R2"},
                             {"PART_OIB", "98765432109"},
                             {"PART_VRN", "2"}});
  return ok;
}

void VatTest::SetUp() {
  EngineTest<VatDb>::SetUp();
  ASSERT_TRUE(d->prepare());
}

std::unique_ptr<Recordset> VatTest::line(int vpr, const char* ans, double dug, double pot) {
  auto rs = ledger::TmpRs991(ledger::SkupIzPostavki(ctx().session.settings));
  EXPECT_TRUE(rs && rs->AddNew());
  const QVector<QPair<QString, QVariant>> values = {{"FPGP_POZ", 3},
                                                    {"FPGP_DAT", day(2024, 3, 5)},
                                                    {"FPGP_VPR", vpr},
                                                    {"FPGP_KON", "2200"},
                                                    {"FPGP_ANS", ans},
                                                    {"FPGP_RAC", "R-1"},
                                                    {"FPGP_DVO", day(2024, 3, 5)},
                                                    {"FPGP_VAL", day(2024, 4, 4)},
                                                    {"FPGP_DUG", money(dug)},
                                                    {"FPGP_POT", money(pot)}};
  for (const auto& [name, v] : values)
    EXPECT_TRUE(rs->Fields(name).SetValue(v)) << name.toStdString();
  EXPECT_TRUE(rs->Update()) << rs->LastError().toStdString();
  return rs;
}

pdvk::Kontrole VatTest::received() {
  pdvk::Kontrole k = pdvk::Prazno();
  k.insert("tdbt_pdvk_tisp", "UR");
  k.insert("tdbn_pdvk_trbr", 7);
  k.insert("tdbn_pdvk_tpoz", 1);
  k.insert("tdbd_pdvk_dat", day(2024, 3, 5));
  k.insert("tdbt_pdvk_par", "100");
  k.insert("tdbt_pdvk_npar", "Kupac d.o.o.");
  k.insert("tdbt_pdvk_bpar", "12345678901");
  k.insert("cbox_pdvk_orac", 1);
  k.insert("tdbt_pdvk_rac", "R-1");
  k.insert("tdbd_pdvk_drac", day(2024, 3, 5));
  k.insert("tdbd_pdvk_vrac", day(2024, 4, 4));
  k.insert("cbox_pdvk_z", 0);
  k.insert("tdbn_pdvk_1racuk", money(100));
  k.insert("tdbn_pdvk_1osn25", money(80));
  k.insert("tdbn_pdvk_1p25mo", money(20));
  return k;
}

std::unique_ptr<Recordset> VatTest::book() {
  auto rs = std::make_unique<Recordset>();
  EXPECT_TRUE(rs->Open(QStringLiteral("SELECT * FROM PDVK2024 ORDER BY AUTOID"), conn()))
      << rs->LastError().toStdString();
  return rs;
}

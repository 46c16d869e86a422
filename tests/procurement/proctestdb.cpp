#include "proctestdb.h"

#include <QDateTime>

#include "core/appcontext.h"
#include "procurement/documents/procdocument.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

ProcDb::ProcDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
}

bool ProcDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool ProcDb::prepare(int year) {
  const QString y = QString::number(year);
  company.CompanyGod = y;
  t.ctx.euro.CompanyGod = y;
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.") + y;
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.") + y;
  for (const char* code :
       {"PJED",    "RISP", "PART", "DART", "DCIJ", "DPOR", "DNOR",    "DAOT",    "DJMJ",    "DEAN",
        "SUSRJED", "ZNAB", "PNAB", "ZDOK", "PDOK", "DOBR", "DVAL",    "DZEM",    "SFRM",    "DCFG",
        "MINV",    "KOME", "DKPR", "PSAS", "ZZAP", "PZAP", "DOBZNAR", "DOBPNAR", "VAGAZOBR"}) {
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0 &&
          (!sy_table::TableByNumber(db, def.number, QString()) ||
           !exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(def, QString()))))
        return false;
  }
  bool ok = true;
  for (const auto& [jed, tip] : {std::pair{"01", 4}, {"05", 5}})
    ok = ok && insert("PJED", {{"PJED_SIF", jed}, {"PJED_NAZ", "Jedinica"}, {"PJED_TIP", tip}});
  for (const auto& [isp, vrs, tip, prbr] :
       {std::tuple{"KAL", 111, 1, 0}, {"PS", 110, 1, 100}, {"STK", 111, 3, 0}, {"OTP", 120, 2, 0}})
    ok = ok && insert("RISP", {{"RISP_SIF", isp},
                               {"RISP_NAZ", QStringLiteral("Isprava ") + isp},
                               {"RISP_VRS", vrs},
                               {"RISP_TIP", tip},
                               {"RISP_PRBR", prbr}});
  for (const auto& [por, sp] :
       {std::pair{"P25", 25.0}, {"P13", 13.0}, {"P05", 5.0}, {"P10", 10.0}, {"P00", 0.0}})
    ok = ok &&
         insert("DPOR", {{"DPOR_SIF", por}, {"DPOR_NAZ", QStringLiteral("PDV")}, {"DPOR_SP1", sp}});
  ok = ok &&
       insert("PART", {{"PART_SIF", "1"}, {"PART_NAZ", "Dobavljač d.o.o."}, {"PART_BDAN", 30}});
  ok =
      ok && insert("PART", {{"PART_SIF", "2"}, {"PART_NAZ", "Lieferant GmbH"}, {"PART_DRZ", "AT"}});
  ok = ok && insert("PART", {{"PART_SIF", "3"}, {"PART_NAZ", "Stari d.o.o."}, {"PART_AKT", 1}});
  ok = ok && insert("KOME", {{"KOME_SIF", "K1"}, {"KOME_NAZ", "Ana"}});
  ok = ok && insert("RISP", {{"RISP_SIF", "KOM"},
                             {"RISP_NAZ", "Komisijska kalkulacija"},
                             {"RISP_VRS", 111},
                             {"RISP_TIP", 1},
                             {"RISP_KIKDEF", 1},
                             {"RISP_KIKSIF", "KP1"}});
  for (const auto& [kik, naz, par] :
       {std::tuple{"KP1", "Komisija Jedan", "2"}, {"KP2", "Komisija Dva", "1"}})
    ok = ok && insert("DKPR", {{"DKPR_SIF", kik}, {"DKPR_NAZ", naz}, {"DKPR_PAR", par}});
  ok = ok && insert("KOME", {{"KOME_SIF", "K2"}, {"KOME_NAZ", "Bruno"}, {"KOME_AKT", 1}});
  ok = ok && insert("DZEM", {{"DZEM_OZN", "AT"}, {"DZEM_NAZ", "Austrija"}, {"DZEM_EUR", 1}});
  for (const auto& [sif, tip, por, ruc, akt] : {std::tuple{"A1", "R", "P25", 0.0, 0},
                                                {"A2", "R", "P13", 0.0, 0},
                                                {"A3", "R", "P05", 0.0, 0},
                                                {"A4", "R", "P00", 0.0, 0},
                                                {"A5", "R", "P25", 20.0, 0},
                                                {"U1", "U", "P25", 0.0, 0},
                                                {"X1", "R", "P25", 0.0, 1},
                                                {"K1", "K", "P25", 0.0, 0},
                                                {"A6", "R", "P25", 0.0, 0},
                                                {"A7", "R", "P05", 0.0, 0}})
    ok = ok && insert("DART", {{"DART_SIF", sif},
                               {"DART_NAZ", QStringLiteral("Artikl ") + sif},
                               {"DART_JM", "kg"},
                               {"DART_TIP", tip},
                               {"DART_POR", por},
                               {"DART_RUC", ruc},
                               {"DART_AKT", akt},
                               {"DART_EAN", QStringLiteral("385000") + sif}});
  ok = ok && insert("DNOR", {{"DNOR_SIF", "K1"}, {"DNOR_ART", "A6"}, {"DNOR_KOL", 50.0}});
  ok = ok && insert("DNOR", {{"DNOR_SIF", "K1"}, {"DNOR_ART", "A7"}, {"DNOR_KOL", 100.0}});
  const auto m = [](double v) { return QVariant::fromValue(money(v)); };
  ok = ok && insert("DCIJ", {{"DCIJ_JED", "01"},
                             {"DCIJ_ART", "A6"},
                             {"DCIJ_POR", "P25"},
                             {"DCIJ_STP", 25.0},
                             {"DCIJ_ZAL", 40.0},
                             {"DCIJ_BFC", m(12)},
                             {"DCIJ_NFC", m(10.8)},
                             {"DCIJ_NC", m(11)},
                             {"DCIJ_CBP", m(13)},
                             {"DCIJ_CSP", m(16.25)},
                             {"DCIJ_ISP", "KAL"},
                             {"DCIJ_RBR", 7.0}});
  for (const auto& [art, por, stp, csp] :
       {std::tuple{"A6", "P25", 25.0, 30.0}, {"A7", "P05", 5.0, 5.0}})
    ok = ok && insert("DCIJ", {{"DCIJ_JED", "05"},
                               {"DCIJ_ART", art},
                               {"DCIJ_POR", por},
                               {"DCIJ_STP", stp},
                               {"DCIJ_CSP", m(csp)}});
  return ok;
}

void ProcTest::SetUp(int year) {
  EngineTest<ProcDb>::SetUp();
  ASSERT_TRUE(d->prepare(year));
}

Recordset& ProcTest::list() {
  if (!list_) {
    list_ = std::make_unique<Recordset>();
    EXPECT_TRUE(list_->Open(QStringLiteral("SELECT * FROM ") + procdoc::ZnabTable() +
                                QStringLiteral(" ORDER BY ZNAB_JED, ZNAB_ISP, ZNAB_RBR"),
                            db()));
  }
  return *list_;
}

Currency money(double v) {
  return Currency::fromDouble(v);
}

bool failOn(TestDatabase& d, const QString& table, const char* op) {
  const QString name = QStringLiteral("FAIL_") + table;
  if (!d.isServer())
    return d.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, "
                                 "'kvar upisa'); END")
                      .arg(name, QLatin1String(op), table));
  return d.exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger AS $$ BEGIN RAISE "
                               "EXCEPTION 'kvar upisa'; END $$ LANGUAGE plpgsql")
                    .arg(name)) &&
         d.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION "
                               "%1()")
                    .arg(name, QLatin1String(op), table));
}

bool dropFail(TestDatabase& d, const QString& table) {
  const QString name = QStringLiteral("FAIL_") + table;
  return d.isServer() ? d.exec(QStringLiteral("DROP TRIGGER %1 ON %2").arg(name, table))
                      : d.exec(QStringLiteral("DROP TRIGGER %1").arg(name));
}

#include "ledgertestdb.h"

#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

QVariant day(int y, int m, int d) {
  return QDateTime(QDate(y, m, d), QTime(0, 0));
}

Currency money(double v) {
  return Currency::fromDouble(v);
}

LedgerDb::LedgerDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  LedgerSettings& s = t.ctx.session.settings;
  s.DCFG_FIN_APDVK = s.DCFG_PDV_APRAC = s.FINAKPII = s.DCFG_KPI_KPID = 1;
  s.DCFG_PDV_AKPII = s.FINIRAFINKPR = s.FINURNL = s.DCFG_FIN_RAV = 1;
  t.ctx.session.settings.SYSLOG = 1;
  t.ctx.session.settings.TRANSMOD = 1;
}

bool LedgerDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool LedgerDb::prepare() {
  for (int n : {9, 101, 102, 103, 127, 164, 168, 201, 202, 205, 207, 208, 209, 210})
    if (!sy_table::TableByNumber(db, n, QString())) return false;
  bool ok = true;
  for (const auto& [sif, tip, akt] : {std::tuple{"TEM", 1, 0}, {"PS", 0, 0}, {"STA", 1, 1}})
    ok = ok && insert("FISP", {{"FISP_SIF", sif},
                               {"FISP_NAZ", QStringLiteral("Vrsta ") + sif},
                               {"FISP_TIP", tip},
                               {"FISP_AKT", akt}});
  for (const auto& [sif, naz, ana] :
       {std::tuple{"1200", "Kupci", 1}, {"4000", "Troškovi", 0}, {"2200", "Dobavljači", 2}})
    ok = ok && insert("FKON", {{"FKON_SIF", sif}, {"FKON_NAZ", naz}, {"FKON_ANA", ana}});
  ok = ok && insert("PART", {{"PART_SIF", "100"}, {"PART_NAZ", "Kupac d.o.o."}});
  ok = ok && insert("FANS", {{"FANS_ANA", 2}, {"FANS_SIF", "7"}, {"FANS_NAZ", "Posebni"}});
  return ok;
}

void LedgerTest::SetUp() {
  EngineTest<LedgerDb>::SetUp();
  ASSERT_TRUE(d->prepare());
}

std::unique_ptr<Recordset> LedgerTest::lines() {
  return ledger::TmpRs991(ledger::SkupIzPostavki(ctx().session.settings));
}

void LedgerTest::addLine(Recordset& rs, int poz, int vpr, const char* kon, double dug, double pot,
                         const QVector<QPair<QString, QVariant>>& more) {
  ASSERT_TRUE(rs.AddNew());
  const QVector<QPair<QString, QVariant>> values = {{"FPGP_POZ", poz},
                                                    {"FPGP_DAT", day(2024, 3, 5)},
                                                    {"FPGP_VPR", vpr},
                                                    {"FPGP_KON", kon},
                                                    {"FPGP_DUG", QVariant::fromValue(money(dug))},
                                                    {"FPGP_POT", QVariant::fromValue(money(pot))},
                                                    {"FPGP_VPL", 2}};
  for (const auto& [name, v] : values + more)
    ASSERT_TRUE(rs.Fields(name).SetValue(v)) << name.toStdString();
  ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
}

QStringList LedgerTest::rows(const QString& table, const QString& columns) {
  QStringList out;
  DbResult r;
  EXPECT_TRUE(
      conn().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY AUTOID").arg(columns, table), {}, r))
      << conn().lastError().toStdString();
  for (const auto& row : r.rows) {
    QStringList parts;
    for (const QVariant& v : row) {
      if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
        parts << v.toDate().toString(QStringLiteral("dd.MM"));
      else if (v.typeId() == QMetaType::Double || v.userType() == qMetaTypeId<Currency>())
        parts << QString::number(tradedb::num(v), 'f', 2);
      else
        parts << tradedb::text(v).trimmed();
    }
    out << parts.join(QLatin1Char(':'));
  }
  return out;
}

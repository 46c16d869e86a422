#include "stockdoctestdb.h"

#include <QDateTime>
#include <cmath>
#include "schema/sy_table.h"
#include "stock/documents/stocksave.h"
#include "trade/tradedb.h"

StockDocDb::StockDocDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
}

bool StockDocDb::define(std::initializer_list<const char*> codes) {
  for (const char* code : codes) {
    bool found = false;
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) {
        found = true;
        if (!sy_table::TableByNumber(db, def.number, QString()) ||
            !exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(def, QString())))
          return false;
      }
    if (!found) return false;
  }
  return true;
}

bool StockDocDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

double StockDocDb::stock(const QString& art, const QString& jed) {
  const QVariant v = scalar(QStringLiteral("SELECT COUNT(*) FROM DCIJ WHERE DCIJ_JED = ? AND "
                                           "DCIJ_ART = ?"),
                            {jed, art});
  if (v.toInt() == 0) return std::nan("");
  return scalar(QStringLiteral("SELECT DCIJ_ZAL FROM DCIJ WHERE DCIJ_JED = ? AND DCIJ_ART = ?"),
                {jed, art})
      .toDouble();
}

QDate StockDocDb::mark(const QString& jed) {
  return scalar(QStringLiteral("SELECT PJED_ONV FROM PJED WHERE PJED_SIF = ?"), {jed})
      .toDateTime()
      .date();
}

bool StockDocDb::setMark(const QDate& d, const QString& jed) {
  return exec(QStringLiteral("UPDATE PJED SET PJED_ONV = ? WHERE PJED_SIF = ?"),
              {QDateTime(d, QTime(0, 0)), jed});
}

Currency money(const char* text) {
  Currency v;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), v)) << text;
  return v;
}

bool failMarkUpdates(TestDatabase& d, bool on) {
  if (!d.isServer())
    return on ? d.exec(QStringLiteral("CREATE TRIGGER FAILMARK BEFORE UPDATE ON PJED BEGIN SELECT "
                                      "RAISE(ABORT, 'kvar upisa oznake obračuna'); END"))
              : d.exec(QStringLiteral("DROP TRIGGER FAILMARK"));
  if (!on) return d.exec(QStringLiteral("DROP TRIGGER FAILMARK ON PJED"));
  return d.exec(
             QStringLiteral("CREATE FUNCTION FAILMARK() RETURNS trigger AS $$ BEGIN RAISE "
                            "EXCEPTION 'kvar upisa oznake obračuna'; END $$ LANGUAGE plpgsql")) &&
         d.exec(QStringLiteral("CREATE TRIGGER FAILMARK BEFORE UPDATE ON PJED FOR EACH ROW EXECUTE "
                               "FUNCTION FAILMARK()"));
}

void StockDocTest::SetUp() {
  EngineTest<StockDocDb>::SetUp();
  ASSERT_TRUE(
      d->define({"PJED", "RISP", "PART", "DART", "DCIJ", "DPOR", "DNOR", "DAOT", "DJMJ", "DUGO",
                 "DKPR", "DRNL", "DEAN", "SUSRJED", "ZDOK", "PDOK", "ZZAP", "PZAP", "SFRM"}));
  const QVariant end = QDateTime(QDate(2024, 12, 31), QTime(0, 0));
  for (const auto& [jed, naz, tip] : {std::tuple{"01", "Veleprodaja", 4}, {"05", "Trgovina", 5}})
    ASSERT_TRUE(d->insert("PJED", {{"PJED_SIF", jed},
                                   {"PJED_NAZ", QString::fromUtf8(naz)},
                                   {"PJED_TIP", tip},
                                   {"PJED_MNV", 1},
                                   {"PJED_ONV", end}}));
  for (const auto& [isp, naz, tip, par, akt] : {std::tuple{"PRI", "Primka", 1, 1, 0},
                                                {"IZD", "Izdatnica", 2, 0, 0},
                                                {"STU", "Storno primke", 3, 1, 0},
                                                {"INA", "Neaktivna", 1, 0, 1}})
    ASSERT_TRUE(d->insert("RISP", {{"RISP_SIF", isp},
                                   {"RISP_NAZ", naz},
                                   {"RISP_VRS", 150},
                                   {"RISP_TIP", tip},
                                   {"RISP_PAR", par},
                                   {"RISP_AKT", akt}}));
  ASSERT_TRUE(
      d->insert("DPOR", {{"DPOR_SIF", "P25"}, {"DPOR_NAZ", "PDV 25%"}, {"DPOR_SP1", 25.0}}));
  ASSERT_TRUE(
      d->insert("PART", {{"PART_SIF", "1"}, {"PART_NAZ", "Kupac d.o.o."}, {"PART_VRS", 1}}));
  for (const auto& [sif, tip] :
       {std::pair{"A1", "R"}, {"A2", "R"}, {"V1", "V"}, {"U1", "U"}, {"S1", "S"}})
    ASSERT_TRUE(d->insert("DART", {{"DART_SIF", sif},
                                   {"DART_NAZ", QStringLiteral("Artikl ") + sif},
                                   {"DART_JM", "kg"},
                                   {"DART_TIP", tip},
                                   {"DART_POR", "P25"}}));
  ASSERT_TRUE(d->insert("DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_ART", "A1"}, {"DNOR_KOL", 2.0}}));
  ASSERT_TRUE(d->insert("DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_ART", "A2"}, {"DNOR_KOL", 0.5}}));
}

Recordset& StockDocTest::list() {
  if (!list_) {
    list_ = std::make_unique<Recordset>();
    EXPECT_TRUE(list_->Open(QStringLiteral("SELECT * FROM ZDOK2024 ORDER BY ZDOK_JED, ZDOK_ISP, "
                                           "ZDOK_RBR"),
                            db()));
  }
  return *list_;
}

void StockDocTest::line(Recordset& lines, int poz, const char* vp, const char* art, double kol,
                        const char* nc, const char* cbp, const char* csp) {
  ASSERT_TRUE(lines.AddNew());
  const auto set = [&](const char* f, const QVariant& v) {
    ASSERT_TRUE(lines.Fields(QLatin1String(f)).SetValue(v)) << f;
  };
  set("PDOK_POZ", poz);
  set("PDOK_VP", vp);
  set("PDOK_ART", art);
  set("PDOK_POR", "P25");
  set("PDOK_STP", 25.0f);
  set("PDOK_KOL", kol);
  set("PDOK_NC", QVariant::fromValue(money(nc)));
  set("PDOK_NV", QVariant::fromValue(Currency::fromDouble(Round(kol * money(nc).toDouble(), 2))));
  set("PDOK_CBP", QVariant::fromValue(money(cbp)));
  set("PDOK_CSP", QVariant::fromValue(money(csp)));
  ASSERT_TRUE(lines.Update());
}

stockdoc::Header StockDocTest::header(const char* jed, const char* isp, qint32 rbr,
                                      const QDate& dt) {
  stockdoc::Header h;
  h.jed = QLatin1String(jed);
  h.isp = QLatin1String(isp);
  h.rbr = rbr;
  h.dat = dt;
  h.smjer = stockdoc::IspravaPodaci(h.isp).tip;
  return h;
}

qint32 StockDocTest::save(stockdoc::Header h, Recordset& lines) {
  stockdoc::Pohrana p;
  p.mode = stockdoc::New;
  p.header = h;
  p.lines = &lines;
  p.list = &list();
  if (!stockdoc::Pohrani(p)) return 0;
  return p.header.rbr;
}

#include "auxtestdb.h"

#include "core/appcontext.h"
#include "sales/auxdocs/documents/auxdocument.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

AuxDb::AuxDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  t.ctx.session.user.SUSR_NAZ = QStringLiteral("Marko Marić");
  t.ctx.euro.DCFG_VAL = QStringLiteral("EUR");
}

bool AuxDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool AuxDb::prepare() {
  const QString y = QStringLiteral("2024");
  company.CompanyGod = y;
  t.ctx.euro.CompanyGod = y;
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.") + y;
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.") + y;
  for (const char* code :
       {"PJED", "RISP", "PART", "DART", "DCIJ",    "DPOR", "DNOR", "DAOT", "DVAL",
        "DTXT", "KOME", "DKOS", "DOBR", "SUSRJED", "ZPIS", "PPIS", "SRNL", "SYSL",
        "DSIF", "DZEM", "SFRM", "DCFG", "GSST",    "DCZP", "DRZP", "DEAN"}) {
    bool made = false;
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0) {
        made = true;
        if (!sy_table::TableByNumber(db, def.number, QString()) ||
            !exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(def, QString())))
          return false;
      }
    EXPECT_TRUE(made) << code;
  }
  bool ok = true;
  for (const auto& [jed, tip, fis] : {std::tuple{"01", 4, "PP1"}, {"05", 5, ""}, {"09", 4, ""}})
    ok = ok && insert("PJED", {{"PJED_SIF", jed},
                               {"PJED_NAZ", "Jedinica"},
                               {"PJED_TIP", tip},
                               {"PJED_FISDEF", QString::fromLatin1(fis).isEmpty() ? 0 : 1},
                               {"PJED_FISOPP", fis}});
  for (const auto& [isp, vrs, prbr, rez, apre, vpl, txt] :
       {std::tuple{"P01", "191", 1000, 1, 0, "", ""},
        {"P02", "191", 100, 0, 0, "Virman", "T1"},
        {"P03", "191", 0, 1, 1, "", ""},
        {"R01", "192", 0, 0, 0, "", ""},
        {"OTP", "120", 0, 0, 0, "", ""}})
    ok = ok && insert("RISP", {{"RISP_SIF", isp},
                               {"RISP_NAZ", QStringLiteral("Isprava ") + isp},
                               {"RISP_VRS", vrs},
                               {"RISP_TIP", 2},
                               {"RISP_PRBR", prbr},
                               {"RISP_REZERVACIJA", rez},
                               {"RISP_NARUDZBA", rez},
                               {"RISP_APRE", apre},
                               {"RISP_IJED", apre ? "09" : ""},
                               {"RISP_VPL", vpl},
                               {"RISP_TXT", txt}});
  for (const auto& [por, sp] : {std::pair{"P25", 25.0}, {"P13", 13.0}})
    ok = ok &&
         insert("DPOR", {{"DPOR_SIF", por}, {"DPOR_NAZ", QStringLiteral("PDV")}, {"DPOR_SP1", sp}});
  ok = ok && insert("PART", {{"PART_SIF", "1"},
                             {"PART_NAZ", "Kupac d.o.o."},
                             {"PART_ULI", "Ilica 1"},
                             {"PART_PTT", "10000"},
                             {"PART_MJE", "Zagreb"},
                             {"PART_OIB", "12345678903"},
                             {"PART_BDAN", 15},
                             {"PART_OPL", "Odmah"},
                             {"PART_TXT", "Samo avansno"},
                             {"PART_BUGO", "U-1| U-2|"}});
  ok = ok &&
       insert("PART", {{"PART_SIF", "2"}, {"PART_NAZ", "Käufer GmbH"}, {"PART_PDVID", "ATU1"}});
  ok = ok && insert("PART", {{"PART_SIF", "3"}, {"PART_NAZ", "Bez OIB-a"}});
  ok = ok && insert("PART",
                    {{"PART_SIF", "4"}, {"PART_NAZ", "Stari"}, {"PART_AKT", 1}, {"PART_OIB", "1"}});
  for (const char* par : {"1", "2", "3", "4"})
    ok = ok && insert("DAOT", {{"DAOT_PAR", par}, {"DAOT_SIF", "1"}, {"DAOT_NAZ", "Skladište"}});
  for (const auto& [sif, tip] :
       {std::pair{"A1", "R"}, {"A2", "R"}, {"U1", "U"}, {"P1", "A"}, {"S1", "S"}})
    ok = ok && insert("DART", {{"DART_SIF", sif},
                               {"DART_NAZ", QStringLiteral("Artikl ") + sif},
                               {"DART_JM", "kom"},
                               {"DART_TIP", tip},
                               {"DART_POR", "P25"}});
  ok = ok && insert("DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_ART", "A1"}, {"DNOR_KOL", 2.0}});
  ok = ok && insert("DNOR", {{"DNOR_SIF", "S1"}, {"DNOR_ART", "A2"}, {"DNOR_KOL", 1.0}});
  for (const char* art : {"A1", "A2"})
    ok = ok && insert("DCIJ", {{"DCIJ_JED", "01"}, {"DCIJ_ART", art}, {"DCIJ_POR", "P25"}});
  ok = ok && insert("DTXT", {{"DTXT_SIF", "T1"}, {"DTXT_MTXT", "Prvi"}});
  ok = ok && insert("DTXT", {{"DTXT_SIF", "T2"}, {"DTXT_MTXT", "Drugi"}});
  ok = ok && insert("DVAL", {{"DVAL_SIF", "840"}, {"DVAL_OZN", "USD"}, {"DVAL_STEC", 0.9}});
  ok = ok && insert("KOME", {{"KOME_SIF", "K1"}, {"KOME_NAZ", "Ana"}});
  ok = ok && insert("KOME", {{"KOME_SIF", "K2"}, {"KOME_NAZ", "Bruno"}, {"KOME_AKT", 1}});
  return ok;
}

void AuxTest::SetUp() {
  EngineTest<AuxDb>::SetUp();
  ASSERT_TRUE(d->prepare());
}

Recordset& AuxTest::list() {
  if (!list_) {
    list_ = std::make_unique<Recordset>();
    EXPECT_TRUE(list_->Open(QStringLiteral("SELECT * FROM ") + auxdoc::ZpisTable() +
                                QStringLiteral(" ORDER BY ZPIS_JED, ZPIS_ISP, ZPIS_RBR"),
                            db()));
  }
  return *list_;
}

Currency money(double v) {
  return Currency::fromDouble(v);
}

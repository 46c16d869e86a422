#include "salestestdb.h"

#include <QDateTime>

#include "core/appcontext.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"
#include "trade/tradedb.h"

SalesDb::SalesDb(const std::string& provider) : TestCompanyDb(provider) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
}

bool SalesDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool SalesDb::invoice(const char* jed, const char* isp, int rbr, const QDate& dat,
                      const QVector<QPair<QString, QVariant>>& more) {
  QVector<QPair<QString, QVariant>> v = {{"ZPRO_JED", jed},
                                         {"ZPRO_ISP", isp},
                                         {"ZPRO_RBR", rbr},
                                         {"ZPRO_DAT", QDateTime(dat, QTime(0, 0))},
                                         {"ZPRO_USR", "marko"}};
  v += more;
  return insert(QStringLiteral("ZPRO2024"), v);
}

bool SalesDb::prepare() {
  company.CompanyGod = QStringLiteral("2024");
  t.ctx.euro.CompanyGod = company.CompanyGod;
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.2024");
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.2024");
  for (const char* code : {"PJED", "RISP", "PART", "DAOT", "DZEM", "DVAL", "KOME", "DTXT", "DSIF",
                           "DOBR", "SUSRJED", "SFRM", "ZPRO", "PPRO", "ZIOT", "DVPL"})
    for (const sy_table::TableDef& def : sy_table::Definitions())
      if (qstrcmp(def.code, code) == 0 &&
          (!sy_table::TableByNumber(db, def.number, QString()) ||
           !exec(QStringLiteral("DELETE FROM ") + sy_table::TableName(def, QString()))))
        return false;
  bool ok = true;
  for (const auto& [jed, tip] : {std::pair{"01", 4}, {"05", 5}, {"09", 4}})
    ok = ok && insert("PJED", {{"PJED_SIF", jed},
                               {"PJED_NAZ", QStringLiteral("Jedinica ") + jed},
                               {"PJED_TIP", tip}});
  struct Kind {
    const char* sif;
    int vrs, akt, prbr, fistip, pdvObr, apre;
    const char *opi, *oval, *ujed;
  };
  for (const Kind& k :
       {Kind{"R1", 121, 0, 0, 0, 0, 0, "", "", ""},
        Kind{"R2", 122, 0, 0, 1, 0, 0, "Maloprodaja", "", ""},
        Kind{"R3", 121, 0, 100, 0, 8, 0, "", "USD", ""}, Kind{"RX", 121, 1, 0, 0, 0, 0, "", "", ""},
        Kind{"OT", 120, 0, 0, 0, 0, 0, "", "", ""}, Kind{"RP", 121, 0, 0, 0, 0, 1, "", "", "02"}})
    ok = ok && insert("RISP", {{"RISP_SIF", k.sif},
                               {"RISP_NAZ", QStringLiteral("Račun ") + k.sif},
                               {"RISP_OPI", k.opi},
                               {"RISP_VRS", k.vrs},
                               {"RISP_TIP", 2},
                               {"RISP_AKT", k.akt},
                               {"RISP_PRBR", k.prbr},
                               {"RISP_FISTIP", k.fistip},
                               {"RISP_PDVK_2PDVOBR", k.pdvObr},
                               {"RISP_APRE", k.apre},
                               {"RISP_UJED", k.ujed},
                               {"RISP_OVAL", k.oval}});
  struct Partner {
    const char *sif, *naz, *drz, *val, *bugo;
    int bdan, akt;
  };
  for (const Partner& p :
       {Partner{"1", "Kupac d.o.o.", "HR", "", "U-1/2024 | \"U-2/2024\" ", 15, 0},
        Partner{"2", "Kunde GmbH", "DE", "", "", 30, 0},
        Partner{"3", "Kunde AG", "CH", "", "", 0, 0},
        Partner{"4", "Stari d.o.o.", "HR", "", "", 0, 1},
        Partner{"5", "Mali obrt", "hrv", "", "", 0, 0},
        Partner{"6", "Dollar Inc", "US", "USD", "", 0, 0}})
    ok = ok && insert("PART", {{"PART_SIF", p.sif},
                               {"PART_NAZ", p.naz},
                               {"PART_DRZ", p.drz},
                               {"PART_VAL", p.val},
                               {"PART_BUGO", p.bugo},
                               {"PART_BDAN", p.bdan},
                               {"PART_AKT", p.akt}});
  ok = ok && insert("DAOT", {{"DAOT_PAR", "1"}, {"DAOT_SIF", "A1"}, {"DAOT_NAZ", "Skladište"}});
  for (const auto& [ozn, eur] : {std::pair{"DE", 1}, {"CH", 0}, {"US", 0}})
    ok = ok && insert("DZEM", {{"DZEM_OZN", ozn}, {"DZEM_NAZ", ozn}, {"DZEM_EUR", eur}});
  ok = ok && insert("DVAL", {{"DVAL_SIF", "840"}, {"DVAL_OZN", "USD"}, {"DVAL_STEC", 0.92}});
  ok = ok && insert("KOME", {{"KOME_SIF", "K1"}, {"KOME_NAZ", "Ana"}});
  ok = ok && insert("KOME", {{"KOME_SIF", "K2"}, {"KOME_NAZ", "Bruno"}, {"KOME_AKT", 1}});
  ok = ok && insert("DTXT", {{"DTXT_SIF", "T1"}, {"DTXT_MTXT", "Hvala na povjerenju."}});
  ok = ok && insert("DSIF", {{"DSIF_VRS", "PRO"}, {"DSIF_SIF", "2"}, {"DSIF_BCK", 0x00FF00}});
  ok = ok && insert("ZIOT2024", {{"ZIOT_JED", "0001"},
                                 {"ZIOT_ISP", "300"},
                                 {"ZIOT_RBR", 15},
                                 {"ZIOT_DAT", QDateTime(QDate(2024, 3, 4), QTime(0, 0))}});
  return ok;
}

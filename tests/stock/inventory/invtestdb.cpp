#include "invtestdb.h"

#include <QDateTime>

#include "company/currencyvalue.h"
#include "schema/sy_table.h"
#include "trade/tradedb.h"

InvDb::InvDb(const std::string& provider, int y) : TestCompanyDb(provider), year(y) {
  t.ctx.CheckTableExist = 1;
  t.ctx.session.user.SUSR_LOG = QStringLiteral("marko");
  const QString god = QString::number(y);
  company.CompanyGod = god;
  company.CompanyGodROd = company.CompanyROd = QStringLiteral("01.01.") + god;
  company.CompanyGodRDo = company.CompanyRDo = QStringLiteral("31.12.") + god;
}

bool InvDb::define(std::initializer_list<const char*> codes) {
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

bool InvDb::insert(const QString& table, const QVector<QPair<QString, QVariant>>& values) {
  tradedb::RowInserter in(conn(), table);
  const bool ok = in.insert(values);
  EXPECT_TRUE(ok) << table.toStdString() << ": " << in.lastError().toStdString();
  return ok;
}

bool InvDb::move(const char* isp, int rbr, const QDate& dat, int xx, const char* art, double kol,
                 const char* nv, const char* nc, const char* cbp, const char* csp,
                 const char* jed) {
  return insert(QStringLiteral("PDOK%1").arg(year),
                {{"PDOK_JED", jed},
                 {"PDOK_ISP", isp},
                 {"PDOK_RBR", rbr},
                 {"PDOK_DAT", QDateTime(dat, QTime(0, 0))},
                 {"PDOK_XX", xx},
                 {"PDOK_POZ", 1},
                 {"PDOK_VP", "R"},
                 {"PDOK_ART", art},
                 {"PDOK_POR", "P25"},
                 {"PDOK_STP", 25.0},
                 {"PDOK_KOL", kol},
                 {"PDOK_NV", QVariant::fromValue(money(nv))},
                 {"PDOK_NC", QVariant::fromValue(money(nc))},
                 {"PDOK_CBP", QVariant::fromValue(money(cbp))},
                 {"PDOK_CSP", QVariant::fromValue(money(csp))}});
}

bool InvDb::priceList(const char* art, const char* nc, const char* cbp, const char* csp, double zal,
                      const QVariant& dat, const char* jed) {
  return insert("DCIJ", {{"DCIJ_JED", jed},
                         {"DCIJ_ART", art},
                         {"DCIJ_POR", "P25"},
                         {"DCIJ_STP", 25.0},
                         {"DCIJ_NC", QVariant::fromValue(money(nc))},
                         {"DCIJ_CBP", QVariant::fromValue(money(cbp))},
                         {"DCIJ_CSP", QVariant::fromValue(money(csp))},
                         {"DCIJ_ZAL", zal},
                         {"DCIJ_DAT", dat}});
}

bool InvDb::inventory(const char* jed, int rbr, const QDate& dat, int sta) {
  const QVariant day = QDateTime(dat, QTime(0, 0));
  return insert(QStringLiteral("ZINV%1").arg(year), {{"ZINV_JED", jed},
                                                     {"ZINV_RBR", rbr},
                                                     {"ZINV_DAT", day},
                                                     {"ZINV_VIS", "IV"},
                                                     {"ZINV_MAN", "IM"},
                                                     {"ZINV_USK", "IU"},
                                                     {"ZINV_KRL", "IK"},
                                                     {"ZINV_KRPROOD", day},
                                                     {"ZINV_KRPRODO", day},
                                                     {"ZINV_STA", sta},
                                                     {"ZINV_USR", "marko"}});
}

QVariantMap InvDb::line(int rbr, int poz, const char* jed) {
  return row(QStringLiteral("SELECT * FROM PINV%1 WHERE PINV_JED = ? AND PINV_RBR = ? AND "
                            "PINV_POZ = ?")
                 .arg(year),
             {jed, rbr, poz});
}

QStringList InvDb::articles(int rbr, const char* jed) {
  return column(QStringLiteral("SELECT PINV_ART FROM PINV%1 WHERE PINV_JED = ? AND PINV_RBR = ? "
                               "ORDER BY PINV_POZ, AUTOID")
                    .arg(year),
                {jed, rbr});
}

Currency money(const char* text) {
  Currency v;
  EXPECT_TRUE(Currency::fromPlainString(QString::fromLatin1(text), v)) << text;
  return v;
}

double amount(const QVariant& v) {
  return dbvalue::toCurrency(v).toDouble();
}

void InvTest::SetUp() {
  EngineTest<InvDb>::SetUp();
  ASSERT_TRUE(d->define({"PJED", "RISP", "DART", "DCIJ", "DPOR", "DEAN", "DGRU", "DLOK", "DOBR",
                         "SUSRJED", "ZDOK", "PDOK", "ZINV", "PINV", "MINV", "SFRM"}));
  for (const auto& [jed, tip] : {std::pair{"01", 4}, {"05", 5}})
    ASSERT_TRUE(
        d->insert("PJED", {{"PJED_SIF", jed}, {"PJED_NAZ", "Jedinica"}, {"PJED_TIP", tip}}));
  ASSERT_TRUE(
      d->insert("DPOR", {{"DPOR_SIF", "P25"}, {"DPOR_NAZ", "PDV 25%"}, {"DPOR_SP1", 25.0}}));
  for (const auto& [sif, gru, ean] : {std::tuple{"A1", "G1", "3850001"}, {"A2", "G2", "3850002"}})
    ASSERT_TRUE(d->insert("DART", {{"DART_SIF", sif},
                                   {"DART_NAZ", QStringLiteral("Artikl ") + sif},
                                   {"DART_JM", "kg"},
                                   {"DART_TIP", "R"},
                                   {"DART_GRU", gru},
                                   {"DART_EAN", ean},
                                   {"DART_POR", "P25"}}));
}

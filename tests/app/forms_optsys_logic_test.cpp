#include <gtest/gtest.h>

#include "app/forms/sy_optsys_logic.h"
#include "schema/schematestdb.h"
#include "schema/sy_table.h"

namespace {

using namespace sy_optsys_logic;

TEST(OptsysLogic, EverySettingOfTheWriteListsHasASessionValue) {
  TestContext t;
  EXPECT_EQ(ScfgWriteOrder().size(), 75);
  EXPECT_EQ(DcfgWriteOrder().size(), 141);
  const Values v = FromSession();
  for (const QString& k : ScfgWriteOrder()) EXPECT_TRUE(v.contains(k)) << k.toStdString();
  for (const QString& c : DcfgWriteOrder()) EXPECT_TRUE(v.contains(c)) << c.toStdString();
}

TEST(OptsysLogic, ChecksOfTheSave) {
  TestContext t;
  const QString both = QStringLiteral(
      "Program ne dozvoljava istovremeno vođenje dodatnih podataka za PAKIRANJA I KOMADE.\n"
      "Isključite jednu ili obje opcije!\n");
  const QString bih = QStringLiteral(
      "Općenito->Država = Bosna i Hercegovina, Robno->Pos->Vrsta blagajne može biti 0 ili 1");
  const QString hrBlr = QStringLiteral(
      "Općenito->Država = Hrvatska, Robno->Pos->Vrsta blagajne = 2, Robno->Pos->Redni brojevi "
      "računa mara biti izabrano 1-na nivou godine");
  const QString hrKind =
      QStringLiteral("Općenito->Država = Hrvatska, Robno->Pos->Vrsta blagajne može biti 0 ili 2");
  const QString chart = QStringLiteral(
      "Financijsko = Godina od koje se primjenjuje novi kontni plan može biti 2017 ili veća.");
  struct Case {
    int pak, kom, country, kind, blr, chartOn, chartYear;
    QString refusal;
  } cases[] = {
      {1, 1, 1, 0, 0, 0, 0, both},     {1, 0, 1, 0, 0, 0, 0, {}},     {0, 0, 2, 2, 1, 0, 0, bih},
      {0, 0, 2, 1, 0, 0, 0, {}},       {0, 0, 1, 1, 1, 0, 0, hrKind}, {0, 0, 1, 2, 0, 0, 0, hrBlr},
      {0, 0, 1, 2, 1, 0, 0, {}},       {0, 0, 4, 2, 0, 0, 0, {}},     {0, 0, 6, 1, 0, 0, 0, {}},
      {0, 0, 1, 0, 0, 1, 2016, chart}, {0, 0, 1, 0, 0, 1, 0, chart},  {0, 0, 1, 0, 0, 1, 2017, {}},
      {0, 0, 1, 0, 0, 0, 2016, {}},
  };
  for (const auto& c : cases) {
    Values v = FromSession();
    v[QStringLiteral("DCFG_TRG_PAKIRANJE")] = c.pak;
    v[QStringLiteral("DCFG_TRG_KOMADI")] = c.kom;
    v[QStringLiteral("DCFG_DRZ")] = c.country;
    v[QStringLiteral("DCFG_POS_POS")] = c.kind;
    v[QStringLiteral("DCFG_POS_BLR")] = c.blr;
    v[QStringLiteral("FINFKON16_ON")] = c.chartOn;
    v[QStringLiteral("FINFKON16")] = c.chartYear;
    EXPECT_EQ(Check(v), c.refusal)
        << c.country << " " << c.kind << " " << c.blr << " " << c.chartYear;
  }
}

TEST(OptsysLogic, FiscalRuleAndTexts) {
  TestContext t;
  struct Case {
    int kind, fis, kindAfter, fisAfter;
  } cases[] = {{0, 1, 2, 1}, {0, 0, 0, 0}, {1, 2, 1, 0}, {1, 0, 1, 0}, {2, 0, 2, 1}, {2, 2, 2, 2}};
  for (const auto& c : cases) {
    Values v{{QStringLiteral("DCFG_POS_POS"), c.kind}, {QStringLiteral("DCFG_FIS_FIS"), c.fis}};
    ApplyFiscalRule(v);
    EXPECT_EQ(v[QStringLiteral("DCFG_POS_POS")].toInt(), c.kindAfter) << c.kind << "/" << c.fis;
    EXPECT_EQ(v[QStringLiteral("DCFG_FIS_FIS")].toInt(), c.fisAfter) << c.kind << "/" << c.fis;
  }
  Values v = FromSession();
  EXPECT_EQ(ScfgText(QStringLiteral("FIXTECAJEURO"), v), QStringLiteral("753450"));
  EXPECT_EQ(ScfgText(QStringLiteral("DATUMINDEURO"), v), QStringLiteral("20230101"));
  EXPECT_EQ(ScfgText(QStringLiteral("TRGBACKCOLORCSP2"), v), QStringLiteral("16777215"));
  v[QStringLiteral("TRGARTCURDIRPIC")] = QStringLiteral(" /slike ");
  EXPECT_EQ(ScfgText(QStringLiteral("TRGARTCURDIRPIC"), v), QStringLiteral(" /slike "));
  EXPECT_EQ(ChartYearProposal(QStringLiteral("2015")), 2017);
  EXPECT_EQ(ChartYearProposal(QStringLiteral("2024")), 2024);
  EXPECT_EQ(CountryCurrency(2), QStringLiteral("KM"));
  EXPECT_EQ(CountryCurrency(3), QStringLiteral("EUR"));
  EXPECT_TRUE(
      HelpText(1).startsWith(QStringLiteral("Ukoliko je uključena ova operacija,\nprogram ĆE")));
  EXPECT_FALSE(HelpText(1).endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(HelpText(13).endsWith(QStringLiteral("kontnom planu.\n")));
}

class OptsysDb : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::Table005(db()));
    ASSERT_TRUE(sy_table::Table132(db()));
  }
  QString scfg(const char* key) {
    DbResult r;
    if (!d->conn().query(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?"),
                         {QString::fromLatin1(key)}, r) ||
        r.rows.isEmpty())
      return QStringLiteral("<none>");
    return r.rows.front().value(0).toString();
  }
};

TEST_P(OptsysDb, WriteAddsTheSettingsRowAndEveryKey) {
  ASSERT_EQ(d->rowCount(QStringLiteral("DCFG")), 0);
  Values v = FromSession();
  v[QStringLiteral("DCFG_DRZ")] = 4;
  v[QStringLiteral("DCFG_VAL")] = QStringLiteral("DKK");
  v[QStringLiteral("DCFG_PDV_STOPA")] = QVariant::fromValue(Currency::fromInt(13));
  v[QStringLiteral("DCFG_TRG_A03")] = QStringLiteral("Boja");
  v[QStringLiteral("DCFG_TRG_BACKCOLOR_NC")] = 0x00FF00;
  v[QStringLiteral("TRGARTCURDIRPIC")] = QStringLiteral("/srv/slike");
  v[QStringLiteral("FINFKON16")] = 0;
  ASSERT_TRUE(Write(db(), v));
  EXPECT_EQ(d->rowCount(QStringLiteral("DCFG")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 75);
  EXPECT_EQ(scfg("FIXTECAJEURO"), QStringLiteral("753450"));
  EXPECT_EQ(scfg("TRGARTCURDIRPIC"), QStringLiteral("/srv/slike"));
  EXPECT_EQ(scfg("FINFKON16"), QStringLiteral("0"));
  EXPECT_EQ(scfg("CHECKTABLEEXIST"), QStringLiteral("1"));
  DbResult r;
  ASSERT_TRUE(d->conn().query(QStringLiteral("SELECT DCFG_DRZ, DCFG_VAL, DCFG_PDV_STOPA, "
                                             "DCFG_TRG_A03, DCFG_TRG_BACKCOLOR_NC FROM DCFG"),
                              {}, r));
  ASSERT_EQ(r.rows.size(), 1);
  EXPECT_EQ(r.rows[0][0].toInt(), 4);
  EXPECT_EQ(r.rows[0][1].toString(), QStringLiteral("DKK"));
  EXPECT_EQ(r.rows[0][2].value<Currency>(), Currency::fromInt(13));
  EXPECT_EQ(r.rows[0][3].toString(), QStringLiteral("Boja"));
  EXPECT_EQ(r.rows[0][4].toInt(), 0x00FF00);

  // A second save changes only what differs and keeps the single row.
  v[QStringLiteral("FINFKON16")] = 2018;
  ASSERT_TRUE(Write(db(), v));
  EXPECT_EQ(d->rowCount(QStringLiteral("DCFG")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 75);
  EXPECT_EQ(scfg("FINFKON16"), QStringLiteral("2018"));
}

TEST_P(OptsysDb, ScfgWriteInsertsInUpperCaseAndUpdates) {
  ASSERT_TRUE(ScfgWrite(d->conn(), QStringLiteral("Syslog"), QStringLiteral("1")));
  EXPECT_EQ(scfg("SYSLOG"), QStringLiteral("1"));
  ASSERT_TRUE(ScfgWrite(d->conn(), QStringLiteral("SYSLOG"), QStringLiteral("0")));
  EXPECT_EQ(scfg("SYSLOG"), QStringLiteral("0"));
  EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 1);
}

// A refused write is told in Croatian once the transaction is rolled back; the engine's own
// text goes to the error log.
TEST_P(OptsysDb, AFailedWriteChangesNothing) {
  ASSERT_TRUE(db().DatabaseTable_Delete(QStringLiteral("DCFG")));
  int openWhenShown = -1;
  QString shown;
  ctx().msg.setResponder([&](const QString& prompt, int, const QString&) {
    openWhenShown = d->conn().transactionDepth();
    shown = prompt;
    return 0;
  });
  EXPECT_FALSE(Write(db(), FromSession()));
  EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 0);
  EXPECT_EQ(openWhenShown, 0);
  EXPECT_EQ(shown, QStringLiteral("Postavke nisu spremljene u bazu podataka.\n\nOpis greške "
                                  "zapisan je u dnevnik grešaka (ERRORLOG.TXT)."));
  EXPECT_TRUE(d->t.errorLog().contains(QStringLiteral("DCFG"), Qt::CaseInsensitive))
      << d->t.errorLog().toStdString();
}

TEST(OptsysLogic, ToSessionTakesEveryValue) {
  TestContext t;
  Values v = FromSession();
  v[QStringLiteral("DCFG_DRZ")] = 5;
  v[QStringLiteral("DCFG_VAL")] = QStringLiteral("SEK");
  v[QStringLiteral("CHECKTABLEEXIST")] = 1;
  v[QStringLiteral("DCFG_KPI_BRBI")] = 1;
  v[QStringLiteral("TRGNEGRUC")] = 3;
  v[QStringLiteral("DCFG_POS_DPS")] = QVariant::fromValue(Currency::fromInt(100));
  ToSession(v);
  EXPECT_EQ(t.ctx.euro.DCFG_DRZ, 5);
  EXPECT_EQ(t.ctx.euro.DCFG_VAL, QStringLiteral("SEK"));
  EXPECT_EQ(t.ctx.CheckTableExist, 1);
  EXPECT_EQ(t.ctx.session.settings.PDV_BRBI, 1);
  EXPECT_EQ(t.ctx.session.settings.TRGNEGRUC, 3);
  EXPECT_EQ(t.ctx.session.settings.DCFG_POS_DPS, Currency::fromInt(100));
  EXPECT_EQ(FromSession(), v);
}

INSTANTIATE_TEST_SUITE_P(Db, OptsysDb, ::testing::ValuesIn(schemaProviders()), schemaProviderName);

}  // namespace

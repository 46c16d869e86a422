#include <QDir>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include "company/sylibclsdatabase.h"
#include "core/sy_secret.h"
#include "notestest.h"
#include "ui/tdbtext.h"
#include "weighbridge/sync/sy_sink_vaga_postavke.h"
#include "weighbridge/sync/sy_sink_vaga_run.h"
#include "weighbridge/sync/syncrun.h"
#include "weighbridge/sync/syncsettings.h"

// Notes of unit "01" copied into a second company database of the other engine: from an
// SQLite company into a PostgreSQL one, and from a PostgreSQL company into an SQLite file.
class WeighSync : public NotesTest {
 protected:
  void SetUp() override {
    NotesTest::SetUp();
    if (d->isServer()) {
      target.provider = QStringLiteral("ACCESS");
      target.dataSource = d->t.path(QStringLiteral("central/KVDAT.db"));
    } else {
      if (testPgParams().isEmpty()) GTEST_SKIP() << "no PostgreSQL server";
      pg.emplace();
      ASSERT_TRUE(pg->ok());
      target.provider = QStringLiteral("MSSQL");
      target.dataSource = pg->host() + QLatin1Char(':') + pg->port();
      target.catalog = pg->name();
      target.user = pg->user();
    }
    target.on = true;
    sy_sink::SetUp(central, target);
    ASSERT_TRUE(central.Connection_Open()) << central.lastError().toStdString();
    ASSERT_TRUE(vaga_odv::Tables(central));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO PART (PART_SIF, PART_NAZ, PART_MJE, PART_AKT) VALUES ('300', 'Prijevoz "
        "Kovač', 'Đakovo', 0)")));
    // 1 and 4 locked in the last week; 2 not locked; 3 a month old.
    note(1, QDate(2024, 7, 8), 1, QStringLiteral("100"));
    note(2, QDate(2024, 7, 9), 0, QStringLiteral("100"));
    note(3, QDate(2024, 6, 9), 1, QStringLiteral("100"));
    note(4, QDate(2024, 7, 9), 1, QStringLiteral("300"));
  }

  void note(int number, const QDate& date, int locked, const QString& carrier) {
    ASSERT_TRUE(d->exec(
        QStringLiteral(
            "INSERT INTO VAGADODV2024 (VAGADODV_JED, VAGADODV_ISP, VAGADODV_RBR, VAGADODV_DAT, "
            "VAGADODV_ART, VAGADODV_PARVLA, VAGADODV_PARISP, VAGADODV_PARPRI, VAGADODV_PARTRA, "
            "VAGADODV_ODV1IZN, VAGADODV_ODV2IZN, VAGADODV_ODVNETO, VAGADODV_STA, "
            "VAGADODV_OBRACUN, VAGADODV_TIMESTAMP) VALUES ('01', '1', ?, ?, '1', '100', '100', "
            "'200', ?, 24000, 14000, 10000, ?, '', '20240709T080000')"),
        {number, date, carrier, locked}));
  }

  sy_sink::RunCounts run(const QString& partnerDate = QStringLiteral("20251031")) {
    SyLibClsDataBase dest;
    QString error;
    EXPECT_TRUE(sy_sink::Open(dest, target, &error)) << error.toStdString();
    sy_sink::Run r;
    r.log = [this](const QString& l) { log << l; };
    r.askContinue = [](const QString& e) {
      ADD_FAILURE() << e.toStdString();
      return false;
    };
    sy_sink::RunOptions o;
    o.table = QStringLiteral("VAGADODV2024");
    o.today = QDate(2024, 7, 10);
    o.days = 7;
    o.partnerDate = partnerDate;
    o.batch = 1;
    log.clear();
    return r.Execute(conn(), dest.Connection(), o);
  }

  QStringList centralColumn(const QString& sql) {
    DbResult r;
    EXPECT_TRUE(central.Connection().query(sql, {}, r)) << central.lastError().toStdString();
    QStringList out;
    for (const auto& row : r.rows) out << row.value(0).toString();
    return out;
  }

  std::optional<TestPgDatabase> pg;
  sy_sink::Destination target;
  SyLibClsDataBase central;
  QStringList log;
};

// The locked notes of the period and their partners arrive once; a second run copies nothing.
TEST_P(WeighSync, CopiesLockedNotesOnceWithTheirPartners) {
  sy_sink::RunCounts c = run();
  EXPECT_EQ(c.copied, 2);
  EXPECT_EQ(log, QStringList({"Početak.", "-->Isprava: 01/1/1 je preuzeta",
                              "-->Isprava: 01/1/4 je preuzeta", "Kraj."}));
  const QString numbers =
      QStringLiteral("SELECT VAGADODV_RBR FROM VAGADODV2024 ORDER BY VAGADODV_RBR");
  EXPECT_EQ(centralColumn(numbers), QStringList({"1", "4"}));
  EXPECT_EQ(centralColumn(QStringLiteral("SELECT PART_SIF FROM PART ORDER BY PART_SIF")),
            QStringList({"100", "200", "300"}));
  EXPECT_EQ(centralColumn(QStringLiteral("SELECT PART_MJE FROM PART WHERE PART_SIF = '300'")),
            QStringList({"Đakovo"}));

  c = run();
  EXPECT_EQ(c.copied, 0);
  EXPECT_EQ(c.skipped, 2);
  EXPECT_EQ(log.value(1),
            QStringLiteral("-->Isprava: 01/1/1 je preskočena jer je prije sinkronorirana"));
  EXPECT_EQ(centralColumn(numbers), QStringList({"1", "4"}));
  EXPECT_EQ(centralColumn(QStringLiteral("SELECT COUNT(*) FROM PART")), QStringList({"3"}));
}

// A note changed since its copy comes again, unless it was settled in the destination; the
// source's settlement mark never travels and the destination's is never overwritten; a
// partner once copied keeps the destination's data.
TEST_P(WeighSync, ChangedNotesComeAgainButSettlementMarksStay) {
  run();
  ASSERT_TRUE(central.Connection().exec(QStringLiteral(
      "UPDATE VAGADODV2024 SET VAGADODV_OBRACUN = '01/1/9' WHERE VAGADODV_RBR = 4")));
  ASSERT_TRUE(d->exec(QStringLiteral(
      "UPDATE VAGADODV2024 SET VAGADODV_ODVNETO = 12000, VAGADODV_OBRACUN = 'IZVOR/1', "
      "VAGADODV_TIMESTAMP = '20240710T090000' WHERE VAGADODV_RBR IN (1, 4)")));
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE PART SET PART_NAZ = 'Novo ime' WHERE PART_SIF = '100'")));
  const sy_sink::RunCounts c = run();
  EXPECT_EQ(c.copied, 1);
  EXPECT_EQ(c.skipped, 1);
  EXPECT_EQ(centralColumn(QStringLiteral("SELECT VAGADODV_ODVNETO FROM VAGADODV2024 ORDER BY "
                                         "VAGADODV_RBR")),
            QStringList({"12000", "10000"}));
  EXPECT_EQ(centralColumn(QStringLiteral("SELECT VAGADODV_OBRACUN FROM VAGADODV2024 ORDER BY "
                                         "VAGADODV_RBR")),
            QStringList({"", "01/1/9"}));
  EXPECT_EQ(centralColumn(QStringLiteral("SELECT PART_NAZ FROM PART WHERE PART_SIF = '100'")),
            QStringList({"OPG Horvat"}));
}

// Up to the day of the setting a skipped note still brings its missing partners; after it
// a skipped note brings nothing.
TEST_P(WeighSync, PartnersOfSkippedNotesUpToTheSettingsDay) {
  run();
  const QString carrier = QStringLiteral("SELECT PART_SIF FROM PART WHERE PART_SIF = '300'");
  ASSERT_TRUE(central.Connection().exec(QStringLiteral("DELETE FROM PART WHERE PART_SIF = '300'")));
  run(QStringLiteral("20240709"));
  EXPECT_TRUE(centralColumn(carrier).isEmpty());
  run(QStringLiteral("20240710"));
  EXPECT_EQ(centralColumn(carrier), QStringList({"300"}));
}

// The settings: fifteen keys and the partner date, the passwords stored encrypted; no rows
// read as the defaults; the second destination wins when chosen.
TEST_P(WeighSync, SettingsKeepPasswordsEncrypted) {
  ASSERT_TRUE(sy_table::Table005(db()));
  sy_sink::Settings s = sy_sink::Load(conn());
  EXPECT_EQ(s.partnerDate, "20251031");
  EXPECT_EQ(s.destination[0].provider, "ACCESS");
  EXPECT_FALSE(s.destination[0].on || s.destination[1].on);
  s.destination[1] = target;
  s.destination[1].password = QStringLiteral("tajna-lozinka");
  s.days = QStringLiteral("7");
  QString error;
  ASSERT_TRUE(sy_sink::Save(conn(), s, &error)) << error.toStdString();
  ASSERT_TRUE(sy_sink::Save(conn(), s, &error)) << error.toStdString();
  EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 17);  // the sync's 16 and the company key's id
  const QString stored =
      d->row(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = 'SINKVAGAPASSWORD2'"))
          .value(QStringLiteral("SCFG_VALUE"))
          .toString();
  EXPECT_TRUE(sy_secret::IsProtected(stored));
  EXPECT_FALSE(stored.contains(QStringLiteral("tajna")));
  const sy_sink::Settings back = sy_sink::Load(conn());
  EXPECT_EQ(back.destination[1].password, "tajna-lozinka");
  EXPECT_EQ(back.destination[1].dataSource, target.dataSource);
  EXPECT_EQ(sy_sink::ChosenDestination(back), 1);
  int days = 0;
  EXPECT_TRUE(sy_sink::Run::ParseDays(back.days, &days));
  EXPECT_EQ(days, 7);
  EXPECT_FALSE(sy_sink::Run::ParseDays(QStringLiteral("tjedan"), &days));
}

// The run writes, so it asks for the write right of the weighing notes.
TEST_P(WeighSync, TheRunNeedsTheWriteRight) {
  operatorUser(QStringLiteral("pero"), 0);
  sy_sink_vaga_run::Form_Init();
  ASSERT_EQ(d->t.prompts().size(), 1u);
  EXPECT_TRUE(d->t.prompts()[0].contains(QStringLiteral("nema pravo upisivanja")))
      << d->t.prompts()[0].toStdString();
}

// The settings form: one destination at a time; "U redu" stores what is typed. The run
// window reads the chosen destination, never shows the source's password, and logs the run.
TEST_P(WeighSync, SettingsAndRunWindows) {
  ASSERT_TRUE(sy_table::Table005(db()));
  {
    sy_sink_vaga_postavke form;
    form.show(sy_sink::Load(conn()));
    EXPECT_FALSE(form.cmdb_database_connection_test[0]->isEnabled());
    form.chkb_scfg_sifra_sinkvagaind[0]->setChecked(true);
    form.chkb_scfg_sifra_sinkvagaind[1]->setChecked(true);
    EXPECT_FALSE(form.chkb_scfg_sifra_sinkvagaind[0]->isChecked());
    form.chkb_scfg_sifra_sinkvagaind[1]->setChecked(false);
    EXPECT_TRUE(form.chkb_scfg_sifra_sinkvagaind[0]->isChecked());
    form.cbox_scfg_sifra_sinkvagaprovider[0]->setCurrentText(target.provider);
    form.tdbt_scfg_sifra_sinkvagadatasource[0]->setValue(target.dataSource);
    form.tdbt_scfg_sifra_sinkvagainitcatalog[0]->setValue(target.catalog);
    form.tdbt_scfg_sifra_sinkvagausername[0]->setValue(target.user);
    form.tdbt_scfg_sifra_sinkvagadefdana->setValue(QStringLiteral("31"));
    form.Test(0);
    form.cmdb_uredu->click();
  }
  ASSERT_EQ(d->t.prompts().size(), 1u);
  EXPECT_EQ(d->t.prompts()[0], "OTVARANJE BAZE PODATAKA ZA SINKRONIZACIJU JE USPJELO!");
  sy_sink_vaga_run form;
  form.today = QDate(2024, 7, 10);
  EXPECT_EQ(form.tdbt_destination_datasource->text(), target.dataSource);
  EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("tdbt_source_password")), nullptr);
  form.cmdb_uredu_Click();
  EXPECT_EQ(form.counts().copied, 3);  // the month's locked notes
  ASSERT_EQ(form.lbox_proc->count(), 5);
  EXPECT_TRUE(form.lbox_proc->item(1)->text().contains(QRegularExpression(
      QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\]   -->Isprava: 01/1/1 je preuzeta$"))))
      << form.lbox_proc->item(1)->text().toStdString();
  EXPECT_EQ(form.cmdb_odustani->text(), "&Zatvori");
}

INSTANTIATE_TEST_SUITE_P(Engines, WeighSync, ::testing::ValuesIn(testProviders()), providerName);

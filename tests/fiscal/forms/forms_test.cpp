// The receipt dialog, the premises request, the service test, the registration print and the
// log windows, offscreen through their named controls, against the stand-in of the tax
// authority's service (../fiscalstandin.py, real signatures both ways), on both engines.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include "../identity.h"
#include "company/recordset.h"
#include "fiscal/forms/fiskalforms.h"
#include "fiscal/forms/sy_cispurh.h"
#include "fiscal/forms/sy_cispurh_log.h"
#include "fiscal/forms/sy_cispurh_pos.h"
#include "fiscal/forms/sy_cispurh_trg.h"
#include "fiscal/forms/sy_cispurh_trg_print.h"
#include "fiscal/pos/fiskallog.h"
#include "fiscal/sylibfiskalizacija.h"
#include "report/reporttable.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"
#include "support/standin.h"
#include "ui/sygrid.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/uitest.h"

namespace {

const QString kPassword = QStringLiteral("Lozinka-1š");

class FiscalForms : public CompanyDbTest {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    client_ = new Identity(MakeIdentity(dir_->path(), QStringLiteral("client"),
                                        QStringLiteral("FISKAL 1"), -1, 30, kPassword));
    service_ = new Identity(MakeIdentity(dir_->path(), QStringLiteral("service"),
                                         QStringLiteral("fiskalcis"), -1, 30, QString()));
    server_ = NewFiscalStandin(dir_->path(), *client_, *service_);
  }
  static void TearDownTestSuite() {
    delete server_;
    delete service_;
    delete client_;
    delete dir_;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->ok());
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    // SUSR, SCFG, SFPP, SFRN, SIKR, SYSL, SFNP, PJED, RISP, DPOR, CERT.
    for (int n : {1, 5, 6, 7, 8, 9, 14, 104, 121, 123, 165})
      ASSERT_TRUE(sy_table::TableByNumber(db(), n, QString())) << n;
    ASSERT_TRUE(d->exec(
        QStringLiteral(
            "INSERT INTO CERT (CERT_FPC_STORE, CERT_FPC_FILENAME, CERT_FPC_FILEKEY, "
            "CERT_FPC_SUBJECT, CERT_FPC_SUBJECTNAME, CERT_FPC_SUBJECTNAME_OIB, "
            "CERT_FPC_HASPRIVATEKEY, CERT_FPC_VALIDTODATE) VALUES (1, ?, ?, ?, ?, ?, 1, ?)"),
        {client_->p12, kPassword, QStringLiteral("FISKAL 1"), QStringLiteral("CN=FISKAL 1"),
         QStringLiteral("12345678903"), QDate(2030, 5, 6)}));
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?), "
                       "(?, ?), (?, ?)"),
        {QStringLiteral("FIS_CIS_CAFILE"), server_->CaFile(), QStringLiteral("FIS_CIS_CERTSERVIS"),
         service_->cert, QStringLiteral("FIS_CIS_TIMEOUT"), QStringLiteral("20")}));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO DPOR (DPOR_SIF, DPOR_SP1, DPOR_SP2, DPOR_VOSL) VALUES ('25', 25, 0, 1)")));
    ASSERT_TRUE(d->exec(
        QStringLiteral("INSERT INTO PJED (PJED_SIF, PJED_NAZ, PJED_ULI, PJED_KBR, PJED_PTT, "
                       "PJED_MJE, PJED_RVR, PJED_RVRDPP, PJED_AKT) VALUES "
                       "('0001', 'Silos', 'Lučka', '7', '31000', 'Osijek', 'Pon-Pet 7-15', ?, 1), "
                       "('0002', 'Bez', '', '', '', '', '', NULL, 0)"),
        {QDate(2024, 1, 15)}));
    mode(QStringLiteral("jir"));
    ctx().session.settings.DCFG_FIS_CIS_MANUAL = 1;
    ctx().session.settings.POS_NAPOJNICA = 1;
    d->company.CompanyPdv = QStringLiteral("1");
    lines_.Fields().Append(QStringLiteral("PPOS_POR"), 202, 3);
    for (const char* f : {"PPOS_STP", "PPOS_VBP", "PPOS_IP", "PPOS_VSP", "PPOS_VPN", "PPOS_MIR",
                          "PPOS_MPVBP", "PPOS_MPIP"})
      lines_.Fields().Append(QLatin1String(f), 5);
    ASSERT_TRUE(lines_.Open());
    lines_.AddNew();
    lines_.Fields(QStringLiteral("PPOS_POR")).SetValue(QStringLiteral("25"));
    const std::pair<const char*, double> values[] = {
        {"PPOS_STP", 25}, {"PPOS_VBP", 80}, {"PPOS_IP", 20},   {"PPOS_VSP", 100},
        {"PPOS_VPN", 0},  {"PPOS_MIR", 0},  {"PPOS_MPVBP", 0}, {"PPOS_MPIP", 0}};
    for (const auto& [f, v] : values) lines_.Fields(QLatin1String(f)).SetValue(v);
    ASSERT_TRUE(lines_.Update());
  }

  void mode(const QString& m) {
    ctx().session.settings.DCFG_FIS_CIS_PURL =
        server_->Url() + QStringLiteral("/FiskalizacijaService/") + m;
  }

  RacunZahtjev zahtjev() {
    RacunZahtjev z;
    z.prsTMP991 = &lines_;
    z.pvar_ppos_jed = QStringLiteral("0001");
    z.pvar_ppos_isp = QStringLiteral("MP1");
    z.pvar_ppos_rbr = 17;
    z.pvar_ppos_blr = 17;
    z.pvar_ppos_dat = QDate(2024, 6, 3);
    z.pvar_ppos_time = QStringLiteral("09:41:05");
    z.placeno.gotovina = Currency::fromDouble(100);
    z.napojnica.kartica = Currency::fromDouble(2);
    z.spremi = [this](DbConnection& c, const QString& zki, const QString& jir, const QDateTime&,
                      QString* why) {
      stored_ << zki + QLatin1Char('/') + jir;
      inTransaction_ = c.transactionDepth() > 0;
      if (failStores_ > 0) {
        --failStores_;
        *why = QStringLiteral("dokument je zaključan");
        return false;
      }
      return true;
    };
    return z;
  }

  std::unique_ptr<sy_cispurh_pos> dialog(const RacunZahtjev& z) {
    auto dlg = std::make_unique<sy_cispurh_pos>(z, std::make_unique<SyLibFiskalizacija>(&conn()));
    uitest::showActive(dlg.get());
    return dlg;
  }

  static void click(QWidget* w, const char* name) {
    auto* b = uitest::child<QPushButton>(w, QLatin1String(name));
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
    b->click();
  }
  static QString text(QWidget* w, const char* name) {
    return uitest::child<QLineEdit>(w, QLatin1String(name))->text();
  }
  static QString lines(QWidget* w) {
    return fiskal_forms::Lines(uitest::child<QTreeWidget>(w, QStringLiteral("lvw_proc")));
  }
  QJsonObject last() const {
    const QList<QJsonObject> log = server_->Log();
    return log.isEmpty() ? QJsonObject() : log.last();
  }

  Recordset lines_;
  QStringList stored_;
  bool inTransaction_ = false;
  int failStores_ = 0;
  static QTemporaryDir* dir_;
  static Identity* client_;
  static Identity* service_;
  static standin::Server* server_;
};

QTemporaryDir* FiscalForms::dir_ = nullptr;
Identity* FiscalForms::client_ = nullptr;
Identity* FiscalForms::service_ = nullptr;
standin::Server* FiscalForms::server_ = nullptr;

TEST_P(FiscalForms, AcceptedReceiptAndTipAreStoredAndReturned) {
  auto dlg = dialog(zahtjev());
  EXPECT_EQ(text(dlg.get(), "tdbt_oib"), QStringLiteral("12345678903"));
  EXPECT_EQ(text(dlg.get(), "tdbt_oiboper"), QStringLiteral("12345678903"))
      << "an empty operator OIB shows the certificate's";
  EXPECT_EQ(text(dlg.get(), "tdbt_datvrijeme"), QStringLiteral("03.06.2024 09:41:05"));
  EXPECT_EQ(text(dlg.get(), "tdbt_iznosukupno"), QStringLiteral("100.00"));
  EXPECT_EQ(text(dlg.get(), "tdbt_nacinplac"), QStringLiteral("G"));
  EXPECT_EQ(text(dlg.get(), "tdbt_cert_vrijedido").size(), 10);
  EXPECT_FALSE(uitest::child<QTreeWidget>(dlg.get(), QStringLiteral("lvw_proc"))->isVisible());
  click(dlg.get(), "cmdb_krit_fiskalizacija");

  const RacunOdgovor& o = dlg->Odgovor();
  EXPECT_EQ(o.jir.size(), 36);
  EXPECT_EQ(o.zki.size(), 32);
  EXPECT_TRUE(o.spremljeno);
  EXPECT_EQ(
      lines(dlg.get()),
      QStringLiteral("ok Početak.\nok Priprema podataka o računu...\nok Slanje xml zahtjeva "
                     "računa...\nok Slanje xml zahtjeva računa uspješno završeno.\nok ZKI: ") +
          o.zki + QStringLiteral("\nok JIR: ") + o.jir +
          QStringLiteral("\nok Kraj.\nok Slanje xml zahtjeva napojnice...\nok Slanje xml "
                         "zahtjeva napojnice uspješno završeno.\nok NapojnicaOdgovor: "
                         "p002\nok Kraj."));
  EXPECT_EQ(last()[QStringLiteral("request")].toString(), QStringLiteral("NapojnicaZahtjev"));
  EXPECT_TRUE(last()[QStringLiteral("signature")].toBool());
  EXPECT_EQ(stored_, QStringList{o.zki + QLatin1Char('/') + o.jir});
  EXPECT_TRUE(inTransaction_) << "the document is stored with the log row";
  const QVariantMap sfrn = d->row(QStringLiteral("SELECT * FROM SFRN2024"));
  EXPECT_EQ(sfrn.value(QStringLiteral("SFRN_JIR")).toString(), o.jir);
  EXPECT_EQ(sfrn.value(QStringLiteral("SFRN_OIBOPER")).toString(), QStringLiteral("12345678903"));
  EXPECT_EQ(sfrn.value(QStringLiteral("SFRN_BROZNRAC")).toString(), QStringLiteral("17"));
  EXPECT_DOUBLE_EQ(sfrn.value(QStringLiteral("SFRN_IZNOSUKUPNO")).toDouble(), 100.0);
  const QVariantMap sfnp = d->row(QStringLiteral("SELECT * FROM SFNP2024"));
  EXPECT_EQ(sfnp.value(QStringLiteral("SFNP_NACINPLACANJANAPOJNICE")).toString(),
            QStringLiteral("K"));
  EXPECT_TRUE(sfnp.value(QStringLiteral("SFNP_OIBOPERATERA")).toString().isEmpty())
      << "the tip keeps the operator OIB as the caller gave it";
  EXPECT_FALSE(
      uitest::child<QPushButton>(dlg.get(), QStringLiteral("cmdb_proc_ponoviti"))->isVisible());
  EXPECT_EQ(uitest::child<QPushButton>(dlg.get(), QStringLiteral("cmdb_proc_nastaviti"))->text(),
            QStringLiteral("&Nastavi"));
  click(dlg.get(), "cmdb_proc_nastaviti");
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->Odgovor().jir, o.jir);
}

TEST_P(FiscalForms, RefusedTipLeavesTheReceiptFiscalised) {
  mode(QStringLiteral("tiperror"));
  auto dlg = dialog(zahtjev());
  click(dlg.get(), "cmdb_krit_fiskalizacija");
  EXPECT_EQ(dlg->Odgovor().jir.size(), 36);
  EXPECT_TRUE(lines(dlg.get()).endsWith(
      QStringLiteral("ok Slanje xml zahtjeva napojnice...\nnok Greška: s005\nnok Greška: "
                     "Neispravan OIB obveznika (šifra ž)")));
  EXPECT_EQ(d->rowCount(QStringLiteral("SFRN2024")), 1);
  EXPECT_EQ(d->rowCount(QStringLiteral("SFNP2024")), 0);
}

TEST_P(FiscalForms, ErrorAndSilenceOfferRetryGiveUpAndContinue) {
  mode(QStringLiteral("error"));
  auto dlg = dialog(zahtjev());
  click(dlg.get(), "cmdb_krit_fiskalizacija");
  EXPECT_TRUE(lines(dlg.get()).endsWith(
      QStringLiteral("nok Greška: s005\nnok Greška: Neispravan OIB obveznika (šifra ž)")));
  EXPECT_EQ(d->rowCount(QStringLiteral("SFRN2024")), 0);
  EXPECT_TRUE(stored_.isEmpty());
  // Retried against a silent service: the real failure is shown.
  click(dlg.get(), "cmdb_proc_ponoviti");
  EXPECT_FALSE(uitest::child<QTreeWidget>(dlg.get(), QStringLiteral("lvw_proc"))->isVisible());
  EXPECT_TRUE(
      d->exec(QStringLiteral("UPDATE SCFG SET SCFG_VALUE = '1' WHERE SCFG_SIFRA = "
                             "'FIS_CIS_TIMEOUT'")));
  dlg = dialog(zahtjev());
  mode(QStringLiteral("silent"));
  dlg->Client().Fiskalizacija_Cis_Url = ctx().session.settings.DCFG_FIS_CIS_PURL;
  click(dlg.get(), "cmdb_krit_fiskalizacija");
  const QString shown = lines(dlg.get());
  EXPECT_TRUE(
      shown.contains(QStringLiteral("nok Greška - Slanje xml zahtjeva računa nije uspjelo.")))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("nok Greška: ")));
  const QString zki = dlg->Odgovor().zki;
  EXPECT_EQ(zki.size(), 32);
  click(dlg.get(), "cmdb_proc_nastaviti");
  EXPECT_EQ(dlg->Odgovor().zki, zki) << "going on without fiscalisation keeps the ZKI";
  EXPECT_TRUE(dlg->Odgovor().jir.isEmpty());

  dlg = dialog(zahtjev());
  dlg->Client().Fiskalizacija_Cis_Url = ctx().session.settings.DCFG_FIS_CIS_PURL;
  click(dlg.get(), "cmdb_krit_fiskalizacija");
  click(dlg.get(), "cmdb_proc_odustati");
  EXPECT_TRUE(dlg->Odgovor().otkazano());
  EXPECT_EQ(dlg->Odgovor().zki, QStringLiteral("cancel"));
}

TEST_P(FiscalForms, ClosedOrCancelledBeforeSendingIsCancel) {
  auto dlg = dialog(zahtjev());
  dlg->close();
  EXPECT_TRUE(dlg->Odgovor().otkazano());
  EXPECT_EQ(dlg->Odgovor().zki, QStringLiteral("cancel"));
  dlg = dialog(zahtjev());
  click(dlg.get(), "cmdb_krit_odustani");
  EXPECT_TRUE(dlg->Odgovor().otkazano());
  EXPECT_TRUE(server_->Log().isEmpty() ||
              last()[QStringLiteral("request")].toString() != QLatin1String("RacunZahtjev") ||
              d->rowCount(QStringLiteral("SFRN2024")) == 0);
  EXPECT_EQ(d->rowCount(QStringLiteral("SFRN2024")), 0);
}

TEST_P(FiscalForms, FailedStoreIsReportedAndRetriedAndLateReceiptIsMarked) {
  failStores_ = 1;
  d->t.answers = {SyLibClsMsg::Yes};
  RacunZahtjev z = zahtjev();
  z.naknadnaDostava = true;
  auto dlg = dialog(z);
  click(dlg.get(), "cmdb_krit_fiskalizacija");
  ASSERT_EQ(d->t.messages.size(), 1u);
  EXPECT_TRUE(d->t.messages[0].prompt.contains(QStringLiteral("dokument je zaključan")));
  EXPECT_TRUE(d->t.messages[0].prompt.contains(dlg->Odgovor().jir));
  EXPECT_EQ(stored_.size(), 2);
  EXPECT_TRUE(dlg->Odgovor().spremljeno);
  EXPECT_EQ(d->rowCount(QStringLiteral("SFRN2024")), 1) << "the failed store left no row";
  const QList<QJsonObject> log = server_->Log();
  bool late = false;
  for (const QJsonObject& e : log)
    if (e[QStringLiteral("request")].toString() == QLatin1String("RacunZahtjev"))
      late = e[QStringLiteral("body")].toString().contains(
          QStringLiteral("<tns:NakDost>true</tns:NakDost>"));
  EXPECT_TRUE(late);
}

TEST_P(FiscalForms, AutomaticModeSendsAndClosesByItself) {
  ctx().session.settings.DCFG_FIS_CIS_MANUAL = 0;
  ctx().session.settings.POS_NAPOJNICA = 0;
  const RacunOdgovor o = sy_cispurh_pos::FiskalizacijaRacunZahtjev(zahtjev());
  EXPECT_EQ(o.jir.size(), 36);
  EXPECT_TRUE(o.spremljeno);
  EXPECT_EQ(d->rowCount(QStringLiteral("SFNP2024")), 0) << "tips not recorded";
}

TEST_P(FiscalForms, MissingCertificateSendsNothing) {
  ASSERT_TRUE(d->exec(QStringLiteral("DELETE FROM CERT")));
  const int before = server_->Log().size();
  auto dlg = dialog(zahtjev());
  EXPECT_TRUE(uitest::child<QLineEdit>(dlg.get(), QStringLiteral("tdbt_cert_nositelj"))
                  ->property("red")
                  .toBool());
  click(dlg.get(), "cmdb_krit_fiskalizacija");
  EXPECT_EQ(d->t.prompts(), QStringList{QString::fromUtf8(fiskal_forms::kCertifikatNijePronaden)});
  EXPECT_EQ(server_->Log().size(), before);
}

TEST_P(FiscalForms, PremisesRequestLogsOnlyAnAcceptedAnswer) {
  auto send = [this](const QString& jed, std::deque<int> answers) {
    d->t.messages.clear();
    d->t.answers = std::move(answers);
    auto form =
        std::make_unique<sy_cispurh_trg>(jed, std::make_unique<SyLibFiskalizacija>(&conn()));
    uitest::showActive(form.get());
    click(form.get(), "cmdb_krit_ok");
    return form;
  };
  auto form = send(QStringLiteral("0002"), {});
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("Radno vrijeme poslovnog prostora mora biti unešeno!")});
  form = send(QStringLiteral("0001"), {SyLibClsMsg::No});
  EXPECT_EQ(text(form.get(), "tdbt_oznakazatvaranja"), QStringLiteral("Z"));
  EXPECT_EQ(text(form.get(), "tdbt_specnamj"), QStringLiteral("57204968315"));
  EXPECT_EQ(d->rowCount(QStringLiteral("SFPP")), 0);
  EXPECT_TRUE(uitest::child<QPushButton>(form.get(), QStringLiteral("cmdb_krit_ok"))->isEnabled());

  mode(QStringLiteral("error"));
  form = send(QStringLiteral("0001"), {SyLibClsMsg::Yes});
  EXPECT_TRUE(lines(form.get())
                  .endsWith(QStringLiteral(
                      "nok Greška: s005\nnok Greška: Neispravan OIB obveznika (šifra ž)")));
  EXPECT_EQ(d->rowCount(QStringLiteral("SFPP")), 0);

  mode(QStringLiteral("jir"));
  form = send(QStringLiteral("0001"), {SyLibClsMsg::Yes});
  EXPECT_EQ(last()[QStringLiteral("request")].toString(), QStringLiteral("PoslovniProstorZahtjev"));
  EXPECT_TRUE(last()[QStringLiteral("body")].toString().contains(
      QStringLiteral("<tns:OznakaZatvaranja>Z</tns:OznakaZatvaranja>")));
  const QVariantMap row = d->row(QStringLiteral("SELECT * FROM SFPP"));
  EXPECT_EQ(row.value(QStringLiteral("SFPP_OZNAKAZATVARANJA")).toString(), QStringLiteral("Z"));
  EXPECT_EQ(row.value(QStringLiteral("SFPP_DATUMPOCETKAPRIMJENE")).toString(),
            QStringLiteral("15.01.2024"));
  EXPECT_EQ(row.value(QStringLiteral("SFPP_DATUMSLANJA")).toString(),
            QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
  EXPECT_EQ(uitest::child<QPushButton>(form.get(), QStringLiteral("cmdb_proc_prekid"))->text(),
            QStringLiteral("&Zatvori"));
  EXPECT_FALSE(uitest::child<QPushButton>(form.get(), QStringLiteral("cmdb_krit_ok"))->isEnabled());
}

TEST_P(FiscalForms, ServiceTestShowsEachStepAndTheRealFailure) {
  ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                      {QStringLiteral("FIS_INTERNET_TEST"), server_->Url()}));
  auto form = std::make_unique<sy_cispurh>(1, std::make_unique<SyLibFiskalizacija>(&conn()));
  uitest::showActive(form.get());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !text(form.get(), "tdbt_echo_vrijeme").isEmpty(); }, 30000));
  EXPECT_EQ(text(form.get(), "tdbt_internet_status"), QStringLiteral("U redu"));
  EXPECT_EQ(text(form.get(), "tdbt_cert_oib"), QStringLiteral("12345678903"));
  EXPECT_EQ(text(form.get(), "tdbt_cert_vrijedido"), QStringLiteral("06.05.2030"));
  EXPECT_EQ(text(form.get(), "tdbt_echo_odgovor"), QStringLiteral("Test"));
  for (const char* b : {"cmdb_internet", "cmdb_aplcert", "cmdb_cisecho"})
    EXPECT_EQ(uitest::child<QPushButton>(form.get(), QLatin1String(b))->property("status"),
              QStringLiteral("OK"))
        << b;
  uitest::child<QLineEdit>(form.get(), QStringLiteral("tdbt_echo_zahtjev"))
      ->setText(QStringLiteral("Šaljem"));
  click(form.get(), "cmdb_cisecho");
  EXPECT_EQ(text(form.get(), "tdbt_echo_odgovor"), QStringLiteral("Šaljem"));

  // Generation 2 has no certificate; nothing listens on the internet test's address.
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE SCFG SET SCFG_VALUE = 'https://127.0.0.1:1' WHERE "
                             "SCFG_SIFRA = 'FIS_INTERNET_TEST'")));
  form = std::make_unique<sy_cispurh>(2, std::make_unique<SyLibFiskalizacija>(&conn()));
  uitest::showActive(form.get());
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !text(form.get(), "tdbt_echo_vrijeme").isEmpty(); }, 30000));
  const QString status = text(form.get(), "tdbt_internet_status");
  EXPECT_FALSE(status.isEmpty());
  EXPECT_NE(status, QStringLiteral("U redu"));
  EXPECT_NE(status, QStringLiteral("Error 404"));
  EXPECT_TRUE(text(form.get(), "tdbt_cert_nositelj").isEmpty());
  for (const char* b : {"cmdb_internet", "cmdb_aplcert"})
    EXPECT_EQ(uitest::child<QPushButton>(form.get(), QLatin1String(b))->property("status"),
              QStringLiteral("NOK"))
        << b;
}

TEST_P(FiscalForms, RegistrationFormPrintsTheUnitAsPdf) {
  d->company.CompanyOib = QStringLiteral("11111111119");
  d->company.CompanyNaz = QStringLiteral("Žitar d.o.o.");
  d->company.CompanyPtt = QStringLiteral("31000");
  d->company.CompanyMje = QStringLiteral("Osijek");
  for (const auto& [jed, address] : {std::pair{"0001", " 7, Osijek"}, std::pair{"0002", ""}}) {
    sy_cispurh_trg_print w(QLatin1String(jed), nullptr);
    w.Ispis();
    const QString pdf = d->t.path(QStringLiteral("prijava%1.pdf").arg(QLatin1String(jed)));
    ASSERT_TRUE(w.doc.writePdf(pdf));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("OBRAZAC PRIJAVE PODATAKA U SUSTAVU FISKALIZACIJE")));
    EXPECT_TRUE(text.contains(QStringLiteral("Žitar d.o.o.")));
    EXPECT_TRUE(text.contains(QStringLiteral("31000 Osijek"))) << "no comma without a street";
    EXPECT_TRUE(text.contains(QStringLiteral("57204968315")));
    EXPECT_TRUE(text.contains(QStringLiteral("države u kojoj ista ima poslovni nastan")));
    if (*address) {
      EXPECT_TRUE(text.contains(QLatin1String(address))) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("Pon-Pet 7-15")));
    }
  }
}

TEST_P(FiscalForms, ReceiptLogMarksOnlyWithTheAdministratorAndShowsTotals) {
  for (int i = 1; i <= 3; ++i) {
    fiskal_log::RacunRed r;
    r.jed = QStringLiteral("0001");
    r.isp = QStringLiteral("MP1");
    r.rbr = r.blr = i;
    r.dat = QDate(2024, 2, 10);
    r.iznos = Currency::fromDouble(10 * i);
    r.jir = QStringLiteral("jir-%1").arg(i);
    QString why;
    ASSERT_TRUE(fiskal_log::UpisiRacun(conn(), QStringLiteral("2024"), r,
                                       QDateTime(QDate(2024, 2, 10), QTime(9, 0)), &why));
  }
  ctx().session.settings.DCFG_KOR = 15;
  ctx().session.user.SUSR_PAS.clear();
  bool opened = false;
  uitest::onModal([&](QWidget* w) {
    opened = true;
    auto* grid = uitest::child<SyGrid>(w, QStringLiteral("TDBGrid1"));
    auto* form = static_cast<sy_cispurh_log*>(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Podaci o računima poslani u CIS porezne uprave"));
    EXPECT_EQ(form->Records()->RecordCount(), 3);
    grid->setFocus();
    const auto f8 = [w] { QTest::keyClick(w, Qt::Key_F8); };
    // Without the administrator password nothing is marked.
    uitest::onModal([](QWidget* admin) {
      EXPECT_EQ(admin->windowTitle(), QStringLiteral("Kontrola pristupa"));
      admin->close();
    });
    f8();
    EXPECT_EQ(d->column(QStringLiteral("SELECT SFRN_PPOS_JED FROM SFRN2024 WHERE "
                                       "SFRN_PPOS_JED LIKE '*%'")),
              QStringList{});
    ctx().session.user.SUSR_PAS = QStringLiteral("kas418253");
    form->Records()->MoveFirst();
    f8();
    EXPECT_EQ(form->Records()->RecordCount(), 2) << "the marked row left the unit's list";
    EXPECT_EQ(d->column(QStringLiteral("SELECT SFRN_JIR FROM SFRN2024 WHERE SFRN_PPOS_JED = "
                                       "'*000'")),
              QStringList{QStringLiteral("jir-1")});
    EXPECT_EQ(d->rowCount(QStringLiteral("SFRN2024")), 3) << "the row stays";

    auto* tip = uitest::child<QComboBox>(w, QStringLiteral("cbox_raz_tip"));
    tip->setCurrentIndex(2);
    form->TipChanged(tip);
    EXPECT_EQ(form->tdbd_krit_raz_do->date(), QDate(2024, 2, 29));
    uitest::child<QPushButton>(w, QStringLiteral("cmdb_prikazi"))->click();
    EXPECT_DOUBLE_EQ(
        uitest::child<TdbNumber>(w, QStringLiteral("tdbn_ukupaniznosracuna"))->toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(
        uitest::child<TdbNumber>(w, QStringLiteral("tdbn_ukupanbrojracuna"))->toDouble(), 3.0);
    EXPECT_FALSE(
        uitest::child<TdbNumber>(w, QStringLiteral("tdbn_ukupanbrojduplihracuna"))->isHidden());
    w->close();
  });
  sy_cispurh_log::Form_Init(fiskal_log::Dnevnik::Racuni, QStringLiteral("0001"));
  EXPECT_TRUE(opened);
  EXPECT_EQ(d->column(QStringLiteral("SELECT SYSL_ID FROM SYSL2024")),
            QStringList{QStringLiteral("0001/MP1/1/1")});
}

INSTANTIATE_TEST_SUITE_P(Engines, FiscalForms, ::testing::ValuesIn(testProviders()), providerName);

}  // namespace

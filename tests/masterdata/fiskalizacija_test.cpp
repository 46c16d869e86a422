#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "codelistformtest.h"
#include "companycertificate.h"
#include "masterdata/company/certblock.h"
#include "masterdata/company/fiskalizacija.h"

using uitest::child;
using uitest::onModal;

namespace {

const QString kPassword = QStringLiteral("Žuta-pšenica 2026");

// A company with its settings row and certificate row, as the login leaves them, and a
// certificate file of its own.
class FiscalSettings : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(fiskalizacija::Tables(db()));
    ASSERT_TRUE(
        d->exec(QStringLiteral("INSERT INTO DCFG (DCFG_SIF, DCFG_POS_POS, DCFG_POS_BLR) "
                               "VALUES ('', 0, 0)")));
    ASSERT_TRUE(d->exec(QStringLiteral(
        "INSERT INTO CERT (CERT_FPC_STORE, CERT_FPC_FILENAME, CERT_FPC_FILEKEY, CERT_USR) "
        "VALUES (0, '', '', '')")));
    p12 = MakeCertificate(d->t.dataDir(), QStringLiteral("fiskal"),
                          QStringLiteral("/C=HR/O=Žitopromet d.o.o./serialNumber=HR12345678903/"
                                         "CN=FISKAL 1"),
                          kPassword);
    ASSERT_FALSE(p12.isEmpty());
  }
  QVariantMap cert() { return d->row(QStringLiteral("SELECT * FROM CERT")); }
  QVariantMap dcfg() { return d->row(QStringLiteral("SELECT * FROM DCFG")); }
  codelist::Result save(const QString& file, std::optional<QString> password, int on = 1) {
    fiskalizacija::Values form{{"DCFG_FIS_FIS", on},
                               {"DCFG_FIS_CIS_PURL", fiskalizacija::TestAddress()},
                               {"CERT_FPC_FILENAME", file}};
    return fiskalizacija::Save(conn(), form, {password, std::nullopt});
  }
  QString p12;
};

TEST_P(FiscalSettings, CertificateFileIsReadAndItsPasswordKeptProtected) {
  ASSERT_EQ(save(p12, kPassword).status, codelist::Result::Saved);
  const QVariantMap c = cert();
  EXPECT_EQ(c["CERT_FPC_STORE"].toInt(), cert_block::kFile);
  EXPECT_EQ(c["CERT_FPC_FILENAME"].toString(), p12);
  EXPECT_EQ(c["CERT_FPC_SUBJECT"].toString(), QStringLiteral("FISKAL 1"));
  EXPECT_EQ(c["CERT_FPC_SUBJECTNAME_OIB"].toString(), QStringLiteral("12345678903"));
  EXPECT_TRUE(c["CERT_FPC_SUBJECTNAME"].toString().contains(QStringLiteral("Žitopromet")));
  EXPECT_EQ(c["CERT_FPC_ISSUER"].toString(), QStringLiteral("FISKAL 1"));
  EXPECT_EQ(c["CERT_FPC_HASPRIVATEKEY"].toInt(), 1);
  EXPECT_EQ(c["CERT_FPC_VALIDTODATE"].toDate(), QDate::currentDate().addDays(400));
  EXPECT_FALSE(c["CERT_FPC_SERIALNUMBER"].toString().isEmpty());
  // Not in clear in the row; the services get it back through the company key.
  const QString stored = c["CERT_FPC_FILEKEY"].toString();
  EXPECT_TRUE(stored.startsWith(QStringLiteral("KVC1:")));
  EXPECT_FALSE(stored.contains(QStringLiteral("pšenica")));
  EXPECT_EQ(fileKey(conn(), QStringLiteral("CERT_FPC_")), kPassword);
  // Receipts fiscalised: a Croatian fiscal register numbering by year.
  const QVariantMap s = dcfg();
  EXPECT_EQ(s["DCFG_FIS_FIS"].toInt(), 1);
  EXPECT_EQ(s["DCFG_FIS_CIS_PURL"].toString(), fiskalizacija::TestAddress());
  EXPECT_EQ(s["DCFG_POS_POS"].toInt(), 2);
  EXPECT_EQ(s["DCFG_POS_BLR"].toInt(), 1);
  EXPECT_EQ(ctx().session.settings.DCFG_FIS_FIS, 1);
  EXPECT_EQ(ctx().session.settings.DCFG_POS_POS, 2);
  EXPECT_EQ(ctx().session.settings.DCFG_FIS_CIS_PURL, fiskalizacija::TestAddress());

  // Saved again with the password untouched: the stored secret stays as it was.
  ASSERT_EQ(save(p12, std::nullopt, 0).status, codelist::Result::Saved);
  EXPECT_EQ(cert()["CERT_FPC_FILEKEY"].toString(), stored);
  EXPECT_EQ(dcfg()["DCFG_POS_POS"].toInt(), 0);
}

TEST_P(FiscalSettings, FileOfAnOlderToolIsRead) {
  const QString legacy =
      MakeCertificate(d->t.dataDir(), QStringLiteral("stari"), QStringLiteral("/CN=FISKAL 3"),
                      kPassword, {QStringLiteral("-legacy")});
  ASSERT_EQ(save(legacy, kPassword).status, codelist::Result::Saved);
  EXPECT_EQ(cert()["CERT_FPC_SUBJECT"].toString(), QStringLiteral("FISKAL 3"));
  EXPECT_EQ(save(legacy, QStringLiteral("kriva")).refusal.text,
            QStringLiteral("Lozinka certifikata nije ispravna!"));
}

TEST_P(FiscalSettings, BadCertificateOrPasswordWritesNothing) {
  const QString pem = QDir(d->t.dataDir()).filePath(QStringLiteral("fiskal.pem"));
  struct Case {
    QString file;
    std::optional<QString> password;
    QString refusal;
    const char* field;
  };
  const Case cases[] = {
      {p12, QStringLiteral("kriva"), QStringLiteral("Lozinka certifikata nije ispravna!"),
       "CERT_FPC_FILEKEY"},
      {p12, QString(), QStringLiteral("Lozinka certifikata nije ispravna!"), "CERT_FPC_FILEKEY"},
      {pem, kPassword,
       QStringLiteral("Odabrana datoteka nije certifikat u PKCS#12 obliku (.p12, .pfx)!"),
       "CERT_FPC_FILENAME"},
      {p12 + QStringLiteral(".nema"), kPassword,
       QStringLiteral("Datoteka certifikata ne postoji ili se ne može pročitati!"),
       "CERT_FPC_FILENAME"},
  };
  const QVariantMap certBefore = cert(), dcfgBefore = dcfg();
  for (const Case& c : cases) {
    const codelist::Result r = save(c.file, c.password);
    ASSERT_EQ(r.status, codelist::Result::Refused) << c.file.toStdString();
    EXPECT_EQ(r.refusal.text, c.refusal);
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field));
  }
  const codelist::Result address = fiskalizacija::Save(
      conn(), {{"DCFG_FIS_FIS", 1}, {"DCFG_FIS_CIS_PURL", "cis.porezna-uprava.hr"}}, {});
  EXPECT_EQ(address.refusal.field, QStringLiteral("DCFG_FIS_CIS_PURL"));
  EXPECT_EQ(cert(), certBefore);
  EXPECT_EQ(dcfg(), dcfgBefore);
}

TEST_P(FiscalSettings, PlainPasswordOfAnOlderRowIsStillReadAndProtectedOnSave) {
  ASSERT_TRUE(d->exec(QStringLiteral("UPDATE CERT SET CERT_FPC_STORE = 1, CERT_FPC_FILENAME = ?, "
                                     "CERT_FPC_FILEKEY = ?, CERT_FPC_SUBJECT = 'FISKAL 1'"),
                      {p12, kPassword}));
  EXPECT_EQ(fileKey(conn(), QStringLiteral("CERT_FPC_")), kPassword);
  ASSERT_EQ(save(p12, std::nullopt).status, codelist::Result::Saved);
  EXPECT_TRUE(cert()["CERT_FPC_FILEKEY"].toString().startsWith(QStringLiteral("KVC1:")));
  EXPECT_EQ(fileKey(conn(), QStringLiteral("CERT_FPC_")), kPassword);
}

TEST_P(FiscalSettings, CertificateOfAStoreIsKeptWhenNoFileIsChosen) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("UPDATE CERT SET CERT_FPC_STORE = 0, CERT_FPC_SUBJECT = "
                             "'FISKAL 2', CERT_FPC_ISSUER = 'Fina RDC 2015'")));
  const QVariantMap before = cert();
  ASSERT_EQ(save(QString(), std::nullopt).status, codelist::Result::Saved);
  EXPECT_EQ(cert(), before);
}

TEST_P(FiscalSettings, FormTakesTheCertificateThroughItsControls) {
  const auto open = [](const std::function<void(QWidget*)>& then) {
    onModal(then);
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_firma_fiskalizacija")).toBool());
  };
  open([&](QWidget* dlg) {
    child<QCheckBox>(dlg, "chkb_dcfg_fis_fis")->setChecked(true);
    child<QPushButton>(dlg, "cmdb_produkcija")->click();
    typeInto(dlg, "tdbt_cert_fpc_filename", p12);
    // A wrong password first: told, the dialog stays open and nothing is written.
    typeInto(dlg, "tdbt_cert_fpc_filekey", QStringLiteral("kriva"));
    child<QPushButton>(dlg, "cmdb_uredu")->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(uitest::focused(), child<QWidget>(dlg, "tdbt_cert_fpc_filekey"));
    EXPECT_TRUE(cert()["CERT_FPC_FILENAME"].toString().isEmpty());
    typeInto(dlg, "tdbt_cert_fpc_filekey", kPassword);
    child<QPushButton>(dlg, "cmdb_uredu")->click();
  });
  EXPECT_EQ(d->t.prompts(), QStringList{QStringLiteral("Lozinka certifikata nije ispravna!")});
  const QString stored = cert()["CERT_FPC_FILEKEY"].toString();
  EXPECT_EQ(fileKey(conn(), QStringLiteral("CERT_FPC_")), kPassword);
  EXPECT_EQ(dcfg()["DCFG_FIS_CIS_PURL"].toString(), fiskalizacija::ProductionAddress());

  // Opened again: the certificate is shown, the password box is empty; left untouched it
  // keeps the stored password.
  open([&](QWidget* dlg) {
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_cert_fpc_subject")->text(), QStringLiteral("FISKAL 1"));
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_cert_fpc_subjectname_oib")->text(),
              QStringLiteral("12345678903"));
    EXPECT_TRUE(child<QLineEdit>(dlg, "tdbt_cert_fpc_filekey")->text().isEmpty());
    EXPECT_TRUE(child<QCheckBox>(dlg, "chkb_dcfg_fis_fis")->isChecked());
    child<QPushButton>(dlg, "cmdb_uredu")->click();
  });
  EXPECT_EQ(cert()["CERT_FPC_FILEKEY"].toString(), stored);
}

INSTANTIATE_TEST_SUITE_P(Engines, FiscalSettings, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "codelistformtest.h"
#include "company/companysecret.h"
#include "companycertificate.h"
#include "masterdata/company/certblock.h"
#include "masterdata/company/eracun.h"

using uitest::child;
using uitest::onModal;

namespace {

const QString kCertPassword = QStringLiteral("Račun-ključ 77");

class EInvoiceSettings : public CodeListFormTest {
 protected:
  void SetUp() override {
    CodeListFormTest::SetUp();
    ASSERT_TRUE(eracun::Tables(db()));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO CERT (CERT_FINA_STORE) VALUES (0)")));
    p12 = MakeCertificate(d->t.dataDir(), QStringLiteral("fina"),
                          QStringLiteral("/C=HR/O=Silos Đakovo d.o.o./CN=Silos Đakovo eRačun"),
                          kCertPassword);
    ASSERT_FALSE(p12.isEmpty());
  }
  QString scfg(const QString& key) {
    return d->scalar(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?"), {key})
        .toString();
  }
  void open(const std::function<void(QWidget*)>& then) {
    onModal(then);
    EXPECT_TRUE(FormRegistry::Current().Run(QStringLiteral("sy_firma_eracun")).toBool());
  }
  QString p12;
};

TEST_P(EInvoiceSettings, FormKeepsAccountsWithTheirSecretsProtected) {
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES "
                             "('FIRMAEDITELFOLDER', '/srv/edi')")));
  open([&](QWidget* dlg) {
    // The older single exchange folder is offered for both kinds of document.
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_scfg_firmaeditelfolderrac")->text(),
              QStringLiteral("/srv/edi"));
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_scfg_firmaeditelfolderotp")->text(),
              QStringLiteral("/srv/edi"));
    child<QCheckBox>(dlg, "chkb_scfg_firmamojeracun")->setChecked(true);
    typeInto(dlg, "tdbt_scfg_firmamojeracunid", QStringLiteral("12345"));
    typeInto(dlg, "tdbt_scfg_firmamojeracunpass", QStringLiteral("moja-Šifra"));
    // The identifier the service expects is proposed; another one is refused.
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_scfg_firmamojeracunsoftid")->text(),
              eracun::SoftwareId());
    typeInto(dlg, "tdbt_scfg_firmamojeracunsoftid", QStringLiteral("Drugi-1"));
    // A wrong software identifier is refused and nothing is written.
    child<QPushButton>(dlg, "cmdb_uredu")->click();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(d->rowCount(QStringLiteral("SCFG")), 1);
    typeInto(dlg, "tdbt_scfg_firmamojeracunsoftid", eracun::SoftwareId());
    child<QCheckBox>(dlg, "chkb_scfg_firmafinaeracun")->setChecked(true);
    typeInto(dlg, "tdbt_scfg_firmaeposlovanjeapik", QStringLiteral("api-123"));
    typeInto(dlg, "tdbt_cert_fina_filename", p12);
    typeInto(dlg, "tdbt_cert_fina_filekey", kCertPassword);
    child<QPushButton>(dlg, "cmdb_uredu")->click();
  });
  EXPECT_EQ(d->t.prompts(),
            QStringList{QStringLiteral("Šifra programa (Software ID) nije točno upisan!")});
  EXPECT_EQ(scfg(QStringLiteral("FIRMAMOJERACUN")), QStringLiteral("1"));
  EXPECT_EQ(scfg(QStringLiteral("FIRMAMOJERACUNID")), QStringLiteral("12345"));
  EXPECT_EQ(scfg(QStringLiteral("FIRMAEDITELFOLDEROTP")), QStringLiteral("/srv/edi"));
  EXPECT_EQ(scfg(QStringLiteral("FIRMAEPOSLOVANJE")), QStringLiteral("0"));
  EXPECT_EQ(ctx().session.settings.FIRMAMOJERACUN, 1);
  EXPECT_EQ(ctx().session.settings.FIRMAFINAERACUN, 1);
  // Secrets: not in clear, read back through the company key.
  const QString pass = scfg(QStringLiteral("FIRMAMOJERACUNPASS"));
  const QString apiKey = scfg(QStringLiteral("FIRMAEPOSLOVANJEAPIK"));
  EXPECT_TRUE(pass.startsWith(QStringLiteral("KVC1:")));
  EXPECT_TRUE(apiKey.startsWith(QStringLiteral("KVC1:")));
  EXPECT_EQ(Revealed(pass), QStringLiteral("moja-Šifra"));
  EXPECT_EQ(Revealed(apiKey), QStringLiteral("api-123"));
  const QVariantMap cert = d->row(QStringLiteral("SELECT * FROM CERT"));
  EXPECT_EQ(cert["CERT_FINA_STORE"].toInt(), 0);
  EXPECT_EQ(cert["CERT_FINA_FILENAME"].toString(), p12);
  EXPECT_TRUE(cert["CERT_FINA_FILEKEY"].toString().startsWith(QStringLiteral("KVC1:")));
  EXPECT_EQ(fileKey(conn(), QStringLiteral("CERT_FINA_")), kCertPassword);
  // The service finds the certificate by the file's subject when none was given.
  EXPECT_EQ(scfg(QStringLiteral("FIRMAFINAERACUNSCERT")), QStringLiteral("Silos Đakovo eRačun"));

  // Opened again: the password boxes are empty; untouched, they keep what is stored.
  open([&](QWidget* dlg) {
    for (const char* box : {"tdbt_scfg_firmamojeracunpass", "tdbt_scfg_firmaeposlovanjeapik",
                            "tdbt_cert_fina_filekey"})
      EXPECT_TRUE(child<QLineEdit>(dlg, box)->text().isEmpty()) << box;
    EXPECT_EQ(child<QLineEdit>(dlg, "tdbt_cert_fina_subject")->text(),
              QStringLiteral("Silos Đakovo eRačun"));
    typeInto(dlg, "tdbt_scfg_firmaeposlovanjeid", QStringLiteral("epo"));
    child<QPushButton>(dlg, "cmdb_uredu")->click();
  });
  EXPECT_EQ(scfg(QStringLiteral("FIRMAMOJERACUNPASS")), pass);
  EXPECT_EQ(scfg(QStringLiteral("FIRMAEPOSLOVANJEAPIK")), apiKey);
  EXPECT_EQ(scfg(QStringLiteral("FIRMAEPOSLOVANJEID")), QStringLiteral("epo"));
}

TEST_P(EInvoiceSettings, RefusalsWriteNothing) {
  ASSERT_TRUE(d->exec(QStringLiteral(
      "INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES ('FIRMAEPOSLOVANJEPASS', 'stara')")));
  const QVariantMap before = d->row(QStringLiteral("SELECT * FROM CERT"));
  struct Case {
    eracun::Values form;
    eracun::Typed typed;
    const char* field;
    QString refusal;
  };
  const Case cases[] = {
      {{{"CERT_FINA_FILENAME", p12}},
       {{"CERT_FINA_FILEKEY", "kriva"}},
       "CERT_FINA_FILEKEY",
       QStringLiteral("Lozinka certifikata nije ispravna!")},
      {{{"FIRMAFINAERACUNURL", "ftp://fina.hr"}},
       {},
       "FIRMAFINAERACUNURL",
       QStringLiteral("Adresa servisa mora početi s \"https://\"!")},
      {{{"FIRMAEDITELMETROOIB", "1234567890A"}},
       {},
       "FIRMAEDITELMETROOIB",
       QStringLiteral("OIB mora imati točno 11 znamenki!")},
  };
  for (const Case& c : cases) {
    const codelist::Result r = eracun::Save(conn(), c.form, c.typed);
    ASSERT_EQ(r.status, codelist::Result::Refused) << c.field;
    EXPECT_EQ(r.refusal.text, c.refusal);
    EXPECT_EQ(r.refusal.field, QLatin1String(c.field));
  }
  // The company key's id aside: it is made with the key at the first secret protected.
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM SCFG WHERE SCFG_SIFRA <> ?"),
                      {QLatin1String(company_secret::kIdKey)})
                .toInt(),
            1);
  EXPECT_EQ(d->row(QStringLiteral("SELECT * FROM CERT")), before);

  // A plain password of an older database is still read, and kept protected by the next save.
  EXPECT_EQ(Revealed(scfg(QStringLiteral("FIRMAEPOSLOVANJEPASS"))), QStringLiteral("stara"));
  ASSERT_EQ(eracun::Save(conn(), {}, {}).status, codelist::Result::Saved);
  // An address left empty is not made, so the service keeps its own.
  EXPECT_EQ(d->scalar(QStringLiteral("SELECT COUNT(*) FROM SCFG WHERE SCFG_SIFRA = "
                                     "'FIRMAMOJERACUNURL'"))
                .toInt(),
            0);
  EXPECT_EQ(scfg(QStringLiteral("FIRMAMOJERACUN")), QStringLiteral("0"));
  EXPECT_TRUE(scfg(QStringLiteral("FIRMAEPOSLOVANJEPASS")).startsWith(QStringLiteral("KVC1:")));
  EXPECT_EQ(Revealed(scfg(QStringLiteral("FIRMAEPOSLOVANJEPASS"))), QStringLiteral("stara"));
}

INSTANTIATE_TEST_SUITE_P(Engines, EInvoiceSettings, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace

// The certificate and the settings of the fiscal client read from the company's database.
#include <gtest/gtest.h>
#include "core/sy_secret.h"
#include "fiscal/sylibfiskalizacija.h"
#include "identity.h"
#include "schema/sy_table.h"
#include "support/db/testcompanydb.h"

namespace {

class FiscalCertRead : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(sy_table::TableByNumber(db(), 165, QString()));  // CERT
    ASSERT_TRUE(sy_table::TableByNumber(db(), 5, QString()));    // SCFG
  }
};

TEST_P(FiscalCertRead, CertificateOfEachGenerationAndTheSettings) {
  SyLibFiskalizacija empty(&conn());
  EXPECT_FALSE(empty.Fiskalizacija_Cert_Apl_Certificate.IsLoaded());
  EXPECT_TRUE(empty.Fiskalizacija_Cert_Greska.contains(QStringLiteral("Aplikacijski certifikat")));
  EXPECT_EQ(empty.Fiskalizacija_Cis_Url,
            QStringLiteral("https://cis.porezna-uprava.hr:8449/FiskalizacijaService"));

  const Identity id = MakeIdentity(d->t.dataDir(), QStringLiteral("client"),
                                   QStringLiteral("FISKAL 1"), -1, 30, QStringLiteral("Lozinka-1"));
  // Generation 2's password is protected with a company key this workstation does not have.
  const QString foreign =
      QStringLiteral("KVC1:") + sy_secret::company_key::NewId() +
      QStringLiteral(":AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
  ASSERT_TRUE(d->exec(
      QStringLiteral("INSERT INTO CERT (CERT_FPC_STORE, CERT_FPC_FILENAME, CERT_FPC_FILEKEY, "
                     "CERT_FPC_SUBJECTNAME_OIB, CERT_FPC20_STORE, CERT_FPC20_FILENAME, "
                     "CERT_FPC20_FILEKEY) VALUES (1, ?, ?, ?, 1, ?, ?)"),
      {id.p12, QStringLiteral("Lozinka-1"), QStringLiteral("12345678903"), id.p12, foreign}));
  ASSERT_TRUE(
      d->exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES "
                             "('FIS_CIS_CERTSERVIS', '/etc/korvena/cis.pem'), "
                             "('FIS_CIS_CAFILE', '/etc/korvena/ca.pem'), "
                             "('FIS_CIS_TIMEOUT', '7')")));
  ctx().session.settings.DCFG_FIS_CIS_PURL = QStringLiteral("https://test.example:8449/Fisk");

  SyLibFiskalizacija c(&conn());
  EXPECT_TRUE(c.Fiskalizacija_Cert_Apl_Certificate.IsLoaded())
      << c.Fiskalizacija_Cert_Greska.toStdString();
  EXPECT_EQ(c.Fiskalizacija_Cert_Apl_SubjectName_Oib, QStringLiteral("12345678903"));
  EXPECT_EQ(c.Fiskalizacija_Cert_Apl_Subject, QStringLiteral("FISKAL 1"));
  EXPECT_EQ(c.Fiskalizacija_Cis_Url, QStringLiteral("https://test.example:8449/Fisk"));
  EXPECT_EQ(c.postavke().serviceCert, QStringLiteral("/etc/korvena/cis.pem"));
  EXPECT_EQ(c.postavke().caFile, QStringLiteral("/etc/korvena/ca.pem"));
  EXPECT_EQ(c.postavke().timeout, 7);
  EXPECT_EQ(c.Fiskalizacija_ZastitniKodIzracunaj().size(), 32);

  // A password that cannot be read stops the reading: never tried as an empty one.
  c.Fiskalizacija_Cis_Fis = 2;
  EXPECT_FALSE(c.Fiskalizacija_Cert_Read(conn()));
  EXPECT_FALSE(c.Fiskalizacija_Cert_Apl_Certificate.IsLoaded());
  EXPECT_TRUE(c.Fiskalizacija_Cert_Apl_Filekey.isEmpty());
  EXPECT_EQ(c.Fiskalizacija_Cert_Greska, sy_secret::MissingCompanyKeyText());
  EXPECT_FALSE(c.Fiskalizacija_Cis_RacunZahtjev());
  EXPECT_EQ(c.Fiskalizacija_Cis_Ishod, FiskalIshod::NijePoslano);
  EXPECT_EQ(c.Fiskalizacija_Cis_Razlog, sy_secret::MissingCompanyKeyText());
}

INSTANTIATE_TEST_SUITE_P(Engines, FiscalCertRead, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace

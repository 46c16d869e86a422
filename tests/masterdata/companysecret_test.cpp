#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <optional>

#include "company/companysecret.h"
#include "companycertificate.h"
#include "core/sy_secret.h"
#include "masterdata/company/eracun.h"
#include "support/db/testcompanydb.h"

namespace {

const QString kCertPassword = QStringLiteral("Ključ-certifikata 31");
const QString kPass = QStringLiteral("moja-Šifra-eRačun");
const QString kApiKey = QStringLiteral("api-tajna-998877");
const QString kPassphrase = QStringLiteral("prijenos ključa 2026");
const char* const kSecretKeys[] = {"FIRMAMOJERACUNPASS", "FIRMAEPOSLOVANJEAPIK"};

// One company database used from two workstations: the fixture's (its own data folder) and a
// second one with another data folder and its own connection to the same database.
class CompanySecrets : public CompanyDbTest {
 protected:
  void SetUp() override {
    CompanyDbTest::SetUp();
    ctx().CheckTableExist = 1;
    ASSERT_TRUE(eracun::Tables(db()));
    ASSERT_TRUE(d->exec(QStringLiteral("INSERT INTO CERT (CERT_FINA_STORE) VALUES (0)")));
    p12 = MakeCertificate(d->t.dataDir(), QStringLiteral("fina"),
                          QStringLiteral("/C=HR/O=Silos d.o.o./CN=Silos eRačun"), kCertPassword);
    ASSERT_FALSE(p12.isEmpty());
    const codelist::Result saved =
        eracun::Save(conn(), {{"FIRMAFINAERACUN", 1}, {"CERT_FINA_FILENAME", p12}},
                     {{"FIRMAMOJERACUNPASS", kPass},
                      {"FIRMAEPOSLOVANJEAPIK", kApiKey},
                      {"CERT_FINA_FILEKEY", kCertPassword}});
    ASSERT_EQ(saved.status, codelist::Result::Saved)
        << saved.refusal.text.toStdString() << saved.error.toStdString();
    ASSERT_TRUE(company_secret::KeyId(conn(), &keyId, nullptr));
  }

  // Switches to the second workstation for the rest of the test.
  void second() {
    other.emplace();
    d->configure(otherDb);
    ASSERT_TRUE(otherDb.Connection_Open()) << otherDb.lastError().toStdString();
  }
  QString scfg(DbConnection& c, const char* key) {
    DbResult r;
    EXPECT_TRUE(c.query(QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?"),
                        {QLatin1String(key)}, r));
    return r.rows.isEmpty() ? QString() : r.rows[0].value(0).toString();
  }
  // Every secret as the workstation now reads it.
  QStringList readAll(DbConnection& c) {
    QStringList read;
    for (const char* key : kSecretKeys) read << Revealed(scfg(c, key));
    read << fileKey(c, QStringLiteral("CERT_FINA_"));
    return read;
  }
  // A dump of the database: the text of every cell of every table.
  QString dump() {
    QString all;
    for (const QString& table : conn().tables()) {
      DbResult r;
      EXPECT_TRUE(conn().query(QStringLiteral("SELECT * FROM ") + table, {}, r))
          << table.toStdString();
      for (const auto& row : r.rows)
        for (const QVariant& v : row) all += v.toString() + QLatin1Char('\n');
    }
    return all;
  }

  QString p12, keyId;
  std::optional<TestContext> other;
  SyLibClsDataBase otherDb;
};

TEST_P(CompanySecrets, SecondWorkstationReadsThemOnlyAfterTheAdministratorBringsTheKey) {
  const QStringList plain = {kPass, kApiKey, kCertPassword};
  EXPECT_EQ(readAll(conn()), plain);
  EXPECT_TRUE(sy_secret::company_key::ValidId(keyId));
  const QString keyFile = sy_secret::company_key::File(keyId);
  EXPECT_EQ(QFile::permissions(keyFile) & 0x0077, 0);  // owner only
  const QString exported = d->t.path(QStringLiteral("kljuc.kvk"));
  QString why;
  EXPECT_FALSE(company_secret::Export(conn(), exported, QStringLiteral("kratka"), &why));
  ASSERT_TRUE(company_secret::Export(conn(), exported, kPassphrase, &why)) << why.toStdString();

  // Another system user cannot read the key of this one.
  if (geteuid() == 0) {
    const QByteArray path = QFile::encodeName(keyFile);
    const pid_t child = fork();
    if (child == 0) {
      // Only async-signal-safe calls in the child of a threaded test.
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
      const int fd = ::open(path.constData(), O_RDONLY);
      _exit(fd >= 0 ? 1 : errno == EACCES ? 0 : 2);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }

  second();
  // Nothing read as empty: each secret is refused with what to do.
  for (const char* key : kSecretKeys) {
    QString value = QStringLiteral("x"), refusal;
    EXPECT_FALSE(sy_secret::Unprotect(scfg(otherDb.Connection(), key), &value, &refusal)) << key;
    EXPECT_TRUE(value.isEmpty()) << key;
    EXPECT_EQ(refusal, sy_secret::MissingCompanyKeyText()) << key;
  }
  QString password, refusal;
  EXPECT_FALSE(
      cert_block::FileKey(otherDb.Connection(), QStringLiteral("CERT_FINA_"), &password, &refusal));
  EXPECT_EQ(refusal, sy_secret::MissingCompanyKeyText());
  // Nor can it protect a new one: the save stops, the stored one stays.
  const QString before = scfg(otherDb.Connection(), "FIRMAMOJERACUNPASS");
  const codelist::Result r =
      eracun::Save(otherDb.Connection(), {}, {{"FIRMAMOJERACUNPASS", QStringLiteral("nova")}});
  EXPECT_EQ(r.status, codelist::Result::Refused);
  EXPECT_EQ(r.refusal.text, sy_secret::MissingCompanyKeyText());
  EXPECT_EQ(scfg(otherDb.Connection(), "FIRMAMOJERACUNPASS"), before);

  // The import: a wrong passphrase and a damaged file are refused and keep nothing.
  EXPECT_FALSE(
      company_secret::Import(otherDb.Connection(), exported, QStringLiteral("pogrešna"), &why));
  EXPECT_EQ(why, QStringLiteral("Lozinka izvezenog ključa nije ispravna."));
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
  const QString damaged = other->path(QStringLiteral("ostecen.kvk"));
  QFile out(damaged);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  out.close();
  EXPECT_FALSE(company_secret::Import(otherDb.Connection(), damaged, kPassphrase, &why));
  EXPECT_FALSE(sy_secret::company_key::Has(keyId));
  EXPECT_EQ(Revealed(before),
            QStringLiteral("<nečitljivo: %1>").arg(sy_secret::MissingCompanyKeyText()));

  ASSERT_TRUE(company_secret::Import(otherDb.Connection(), exported, kPassphrase, &why))
      << why.toStdString();
  EXPECT_EQ(readAll(otherDb.Connection()), plain);
  EXPECT_EQ(QFile::permissions(sy_secret::company_key::File(keyId)) & 0x0077, 0);
  // What the second one writes now, the first reads.
  ASSERT_EQ(eracun::Save(otherDb.Connection(), {}, {{"FIRMAMOJERACUNPASS", QStringLiteral("nova")}})
                .status,
            codelist::Result::Saved);
  other.reset();
  EXPECT_EQ(Revealed(scfg(conn(), "FIRMAMOJERACUNPASS")), QStringLiteral("nova"));
}

TEST_P(CompanySecrets, DatabaseDumpHoldsNoSecretNorKey) {
  QFile keyFile(sy_secret::company_key::File(keyId));
  ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
  const QByteArray key = keyFile.readAll();
  ASSERT_EQ(key.size(), 32);
  const QString all = dump();
  EXPECT_TRUE(all.contains(keyId));  // the id only
  for (const QString& secret : {kPass, kApiKey, kCertPassword, QString::fromLatin1(key.toHex()),
                                QString::fromLatin1(key.toBase64())})
    EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
}

// A key exported from another company is not taken for this one.
TEST_P(CompanySecrets, KeyOfAnotherCompanyIsRefused) {
  const QString foreignId = sy_secret::company_key::NewId();
  QString why;
  ASSERT_TRUE(sy_secret::company_key::Create(foreignId, &why)) << why.toStdString();
  const QString exported = d->t.path(QStringLiteral("druga.kvk"));
  ASSERT_TRUE(sy_secret::company_key::Export(foreignId, kPassphrase, exported, &why));
  second();
  EXPECT_FALSE(company_secret::Import(otherDb.Connection(), exported, kPassphrase, &why));
  EXPECT_TRUE(why.contains(QStringLiteral("ključ druge tvrtke"))) << why.toStdString();
  EXPECT_FALSE(sy_secret::company_key::Has(foreignId));
  EXPECT_FALSE(sy_secret::company_key::Has(keyId));
}

INSTANTIATE_TEST_SUITE_P(Engines, CompanySecrets, ::testing::ValuesIn(testProviders()),
                         providerName);

}  // namespace

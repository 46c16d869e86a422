#include <gtest/gtest.h>
#include <sodium.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include "core/sy_secret.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "services/update/updateclient.h"
#include "support/qtprint.h"
#include "support/standin.h"
#include "support/testcontext.h"

using update::ParseVersionText;
using update::UpdateClient;
using update::Version;

TEST(UpdateVersions, ParsedAndComparedAsNumbers) {
  struct Case {
    const char* text;
    bool valid;
    const char* version;
  };
  const Case cases[] = {
      {"1.10.0", true, "1.10.0"},
      {"  2.0.7 \r\n", true, "2.0.7"},
      {"\"3\".\"1\".\"4\"", true, "3.1.4"},
      {"1.2.3.4", true, "1.2.3"},
      {"1.2", true, "0.0.0"},  // fewer than three parts: no version
      {"", true, "0.0.0"},
      {"1.2.99999", true, "1.2.99999"},
      {"1.a.3", false, ""},
      {"1.2.3beta", false, ""},
      {"1.-2.3", false, ""},
      {"1.2.1234567890", false, ""},
      {"<html>404</html>.x.y", false, ""},
  };
  for (const auto& c : cases) {
    const auto v = ParseVersionText(QString::fromLatin1(c.text));
    ASSERT_EQ(v.has_value(), c.valid) << c.text;
    if (v) EXPECT_EQ(v->text(), c.version) << c.text;
  }
  struct Order {
    Version server, running;
    bool newer;
  };
  const Order orders[] = {
      {{1, 10, 0}, {1, 9, 99}, true}, {{1, 9, 99}, {1, 10, 0}, false},
      {{2, 0, 0}, {1, 99, 99}, true}, {{1, 2, 3}, {1, 2, 3}, false},
      {{1, 2, 4}, {1, 2, 3}, true},   {{1, 2, 10000}, {1, 2, 9999}, true},
  };
  for (const auto& o : orders)
    EXPECT_EQ(update::IsNewer(o.server, o.running), o.newer)
        << o.server.text().toStdString() << " " << o.running.text().toStdString();
}

TEST(UpdateVersions, FileVersionOfAProgramFile) {
  // The bare marker (the constant in the program) comes first; the version is the next one.
  const QByteArray program = QByteArray(
                                 "\x7f"
                                 "ELF junk KORVENA-FILE-VERSION:\0 more ",
                                 37) +
                             "KORVENA-FILE-VERSION:2.11.0.7\0tail";
  const auto v = update::FileVersion(program);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->text(), "2.11.7");
  EXPECT_FALSE(update::FileVersion("no version here").has_value());
  EXPECT_FALSE(update::FileVersion("KORVENA-FILE-VERSION:1.2.x.4").has_value());
}

namespace {

const char* const kFolder = "nostrel/ftp/update";

class UpdateServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sodium_init() >= 0, true);
    crypto_sign_keypair(pk_, sk_);
    root_ = t.path(QStringLiteral("srv"));
    QDir().mkpath(QDir(root_).filePath(QLatin1String(kFolder)));
    QDir().mkpath(t.path(QStringLiteral("prog")));
    program_ = t.path(QStringLiteral("prog/korvena"));
    writeFile(program_, "old program");
    QFile::setPermissions(program_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ExeGroup);
  }

  void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  void serve(const char* name, const QByteArray& data) {
    writeFile(QDir(root_).filePath(QLatin1String(kFolder) + QLatin1Char('/') + QLatin1String(name)),
              data);
  }
  QByteArray sign(const QByteArray& data) {
    QByteArray sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(data.constData()),
                         size_t(data.size()), sk_);
    return sig;
  }
  // Serves a new program file with its signature (raw bytes, or Base64 text).
  void serveProgram(const QByteArray& data, bool base64Signature = false) {
    serve("korvena.EXE", data);
    serve("korvena.EXE.sig", base64Signature ? sign(data).toBase64() : sign(data));
  }

  void start(QJsonObject config = {}) {
    config.insert(QStringLiteral("root"), root_);
    config.insert(QStringLiteral("user"), QStringLiteral("nostrel"));
    config.insert(QStringLiteral("password"), QStringLiteral("hzq7406!mtvrBe$"));
    server_ =
        std::make_unique<standin::Server>(QStringLiteral("webstandin.py"), config, t.dataDir());
    ASSERT_TRUE(server_->ok());
  }

  update::Settings settings() {
    update::Settings s;
    s.server.base = server_->Url();
    s.server.username = QStringLiteral("nostrel");
    s.server.password = QStringLiteral("hzq7406!mtvrBe$");
    s.server.caFile = server_->CaFile();
    s.publicKey = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(pk_), crypto_sign_PUBLICKEYBYTES).toBase64());
    s.programFile = program_;
    return s;
  }

  UpdateClient client() {
    return UpdateClient(
        settings(), [this](const QString& s) { shown << s; },
        [this](const QString& s) { logged << s; });
  }
  QByteArray program() {
    QFile f(program_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Nothing but the program file stays in its folder, whatever happened.
  QStringList programFolder() {
    return QDir(t.path(QStringLiteral("prog"))).entryList(QDir::Files | QDir::Hidden);
  }

  TestContext t;
  QStringList shown, logged;
  QString root_, program_;
  std::unique_ptr<standin::Server> server_;
  unsigned char pk_[crypto_sign_PUBLICKEYBYTES];
  unsigned char sk_[crypto_sign_SECRETKEYBYTES];
};

}  // namespace

TEST_F(UpdateServer, CheckFindsANewerVersion) {
  serve("version.txt", " 1.10.0\r\n");
  start();
  UpdateClient c = client();
  EXPECT_TRUE(c.Check({1, 9, 99}));
  EXPECT_TRUE(c.Connected());
  EXPECT_EQ(shown,
            QStringList({"Otvaranje konekcije u toku...", "Otvaranje konekcije u toku...",
                         "Konekcija uspješno otvorena.", "Preuzimanje datoteke u toku...",
                         "Preuzimanje datoteke version.txt završeno.", "Konekcija zatvorena.",
                         "1.10.0", "Nova verzija programa 1.10.0 je dostupna!"}));
}

TEST_F(UpdateServer, CheckOutcomes) {
  struct Case {
    const char* file;  // nullptr: no version file on the server
    Version running;
    bool enable;
    const char* last;
    const char* error;  // a message shown on the way, when any
  };
  const Case cases[] = {
      {"1.2.3",
       {1, 2, 3},
       false,
       "Najnovija verzija programa 1.2.3 već je instalirana na računalu!",
       nullptr},
      {"1.2.2",
       {1, 2, 3},
       false,
       "Najnovija verzija programa 1.2.3 već je instalirana na računalu!",
       nullptr},
      {"1.3",
       {1, 2, 3},
       false,
       "Najnovija verzija programa 1.2.3 već je instalirana na računalu!",
       nullptr},
      {nullptr,
       {1, 2, 3},
       false,
       "Najnovija verzija programa 1.2.3 već je instalirana na računalu!",
       "Greška: na poslužitelju nema datoteke /nostrel/ftp/update/version.txt"},
      {"1.x.0",
       {1, 2, 3},
       false,
       "Greška: Zapis verzije na poslužitelju nije ispravan (očekuje se major.minor.revizija, "
       "npr. 1.10.0).",
       nullptr},
  };
  start();
  const QString versionFile = QDir(root_).filePath(QLatin1String(kFolder) + "/version.txt");
  for (const auto& c : cases) {
    QFile::remove(versionFile);
    if (c.file) serve("version.txt", c.file);
    shown.clear();
    UpdateClient u = client();
    EXPECT_EQ(u.Check(c.running), c.enable) << c.last;
    EXPECT_EQ(shown.last(), QString::fromUtf8(c.last));
    if (c.error) {
      EXPECT_TRUE(shown.contains(QString::fromUtf8(c.error))) << shown.join('\n').toStdString();
      EXPECT_EQ(shown[shown.indexOf(QString::fromUtf8(c.error)) + 1], "Konekcija zatvorena.");
    }
  }
}

TEST_F(UpdateServer, ServerFailuresAreShown) {
  serve("version.txt", "9.9.9");
  {
    start(QJsonObject{{QStringLiteral("garbage"), true}});
    UpdateClient u = client();
    EXPECT_FALSE(u.Check({1, 0, 0}));
    EXPECT_EQ(shown
                  .filter(QRegularExpression(
                      QStringLiteral("^Greška: Poslužitelj je poslao neispravan odgovor")))
                  .size(),
              1)
        << shown.join('\n').toStdString();
  }
  {
    shown.clear();
    start();
    update::Settings s = settings();
    s.server.password = QStringLiteral("wrong");
    UpdateClient u(s, [this](const QString& m) { shown << m; });
    EXPECT_FALSE(u.Check({1, 0, 0}));
    EXPECT_TRUE(
        shown.contains("Greška: Poslužitelj je odbio prijavu (korisničko ime ili lozinka)."));
  }
  {
    // A certificate that is not trusted: the connection is refused, not taken. The label
    // says it in Croatian only; the network library's words go to the log.
    shown.clear();
    logged.clear();
    update::Settings s = settings();
    s.server.caFile.clear();
    UpdateClient u(
        s, [this](const QString& m) { shown << m; }, [this](const QString& m) { logged << m; });
    EXPECT_FALSE(u.Check({1, 0, 0}));
    EXPECT_FALSE(u.Connected());
    EXPECT_EQ(shown.last(),
              "Greška kod otvaranje konekcije: Certifikat poslužitelja nije provjeren; veza je "
              "prekinuta.");
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(
        logged[0].startsWith("Certifikat poslužitelja nije provjeren; veza je prekinuta. ["))
        << logged[0].toStdString();
  }
  {
    shown.clear();
    update::Settings s = settings();
    s.server.base = QStringLiteral("http://127.0.0.1:1");
    UpdateClient u(s, [this](const QString& m) { shown << m; });
    EXPECT_FALSE(u.Check({1, 0, 0}));
    EXPECT_TRUE(shown.last().startsWith("Greška kod otvaranje konekcije: Neispravna adresa"));
  }
}

TEST_F(UpdateServer, DownloadReplacesTheProgramFile) {
  const QByteArray fresh = QByteArray("new program KORVENA-FILE-VERSION:1.10.0.2\0", 43) + "end";
  serveProgram(fresh, true);
  start();
  UpdateClient u = client();
  EXPECT_TRUE(u.Download());
  EXPECT_EQ(program(), fresh);
  EXPECT_TRUE(QFile::permissions(program_) & QFileDevice::ExeOwner);
  EXPECT_TRUE(QFile::permissions(program_) & QFileDevice::ExeGroup);
  EXPECT_EQ(programFolder(), QStringList{"korvena"});
  EXPECT_EQ(shown.mid(0, 5),
            QStringList({"Otvaranje konekcije u toku...", "Konekcija uspješno otvorena.",
                         "korvena.EXE", "Preuzimanje datoteke korvena.EXE u toku...",
                         "Preuzimanje datoteke korvena.EXE završeno."}));
  EXPECT_EQ(shown.last(),
            "Instalirana je nova verzija programa 1.10.2\n1. Izađite i ponovno pokrenite "
            "program.\n2. Nakon pokretanja programa potrebno je izvršiti usklađenje baze podataka "
            "(Firma->Baza podataka->Struktura baze podataka->Provjera tabela).");
}

TEST_F(UpdateServer, FailedDownloadsLeaveTheOldProgram) {
  const QByteArray fresh = "new program";
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* message;
  };
  const Case cases[] = {
      {"no file", [] {},
       "Greška: na poslužitelju nema datoteke programa /nostrel/ftp/update/korvena.EXE"},
      {"bad signature",
       [&] {
         serve("korvena.EXE", fresh);
         serve("korvena.EXE.sig", sign("something else"));
       },
       "Greška: Potpis preuzete datoteke nije ispravan. Program nije zamijenjen."},
      {"no signature",
       [&] {
         serve("korvena.EXE", fresh);
         QFile::remove(QDir(root_).filePath(QLatin1String(kFolder) + "/korvena.EXE.sig"));
       },
       "Greška: Na poslužitelju nema potpisa datoteke (korvena.EXE.sig). Program nije "
       "zamijenjen."},
      {"cut off", [&] { serveProgram(QByteArray(300000, 'x')); },
       "Greška: Prijenos je prekinut prije kraja datoteke."},
  };
  for (const auto& c : cases) {
    c.prepare();
    QJsonObject cfg;
    if (QLatin1String(c.name) == QLatin1String("cut off"))
      cfg.insert(QStringLiteral("cut"), QJsonArray{"/nostrel/ftp/update/korvena.EXE"});
    start(cfg);
    shown.clear();
    UpdateClient u = client();
    EXPECT_FALSE(u.Download()) << c.name;
    EXPECT_TRUE(shown.last().startsWith(QString::fromUtf8(c.message)))
        << c.name << ": " << shown.last().toStdString();
    EXPECT_EQ(program(), "old program") << c.name;
    EXPECT_EQ(programFolder(), QStringList{"korvena"}) << c.name;
  }
  // Without the public key of the settings nothing can be trusted.
  serveProgram(fresh);
  start();
  update::Settings s = settings();
  s.publicKey.clear();
  shown.clear();
  UpdateClient u(s, [this](const QString& m) { shown << m; });
  EXPECT_FALSE(u.Download());
  EXPECT_EQ(shown.last(),
            "Greška: Javni ključ za provjeru potpisa nije postavljen ili nije ispravan (ključ "
            "Update_PublicKey u odjeljku [UPDATE] datoteke Options.dat). Program nije zamijenjen.");
  EXPECT_EQ(program(), "old program");
}

TEST(UpdateSettings, DefaultsAndTheOptionsFile) {
  TestContext t;
  update::Settings s = update::ReadSettings();
  EXPECT_EQ(s.server.base, "ftp://ftp.nostrel.hr");
  EXPECT_EQ(s.server.username, "nostrel");
  EXPECT_EQ(s.server.password, "hzq7406!mtvrBe$");
  EXPECT_EQ(s.publicKey, "");
  EXPECT_EQ(s.folder, "/nostrel/ftp/update/");

  // The password is kept protected in the file; a plain one of an older file is read too.
  QString stored;
  ASSERT_TRUE(sy_secret::Protect(QStringLiteral("tajna"), &stored));
  const QString file = sy_util::OptionsFile();
  ASSERT_TRUE(sy_util::ChangeIni(file, [&](sy_util::IniFile& ini) {
    ini.setValue(QStringLiteral("UPDATE"), QStringLiteral("Update_Server"),
                 QStringLiteral("https://update.zitar.hr:8443"));
    ini.setValue(QStringLiteral("UPDATE"), QStringLiteral("Update_Username"),
                 QStringLiteral("zitar"));
    ini.setValue(QStringLiteral("UPDATE"), QStringLiteral("Update_Password"), stored);
    ini.setValue(QStringLiteral("UPDATE"), QStringLiteral("Update_PublicKey"),
                 QStringLiteral("AAAA"));
    ini.setValue(QStringLiteral("OPTIONS"), QStringLiteral("Tls_CaFile"),
                 QStringLiteral("/etc/ca.pem"));
  }));
  s = update::ReadSettings();
  EXPECT_EQ(s.server.base, "https://update.zitar.hr:8443");
  EXPECT_EQ(s.server.username, "zitar");
  EXPECT_EQ(s.server.password, "tajna");
  EXPECT_EQ(s.publicKey, "AAAA");
  EXPECT_EQ(s.server.caFile, "/etc/ca.pem");
  EXPECT_FALSE(sy_util::ReadIni(QStringLiteral("UPDATE"), QStringLiteral("Update_Password"), file)
                   .contains(QStringLiteral("tajna")));
}

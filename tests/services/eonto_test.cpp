#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <memory>
#include "services/eonto/eontoclient.h"
#include "support/qtprint.h"
#include "support/standin.h"
#include "support/testcontext.h"

namespace {

const QString kUser = standin::EOntoUser();
const QString kToken = standin::EOntoToken();

class EOntoStandIn : public ::testing::Test {
 protected:
  void start(QJsonObject extra = {}) {
    QJsonObject cfg = standin::EOntoRegister();
    cfg.insert(QStringLiteral("prefix"), QStringLiteral("/api"));
    for (auto it = extra.begin(); it != extra.end(); ++it) cfg.insert(it.key(), it.value());
    server_ =
        std::make_unique<standin::Server>(QStringLiteral("eontostandin.py"), cfg, t.dataDir());
    ASSERT_TRUE(server_->ok());
    s.url = server_->Url() + QStringLiteral("/api/");
    s.caFile = server_->CaFile();
    s.timeout = 3;
  }

  TestContext t;
  eonto::Settings s;
  std::unique_ptr<standin::Server> server_;
};

}  // namespace

// The four calls with what the service answers, and what the client sent for them.
TEST_F(EOntoStandIn, CallsSendTheCredentialsAndReadTheAnswers) {
  start();
  eonto::Client c(s);
  const auto person = c.DohvatiPravnuOsobu(kUser, kToken, QStringLiteral("080123456"));
  ASSERT_TRUE(person) << c.ZadnjaGreska();
  EXPECT_EQ(*person,
            (QVariantList{qint64(2), QStringLiteral("12345678903"), QStringLiteral("080123456")}));
  EXPECT_EQ(c.PretraziLokacijeZaPravnuOsobuCount(kUser, kToken, QStringLiteral("080123456")), 2);
  EXPECT_EQ(c.PretraziLokacijeZaPravnuOsobu(kUser, kToken, QStringLiteral("080123456")),
            (QVariantList{qint64(41), qint64(42)}));
  const auto location = c.DohvatiLokaciju(kUser, kToken, 41);
  ASSERT_TRUE(location) << c.ZadnjaGreska();
  EXPECT_EQ(*location,
            (QVariantList{qint64(41), QStringLiteral("Skladište Đakovo"), qint64(7), qint64(8),
                          qint64(9), QStringLiteral("Šumska"), QStringLiteral("3a"),
                          QStringLiteral("Otkup"), QStringLiteral("nije broj"), qint64(1)}));
  // Unknown to the service: an empty answer, no failure.
  const auto none = c.DohvatiPravnuOsobu(kUser, kToken, QStringLiteral("99999999999"));
  ASSERT_TRUE(none) << c.ZadnjaGreska();
  EXPECT_TRUE(none->isEmpty());
  EXPECT_EQ(c.ZadnjaGreska(), QString());

  const QList<QJsonObject> log = server_->Log();
  ASSERT_EQ(log.size(), 5);
  QStringList paths;
  for (const QJsonObject& e : log) {
    paths << e.value(QStringLiteral("path")).toString();
    EXPECT_EQ(e.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(e.value(QStringLiteral("authorization")).toString(),
              QStringLiteral("Bearer ") + kToken);
    EXPECT_EQ(
        e.value(QStringLiteral("body")).toObject().value(QStringLiteral("korisnik")).toString(),
        kUser);
  }
  EXPECT_EQ(paths, (QStringList{"/api/pravne-osobe/dohvat", "/api/pravne-osobe/lokacije/broj",
                                "/api/pravne-osobe/lokacije", "/api/lokacije/dohvat",
                                "/api/pravne-osobe/dohvat"}));
  EXPECT_EQ(log[3].value(QStringLiteral("body")).toObject().value(QStringLiteral("lokacijaId")),
            QJsonValue(41));
}

// Every way a call fails comes back as no answer with its reason, never as "not found".
TEST_F(EOntoStandIn, RefusalsErrorsAndABadCertificateFail) {
  start();
  struct Case {
    const char* what;
    QString token;
    QString caFile;
    QString url;
    QString error;
  };
  const QString good = s.url;
  const QString plain =
      QString(server_->Url()).replace(QStringLiteral("https:"), "http:") + QStringLiteral("/api");
  const Case cases[] = {
      {"wrong token", QStringLiteral("drugi"), s.caFile, good,
       QStringLiteral("Servis eOnto: prijava je odbijena (korisničko ime ili token).")},
      // The workstation trusts another authority: the service's certificate is not taken.
      {"foreign authority", kToken, t.path(QStringLiteral("drugi.pem")), good,
       QStringLiteral("Servis eOnto: Certifikat poslužitelja nije provjeren; veza je prekinuta.")},
      {"plain http", kToken, s.caFile, plain + QStringLiteral("/"),
       QStringLiteral("Servis eOnto: Neispravna adresa usluge \"") + plain +
           QStringLiteral("/pravne-osobe/dohvat\" (dopušteno je samo https://).")},
      // A wrong address is no partner that was not found.
      {"unknown path", kToken, s.caFile, good + QStringLiteral("x"),
       QStringLiteral("Servis eOnto: greška 404: Nepoznata putanja.")},
  };
  ASSERT_TRUE(QDir().mkpath(t.path(QStringLiteral("drugi"))));
  ASSERT_TRUE(standin::MakeCertificate(t.path(QStringLiteral("drugi"))));
  QFile::copy(t.path(QStringLiteral("drugi/cert.pem")), t.path(QStringLiteral("drugi.pem")));
  for (const Case& c : cases) {
    eonto::Settings bad = s;
    bad.caFile = c.caFile;
    bad.url = c.url;
    eonto::Client client(bad);
    EXPECT_FALSE(client.DohvatiPravnuOsobu(kUser, c.token, QStringLiteral("080123456"))) << c.what;
    // Transport failures add libcurl's own words in brackets.
    EXPECT_TRUE(client.ZadnjaGreska().startsWith(c.error))
        << c.what << ": " << client.ZadnjaGreska();
  }
}

TEST_F(EOntoStandIn, AServiceErrorCarriesItsMessage) {
  start({{QStringLiteral("status"), 503}});
  eonto::Client c(s);
  EXPECT_FALSE(c.PretraziLokacijeZaPravnuOsobuCount(kUser, kToken, QStringLiteral("1")));
  EXPECT_EQ(c.ZadnjaGreska(),
            QStringLiteral("Servis eOnto: greška 503: Servis je privremeno nedostupan."));
}

// A service that takes the request and never answers ends at the time-out.
TEST_F(EOntoStandIn, SilenceEndsAtTheTimeOut) {
  start({{QStringLiteral("silent"), 20}});
  s.timeout = 2;
  eonto::Client c(s);
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(c.DohvatiLokaciju(kUser, kToken, 41));
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_TRUE(c.ZadnjaGreska().startsWith(
      QStringLiteral("Servis eOnto: Poslužitelj ne odgovara (isteklo je vrijeme čekanja).")))
      << c.ZadnjaGreska();
  EXPECT_EQ(server_->Log().size(), 1);  // the request did reach the service
}

// The exchange with the tax authority's service, against the stand-in of fiscalstandin.py:
// it checks each request's signature (xmlsec1) and protective code (openssl) and answers as
// the address asks.
#include <gtest/gtest.h>
#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "company/recordset.h"
#include "fiscal/sy_soap.h"
#include "fiscal/sylibfiskalizacija.h"
#include "identity.h"
#include "support/standin.h"
#include "support/testcontext.h"

namespace {

const QString kPassword = QStringLiteral("Lozinka-1š");

QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {},
               int* exitCode = nullptr) {
  QProcess p;
  p.start(program, args);
  p.write(input);
  p.closeWriteChannel();
  p.waitForFinished(30000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return p.readAllStandardOutput();
}

// `xmlsec1 --verify` of the text with the certificate's key; ids: pairs of attribute and
// element names that carry the referenced ids.
bool xmlsecVerifies(const QString& dir, const QString& text, const QString& cert,
                    const QList<QPair<const char*, const char*>>& ids) {
  const QString file = QDir(dir).filePath(QStringLiteral("verify.xml"));
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(text.toUtf8());
  f.close();
  QStringList args{QStringLiteral("--verify"), QStringLiteral("--enabled-reference-uris"),
                   QStringLiteral("same-doc"), QStringLiteral("--pubkey-cert-pem"), cert};
  for (const auto& [attribute, element] : ids)
    args << QStringLiteral("--id-attr:") + QLatin1String(attribute) << QLatin1String(element);
  int rc = -1;
  run(QStringLiteral("xmlsec1"), args << file, {}, &rc);
  return rc == 0;
}

class FiscalExchange : public ::testing::Test {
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

  void SetUp() override { ASSERT_TRUE(server_->ok()); }

  CisPostavke postavke(const QString& mode) const {
    CisPostavke p;
    p.url = server_->Url() + QStringLiteral("/FiskalizacijaService/") + mode;
    p.caFile = server_->CaFile();
    p.serviceCert = service_->cert;
    // Only the silent service is waited for briefly; a loaded machine may be slow otherwise.
    p.timeout = mode == QLatin1String("silent") ? 1 : 20;
    p.saveXml = true;
    p.copyFolder = t.path(QStringLiteral("TMP"));
    return p;
  }

  std::unique_ptr<SyLibFiskalizacija> client(const QString& mode) { return client(postavke(mode)); }
  std::unique_ptr<SyLibFiskalizacija> client(const CisPostavke& p) {
    auto c = std::make_unique<SyLibFiskalizacija>(
        p, [](const CisPostavke& x) { return std::make_unique<CisKomponenta>(x); });
    EXPECT_TRUE(c->Fiskalizacija_Cert_Load(client_->p12, kPassword))
        << c->Fiskalizacija_Cert_Greska.toStdString();
    c->Fiskalizacija_Cert_Apl_SubjectName_Oib = QStringLiteral("12345678903");
    c->Fiskalizacija_Racun_USustPdv = QStringLiteral("true");
    c->Fiskalizacija_Racun_Dat = QDate(2026, 1, 1);
    c->Fiskalizacija_Racun_Vrijeme = QStringLiteral("08:30:00");
    c->Fiskalizacija_Racun_OznSlijed = QStringLiteral("P");
    c->Fiskalizacija_Racun_BrOznRac = 17;
    c->Fiskalizacija_Racun_OznPosPr = QStringLiteral("SILOS1");
    c->Fiskalizacija_Racun_OznNapUr = QStringLiteral("1");
    c->Fiskalizacija_Racun_IznosUkupno = Currency::fromDouble(-12.5);
    c->Fiskalizacija_Racun_NacinPlac = QStringLiteral("G");
    c->Fiskalizacija_Racun_OibPrimateljaRacuna = QStringLiteral("98765432106");
    c->Fiskalizacija_PoslovniProstor_Oznaka = QStringLiteral("SILOS1");
    c->Fiskalizacija_PoslovniProstor_Ulica = QStringLiteral("Šumska & Poljska");
    c->Fiskalizacija_PoslovniProstor_RadnoVrijeme = QStringLiteral("7-15");
    c->Fiskalizacija_PoslovniProstor_DatumPocetkaPrimjene = QStringLiteral("01.01.2026");
    return c;
  }

  // What the stand-in saw of the last request.
  QJsonObject last() const {
    const QList<QJsonObject> log = server_->Log();
    return log.isEmpty() ? QJsonObject() : log.last();
  }

  TestContext t;
  static QTemporaryDir* dir_;
  static Identity* client_;
  static Identity* service_;
  static standin::Server* server_;
};

QTemporaryDir* FiscalExchange::dir_ = nullptr;
Identity* FiscalExchange::client_ = nullptr;
Identity* FiscalExchange::service_ = nullptr;
standin::Server* FiscalExchange::server_ = nullptr;

TEST_F(FiscalExchange, ProtectiveCodeAsOpensslComputesIt) {
  auto c = client(QStringLiteral("jir"));
  c->Fiskalizacija_Racun_Dat = QDate(2025, 3, 5);
  c->Fiskalizacija_Racun_Vrijeme = QStringLiteral("14:07:09");
  c->Fiskalizacija_Racun_BrOznRac = 1234567890;
  const QString zki = c->Fiskalizacija_ZastitniKodIzracunaj();
  const QByteArray signature =
      run(QStringLiteral("openssl"),
          {QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-sign"), client_->key},
          "1234567890305.03.2025 14:07:091234567890SILOS11-12.50");
  const QByteArray md5 =
      run(QStringLiteral("openssl"),
          {QStringLiteral("dgst"), QStringLiteral("-md5"), QStringLiteral("-r")}, signature);
  ASSERT_EQ(signature.size(), 256);
  EXPECT_EQ(zki, QString::fromLatin1(md5.left(32)));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(zki).hasMatch());
  EXPECT_TRUE(c->Fiskalizacija_Racun_ZastKod.isEmpty()) << "the stand-alone code stores nothing";
}

TEST_F(FiscalExchange, AcceptedReceiptIsSignedCheckedAndCopied) {
  auto c = client(QStringLiteral("jir"));
  ASSERT_TRUE(c->Fiskalizacija_Cis_RacunZahtjev()) << c->Fiskalizacija_Cis_Razlog.toStdString();
  EXPECT_EQ(c->Fiskalizacija_Cis_Ishod, FiskalIshod::Prihvaceno);
  EXPECT_EQ(c->Fiskalizacija_Racun_Jir.size(), 36);
  EXPECT_EQ(c->Fiskalizacija_Racun_ZastKod.size(), 32);
  EXPECT_TRUE(c->Fiskalizacija_Cis_HttpWebRequest_Status.isEmpty());
  const QJsonObject seen = last();
  EXPECT_EQ(seen[QStringLiteral("request")].toString(), QStringLiteral("RacunZahtjev"));
  EXPECT_TRUE(seen[QStringLiteral("signature")].toBool()) << "xmlsec1 --verify of the request";
  EXPECT_TRUE(seen[QStringLiteral("keyinfo")].toBool()) << "the certificate in the key info";
  EXPECT_TRUE(seen[QStringLiteral("zki")].toBool()) << "the protective code recomputed";
  EXPECT_EQ(seen[QStringLiteral("id")].toString(), c->Fiskalizacija_Sys_Uuid);
  EXPECT_TRUE(seen[QStringLiteral("body")].toString().contains(
      QStringLiteral("<tns:OibPrimateljaRacuna>98765432106</tns:OibPrimateljaRacuna>")));
  EXPECT_FALSE(seen[QStringLiteral("body")].toString().contains(kPassword));
  const QString sent = seen[QStringLiteral("body")].toString();
  EXPECT_TRUE(xmlsecVerifies(t.dataDir(), sent, client_->cert, {{"Id", "RacunZahtjev"}}));
  EXPECT_FALSE(xmlsecVerifies(
      t.dataDir(), QString(sent).replace(QStringLiteral(">-12.50<"), QStringLiteral(">12.50<")),
      client_->cert, {{"Id", "RacunZahtjev"}}));

  const QDir tmp(t.path(QStringLiteral("TMP")));
  const QStringList requests = tmp.entryList({QStringLiteral("RacunZahtjev*.xml")});
  const QStringList replies = tmp.entryList({QStringLiteral("RacunOdgovor*.xml")});
  ASSERT_EQ(requests.size(), 1);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^RacunZahtjev\\d{14}\\.xml$"))
                  .match(requests[0])
                  .hasMatch());
  QFile copy(tmp.filePath(requests[0]));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  const QByteArray saved = copy.readAll();
  EXPECT_TRUE(saved.contains("\r\n    <tns:ZastKod>" + c->Fiskalizacija_Racun_ZastKod.toLatin1()));
  EXPECT_FALSE(saved.contains(kPassword.toUtf8()));
}

TEST_F(FiscalExchange, EveryOtherAnswerGivesOneOutcomeAndNoJir) {
  struct Case {
    const char* mode;
    FiskalIshod ishod;
    const char* reason;
  };
  const Case cases[] = {
      {"error", FiskalIshod::Odbijeno, "s005: Neispravan OIB obveznika (šifra ž)"},
      {"silent", FiskalIshod::BezOdgovora, "nije odgovorila"},
      {"unsigned", FiskalIshod::NeispravanOdgovor, "Potpis odgovora"},
      {"badsig", FiskalIshod::NeispravanOdgovor, "Potpis odgovora"},
      {"wrongid", FiskalIshod::NeispravanOdgovor, "ne pripada poslanom zahtjevu"},
      {"malformed", FiskalIshod::NeispravanOdgovor, "nije ispravan"},
  };
  for (const Case& k : cases) {
    auto c = client(QLatin1String(k.mode));
    c->Fiskalizacija_Racun_Jir = QStringLiteral("stari-jir");
    c->Fiskalizacija_Racun_ZastKod = QStringLiteral("stari-zki");
    EXPECT_FALSE(c->Fiskalizacija_Cis_RacunZahtjev()) << k.mode;
    EXPECT_EQ(c->Fiskalizacija_Cis_Ishod, k.ishod) << k.mode;
    EXPECT_TRUE(c->Fiskalizacija_Cis_Razlog.contains(QString::fromUtf8(k.reason)))
        << k.mode << ": " << c->Fiskalizacija_Cis_Razlog.toStdString();
    EXPECT_TRUE(c->Fiskalizacija_Racun_Jir.isEmpty()) << k.mode;
    // The code of this receipt stays for the printed receipt; the earlier one is gone.
    EXPECT_EQ(c->Fiskalizacija_Racun_ZastKod.size(), 32) << k.mode;
    EXPECT_TRUE(last()[QStringLiteral("signature")].toBool()) << k.mode;
    if (k.ishod == FiskalIshod::Odbijeno) {
      EXPECT_EQ(c->Fiskalizacija_Cis_HttpWebRequest_Status, QStringLiteral("s005"));
      EXPECT_EQ(c->Fiskalizacija_Cis_HttpWebRequest_StatusText,
                QStringLiteral("Neispravan OIB obveznika (šifra ž)"));
    } else {
      EXPECT_TRUE(c->Fiskalizacija_Cis_HttpWebRequest_Status.isEmpty()) << k.mode;
    }
    if (k.ishod != FiskalIshod::Odbijeno)
      EXPECT_TRUE(c->Fiskalizacija_Cis_HttpWebRequest_ResponseText.isEmpty()) << k.mode;
  }
}

TEST_F(FiscalExchange, NothingLeavesUnsignedOrUnchecked) {
  const qsizetype before = server_->Log().size();
  // Without a usable certificate nothing is sent and no earlier code is kept.
  auto none = client(QStringLiteral("jir"));
  none->Fiskalizacija_Cert_Apl_Certificate = FiscalCertificate();
  none->Fiskalizacija_Racun_ZastKod = QStringLiteral("stari-zki");
  EXPECT_FALSE(none->Fiskalizacija_Cis_RacunZahtjev());
  EXPECT_EQ(none->Fiskalizacija_Cis_Ishod, FiskalIshod::NijePoslano);
  EXPECT_TRUE(none->Fiskalizacija_Cis_Razlog.contains(QStringLiteral("Aplikacijski certifikat")));
  EXPECT_TRUE(none->Fiskalizacija_Racun_ZastKod.isEmpty());
  EXPECT_FALSE(none->Fiskalizacija_Cis_PoslovniProstorZahtjev());
  EXPECT_FALSE(none->Fiskalizacija_Cis_EvidentirajNaplatuZahtjev());

  // Plain HTTP is refused before anything is sent.
  CisPostavke plain = postavke(QStringLiteral("jir"));
  plain.url.replace(QStringLiteral("https://"), QStringLiteral("http://"));
  auto http = client(plain);
  EXPECT_FALSE(http->Fiskalizacija_Cis_RacunZahtjev());
  EXPECT_EQ(http->Fiskalizacija_Cis_Ishod, FiskalIshod::NijePoslano);
  EXPECT_TRUE(http->Fiskalizacija_Cis_Razlog.contains(QStringLiteral("https://")));

  // A service certificate the authorities of the settings do not vouch for.
  CisPostavke untrusted = postavke(QStringLiteral("jir"));
  untrusted.caFile = service_->cert;
  auto tls = client(untrusted);
  EXPECT_FALSE(tls->Fiskalizacija_Cis_RacunZahtjev());
  EXPECT_EQ(tls->Fiskalizacija_Cis_Ishod, FiskalIshod::NijePoslano);
  EXPECT_EQ(server_->Log().size(), before);

  // Without the service certificate in the settings no reply is taken.
  CisPostavke blind = postavke(QStringLiteral("jir"));
  blind.serviceCert.clear();
  auto b = client(blind);
  EXPECT_FALSE(b->Fiskalizacija_Cis_RacunZahtjev());
  EXPECT_EQ(b->Fiskalizacija_Cis_Ishod, FiskalIshod::NeispravanOdgovor);
  EXPECT_TRUE(b->Fiskalizacija_Cis_Razlog.contains(QStringLiteral("FIS_CIS_CERTSERVIS")));
  EXPECT_TRUE(b->Fiskalizacija_Racun_Jir.isEmpty());
}

TEST_F(FiscalExchange, PremisesTipPaymentChangeAndEcho) {
  auto c = client(QStringLiteral("jir"));
  ASSERT_TRUE(c->Fiskalizacija_Cis_RacunZahtjev());
  const QString zki = c->Fiskalizacija_Racun_ZastKod;
  const QString jir = c->Fiskalizacija_Racun_Jir;
  struct Case {
    bool (SyLibFiskalizacija::*request)();
    const char* name;
  };
  const Case cases[] = {
      {&SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaZahtjev, "NapojnicaZahtjev"},
      {&SyLibFiskalizacija::Fiskalizacija_Cis_PromijeniNacPlacZahtjev, "PromijeniNacPlacZahtjev"},
      {&SyLibFiskalizacija::Fiskalizacija_Cis_PoslovniProstorZahtjev, "PoslovniProstorZahtjev"}};
  for (const Case& k : cases) {
    EXPECT_TRUE((c.get()->*k.request)())
        << k.name << ": " << c->Fiskalizacija_Cis_Razlog.toStdString();
    const QJsonObject seen = last();
    EXPECT_EQ(seen[QStringLiteral("request")].toString(), QLatin1String(k.name));
    EXPECT_TRUE(seen[QStringLiteral("signature")].toBool()) << k.name;
    EXPECT_EQ(seen[QStringLiteral("id")].toString(), c->Fiskalizacija_Sys_Uuid) << k.name;
    EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_NapojnicaOdgovor(
                  c->Fiskalizacija_Cis_HttpWebRequest_ResponseText),
              QStringLiteral("p002"))
        << k.name;
  }
  EXPECT_TRUE(last()[QStringLiteral("body")].toString().contains(
      QStringLiteral("<tns:Ulica>Šumska &amp; Poljska</tns:Ulica>")));
  EXPECT_EQ(c->Fiskalizacija_Racun_ZastKod, zki);
  EXPECT_EQ(c->Fiskalizacija_Racun_Jir, jir);

  auto refused = client(QStringLiteral("error"));
  EXPECT_FALSE(refused->Fiskalizacija_Cis_PoslovniProstorZahtjev());
  EXPECT_EQ(refused->Fiskalizacija_Cis_Ishod, FiskalIshod::Odbijeno);
  EXPECT_EQ(refused->Fiskalizacija_Cis_HttpWebRequest_Status, QStringLiteral("s005"));

  EXPECT_TRUE(c->Fiskalizacija_Cis_EchoZahtjev(QStringLiteral("Proba <čćž>")));
  EXPECT_EQ(SyLibFiskalizacija::Fiskalizacija_Cis_EchoOdgovor(
                c->Fiskalizacija_Cis_HttpWebRequest_ResponseText),
            QStringLiteral("Proba <čćž>"));
}

TEST_F(FiscalExchange, ReportsAreSignedAndTheirAnswersChecked) {
  Recordset pay;
  pay.Fields().Append(QStringLiteral("NAPLATA_BROJDOKUMENTA"), AdoType::VarWChar, 20);
  pay.Fields().Append(QStringLiteral("NAPLATA_NAPLACENIIZNOS"), AdoType::Currency);
  pay.Open();
  pay.AddNew();
  pay.Fields(0).SetValue(QStringLiteral("1-1-1"));
  pay.Fields(1).SetValue(QVariant::fromValue(Currency::fromDouble(10)));
  pay.Update();
  Recordset zag;
  zag.Fields().Append(QStringLiteral("ZAG_BROJDOKUMENTA"), AdoType::VarWChar, 20);
  zag.Open();
  zag.AddNew();
  zag.Fields(0).SetValue(QStringLiteral("15-1-1"));
  zag.Update();

  auto c = client(QStringLiteral("jir"));
  c->Fiskalizacija_eIzv_Naplata = &pay;
  c->Fiskalizacija_eIzv_Odbijanje = &pay;
  c->Fiskalizacija_eRacun_Zag = &zag;
  struct Case {
    bool (SyLibFiskalizacija::*request)();
    QStringList (*reader)(const QByteArray&);
    const char* name;
  };
  const Case cases[] = {
      {&SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajERacunZahtjev,
       &SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajERacunOdgovor, "EvidentirajERacunZahtjev"},
      {&SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajNaplatuZahtjev,
       &SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajNaplatuOdgovor,
       "EvidentirajNaplatuZahtjev"},
      {&SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajOdbijanjeZahtjev,
       &SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajOdbijanjeOdgovor,
       "EvidentirajOdbijanjeZahtjev"},
      {&SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajIsporukuZaKojuNijeIzdanERacunZahtjev,
       &SyLibFiskalizacija::Fiskalizacija_Cis_EvidentirajIsporukuZaKojuNijeIzdanERacunOdgovor,
       "EvidentirajIsporukuZaKojuNijeIzdanERacunZahtjev"}};
  for (const Case& k : cases) {
    EXPECT_TRUE((c.get()->*k.request)())
        << k.name << ": " << c->Fiskalizacija_Cis_Razlog.toStdString();
    const QJsonObject seen = last();
    EXPECT_EQ(seen[QStringLiteral("request")].toString(), QLatin1String(k.name));
    EXPECT_TRUE(seen[QStringLiteral("signature")].toBool()) << k.name;
    EXPECT_TRUE(xmlsecVerifies(t.dataDir(), seen[QStringLiteral("body")].toString(), client_->cert,
                               {{"id", k.name}}))
        << k.name;
    const QStringList fields = k.reader(c->Fiskalizacija_Cis_HttpWebRequest_ResponseText);
    EXPECT_EQ(fields.value(1), c->Fiskalizacija_Sys_Uuid) << k.name;
    EXPECT_EQ(fields.value(2), QStringLiteral("true")) << k.name;
    EXPECT_EQ(fields.value(3), QString()) << k.name;
  }
  const QDir tmp(t.path(QStringLiteral("TMP")));
  EXPECT_EQ(tmp.entryList({QStringLiteral("EvidentirajNaplatuZahtjevSign*.xml")}).size(), 1);

  for (const char* mode : {"error", "badsig", "wrongid"}) {
    auto r = client(QLatin1String(mode));
    r->Fiskalizacija_eIzv_Naplata = &pay;
    EXPECT_FALSE(r->Fiskalizacija_Cis_EvidentirajNaplatuZahtjev()) << mode;
    EXPECT_EQ(r->Fiskalizacija_Cis_Ishod,
              QByteArray(mode) == "error" ? FiskalIshod::Odbijeno : FiskalIshod::NeispravanOdgovor)
        << mode;
  }
}

TEST_F(FiscalExchange, CertificatesThatCannotSignAreRefusedByName) {
  const Identity expired = MakeIdentity(t.dataDir(), QStringLiteral("expired"),
                                        QStringLiteral("FISKAL STARI"), -30, -1, kPassword);
  const Identity keyless =
      MakeIdentity(t.dataDir(), QStringLiteral("keyless"), QStringLiteral("FISKAL BEZ KLJUCA"), -1,
                   30, kPassword, false);
  struct Case {
    QString file, password;
    const char* message;
  };
  const Case cases[] = {
      {expired.p12, kPassword, "FISKAL STARI\" istekao je"},
      {keyless.p12, kPassword, "FISKAL BEZ KLJUCA\" nema privatni ključ"},
      {client_->p12, QStringLiteral("kriva"), "client.p12\": Lozinka certifikata nije ispravna!"},
      {t.path(QStringLiteral("nema.p12")), kPassword,
       "nema.p12\": Datoteka certifikata ne postoji"},
  };
  for (const Case& k : cases) {
    SyLibFiskalizacija c(CisPostavke{},
                         [](const CisPostavke& p) { return std::make_unique<CisKomponenta>(p); });
    EXPECT_FALSE(c.Fiskalizacija_Cert_Load(k.file, k.password)) << k.message;
    EXPECT_TRUE(c.Fiskalizacija_Cert_Greska.contains(QString::fromUtf8(k.message)))
        << c.Fiskalizacija_Cert_Greska.toStdString();
    EXPECT_TRUE(c.Fiskalizacija_ZastitniKodIzracunaj().isEmpty());
  }
}

TEST_F(FiscalExchange, WsSecurityEnvelopeVerifiesWithXmlsec) {
  FiscalCertificate cert;
  ASSERT_TRUE(cert.Load(client_->p12, kPassword, QDate::currentDate(), nullptr));
  const QDateTime now(QDate(2026, 1, 2), QTime(9, 5, 3), Qt::UTC);
  const QString envelope = sy_soap::WsSecurity_CreateEnvelope(
      QStringLiteral("<m:Upit xmlns:m='urn:korvena'>Žito &amp; kukuruz</m:Upit>"), cert, now);
  ASSERT_FALSE(envelope.isEmpty());
  EXPECT_FALSE(envelope.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  EXPECT_TRUE(
      envelope.contains(QStringLiteral("<wsu:Created>2026-01-02T09:04:03.000Z</wsu:Created>")));
  EXPECT_TRUE(
      envelope.contains(QStringLiteral("<wsu:Expires>2026-01-02T10:05:03.000Z</wsu:Expires>")));
  EXPECT_FALSE(envelope.contains(QStringLiteral("<SignatureValue></SignatureValue>")));

  auto verify = [&](const QString& text) {
    return xmlsecVerifies(t.dataDir(), text, client_->cert, {{"Id", "Timestamp"}, {"Id", "Body"}});
  };
  EXPECT_TRUE(verify(envelope));
  QString altered = envelope;
  altered.replace(QStringLiteral("kukuruz"), QStringLiteral("ječam"));
  EXPECT_FALSE(verify(altered));

  EXPECT_EQ(sy_soap::Sha1Base64(QStringLiteral("abc")),
            QStringLiteral("qZk+NkcGgWq6PiVxeFDCbJzQ2J0="));
  EXPECT_EQ(sy_soap::HmacSha1Base64(QStringLiteral("what do ya want for nothing?"),
                                    sy_soap::EncodeBase64("Jefe")),
            QStringLiteral("7/zfauXrL6LSdBbV8YTfnCWafHk="));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(sy_soap::NewGuid()).hasMatch());
}

}  // namespace

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTimeZone>
#include "services/mail/mailmessage.h"
#include "services/mail/smtpclient.h"
#include "support/qtprint.h"
#include "support/standin.h"
#include "support/testcontext.h"

using mail::Message;
using mail::SmtpAccount;

namespace {

const QDateTime kWhen(QDate(2025, 2, 13), QTime(14, 5, 9), QTimeZone(3600));

Message testMail(const QString& address = QStringLiteral("ana@zitar.hr")) {
  return {QString(),
          address,
          {address},
          QStringLiteral("Test e-mail"),
          QStringLiteral("Test e-mail.\n")};
}

}  // namespace

TEST(MailMessage, AddressesThatCannotCarryAHeader) {
  for (const char* good : {"ana@zitar.hr", "ana.kovac+racuni@mail.zitar-d.hr", "A_1@x.co"})
    EXPECT_TRUE(mail::ValidAddress(QLatin1String(good))) << good;
  for (const char* bad :
       {"", "ana", "ana@", "@zitar.hr", "ana@zitar", "ana@zitar.hr\r\nBcc: x@y.hr",
        "ana@zitar.hr\nBcc: x@y.hr", "ana kovac@zitar.hr", "<ana@zitar.hr>", "ana@zitar.hr,b@c.hr",
        "\"ana\"@zitar.hr", "ana..k@zitar.hr", "ana@-zitar.hr", "ana@zitar..hr"})
    EXPECT_FALSE(mail::ValidAddress(QLatin1String(bad))) << bad;

  Message m = testMail();
  m.subject = QStringLiteral("Test\r\nBcc: x@y.hr");
  EXPECT_EQ(mail::CheckMessage(m), "Predmet poruke ne smije sadržavati prijelom retka.");
  m = testMail(QStringLiteral("ana@zitar.hr\nBcc: x@y.hr"));
  EXPECT_EQ(mail::CheckMessage(m),
            "E-mail adresa \"ana@zitar.hr\\nBcc: x@y.hr\" nije ispravna (jedna adresa oblika "
            "ime@domena.hr, bez razmaka i prijeloma retka).");
  EXPECT_EQ(mail::CheckMessage(testMail()), "");
}

TEST(MailMessage, HeaderAndText) {
  EXPECT_EQ(mail::DateHeader(kWhen), "Thu, 13 Feb 2025 14:05:09 +0100");
  EXPECT_EQ(
      mail::DateHeader(QDateTime(QDate(2025, 7, 6), QTime(8, 0), QTimeZone(-5 * 3600 - 1800))),
      "Sun, 6 Jul 2025 08:00:00 -0530");

  const QByteArray plain = mail::BuildMessage(testMail(), kWhen, QStringLiteral("1abc"));
  EXPECT_EQ(plain,
            "Date: Thu, 13 Feb 2025 14:05:09 +0100\r\n"
            "From: <ana@zitar.hr>\r\n"
            "To: ana@zitar.hr\r\n"
            "Subject: Test e-mail\r\n"
            "Message-ID: <1abc@zitar.hr>\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: text/plain; charset=utf-8\r\n"
            "Content-Transfer-Encoding: 7bit\r\n"
            "\r\n"
            "Test e-mail.\r\n"
            "\r\n");

  Message m = testMail();
  m.fromName = QStringLiteral("Žitar d.o.o.");
  m.subject = QStringLiteral("Račun br. 5");
  m.body = QStringLiteral("Poštovani,\nšaljemo račun = 100 €.\n") + QString(90, QLatin1Char('a'));
  const QByteArray enc = mail::BuildMessage(m, kWhen, QStringLiteral("1abc"));
  EXPECT_TRUE(enc.contains("From: =?UTF-8?B?" + QStringLiteral("Žitar d.o.o.").toUtf8().toBase64() +
                           "?= <ana@zitar.hr>\r\n"));
  EXPECT_TRUE(enc.contains("Subject: =?UTF-8?B?" +
                           QStringLiteral("Račun br. 5").toUtf8().toBase64() + "?=\r\n"));
  EXPECT_TRUE(enc.contains("Content-Transfer-Encoding: quoted-printable\r\n"));
  EXPECT_TRUE(
      enc.contains("\r\n\r\nPo=C5=A1tovani,\r\n=C5=A1aljemo ra=C4=8Dun =3D 100 =E2=82=AC.\r\n"));
  // No line of the text is longer than quoted-printable allows.
  for (const QByteArray& line : enc.split('\n')) EXPECT_LE(line.size(), 77) << line.constData();

  m.fromName = QStringLiteral("Kovac, \"Ana\"");
  EXPECT_TRUE(mail::BuildMessage(m, kWhen, QStringLiteral("1"))
                  .contains("From: \"Kovac, \\\"Ana\\\"\" <ana@zitar.hr>\r\n"));
}

TEST(MailMessage, GmailMessageAndBody) {
  Message m = testMail();
  m.body = QStringLiteral("Testna poruka...");
  const QByteArray msg = mail::GmailMessage(m, kWhen, QStringLiteral("1ABCDEFGHIJKLMNO"));
  EXPECT_EQ(msg,
            "Message-Id: <1ABCDEFGHIJKLMNO@>\r\n"
            "Mime-Version: 1.0\r\n"
            "Content-Type: multipart/mixed; boundary=\"granica-1\"\r\n"
            "Date: Thu, 13 Feb 2025 14:05:09 +0100\r\n"
            "From: ana <ana@zitar.hr>\r\n"
            "To: ana@zitar.hr\r\n"
            "Subject: Test e-mail\r\n"
            "\r\n"
            "--granica-1\r\n"
            "Content-Type: text/plain; charset=\"us-ascii\"\r\n"
            "\r\n"
            "Testna poruka...\r\n"
            "\r\n"
            "--granica-1--\r\n");
  // Without "@" the whole address is the sender's name.
  m.fromAddress = QStringLiteral("ana");
  EXPECT_TRUE(mail::GmailMessage(m, kWhen, QStringLiteral("1")).contains("From: ana <ana>\r\n"));

  EXPECT_EQ(mail::GmailBody("abc"), "{ \"raw\" : \"YWJj\" }\r\n");
  const QString long64 = mail::EncBase64(QByteArray(100, '\xfe'));
  EXPECT_FALSE(long64.contains(QLatin1Char('\n')));
  EXPECT_EQ(QByteArray::fromBase64(long64.toLatin1()), QByteArray(100, '\xfe'));
  EXPECT_TRUE(mail::EncBase64(QByteArray(3, '\xfb')).contains(QLatin1Char('+')) ||
              mail::EncBase64(QByteArray(3, '\xfb')).contains(QLatin1Char('/')));
}

TEST(MailMessage, RandomTexts) {
  EXPECT_EQ(mail::RandomNumber(5, 5), 5);
  EXPECT_EQ(mail::GenerateRandomString(0), "");
  for (int i = 0; i < 200; ++i) {
    const qint32 n = mail::RandomNumber(1, 62);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 62);
    const QString id = mail::NewMessageId();
    ASSERT_EQ(id.size(), 16);
    ASSERT_EQ(id[0], QLatin1Char('1'));
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")).match(id).hasMatch()) << id;
  }
}

namespace {

class SmtpServer : public ::testing::Test {
 protected:
  std::unique_ptr<standin::Server> start(const char* mode) {
    auto s = std::make_unique<standin::Server>(
        QStringLiteral("smtpstandin.py"),
        QJsonObject{{QStringLiteral("mode"), QLatin1String(mode)},
                    {QStringLiteral("user"), QStringLiteral("ana")},
                    {QStringLiteral("password"), QStringLiteral("tajna&1")}},
        t.dataDir());
    EXPECT_TRUE(s->ok());
    return s;
  }
  SmtpAccount account(const standin::Server& s, bool ssl, bool authenticate = true) {
    SmtpAccount a;
    a.server = QStringLiteral("127.0.0.1");
    a.port = s.port();
    a.username = QStringLiteral("ana");
    a.password = QStringLiteral("tajna&1");
    a.authenticate = authenticate;
    a.ssl = ssl;
    a.caFile = s.CaFile();
    a.connectTimeout = 10;
    return a;
  }
  static QList<QJsonObject> events(const standin::Server& s, const char* kind) {
    QList<QJsonObject> out;
    for (const QJsonObject& e : s.Log())
      if (e.value(QStringLiteral("event")).toString() == QLatin1String(kind)) out << e;
    return out;
  }

  TestContext t;
};

}  // namespace

TEST_F(SmtpServer, SendsOverStartTlsAndOverTls) {
  for (const char* mode : {"starttls", "implicit"}) {
    auto s = start(mode);
    const bool implicit = QLatin1String(mode) == QLatin1String("implicit");
    const mail::SendResult r = mail::SmtpSend(account(*s, implicit), testMail());
    ASSERT_TRUE(r.ok) << mode << ": " << r.description.toStdString();
    const auto auths = events(*s, "auth");
    ASSERT_EQ(auths.size(), 1) << mode;
    EXPECT_TRUE(auths[0].value(QStringLiteral("tls")).toBool()) << mode;
    EXPECT_TRUE(auths[0].value(QStringLiteral("ok")).toBool()) << mode;
    const auto msgs = events(*s, "message");
    ASSERT_EQ(msgs.size(), 1) << mode;
    EXPECT_EQ(msgs[0].value(QStringLiteral("from")).toString(), "<ana@zitar.hr>");
    EXPECT_EQ(msgs[0].value(QStringLiteral("rcpt")).toArray(), QJsonArray{"<ana@zitar.hr>"});
    const QString data = msgs[0].value(QStringLiteral("data")).toString();
    EXPECT_TRUE(data.contains(QStringLiteral("\r\nSubject: Test e-mail\r\n"))) << data;
    EXPECT_TRUE(data.endsWith(QStringLiteral("\r\n\r\nTest e-mail.\r\n"))) << data;
  }
}

TEST_F(SmtpServer, FailuresAreReportedAndNothingIsSentInTheOpen) {
  {
    auto s = start("starttls");
    SmtpAccount a = account(*s, false);
    a.password = QStringLiteral("kriva");
    const mail::SendResult r = mail::SmtpSend(a, testMail());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.number, 67);
    EXPECT_TRUE(
        r.description.startsWith("Poslužitelj je odbio prijavu (korisničko ime ili lozinka)."))
        << r.description;
    EXPECT_TRUE(events(*s, "message").isEmpty());
  }
  {
    // A server without STARTTLS never sees the login.
    auto s = start("notls");
    const mail::SendResult r = mail::SmtpSend(account(*s, false), testMail());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.description.startsWith("Poslužitelj ne nudi šifriranu (TLS) vezu."))
        << r.description;
    EXPECT_TRUE(s->Log().isEmpty());
  }
  {
    auto s = start("drop");
    const mail::SendResult r = mail::SmtpSend(account(*s, false), testMail());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.description.startsWith("Poslužitelj je prekinuo vezu.")) << r.description;
    EXPECT_TRUE(events(*s, "message").isEmpty());
  }
  {
    // Header injection through the address: refused before any connection.
    auto s = start("starttls");
    const mail::SendResult r =
        mail::SmtpSend(account(*s, false), testMail(QStringLiteral("ana@zitar.hr\r\nBcc: x@y.hr")));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.number, -1);
    EXPECT_TRUE(r.description.contains("nije ispravna")) << r.description;
    EXPECT_TRUE(s->Log().isEmpty());
    SmtpAccount a = account(*s, false);
    a.server = QStringLiteral("127.0.0.1/x");
    EXPECT_EQ(mail::SmtpSend(a, testMail()).number, -1);
  }
  {
    SmtpAccount a;
    a.server = QStringLiteral("127.0.0.1");
    a.port = 1;
    const mail::SendResult r = mail::SmtpSend(a, testMail());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.number, 7);
    EXPECT_TRUE(r.description.startsWith("Veza s poslužiteljem nije uspostavljena."))
        << r.description;
  }
}

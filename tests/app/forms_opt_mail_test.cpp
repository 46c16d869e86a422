#include <gtest/gtest.h>
#include <QUrl>
#include <QUrlQuery>
#include <future>

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/forms/sy_opt.h"
#include "app/forms/sy_opt_mail.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "forms_fixture.h"
#include "support/standin.h"
#include "ui/tdbnumber.h"

namespace {

using sy_opt_logic::Values;

class OptMail : public ::testing::Test {
 protected:
  void option(const char* key, const QString& value) {
    ASSERT_TRUE(sy_util::WriteIni(QStringLiteral("OPTIONS"), QLatin1String(key), value,
                                  sy_util::OptionsFile()));
  }
  // The Google endpoints on a stand-in: the token answer as given, the send refused (401).
  std::unique_ptr<standin::Server> google(int tokenStatus, const QString& tokenBody) {
    const QJsonObject routes{
        {QStringLiteral("/token"),
         QJsonObject{{QStringLiteral("status"), tokenStatus}, {QStringLiteral("body"), tokenBody}}},
        {QStringLiteral("/gmail/v1/users/me/messages/send"),
         QJsonObject{{QStringLiteral("status"), 401},
                     {QStringLiteral("body"), QStringLiteral("{\"error\": {\"code\": 401}}")}}}};
    auto web = std::make_unique<standin::Server>(
        QStringLiteral("webstandin.py"),
        QJsonObject{{QStringLiteral("root"), t.dataDir()}, {QStringLiteral("routes"), routes}},
        t.dataDir());
    option("GoogleOAuth_TokenHost", web->Url());
    option("GoogleGmailApi_Host", web->Url());
    return web;
  }
  QList<QJsonObject> messages(const standin::Server& s) {
    QList<QJsonObject> out;
    for (const QJsonObject& e : s.Log())
      if (e.value(QStringLiteral("event")).toString() == QLatin1String("message")) out << e;
    return out;
  }
  TestContext t;
};

TEST_F(OptMail, SmtpTestWithTheTypedValues) {
  standin::Server smtp(QStringLiteral("smtpstandin.py"),
                       QJsonObject{{QStringLiteral("user"), QStringLiteral("ana")},
                                   {QStringLiteral("password"), QStringLiteral("lozinka")}},
                       t.dataDir());
  ASSERT_TRUE(smtp.ok());
  option("Tls_CaFile", smtp.CaFile());
  Values v{{QStringLiteral("Email_Server_Smtp"), QStringLiteral("127.0.0.1")},
           {QStringLiteral("Email_Server_Port"), smtp.port()},
           {QStringLiteral("Email_Server_Username"), QStringLiteral("ana")},
           {QStringLiteral("Email_Server_Password"), QStringLiteral("lozinka")},
           {QStringLiteral("Email_Server_Aut"), 1},
           {QStringLiteral("Email_Server_Ssl"), 0},
           {QStringLiteral("Email_User_Email"), QStringLiteral("ana@zitar.hr")},
           {QStringLiteral("Email_User_Signature"), QString()}};
  sy_opt_mail::SmtpOutcome r = sy_opt_mail::SmtpTest(v);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "OK - Slanje tesnog e-maila uspješno završeno");
  // Without a signature the text is "Test e-mail." and one line break; with one, two more
  // line breaks and the signature.
  v.insert(QStringLiteral("Email_User_Signature"), QStringLiteral("Ana Kovač\nŽitar d.o.o."));
  EXPECT_TRUE(sy_opt_mail::SmtpTest(v).ok);
  const auto sent = messages(smtp);
  ASSERT_EQ(sent.size(), 2);
  const QString first = sent[0].value(QStringLiteral("data")).toString();
  EXPECT_TRUE(first.contains(QStringLiteral("From: <ana@zitar.hr>\r\nTo: ana@zitar.hr\r\n")));
  EXPECT_TRUE(first.endsWith(QStringLiteral("\r\n\r\nTest e-mail.\r\n"))) << first;
  EXPECT_TRUE(sent[1]
                  .value(QStringLiteral("data"))
                  .toString()
                  .endsWith(QStringLiteral(
                      "\r\n\r\nTest e-mail.\r\n\r\n\r\nAna Kova=C4=8D\r\n=C5=BDitar d.o.o.")))
      << sent[1].value(QStringLiteral("data")).toString();

  v.insert(QStringLiteral("Email_Server_Password"), QStringLiteral("kriva"));
  r = sy_opt_mail::SmtpTest(v);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.startsWith(
      "Error 67 sending mail.\nPoslužitelj je odbio prijavu (korisničko ime ili lozinka)."))
      << r.message;

  // Port 587 unticks the SSL box (and the line is upgraded with STARTTLS).
  v.insert(QStringLiteral("Email_Server_Port"), 587);
  v.insert(QStringLiteral("Email_Server_Ssl"), 1);
  v.insert(QStringLiteral("Email_Server_Smtp"), QStringLiteral("127.0.0.1"));
  sy_opt_mail::SmtpTest(v);
  EXPECT_EQ(v.value(QStringLiteral("Email_Server_Ssl")).toInt(), 0);
}

TEST_F(OptMail, GoogleAuthorisationAndGmailTest) {
  const auto web =
      google(200, QStringLiteral("{\"access_token\": \"ya29.A\", \"refresh_token\": \"1//R\"}"));
  ASSERT_TRUE(web->ok());
  option("Tls_CaFile", web->CaFile());

  EXPECT_EQ(sy_opt_mail::GoogleAuthorise(QString(), QString(), nullptr, nullptr).message,
            "Upišite Client ID i Client secret Google OAuth 2.0 klijenta ove instalacije.");

  std::future<QByteArray> browser;
  QString opened;
  const auto open = [&](const QString& url) {
    opened = url;
    const QUrlQuery q{QUrl(url)};
    const int port =
        QUrl(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)).port();
    const QByteArray target =
        "/?code=C1&state=" + q.queryItemValue(QStringLiteral("state")).toLatin1();
    browser =
        std::async(std::launch::async, [port, target] { return standin::Browse(port, target); });
    return true;
  };
  int polls = 0;
  const auto auth = sy_opt_mail::GoogleAuthorise(QStringLiteral("cid"), QStringLiteral("tajna"),
                                                 open, [&] { return ++polls > 0; });
  EXPECT_TRUE(auth.ok) << auth.message;
  EXPECT_EQ(browser.get(), "HTTP/1.1 200 OK");
  EXPECT_TRUE(opened.startsWith(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth?")));
  EXPECT_GT(polls, 0);
  const mail::GoogleTokens stored = mail::LoadGoogleTokens();
  EXPECT_EQ(stored.clientId, "cid");
  EXPECT_EQ(stored.refreshToken, "1//R");

  // The Gmail test renews the token and sends; the answers are what the dialog shows.
  const auto gmail = sy_opt_mail::GmailTest(QStringLiteral("ana@zitar.hr"));
  EXPECT_EQ(gmail.problem, "");
  EXPECT_EQ(gmail.renewal, "{\"access_token\": \"***\", \"refresh_token\": \"***\"}");
  EXPECT_EQ(gmail.send, "{\"error\": {\"code\": 401}}");
  EXPECT_EQ(gmail.tokens.userToken, "ya29.A");
  const QJsonObject sent = web->Log().last();
  EXPECT_EQ(sent.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Authorization")),
            "Bearer ya29.A");

  // An address that would add a header is refused; nothing is sent.
  const int before = int(web->Log().size());
  const auto injected = sy_opt_mail::GmailTest(QStringLiteral("ana@zitar.hr\r\nBcc: x@y.hr"));
  EXPECT_TRUE(injected.problem.contains(QStringLiteral("nije ispravna")));
  EXPECT_EQ(web->Log().size(), before);

  // No server at all: the dialog gets the reason, not a silence.
  option("GoogleOAuth_TokenHost", QStringLiteral("https://127.0.0.1:1"));
  option("GoogleGmailApi_Host", QStringLiteral("https://127.0.0.1:1"));
  const auto offline = sy_opt_mail::GmailTest(QStringLiteral("ana@zitar.hr"));
  EXPECT_TRUE(offline.renewal.startsWith(QStringLiteral("Greška: Veza s poslužiteljem")))
      << offline.renewal;
  EXPECT_TRUE(offline.send.startsWith(QStringLiteral("Greška: Veza s poslužiteljem")));
}

}  // namespace

namespace {

// The buttons of the options dialog, with what is typed in its boxes.
TEST_F(OptMail, ButtonsOfTheOptionsDialog) {
  // The dialog's port box holds a 16-bit number.
  standin::Server smtp(QStringLiteral("smtpstandin.py"),
                       QJsonObject{{QStringLiteral("user"), QStringLiteral("ana")},
                                   {QStringLiteral("password"), QStringLiteral("lozinka")},
                                   {QStringLiteral("low_port"), true}},
                       t.dataDir());
  ASSERT_TRUE(smtp.ok());
  const auto web = google(400, QStringLiteral("{\"error\": \"invalid_grant\"}"));
  ASSERT_TRUE(web->ok());
  option("Tls_CaFile", smtp.CaFile());
  sy_util::UcitajOpcije();
  onDialog([&](QWidget* w) {
    const auto box = [w](const char* name) {
      return uitest::child<QLineEdit>(w, QLatin1String(name));
    };
    box("tdbt_email_user_email")->setText(QStringLiteral("ana@zitar.hr"));
    box("tdbt_email_server_smtp")->setText(QStringLiteral("127.0.0.1"));
    uitest::child<TdbNumber>(w, "tdbn_email_server_port")->setValue(smtp.port());
    box("tdbt_email_server_username")->setText(QStringLiteral("ana"));
    box("tdbt_email_server_password")->setText(QStringLiteral("lozinka"));
    uitest::child<QCheckBox>(w, "chkb_email_server_aut")->setChecked(true);
    auto* test = uitest::child<QPushButton>(w, "cmdb_email_test");
    ASSERT_TRUE(test->isEnabled());
    test->click();
    EXPECT_TRUE(test->isEnabled());
    ASSERT_EQ(t.prompts(), QStringList{"OK - Slanje tesnog e-maila uspješno završeno"});

    // The Gmail test with an empty store: the refused renewal, then the send's answer.
    uitest::child<QCheckBox>(w, "chkb_googlegmailapi_ind")->setChecked(true);
    auto* gmail = uitest::child<QPushButton>(w, "cmdb_googlegmailapi_testmail");
    ASSERT_TRUE(gmail->isEnabled());
    gmail->click();
    EXPECT_EQ(uitest::child<QPlainTextEdit>(w, "rtxt_googlegmailapi_responesetekst")->toPlainText(),
              QStringLiteral("{\"error\": {\"code\": 401}}"));
    EXPECT_EQ(box("tdbt_googlegmailapi_usertoken")->text(), QString());
    EXPECT_TRUE(uitest::child<QPushButton>(w, "cmdb_googlegmailapi_browserrequest")->isEnabled());
    uitest::child<QPushButton>(w, "cmdOdustani")->click();
  });
  sy_opt::Form_Init();
  EXPECT_EQ(messages(smtp).size(), 1);
  EXPECT_EQ(mail::LoadGoogleTokens().userToken, QString());
}

}  // namespace

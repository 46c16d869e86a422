#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>
#include <future>
#include "core/sy_usersettings.h"
#include "services/mail/googleoauth.h"
#include "support/qtprint.h"
#include "support/standin.h"
#include "support/testcontext.h"

namespace {

class GoogleStandIn : public ::testing::Test {
 protected:
  void start(int tokenStatus, const QString& tokenBody) {
    const QJsonObject routes{
        {QStringLiteral("/token"),
         QJsonObject{{QStringLiteral("status"), tokenStatus}, {QStringLiteral("body"), tokenBody}}},
        {QStringLiteral("/gmail/v1/users/me/messages/send"),
         QJsonObject{{QStringLiteral("status"), 200},
                     {QStringLiteral("body"), QStringLiteral("{\"id\": \"18c0\"}")}}}};
    server_ = std::make_unique<standin::Server>(
        QStringLiteral("webstandin.py"),
        QJsonObject{{QStringLiteral("root"), t.dataDir()}, {QStringLiteral("routes"), routes}},
        t.dataDir());
    ASSERT_TRUE(server_->ok());
    s.authUrl = QStringLiteral("https://accounts.example/o/oauth2/v2/auth");
    s.tokenHost = server_->Url();
    s.gmailHost = server_->Url() + QLatin1Char('/');
    s.caFile = server_->CaFile();
  }
  // The form fields of the last POST to a path.
  QUrlQuery lastForm(const char* path) {
    QUrlQuery q;
    for (const QJsonObject& e : server_->Log())
      if (e.value(QStringLiteral("path")).toString() == QLatin1String(path))
        q = QUrlQuery(e.value(QStringLiteral("body")).toString());
    return q;
  }
  QString settingsFile() {
    QFile f(sy_util::UserSettingsFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }

  TestContext t;
  mail::GoogleSettings s;
  std::unique_ptr<standin::Server> server_;
};

}  // namespace

TEST_F(GoogleStandIn, AuthorisationThroughTheLoopbackRedirect) {
  start(200, QStringLiteral("{\"access_token\": \"ya29.AT-1\", \"expires_in\": 3599, "
                            "\"refresh_token\": \"1//RT-1\", \"token_type\": \"Bearer\"}"));
  mail::LoopbackReceiver receiver;
  QString error;
  ASSERT_TRUE(receiver.Listen(&error)) << error;
  const QString redirect = receiver.RedirectUri();
  ASSERT_TRUE(redirect.startsWith(QStringLiteral("http://127.0.0.1:")));
  const int port = QUrl(redirect).port();

  const mail::AuthRequest req =
      mail::BuildAuthRequest(s, QStringLiteral("cid.apps.example"), redirect);
  const QUrl url(req.url);
  EXPECT_EQ(url.toString(QUrl::RemoveQuery), s.authUrl);
  const QUrlQuery q(url);
  const auto item = [&q](const char* k) {
    return q.queryItemValue(QLatin1String(k), QUrl::FullyDecoded);
  };
  EXPECT_EQ(item("client_id"), "cid.apps.example");
  EXPECT_EQ(item("redirect_uri"), redirect);
  EXPECT_EQ(item("response_type"), "code");
  EXPECT_EQ(item("scope"), "https://www.googleapis.com/auth/gmail.send");
  EXPECT_EQ(item("code_challenge_method"), "S256");
  EXPECT_EQ(item("code_challenge"),
            QString::fromLatin1(
                QCryptographicHash::hash(req.verifier.toLatin1(), QCryptographicHash::Sha256)
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
  EXPECT_EQ(item("state"), req.state);
  EXPECT_GE(req.state.size(), 40);

  // A stray request and one with another state are answered and passed over.
  auto browser = std::async(std::launch::async, [&] {
    QList<QByteArray> lines;
    lines << standin::Browse(port, "/favicon.ico");
    lines << standin::Browse(port, "/?state=forged&code=evil");
    lines << standin::Browse(
        port, "/?state=" + QUrl::toPercentEncoding(req.state) + "&code=4%2F0Ab-c&scope=x");
    return lines;
  });
  const mail::LoopbackReceiver::Answer answer = receiver.Wait(req.state, 10000);
  const auto statuses = browser.get();
  ASSERT_TRUE(answer.ok) << answer.error;
  EXPECT_EQ(answer.code, "4/0Ab-c");
  EXPECT_EQ(statuses, (QList<QByteArray>{"HTTP/1.1 404 Not Found", "HTTP/1.1 404 Not Found",
                                         "HTTP/1.1 200 OK"}));

  mail::GoogleTokens tokens;
  const mail::GoogleAnswer a =
      mail::ExchangeCode(s, req, answer.code, QStringLiteral("cid.apps.example"),
                         QStringLiteral("sec&ret=1"), &tokens);
  ASSERT_TRUE(a.transfer.ok) << a.transfer.error;
  EXPECT_EQ(a.transfer.status, 200);
  const QUrlQuery form = lastForm("/token");
  EXPECT_EQ(form.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded), "4/0Ab-c");
  EXPECT_EQ(form.queryItemValue(QStringLiteral("client_secret"), QUrl::FullyDecoded), "sec&ret=1");
  EXPECT_EQ(form.queryItemValue(QStringLiteral("code_verifier"), QUrl::FullyDecoded), req.verifier);
  EXPECT_EQ(form.queryItemValue(QStringLiteral("grant_type")), "authorization_code");
  EXPECT_EQ(form.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), redirect);

  // Stored: the client id as it is, the secret and the tokens only protected.
  const mail::GoogleTokens stored = mail::LoadGoogleTokens();
  EXPECT_EQ(stored.clientId, "cid.apps.example");
  EXPECT_EQ(stored.clientSecret, "sec&ret=1");
  EXPECT_EQ(stored.userToken, "ya29.AT-1");
  EXPECT_EQ(stored.refreshToken, "1//RT-1");
  const QString file = settingsFile();
  EXPECT_TRUE(file.contains(QStringLiteral("[Google Oauth 2.0\\Tokens]")));
  for (const char* secret : {"sec&ret", "ya29.AT-1", "1//RT-1"})
    EXPECT_FALSE(file.contains(QLatin1String(secret))) << secret;
  const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                      QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  EXPECT_EQ(QFile::permissions(sy_util::UserSettingsFile()) & others, 0);
  // What may be shown of the answer hides both tokens.
  EXPECT_FALSE(a.Shown().contains(QStringLiteral("ya29")));
  EXPECT_FALSE(a.Shown().contains(QStringLiteral("RT-1")));
  EXPECT_TRUE(a.Shown().contains(QStringLiteral("\"access_token\": \"***\"")));
}

TEST_F(GoogleStandIn, RefusedConsentAndTimeOut) {
  mail::LoopbackReceiver receiver;
  QString error;
  ASSERT_TRUE(receiver.Listen(&error));
  const int port = QUrl(receiver.RedirectUri()).port();
  auto browser = std::async(
      std::launch::async, [&] { return standin::Browse(port, "/?error=access_denied&state=S1"); });
  const auto refused = receiver.Wait(QStringLiteral("S1"), 10000);
  browser.get();
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "Google nije odobrio pristup (access_denied).");

  const auto late = receiver.Wait(QStringLiteral("S1"), 300);
  EXPECT_FALSE(late.ok);
  EXPECT_EQ(late.error, "Odgovor preglednika nije stigao na vrijeme.");
  int polls = 0;
  EXPECT_EQ(receiver.Wait(QStringLiteral("S1"), 10000, [&] { return ++polls < 3; }).error,
            "Prijava je prekinuta.");
  EXPECT_EQ(polls, 3);
}

TEST_F(GoogleStandIn, RenewalAndGmailSend) {
  start(200, QStringLiteral("{\"access_token\": \"ya29.NEW\", \"expires_in\": 3599}"));
  mail::GoogleTokens tokens{QStringLiteral("cid"), QStringLiteral("s&1"), QStringLiteral("old"),
                            QStringLiteral("1//R+T")};
  ASSERT_TRUE(mail::SaveGoogleTokens(tokens));
  const mail::GoogleAnswer renewed = mail::RefreshAccessToken(s, &tokens);
  ASSERT_TRUE(renewed.transfer.ok) << renewed.transfer.error;
  EXPECT_EQ(tokens.userToken, "ya29.NEW");
  EXPECT_EQ(mail::LoadGoogleTokens().userToken, "ya29.NEW");
  EXPECT_EQ(mail::LoadGoogleTokens().refreshToken, "1//R+T");  // never replaced
  // The values travel encoded, so "&" and "+" stay part of them.
  for (const QJsonObject& e : server_->Log())
    if (e.value(QStringLiteral("path")).toString() == QLatin1String("/token"))
      EXPECT_EQ(e.value(QStringLiteral("body")).toString(),
                "refresh_token=1%2F%2FR%2BT&client_id=cid&client_secret=s%261&grant_type=refresh_"
                "token");

  mail::Message m{QString(),
                  QStringLiteral("ana@zitar.hr"),
                  {QStringLiteral("ana@zitar.hr")},
                  QStringLiteral("Test e-mail"),
                  QStringLiteral("Testna poruka...")};
  const QByteArray message =
      mail::GmailMessage(m, QDateTime::currentDateTime(), mail::NewMessageId());
  const mail::GoogleAnswer sent = mail::GmailSend(s, tokens.userToken, message);
  ASSERT_TRUE(sent.transfer.ok) << sent.transfer.error;
  EXPECT_EQ(sent.transfer.status, 200);
  EXPECT_EQ(sent.body, "{\"id\": \"18c0\"}");
  const QJsonObject req = server_->Log().last();
  EXPECT_EQ(req.value(QStringLiteral("path")).toString(), "/gmail/v1/users/me/messages/send");
  const QJsonObject headers = req.value(QStringLiteral("headers")).toObject();
  EXPECT_EQ(headers.value(QStringLiteral("Authorization")).toString(), "Bearer ya29.NEW");
  EXPECT_EQ(headers.value(QStringLiteral("Content-Type")).toString(), "message/rfc822");
  const QByteArray body = req.value(QStringLiteral("body")).toString().toLatin1();
  EXPECT_EQ(headers.value(QStringLiteral("Content-Length")).toString().toInt(), body.size());
  ASSERT_TRUE(body.startsWith("{ \"raw\" : \"") && body.endsWith("\" }\r\n")) << body.constData();
  EXPECT_EQ(QByteArray::fromBase64(QJsonDocument::fromJson(body)
                                       .object()
                                       .value(QStringLiteral("raw"))
                                       .toString()
                                       .toLatin1()),
            message);

  // A token with a line break never becomes a header.
  EXPECT_EQ(mail::GmailSend(s, QStringLiteral("x\r\nX-Evil: 1"), message).transfer.code, -1);
}

TEST_F(GoogleStandIn, RefusedRenewalKeepsTheToken) {
  start(400, QStringLiteral("{\"error\": \"invalid_grant\"}"));
  mail::GoogleTokens tokens{QStringLiteral("cid"), QStringLiteral("sec"), QStringLiteral("old"),
                            QStringLiteral("rt")};
  ASSERT_TRUE(mail::SaveGoogleTokens(tokens));
  const mail::GoogleAnswer a = mail::RefreshAccessToken(s, &tokens);
  EXPECT_TRUE(a.transfer.ok);
  EXPECT_EQ(a.transfer.status, 400);
  EXPECT_EQ(a.Shown(), "{\"error\": \"invalid_grant\"}");
  EXPECT_EQ(tokens.userToken, "old");
  EXPECT_EQ(mail::LoadGoogleTokens().userToken, "old");

  // An endpoint that is not HTTPS is refused before anything is sent.
  s.tokenHost = QStringLiteral("http://127.0.0.1:1");
  const mail::GoogleAnswer plain = mail::RefreshAccessToken(s, &tokens);
  EXPECT_FALSE(plain.transfer.ok);
  EXPECT_TRUE(plain.transfer.error.contains(QStringLiteral("dopušteno je samo https://")));
}

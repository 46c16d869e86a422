#include "services/mail/googleoauth.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include "core/sy_json.h"
#include "core/sy_usersettings.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"

namespace mail {

namespace {

const QString kApp = QStringLiteral("Google Oauth 2.0");
const QString kSection = QStringLiteral("Tokens");

QByteArray enc(const QString& v) {
  return QUrl::toPercentEncoding(v);
}

// 32 random bytes as Base64url without padding.
QString randomToken() {
  QByteArray bytes(32, '\0');
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 8);
  return QString::fromLatin1(
      bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

GoogleAnswer postForm(const GoogleSettings& s, const QByteArray& form) {
  GoogleAnswer a;
  a.transfer = net::Post(s.TokenUrl(), {{"Content-Type", "application/x-www-form-urlencoded"}},
                         form, s.caFile, &a.body);
  return a;
}

QString member(const QByteArray& body, const char* name) {
  const sy_json::Value v = sy_json::ParseJson(QString::fromUtf8(body));
  return v.dict() ? v[QLatin1String(name)].toText() : QString();
}

void reply(int fd, const char* status, const QString& text) {
  const QByteArray html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Korvena"
      "</title></head><body><p>" +
      text.toHtmlEscaped().toUtf8() + "</p></body></html>";
  const QByteArray head = QByteArray("HTTP/1.1 ") + status +
                          "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                          QByteArray::number(html.size()) + "\r\nConnection: close\r\n\r\n";
  const QByteArray all = head + html;
  qsizetype sent = 0;
  while (sent < all.size()) {
    const ssize_t n = ::send(fd, all.constData() + sent, size_t(all.size() - sent), MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += n;
  }
}

// The request line of a browser's request, read within two seconds.
QByteArray requestLine(int fd) {
  QByteArray in;
  QDeadlineTimer deadline(2000);
  while (!in.contains("\r\n") && in.size() < 8192 && !deadline.hasExpired()) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, int(deadline.remainingTime())) <= 0) break;
    char buf[2048];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    in.append(buf, n);
  }
  return in.left(in.indexOf("\r\n"));
}

}  // namespace

QString GoogleSettings::TokenUrl() const {
  QString h = tokenHost;
  while (h.endsWith(QLatin1Char('/'))) h.chop(1);
  return h + QStringLiteral("/token");
}

QString GoogleSettings::SendUrl() const {
  QString h = gmailHost;
  while (h.endsWith(QLatin1Char('/'))) h.chop(1);
  return h + QStringLiteral("/gmail/v1/users/me/messages/send");
}

GoogleSettings ReadGoogleSettings() {
  const QString file = sy_util::OptionsFile();
  GoogleSettings s;
  const auto read = [&](const char* key, QString* field) {
    const QString v = sy_util::ReadIni(QStringLiteral("OPTIONS"), QLatin1String(key), file);
    if (!v.isEmpty()) *field = v;
  };
  read("GoogleOAuth_AuthUrl", &s.authUrl);
  read("GoogleOAuth_TokenHost", &s.tokenHost);
  read("GoogleGmailApi_Host", &s.gmailHost);
  read("Tls_CaFile", &s.caFile);
  return s;
}

GoogleTokens LoadGoogleTokens() {
  GoogleTokens t;
  t.clientId = sy_util::GetSetting(kApp, kSection, QStringLiteral("GOOGLE_CLIENT_ID"));
  for (const auto& [key, value] : {std::pair{"GOOGLE_CLIENT_SECRET", &t.clientSecret},
                                   std::pair{"GOOGLE_USER_TOKEN", &t.userToken},
                                   std::pair{"GOOGLE_REFRESH_TOKEN", &t.refreshToken}}) {
    QString why;
    if (!sy_util::GetSecretSetting(kApp, kSection, QLatin1String(key), value, &why))
      t.unreadable = QStringLiteral("Google OAuth 2.0 tokene nije moguće pročitati. ") + why;
  }
  return t;
}

bool SaveGoogleTokens(const GoogleTokens& t) {
  return sy_util::SaveSetting(kApp, kSection, QStringLiteral("GOOGLE_CLIENT_ID"), t.clientId) &&
         sy_util::SaveSecretSetting(kApp, kSection, QStringLiteral("GOOGLE_CLIENT_SECRET"),
                                    t.clientSecret) &&
         sy_util::SaveSecretSetting(kApp, kSection, QStringLiteral("GOOGLE_USER_TOKEN"),
                                    t.userToken) &&
         sy_util::SaveSecretSetting(kApp, kSection, QStringLiteral("GOOGLE_REFRESH_TOKEN"),
                                    t.refreshToken);
}

bool SaveGoogleUserToken(const QString& token) {
  return sy_util::SaveSecretSetting(kApp, kSection, QStringLiteral("GOOGLE_USER_TOKEN"), token);
}

AuthRequest BuildAuthRequest(const GoogleSettings& s, const QString& clientId,
                             const QString& redirectUri) {
  AuthRequest r;
  r.state = randomToken();
  r.verifier = randomToken();
  r.redirectUri = redirectUri;
  const QByteArray challenge =
      QCryptographicHash::hash(r.verifier.toLatin1(), QCryptographicHash::Sha256)
          .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  QUrlQuery q;
  const auto add = [&q](const char* k, const QString& v) {
    q.addQueryItem(QLatin1String(k), QString::fromLatin1(enc(v)));
  };
  add("client_id", clientId);
  add("redirect_uri", redirectUri);
  add("response_type", QStringLiteral("code"));
  add("scope", s.scope);
  add("access_type", QStringLiteral("offline"));
  add("prompt", QStringLiteral("consent"));
  add("state", r.state);
  add("code_challenge", QString::fromLatin1(challenge));
  add("code_challenge_method", QStringLiteral("S256"));
  QUrl url(s.authUrl);
  url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
  r.url = url.toString(QUrl::FullyEncoded);
  return r;
}

LoopbackReceiver::~LoopbackReceiver() {
  if (fd_ >= 0) ::close(fd_);
}

bool LoopbackReceiver::Listen(QString* error) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(fd_, 4) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    *error = QStringLiteral("Lokalni port za povratak iz preglednika nije otvoren: ") +
             QString::fromLocal8Bit(strerror(errno));
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return false;
  }
  port_ = ntohs(addr.sin_port);
  return true;
}

QString LoopbackReceiver::RedirectUri() const {
  return QStringLiteral("http://127.0.0.1:") + QString::number(port_) + QLatin1Char('/');
}

LoopbackReceiver::Answer LoopbackReceiver::Wait(const QString& state, int timeoutMs,
                                                const std::function<bool()>& proceed) {
  Answer a;
  QDeadlineTimer deadline(timeoutMs);
  bool cancelled = false;
  while (fd_ >= 0 && !deadline.hasExpired()) {
    if (proceed && !proceed()) {
      cancelled = true;
      break;
    }
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, int(std::min<qint64>(200, deadline.remainingTime()))) <= 0) continue;
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    const QList<QByteArray> parts = requestLine(client).split(' ');
    const QUrl target(QString::fromLatin1(parts.value(1)));
    const QUrlQuery q(target.query(QUrl::FullyEncoded));
    const auto item = [&q](const char* k) {
      return q.queryItemValue(QLatin1String(k), QUrl::FullyDecoded);
    };
    if (parts.value(0) != "GET" || target.path() != QLatin1String("/") || item("state") != state) {
      reply(client, "404 Not Found", QStringLiteral("Nepoznat zahtjev."));
      ::close(client);
      continue;
    }
    if (!item("code").isEmpty()) {
      a.ok = true;
      a.code = item("code");
      reply(client, "200 OK",
            QStringLiteral("Prijava je primljena. Ovaj prozor možete zatvoriti i vratiti se u "
                           "program."));
    } else {
      a.error =
          QStringLiteral("Google nije odobrio pristup (") + item("error") + QStringLiteral(").");
      reply(client, "200 OK",
            QStringLiteral("Pristup nije odobren. Ovaj prozor možete zatvoriti."));
    }
    ::close(client);
    return a;
  }
  a.error = cancelled ? QStringLiteral("Prijava je prekinuta.")
                      : QStringLiteral("Odgovor preglednika nije stigao na vrijeme.");
  return a;
}

QString GoogleAnswer::Shown() const {
  static const QRegularExpression secret(
      QStringLiteral("(\"(?:access_token|refresh_token|id_token)\"\\s*:\\s*\")[^\"]*\""));
  QString text = QString::fromUtf8(body);
  text.replace(secret, QStringLiteral("\\1***\""));
  return text;
}

GoogleAnswer ExchangeCode(const GoogleSettings& s, const AuthRequest& request, const QString& code,
                          const QString& clientId, const QString& clientSecret,
                          GoogleTokens* tokens) {
  GoogleAnswer a = postForm(
      s, "code=" + enc(code) + "&client_id=" + enc(clientId) +
             "&client_secret=" + enc(clientSecret) + "&redirect_uri=" + enc(request.redirectUri) +
             "&grant_type=authorization_code&code_verifier=" + enc(request.verifier));
  if (!a.transfer.ok || a.transfer.status != 200) return a;
  GoogleTokens t{clientId, clientSecret, member(a.body, "access_token"),
                 member(a.body, "refresh_token")};
  if (t.userToken.isEmpty() || t.refreshToken.isEmpty()) return a;
  *tokens = t;
  if (!SaveGoogleTokens(t)) {
    a.transfer.ok = false;
    a.transfer.error = QStringLiteral("Tokeni nisu mogli biti spremljeni.");
  }
  return a;
}

GoogleAnswer RefreshAccessToken(const GoogleSettings& s, GoogleTokens* tokens) {
  GoogleAnswer a = postForm(
      s, "refresh_token=" + enc(tokens->refreshToken) + "&client_id=" + enc(tokens->clientId) +
             "&client_secret=" + enc(tokens->clientSecret) + "&grant_type=refresh_token");
  if (!a.transfer.ok || a.transfer.status != 200) return a;
  const QString token = member(a.body, "access_token");
  if (token.isEmpty()) return a;
  tokens->userToken = token;
  if (!SaveGoogleUserToken(token)) {
    a.transfer.ok = false;
    a.transfer.error = QStringLiteral("Novi token nije mogao biti spremljen.");
  }
  return a;
}

GoogleAnswer GmailSend(const GoogleSettings& s, const QString& accessToken,
                       const QByteArray& message) {
  GoogleAnswer a;
  for (QChar c : accessToken) {
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) {
      a.transfer.code = -1;
      a.transfer.error = QStringLiteral("Pristupni token nije ispravan.");
      return a;
    }
  }
  a.transfer = net::Post(
      s.SendUrl(),
      {{"Authorization", "Bearer " + accessToken.toLatin1()}, {"Content-Type", "message/rfc822"}},
      GmailBody(message), s.caFile, &a.body);
  return a;
}

}  // namespace mail

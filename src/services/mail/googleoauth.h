#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include "services/mail/mailmessage.h"
#include "services/net/netclient.h"

// Google's OAuth 2.0 for the Gmail API: the authorisation in the browser with a loopback
// redirect (RFC 8252, with PKCE), the renewal of the access token and the send.
namespace mail {

// The endpoints are settings of section OPTIONS of "Options.dat"; the paths "/token" and
// "/gmail/v1/users/me/messages/send" are fixed.
struct GoogleSettings {
  QString authUrl = QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth");
  QString tokenHost = QStringLiteral("https://oauth2.googleapis.com");
  QString gmailHost = QStringLiteral("https://gmail.googleapis.com");
  QString scope = QStringLiteral("https://www.googleapis.com/auth/gmail.send");
  QString caFile;
  int waitSeconds = 300;  // for the user's consent in the browser

  QString TokenUrl() const;
  QString SendUrl() const;
};
GoogleSettings ReadGoogleSettings();

// The four values of the per-user store, application "Google Oauth 2.0", section "Tokens";
// the secret and the tokens are kept protected.
struct GoogleTokens {
  QString clientId;
  QString clientSecret;
  QString userToken;
  QString refreshToken;
  // Why a stored secret among them cannot be read here (it is then empty).
  QString unreadable;
};
GoogleTokens LoadGoogleTokens();
// False when the store could not be written.
bool SaveGoogleTokens(const GoogleTokens& t);
bool SaveGoogleUserToken(const QString& token);

// One authorisation: the browser address to open and what the answer is checked against.
struct AuthRequest {
  QString url;
  QString state;
  QString verifier;
  QString redirectUri;
};
AuthRequest BuildAuthRequest(const GoogleSettings& s, const QString& clientId,
                             const QString& redirectUri);

// Listens on 127.0.0.1 for the browser's redirect after the consent.
class LoopbackReceiver {
 public:
  LoopbackReceiver() = default;
  ~LoopbackReceiver();
  LoopbackReceiver(const LoopbackReceiver&) = delete;
  LoopbackReceiver& operator=(const LoopbackReceiver&) = delete;

  // A free port of the loopback interface; false with the reason when none could be opened.
  bool Listen(QString* error);
  // "http://127.0.0.1:<port>/"
  QString RedirectUri() const;

  struct Answer {
    bool ok = false;
    QString code;
    QString error;
  };
  // Waits for the redirect that carries this state; requests without it are answered and
  // ignored. proceed is called about five times a second (a window keeps itself alive in it);
  // the wait ends at the time-out or when proceed answers false.
  Answer Wait(const QString& state, int timeoutMs, const std::function<bool()>& proceed = {});

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The answer of a call of a Google endpoint: the transfer, the HTTP status and the body.
struct GoogleAnswer {
  net::Result transfer;
  QByteArray body;
  // What may be shown: the body with the values of its token members hidden.
  QString Shown() const;
};

// Exchanges the authorisation code for the tokens; on status 200 with both tokens the four
// values are stored (tokens is filled).
GoogleAnswer ExchangeCode(const GoogleSettings& s, const AuthRequest& request, const QString& code,
                          const QString& clientId, const QString& clientSecret,
                          GoogleTokens* tokens);
// Renews the access token with the refresh token; on status 200 with an "access_token" it is
// stored as "GOOGLE_USER_TOKEN" and put into tokens->userToken.
GoogleAnswer RefreshAccessToken(const GoogleSettings& s, GoogleTokens* tokens);
// Sends a message through the Gmail API with the access token.
GoogleAnswer GmailSend(const GoogleSettings& s, const QString& accessToken,
                       const QByteArray& message);

}  // namespace mail

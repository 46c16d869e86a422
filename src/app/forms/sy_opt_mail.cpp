#include "app/forms/sy_opt_mail.h"
#include "core/appcontext.h"
#include "core/sy_util_options.h"
#include "services/mail/smtpclient.h"

namespace sy_opt_mail {

namespace {

QString text(const sy_opt_logic::Values& v, const char* key) {
  return v.value(QLatin1String(key)).toString();
}
int number(const sy_opt_logic::Values& v, const char* key) {
  return v.value(QLatin1String(key)).toInt();
}

QString answerOf(const mail::GoogleAnswer& a) {
  if (!a.transfer.ok) return QStringLiteral("Greška: ") + a.transfer.error;
  return a.Shown();
}

}  // namespace

SmtpOutcome SmtpTest(sy_opt_logic::Values& values) {
  const int port = number(values, "Email_Server_Port");
  if (port == 587) values.insert(QStringLiteral("Email_Server_Ssl"), 0);
  mail::SmtpAccount a;
  a.server = text(values, "Email_Server_Smtp");
  a.port = port;
  a.username = text(values, "Email_Server_Username");
  a.password = text(values, "Email_Server_Password");
  a.authenticate = number(values, "Email_Server_Aut") != 0;
  if (a.authenticate && a.password.isEmpty() &&
      !app().options.Email_Server_PasswordUnreadable.isEmpty())
    return {false, app().options.Email_Server_PasswordUnreadable};
  a.ssl = number(values, "Email_Server_Ssl") == 1;
  a.caFile = sy_util::CitajOpciju(QStringLiteral("Tls_CaFile"));

  const QString address = text(values, "Email_User_Email");
  QString body = QStringLiteral("Test e-mail.\n");
  const QString signature = text(values, "Email_User_Signature");
  if (!signature.isEmpty()) body += QStringLiteral("\n\n") + signature;
  const mail::SendResult r =
      mail::SmtpSend(a, {QString(), address, {address}, QStringLiteral("Test e-mail"), body});
  if (r.ok) return {true, QStringLiteral("OK - Slanje tesnog e-maila uspješno završeno")};
  return {false, QStringLiteral("Error ") + QString::number(r.number) +
                     QStringLiteral(" sending mail.\n") + r.description};
}

AuthOutcome GoogleAuthorise(const QString& clientId, const QString& clientSecret,
                            const std::function<bool(const QString& url)>& openBrowser,
                            const std::function<bool()>& proceed) {
  const mail::GoogleTokens stored = mail::LoadGoogleTokens();
  const QString id = clientId.trimmed().isEmpty() ? stored.clientId : clientId.trimmed();
  const QString secret = clientSecret.isEmpty() ? stored.clientSecret : clientSecret;
  if (clientSecret.isEmpty() && !stored.unreadable.isEmpty()) return {false, stored.unreadable};
  if (id.isEmpty() || secret.isEmpty())
    return {false, QStringLiteral("Upišite Client ID i Client secret Google OAuth 2.0 klijenta "
                                  "ove instalacije.")};
  const mail::GoogleSettings s = mail::ReadGoogleSettings();
  mail::LoopbackReceiver receiver;
  QString error;
  if (!receiver.Listen(&error)) return {false, error};
  const mail::AuthRequest request = mail::BuildAuthRequest(s, id, receiver.RedirectUri());
  if (!openBrowser(request.url))
    return {false, QStringLiteral("Preglednik za Google prijavu nije pokrenut.")};
  const auto answer = receiver.Wait(request.state, s.waitSeconds * 1000, proceed);
  if (!answer.ok) return {false, answer.error};
  mail::GoogleTokens tokens;
  const mail::GoogleAnswer a = mail::ExchangeCode(s, request, answer.code, id, secret, &tokens);
  if (!a.transfer.ok) return {false, QStringLiteral("Greška: ") + a.transfer.error};
  if (tokens.refreshToken.isEmpty())
    return {false, QStringLiteral("Google nije izdao tokene:\n") + a.Shown()};
  return {true, QStringLiteral("OK - Google OAuth 2.0 tokeni su pribavljeni i spremljeni.")};
}

GmailOutcome GmailTest(const QString& address) {
  GmailOutcome out;
  out.tokens = mail::LoadGoogleTokens();
  if (!out.tokens.unreadable.isEmpty()) {
    out.problem = out.tokens.unreadable;
    return out;
  }
  const mail::Message m{QString(),
                        address.trimmed(),
                        {address.trimmed()},
                        QStringLiteral("Test e-mail"),
                        QStringLiteral("Testna poruka...")};
  out.problem = mail::CheckMessage(m);
  if (!out.problem.isEmpty()) return out;
  const mail::GoogleSettings s = mail::ReadGoogleSettings();
  out.renewal = answerOf(mail::RefreshAccessToken(s, &out.tokens));
  const QByteArray message =
      mail::GmailMessage(m, QDateTime::currentDateTime(), mail::NewMessageId());
  out.send = answerOf(mail::GmailSend(s, out.tokens.userToken, message));
  return out;
}

}  // namespace sy_opt_mail

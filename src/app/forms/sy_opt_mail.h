#pragma once
#include <QString>
#include <functional>
#include "app/forms/sy_opt_logic.h"
#include "services/mail/googleoauth.h"

// The mail tests of the options dialog without its window: they take the values typed into
// the dialog, not the saved options, and send to the user's own address.
namespace sy_opt_mail {

// The SMTP test with the "&E-mail" values: port 587 turns the SSL box off (values is changed,
// the dialog shows it) and the connection is upgraded with STARTTLS. The text the dialog
// shows: "OK - Slanje tesnog e-maila uspješno završeno" or "Error <n> sending mail.", a line
// break and the description.
struct SmtpOutcome {
  bool ok = false;
  QString message;
};
SmtpOutcome SmtpTest(sy_opt_logic::Values& values);

// The Google authorisation: the client's identifier and secret typed into the dialog (or,
// when not typed, the stored ones); openBrowser is given the consent address; proceed is
// called while the answer is awaited (false cancels). The text the dialog shows; ok when the
// four values are stored.
struct AuthOutcome {
  bool ok = false;
  QString message;
};
AuthOutcome GoogleAuthorise(const QString& clientId, const QString& clientSecret,
                            const std::function<bool(const QString& url)>& openBrowser,
                            const std::function<bool()>& proceed);

// The Gmail test: the access token renewed and the test mail sent. Both answers as they may
// be shown (token values hidden), or the reason a request could not be made.
struct GmailOutcome {
  QString problem;  // an address that cannot be used: nothing was sent
  QString renewal;
  QString send;
  mail::GoogleTokens tokens;  // as stored afterwards
};
GmailOutcome GmailTest(const QString& address);

}  // namespace sy_opt_mail

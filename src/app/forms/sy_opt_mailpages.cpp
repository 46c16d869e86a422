#include "app/forms/sy_opt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

#include "app/forms/sy_opt_mail.h"
#include "core/appcontext.h"
#include "ui/dialogs/sy_anima.h"
#include "ui/settingsform.h"

// The "&E-mail" and "&Google Gmail API" pages of the options dialog and their tests.

void sy_opt::buildMail(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("Korisničke informacije"));
  s.text(f, QStringLiteral("tdbt_email_user_name"), QStringLiteral("Ime:"),
         QStringLiteral("Email_User_Name"));
  s.text(f, QStringLiteral("tdbt_email_user_email"), QStringLiteral("E-mail adresa:"),
         QStringLiteral("Email_User_Email"));
  s.lines(f, QStringLiteral("tdbt_email_user_signature"), QStringLiteral("Potpis:"),
          QStringLiteral("Email_User_Signature"));
  f = s.frame(page, QStringLiteral("Server i podaci za prijavu"));
  s.text(f, QStringLiteral("tdbt_email_server_smtp"), QStringLiteral("SMTP server:"),
         QStringLiteral("Email_Server_Smtp"));
  s.number(f, QStringLiteral("tdbn_email_server_port"), QStringLiteral("Port:"),
           QStringLiteral("Email_Server_Port"), 0, 32767);
  s.text(f, QStringLiteral("tdbt_email_server_username"), QStringLiteral("Korisničko ime:"),
         QStringLiteral("Email_Server_Username"));
  s.password(f, QStringLiteral("tdbt_email_server_password"), QStringLiteral("Lozinka:"),
             QStringLiteral("Email_Server_Password"));
  s.check(f, QStringLiteral("chkb_email_server_aut"),
          QStringLiteral("Poslužitelj zahtjeva provjeru autentičnosti"),
          QStringLiteral("Email_Server_Aut"));
  s.check(f, QStringLiteral("chkb_email_server_ssl"),
          QStringLiteral("Koristite SSL/TLS (ako je dostupan)"),
          QStringLiteral("Email_Server_Ssl"));
  QPushButton* test =
      s.button(f, QStringLiteral("cmdb_email_test"), QStringLiteral("Slanje test e-maila"));
  connect(test, &QPushButton::clicked, this, &sy_opt::cmdb_email_test_Click);
  f = s.frame(page, QStringLiteral("Primjeri:"));
  s.note(f, QStringLiteral("Servis:  Server:  Port:  Prov.aut.:  SSL:\n"
                           "Gmail  smtp.gmail.com  465  Da  Da\n"
                           "Outlook  smtp-mail.outlook.com  587  Da  Da\n"
                           "Ostali  mail.vasa-domena.hr  25, 465 ili 587  Da za portove 465 i 587  "
                           "Da za portove 465 i 587\n"
                           "https://myaccount.google.com/lesssecureapps"));
}

void sy_opt::buildGoogle(QWidget* page) {
  SettingsForm& s = *form_;
  QGroupBox* f = s.frame(page, QStringLiteral("Google Gmail API"));
  QCheckBox* ind =
      s.check(f, QStringLiteral("chkb_googlegmailapi_ind"),
              QStringLiteral("Uključi korištenje Google Gmail API-a za slanje elektroničke  pošte"),
              QStringLiteral("GoogleGmailApi_Ind"));
  QPushButton* auth = s.button(
      f, QStringLiteral("cmdb_googlegmailapi_browserrequest"),
      QStringLiteral("Pokreni Google OAuth 2.0 zahtjev za pribavljanje i ažuriranje tokena"));
  google_ << auth;
  connect(auth, &QPushButton::clicked, this, &sy_opt::cmdb_googlegmailapi_browserrequest_Click);
  // The Google values live in the per-user settings store, not in "Options.dat".
  const char* boxes[][2] = {{"tdbt_googlegmailapi_clientid", "Client ID:"},
                            {"tdbt_googlegmailapi_clientsecret", "Client secret:"},
                            {"tdbt_googlegmailapi_usertoken", "User token:"},
                            {"tdbt_googlegmailapi_refreshtoken", "Refresh token:"}};
  for (int i = 0; i < 4; ++i) {
    auto* t = new QLineEdit(f);
    t->setObjectName(QLatin1String(boxes[i][0]));
    if (i > 0) t->setEchoMode(QLineEdit::Password);
    s.row(f, QLatin1String(boxes[i][1]), t);
    google_ << t;
  }
  f = s.frame(page, QStringLiteral("Google Gmail API test"));
  QPushButton* gmail =
      s.button(f, QStringLiteral("cmdb_googlegmailapi_testmail"),
               QStringLiteral("Slanje testne el. poruke putem Google Gmail API-a"));
  connect(gmail, &QPushButton::clicked, this, &sy_opt::cmdb_googlegmailapi_testmail_Click);
  google_ << gmail;
  auto* answer = new QPlainTextEdit(f);
  answer->setObjectName(QStringLiteral("rtxt_googlegmailapi_responesetekst"));
  answer->setReadOnly(true);
  s.row(f, QString(), answer);
  google_ << answer;
  connect(ind, &QCheckBox::toggled, this, &sy_opt::gmailToggled);
}

void sy_opt::gmailToggled(bool on) {
  for (QWidget* w : google_) w->setEnabled(on);
}

void sy_opt::refillGoogle() {
  const mail::GoogleTokens t = mail::LoadGoogleTokens();
  const std::pair<const char*, QString> boxes[] = {
      {"tdbt_googlegmailapi_clientid", t.clientId},
      {"tdbt_googlegmailapi_clientsecret", t.clientSecret},
      {"tdbt_googlegmailapi_usertoken", t.userToken},
      {"tdbt_googlegmailapi_refreshtoken", t.refreshToken}};
  for (const auto& [name, value] : boxes)
    if (auto* box = findChild<QLineEdit*>(QLatin1String(name))) box->setText(value);
}

void sy_opt::cmdb_email_test_Click() {
  auto* button = findChild<QPushButton*>(QStringLiteral("cmdb_email_test"));
  button->setEnabled(false);
  SettingsForm::Values v = values_;
  form_->Store(v);
  const sy_opt_mail::SmtpOutcome r = sy_opt_mail::SmtpTest(v);
  // Port 587 unticks the SSL box; the change is saved with "&U redu".
  if (v.value(QStringLiteral("Email_Server_Ssl")).toInt() == 0)
    findChild<QCheckBox*>(QStringLiteral("chkb_email_server_ssl"))->setChecked(false);
  button->setEnabled(true);
  app().msg.MsgBox(r.message, SyLibClsMsg::OkOnly, QString());
}

void sy_opt::cmdb_googlegmailapi_browserrequest_Click() {
  const auto text = [this](const char* name) {
    return findChild<QLineEdit*>(QLatin1String(name))->text();
  };
  QPointer<sy_anima> wait = sy_anima::Form_Init(
      QStringLiteral("Prijava u Google račun u pregledniku u toku...\nPotvrdite pristup u "
                     "pregledniku (Esc prekida čekanje)."));
  const sy_opt_mail::AuthOutcome r = sy_opt_mail::GoogleAuthorise(
      text("tdbt_googlegmailapi_clientid"), text("tdbt_googlegmailapi_clientsecret"),
      [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); },
      [&wait] {
        QApplication::processEvents();
        return !wait.isNull() && wait->isVisible();
      });
  if (wait) wait->close();
  refillGoogle();
  app().msg.MsgBox(r.message, r.ok ? SyLibClsMsg::OkOnly : SyLibClsMsg::Exclamation, QString());
}

void sy_opt::cmdb_googlegmailapi_testmail_Click() {
  refillGoogle();
  auto* answer = findChild<QPlainTextEdit*>(QStringLiteral("rtxt_googlegmailapi_responesetekst"));
  const sy_opt_mail::GmailOutcome r = sy_opt_mail::GmailTest(
      findChild<QLineEdit*>(QStringLiteral("tdbt_email_user_email"))->text());
  if (!r.problem.isEmpty()) {
    app().msg.MsgBox(r.problem, SyLibClsMsg::Exclamation, QString());
    return;
  }
  answer->setPlainText(r.renewal);
  answer->repaint();
  findChild<QLineEdit*>(QStringLiteral("tdbt_googlegmailapi_usertoken"))
      ->setText(r.tokens.userToken);
  answer->setPlainText(r.send);
}

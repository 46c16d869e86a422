#pragma once
#include <QString>
#include "services/mail/mailmessage.h"

namespace mail {

// An SMTP account of the mail settings. The connection is encrypted from the start when ssl
// is set and the port is not 587, otherwise upgraded with STARTTLS; a login is sent only over
// an encrypted connection (a server without STARTTLS then refuses the send).
struct SmtpAccount {
  QString server;
  int port = 25;
  QString username;
  QString password;
  bool authenticate = false;
  bool ssl = false;
  QString caFile;
  int connectTimeout = 30;  // seconds
};

struct SendResult {
  bool ok = false;
  int number = 0;  // libcurl's code; -1 when the message was refused before sending
  QString description;
};

SendResult SmtpSend(const SmtpAccount& account, const Message& message);

}  // namespace mail

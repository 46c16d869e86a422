#include "services/mail/smtpclient.h"
#include <QRegularExpression>
#include <cstring>
#include "services/net/curlhandle.h"

namespace mail {

namespace {

struct Upload {
  QByteArray data;
  qsizetype pos = 0;
};

size_t read(char* buffer, size_t size, size_t count, void* user) {
  auto* u = static_cast<Upload*>(user);
  const size_t n = std::min(size * count, size_t(u->data.size() - u->pos));
  std::memcpy(buffer, u->data.constData() + u->pos, n);
  u->pos += qsizetype(n);
  return n;
}

bool validHost(const QString& host) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
  return host.size() <= 253 && re.match(host).hasMatch();
}

SendResult refused(const QString& text) {
  return {false, -1, text};
}

}  // namespace

SendResult SmtpSend(const SmtpAccount& a, const Message& m) {
  const QString problem = CheckMessage(m);
  if (!problem.isEmpty()) return refused(problem);
  const QString host = a.server.trimmed();
  if (!validHost(host))
    return refused(QStringLiteral("SMTP poslužitelj \"") + a.server +
                   QStringLiteral("\" nije ispravan (samo naziv ili adresa poslužitelja)."));
  if (a.port < 1 || a.port > 65535)
    return refused(QStringLiteral("Port SMTP poslužitelja nije ispravan."));

  const bool implicitTls = a.ssl && a.port != 587;
  net::CurlHandle h;
  h.Secure(a.caFile, "smtp,smtps", a.connectTimeout, a.connectTimeout * 4);
  h.SetUrl((implicitTls ? QStringLiteral("smtps://") : QStringLiteral("smtp://")) + host +
           QLatin1Char(':') + QString::number(a.port));
  CURL* c = h.get();
  Upload upload{BuildMessage(m, QDateTime::currentDateTime(), NewMessageId())};
  curl_slist* rcpt = nullptr;
  for (const QString& to : m.to)
    rcpt = curl_slist_append(rcpt, ('<' + to.toLatin1() + '>').constData());
  if (c) {
    if (!implicitTls)
      curl_easy_setopt(c, CURLOPT_USE_SSL, long(a.authenticate ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (a.authenticate) {
      curl_easy_setopt(c, CURLOPT_USERNAME, a.username.toUtf8().constData());
      curl_easy_setopt(c, CURLOPT_PASSWORD, a.password.toUtf8().constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, ('<' + m.fromAddress.toLatin1() + '>').constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, &read);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
  }
  const net::Result r = h.Perform();
  curl_slist_free_all(rcpt);
  return {r.ok, r.code, r.withDetail()};
}

}  // namespace mail

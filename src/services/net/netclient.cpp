#include "services/net/netclient.h"
#include <QStringList>
#include <QUrl>
#include "services/net/curlhandle.h"

namespace net {

namespace {

const char* const kFileProtocols = "ftp,ftps,https";

QString scheme(const QString& base) {
  return QUrl(base).scheme().toLower();
}

bool isHttp(const QString& base) {
  return scheme(base) == QLatin1String("https");
}

Result refused(const QString& text) {
  Result r;
  r.code = -1;
  r.error = text;
  return r;
}

// The base must be a server and nothing more: its scheme one of the file protocols.
bool validBase(const QString& base, Result* r) {
  const QUrl url(base, QUrl::StrictMode);
  const QString s = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (s != QLatin1String("ftp") && s != QLatin1String("ftps") && s != QLatin1String("https"))) {
    *r = refused(QStringLiteral("Neispravna adresa poslužitelja \"") + base +
                 QStringLiteral("\" (dopušteno je ftp://, ftps:// ili https://)."));
    return false;
  }
  return true;
}

// An FTP path from the server's root needs its leading "/" encoded, or libcurl would take
// it from the login folder.
QString url(const Endpoint& e, const QString& path) {
  QString base = e.base;
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  QStringList parts;
  for (const QString& p : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    parts << QString::fromLatin1(QUrl::toPercentEncoding(p));
  const QString joined = parts.join(QLatin1Char('/'));
  if (isHttp(base)) return base + QLatin1Char('/') + joined;
  return base + QStringLiteral("/%2F") + joined;
}

void login(CurlHandle& h, const Endpoint& e) {
  h.Secure(e.caFile, kFileProtocols, e.connectTimeout, e.timeout);
  CURL* c = h.get();
  if (!c) return;
  const QString s = scheme(e.base);
  if (s == QLatin1String("ftp")) curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
  if (!e.username.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_USERNAME, e.username.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, e.password.toUtf8().constData());
    if (s == QLatin1String("https")) curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
  }
}

// A transfer that ended well on the wire may still be an HTTP refusal.
Result judgeHttp(Result r) {
  if (!r.ok || r.status == 0 || (r.status >= 200 && r.status < 300)) return r;
  r.ok = false;
  r.code = -1;
  if (r.status == 404 || r.status == 410) {
    r.notFound = true;
    r.error = QStringLiteral("Datoteka ne postoji na poslužitelju.");
  } else if (r.status == 401 || r.status == 403) {
    r.error = QStringLiteral("Poslužitelj je odbio prijavu (korisničko ime ili lozinka).");
  } else {
    r.error = QStringLiteral("Poslužitelj je vratio grešku ") + QString::number(r.status) +
              QLatin1Char('.');
  }
  return r;
}

}  // namespace

Result Connect(const Endpoint& e) {
  Result r;
  if (!validBase(e.base, &r)) return r;
  CurlHandle h;
  login(h, e);
  h.SetUrl(url(e, QString()));
  if (h.valid()) curl_easy_setopt(h.get(), CURLOPT_CONNECT_ONLY, 1L);
  return h.Perform();
}

Result Exists(const Endpoint& e, const QString& path) {
  Result r;
  if (!validBase(e.base, &r)) return r;
  CurlHandle h;
  login(h, e);
  h.SetUrl(url(e, path));
  if (h.valid()) curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
  return judgeHttp(h.Perform());
}

Result Get(const Endpoint& e, const QString& path, QByteArray* body, qint64 maxBytes) {
  body->clear();
  Result r;
  if (!validBase(e.base, &r)) return r;
  CurlHandle h;
  login(h, e);
  h.SetUrl(url(e, path));
  if (h.valid()) curl_easy_setopt(h.get(), CURLOPT_TRANSFERTEXT, 0L);
  h.CollectInto(body, maxBytes);
  r = judgeHttp(h.Perform());
  if (!r.ok) body->clear();
  return r;
}

Result Post(const QString& target, const Headers& headers, const QByteArray& body,
            const QString& caFile, QByteArray* answer, int timeout) {
  answer->clear();
  const QUrl u(target, QUrl::StrictMode);
  if (!u.isValid() || u.scheme().toLower() != QLatin1String("https") || u.host().isEmpty())
    return refused(QStringLiteral("Neispravna adresa usluge \"") + target +
                   QStringLiteral("\" (dopušteno je samo https://)."));
  CurlHandle h;
  h.Secure(caFile, "https", 30, timeout);
  h.SetUrl(target);
  h.CollectInto(answer, 16 * 1024 * 1024);
  curl_slist* list = nullptr;
  for (const auto& [name, value] : headers)
    list = curl_slist_append(list, (name + ": " + value).constData());
  if (h.valid()) {
    curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, list);
  }
  const Result r = h.Perform();
  curl_slist_free_all(list);
  return r;
}

}  // namespace net

#include "services/net/curlhandle.h"
#include <mutex>

namespace net {

CurlHandle::CurlHandle() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  curl_ = curl_easy_init();
  if (!curl_) return;
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errbuf_);
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
}

CurlHandle::~CurlHandle() {
  if (curl_) curl_easy_cleanup(curl_);
}

void CurlHandle::Secure(const QString& caFile, const char* protocols, int connectTimeout,
                        int timeout) {
  if (!curl_) return;
  curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  if (!caFile.isEmpty()) {
    caFile_ = caFile.toLocal8Bit();
    curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile_.constData());
  }
  curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, long(connectTimeout));
  if (timeout > 0) curl_easy_setopt(curl_, CURLOPT_TIMEOUT, long(timeout));
}

void CurlHandle::SetUrl(const QString& url) {
  url_ = url.toUtf8();
  if (curl_) curl_easy_setopt(curl_, CURLOPT_URL, url_.constData());
}

void CurlHandle::CollectInto(QByteArray* sink, qint64 maxBytes) {
  sink_ = sink;
  maxBytes_ = maxBytes;
  if (!curl_) return;
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &CurlHandle::write);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
  if (maxBytes > 0) curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
}

size_t CurlHandle::write(char* data, size_t size, size_t count, void* self) {
  auto* h = static_cast<CurlHandle*>(self);
  const size_t n = size * count;
  if (!h->sink_) return n;
  if (h->maxBytes_ > 0 && h->sink_->size() + qint64(n) > h->maxBytes_) {
    h->tooLarge_ = true;
    return 0;
  }
  h->sink_->append(data, qsizetype(n));
  return n;
}

Result CurlHandle::Perform() {
  Result r;
  if (!curl_) {
    r.code = -1;
    r.error = QStringLiteral("Mrežna biblioteka nije dostupna.");
    return r;
  }
  errbuf_[0] = '\0';
  CURLcode rc = curl_easy_perform(curl_);
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &r.status);
  if (tooLarge_) rc = CURLE_FILESIZE_EXCEEDED;
  r.code = int(rc);
  r.ok = rc == CURLE_OK;
  if (!r.ok) {
    if (sink_) sink_->clear();
    r.notFound = rc == CURLE_REMOTE_FILE_NOT_FOUND || rc == CURLE_FTP_COULDNT_RETR_FILE;
    r.error = ErrorText(int(rc));
    r.detail = QString::fromLocal8Bit(errbuf_).trimmed();
    if (r.detail.isEmpty()) r.detail = QString::fromLatin1(curl_easy_strerror(rc));
  }
  return r;
}

QString ErrorText(int code) {
  QString text;
  switch (code) {
    case CURLE_URL_MALFORMAT:
      text = QStringLiteral("Neispravna adresa poslužitelja.");
      break;
    case CURLE_COULDNT_RESOLVE_HOST:
      text = QStringLiteral("Poslužitelj nije pronađen.");
      break;
    case CURLE_COULDNT_CONNECT:
      text = QStringLiteral("Veza s poslužiteljem nije uspostavljena.");
      break;
    case CURLE_OPERATION_TIMEDOUT:
      text = QStringLiteral("Poslužitelj ne odgovara (isteklo je vrijeme čekanja).");
      break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      text = QStringLiteral("Certifikat poslužitelja nije provjeren; veza je prekinuta.");
      break;
    case CURLE_SSL_CONNECT_ERROR:
      text = QStringLiteral("Šifrirana (TLS) veza s poslužiteljem nije uspostavljena.");
      break;
    case CURLE_USE_SSL_FAILED:
      text = QStringLiteral("Poslužitelj ne nudi šifriranu (TLS) vezu.");
      break;
    case CURLE_LOGIN_DENIED:
      text = QStringLiteral("Poslužitelj je odbio prijavu (korisničko ime ili lozinka).");
      break;
    case CURLE_REMOTE_ACCESS_DENIED:
      text = QStringLiteral("Poslužitelj je odbio pristup.");
      break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
      text = QStringLiteral("Datoteka ne postoji na poslužitelju.");
      break;
    case CURLE_PARTIAL_FILE:
      text = QStringLiteral("Prijenos je prekinut prije kraja datoteke.");
      break;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      text = QStringLiteral("Poslužitelj je prekinuo vezu.");
      break;
    // The scheme is checked before a transfer: an unknown protocol is the server's answer.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_BAD_CONTENT_ENCODING:
      text = QStringLiteral("Poslužitelj je poslao neispravan odgovor.");
      break;
    case CURLE_FILESIZE_EXCEEDED:
      text = QStringLiteral("Datoteka na poslužitelju je veća od dopuštene.");
      break;
    case CURLE_WRITE_ERROR:
      text = QStringLiteral("Primljeni podaci nisu mogli biti spremljeni.");
      break;
    default:
      text = QStringLiteral("Greška mrežnog prijenosa (kod %1).").arg(code);
  }
  return text;
}

}  // namespace net

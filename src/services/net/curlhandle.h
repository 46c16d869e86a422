#pragma once
#include <curl/curl.h>
#include <QByteArray>
#include <QString>
#include "services/net/netclient.h"

namespace net {

// One libcurl transfer with the settings every client shares: peer and host verified,
// the CA file when one is set, no signals, no redirects, only the listed protocols.
class CurlHandle {
 public:
  CurlHandle();
  ~CurlHandle();
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;

  CURL* get() const { return curl_; }
  bool valid() const { return curl_ != nullptr; }

  // protocols as libcurl lists them ("https", "ftp,ftps,https", "smtp,smtps").
  void Secure(const QString& caFile, const char* protocols, int connectTimeout, int timeout);
  // The body of the answer goes into sink; more than maxBytes fails the transfer.
  void CollectInto(QByteArray* sink, qint64 maxBytes);
  void SetUrl(const QString& url);

  // Runs the transfer and describes its end.
  Result Perform();

 private:
  static size_t write(char* data, size_t size, size_t count, void* self);

  CURL* curl_ = nullptr;
  QByteArray url_, caFile_;
  char errbuf_[CURL_ERROR_SIZE] = {};
  QByteArray* sink_ = nullptr;
  qint64 maxBytes_ = 0;
  bool tooLarge_ = false;
};

}  // namespace net

#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Transfers of the clients of outside services (update server, mail, OAuth) through libcurl:
// TLS is always verified, against the system's authorities or a CA file of the settings;
// redirects are not followed; every failure comes back as a Croatian description.
namespace net {

// A server with files: "ftp://", "ftps://" (TLS from the start) or "https://" and the host,
// optionally with a port. FTP upgrades to TLS when the server offers it.
struct Endpoint {
  QString base;
  QString username;
  QString password;
  QString caFile;           // empty: the system's authorities
  int connectTimeout = 30;  // seconds
  int timeout = 0;          // the whole transfer, seconds; 0: no limit
};

struct Result {
  bool ok = false;
  int code = 0;           // libcurl's code, 0 on success; -1 for a refusal of our own
  long status = 0;        // the server's last reply code (HTTP status, FTP reply)
  bool notFound = false;  // the remote file does not exist
  QString error;          // what went wrong, in Croatian
  QString detail;         // the network library's own words on it, for the log
  // The error with the library's words in brackets, where both are wanted together.
  QString withDetail() const {
    return detail.isEmpty() ? error : error + QStringLiteral(" [") + detail + QLatin1Char(']');
  }
};

// Connects (TLS and, for FTP, the login included) and closes the connection again.
Result Connect(const Endpoint& e);
// ok when the remote file exists; notFound when it does not.
Result Exists(const Endpoint& e, const QString& path);
// Reads a remote file (path from the server's root, "/folder/file"); a file larger than
// maxBytes is refused and nothing of it is returned.
Result Get(const Endpoint& e, const QString& path, QByteArray* body, qint64 maxBytes);

// An HTTPS POST. The answer's body and status are returned whatever the status; ok means
// that an answer came.
using Headers = QList<QPair<QByteArray, QByteArray>>;
Result Post(const QString& url, const Headers& headers, const QByteArray& body,
            const QString& caFile, QByteArray* answer, int timeout = 60);

// The Croatian description of a libcurl code (libcurl's own text goes to Result::detail).
QString ErrorText(int code);

}  // namespace net

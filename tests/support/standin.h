#pragma once
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

// Outside services of the tests: the Python stand-ins of support/standins, each listening on
// 127.0.0.1 with TLS under a certificate made for the test.
namespace standin {

// A self-signed certificate for 127.0.0.1: dir/cert.pem (also the CA file the clients are
// given) and dir/key.pem. False when openssl failed.
bool MakeCertificate(const QString& dir);

// What a browser does after a consent: one GET of a local address; the answer's status line.
QByteArray Browse(int port, const QByteArray& target);

// The waste-records service's data the tests share ("eontostandin.py"): the user name and
// the token it accepts, and a craft of registration number "080123456" (OIB "12345678903")
// with the locations 41, which the service describes, and 42, which it does not.
QString EOntoUser();
QString EOntoToken();
QJsonObject EOntoRegister();

class Server {
 public:
  // script: "webstandin.py", "smtpstandin.py" or "eontostandin.py"; config gets the certificate,
  // key and log files of dir added.
  Server(const QString& script, QJsonObject config, const QString& dir);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  QString CaFile() const;
  // "https://127.0.0.1:<port>"
  QString Url() const;
  // The requests or events logged so far, one object per line.
  QList<QJsonObject> Log() const;

 private:
  QProcess process_;
  QString dir_;
  QString log_;
  int port_ = 0;
};

}  // namespace standin

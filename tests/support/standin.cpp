#include "support/standin.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUuid>

namespace standin {

bool MakeCertificate(const QString& dir) {
  const QDir d(dir);
  if (QFile::exists(d.filePath(QStringLiteral("cert.pem")))) return true;
  QProcess p;
  p.start(QStringLiteral("openssl"),
          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
           QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
           QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
           QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
           QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
           QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
           d.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
           d.filePath(QStringLiteral("cert.pem"))});
  return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray Browse(int port, const QByteArray& target) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(quint16(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  QByteArray answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    const QByteArray req = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(fd, req.constData(), size_t(req.size()), 0);
    char buf[4096];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) answer.append(buf, n);
  }
  ::close(fd);
  return answer.left(answer.indexOf("\r\n"));
}

QString EOntoUser() {
  return QStringLiteral("otpad.korisnik");
}

QString EOntoToken() {
  return QStringLiteral("tok-Š9x");
}

QJsonObject EOntoRegister() {
  const QJsonObject craft{{QStringLiteral("identifikator"), QStringLiteral("080123456")},
                          {QStringLiteral("vrsta"), 2},
                          {QStringLiteral("oib"), QStringLiteral("12345678903")},
                          {QStringLiteral("maticniBroj"), QStringLiteral("080123456")},
                          {QStringLiteral("lokacije"), QJsonArray{41, 42}}};
  const QJsonObject location{{QStringLiteral("naziv"), QStringLiteral("Skladište Đakovo")},
                             {QStringLiteral("naseljeId"), 7},
                             {QStringLiteral("opcinaGradId"), 8},
                             {QStringLiteral("zupanijaId"), 9},
                             {QStringLiteral("ulica"), QStringLiteral("Šumska")},
                             {QStringLiteral("kucniBroj"), QStringLiteral("3a")},
                             {QStringLiteral("opis"), QStringLiteral("Otkup")},
                             {QStringLiteral("lokacijaIzSumpa"), QStringLiteral("nije broj")},
                             {QStringLiteral("aktivan"), 1}};
  return {{QStringLiteral("user"), EOntoUser()},
          {QStringLiteral("token"), EOntoToken()},
          {QStringLiteral("persons"), QJsonArray{craft}},
          {QStringLiteral("locations"), QJsonObject{{QStringLiteral("41"), location}}}};
}

Server::Server(const QString& script, QJsonObject config, const QString& dir) : dir_(dir) {
  if (!MakeCertificate(dir)) return;
  const QDir d(dir);
  const QString tag = QUuid::createUuid().toString(QUuid::Id128);
  log_ = d.filePath(QStringLiteral("standin-") + tag + QStringLiteral(".log"));
  config.insert(QStringLiteral("cert"), d.filePath(QStringLiteral("cert.pem")));
  config.insert(QStringLiteral("key"), d.filePath(QStringLiteral("key.pem")));
  config.insert(QStringLiteral("log"), log_);
  const QString cfgFile = d.filePath(QStringLiteral("standin-") + tag + QStringLiteral(".json"));
  QFile f(cfgFile);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(QJsonDocument(config).toJson());
  f.close();
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(QStringLiteral("python3"),
                 {QStringLiteral(KORVENA_STANDINS_DIR "/") + script, cfgFile});
  if (!process_.waitForStarted(10000)) return;
  // The line may be in the buffer already: a wait would only wait for more.
  QDeadlineTimer deadline(15000);
  while (!deadline.hasExpired()) {
    while (process_.canReadLine()) {
      const QByteArray line = process_.readLine().trimmed();
      if (line.startsWith("PORT ")) {
        port_ = line.mid(5).toInt();
        return;
      }
    }
    if (!process_.waitForReadyRead(int(deadline.remainingTime()))) return;
  }
}

Server::~Server() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

QString Server::CaFile() const {
  return QDir(dir_).filePath(QStringLiteral("cert.pem"));
}

QString Server::Url() const {
  return QStringLiteral("https://127.0.0.1:") + QString::number(port_);
}

QList<QJsonObject> Server::Log() const {
  QList<QJsonObject> out;
  QFile f(log_);
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) out << QJsonDocument::fromJson(line).object();
  return out;
}

}  // namespace standin

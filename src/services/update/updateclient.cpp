#include "services/update/updateclient.h"
#include <sodium.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include "core/sy_secret.h"
#include "core/sy_util_ini.h"
#include "core/sy_util_options.h"
#include "core/sy_util_text.h"

namespace update {

namespace {

// The version file is one short line; a program file is far below this.
constexpr qint64 kMaxVersionFile = 4096;
constexpr qint64 kMaxProgramFile = qint64(1) << 30;

const QString kVersionFile = QStringLiteral("version.txt");

std::optional<qint64> number(const QString& part) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  if (!digits.match(part).hasMatch()) return std::nullopt;
  return part.toLongLong();
}

}  // namespace

QString Version::text() const {
  return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
         QString::number(revision);
}

bool IsNewer(const Version& server, const Version& running) {
  if (server.major != running.major) return server.major > running.major;
  if (server.minor != running.minor) return server.minor > running.minor;
  return server.revision > running.revision;
}

std::optional<Version> ParseVersionText(const QString& text) {
  const QStringList parts = sy_util::SplitText(text.trimmed(), QStringLiteral("."));
  if (parts.size() < 3) return Version{};
  Version v;
  qint64* fields[] = {&v.major, &v.minor, &v.revision};
  for (int i = 0; i < 3; ++i) {
    const auto n = number(parts[i].trimmed());
    if (!n) return std::nullopt;
    *fields[i] = *n;
  }
  return v;
}

Version RunningVersion() {
  return ParseVersionText(QStringLiteral(KORVENA_VERSION)).value_or(Version{});
}

std::optional<Version> FileVersion(const QByteArray& program) {
  static const QRegularExpression four(
      QStringLiteral("^([0-9]{1,9})\\.([0-9]{1,9})\\.([0-9]{1,9})\\.([0-9]{1,9})"));
  const qsizetype markerLength = qsizetype(qstrlen(FileVersionMarker));
  // The marker text also stands alone in the program (this very constant): the version is
  // at the occurrence that numbers follow.
  for (qsizetype at = program.indexOf(FileVersionMarker); at >= 0;
       at = program.indexOf(FileVersionMarker, at + 1)) {
    const auto m = four.match(QString::fromLatin1(program.mid(at + markerLength, 64)));
    if (m.hasMatch())
      return Version{m.captured(1).toLongLong(), m.captured(2).toLongLong(),
                     m.captured(4).toLongLong()};
  }
  return std::nullopt;
}

bool VerifySignature(const QByteArray& data, const QByteArray& signature, const QString& publicKey,
                     QString* error) {
  if (sodium_init() < 0) {
    *error = QStringLiteral("Provjera potpisa nije dostupna.");
    return false;
  }
  const QByteArray key = QByteArray::fromBase64(publicKey.trimmed().toLatin1());
  if (publicKey.trimmed().isEmpty() || key.size() != crypto_sign_PUBLICKEYBYTES) {
    *error = QStringLiteral(
        "Javni ključ za provjeru potpisa nije postavljen ili nije ispravan (ključ "
        "Update_PublicKey u odjeljku [UPDATE] datoteke Options.dat).");
    return false;
  }
  QByteArray sig = signature;
  if (sig.size() != crypto_sign_BYTES) sig = QByteArray::fromBase64(signature.trimmed());
  if (sig.size() != crypto_sign_BYTES ||
      crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(sig.constData()),
                                  reinterpret_cast<const unsigned char*>(data.constData()),
                                  size_t(data.size()),
                                  reinterpret_cast<const unsigned char*>(key.constData())) != 0) {
    *error = QStringLiteral("Potpis preuzete datoteke nije ispravan.");
    return false;
  }
  return true;
}

bool ReplaceFile(const QString& target, const QByteArray& data, QString* error) {
  QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                   QFileDevice::WriteUser | QFileDevice::ExeUser;
  if (QFileInfo::exists(target))
    perms |= QFile::permissions(target) | QFileDevice::ReadOwner | QFileDevice::ExeOwner;
  QSaveFile out(target);
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(data) != data.size() ||
      !out.setPermissions(perms) || !out.commit()) {
    *error = QStringLiteral("Nova datoteka programa nije mogla biti zapisana (") +
             out.errorString() + QStringLiteral(").");
    out.cancelWriting();
    return false;
  }
  return true;
}

Settings ReadSettings() {
  const QString file = sy_util::OptionsFile();
  const auto read = [&](const char* key, const QString& fallback) {
    const QString v = sy_util::ReadIni(QStringLiteral("UPDATE"), QLatin1String(key), file);
    return v.isEmpty() ? fallback : v;
  };
  Settings s;
  s.server.base = read("Update_Server", QStringLiteral("ftp://ftp.nostrel.hr"));
  s.server.username = read("Update_Username", QStringLiteral("nostrel"));
  if (!sy_secret::Unprotect(read("Update_Password", QStringLiteral("hzq7406!mtvrBe$")),
                            &s.server.password, &s.unreadable))
    s.unreadable = QStringLiteral(
                       "Lozinku poslužitelja nadogradnje (Update_Password u "
                       "Options.dat) nije moguće pročitati. ") +
                   s.unreadable;
  s.server.caFile = sy_util::ReadIni(QStringLiteral("OPTIONS"), QStringLiteral("Tls_CaFile"), file);
  s.publicKey = read("Update_PublicKey", QString());
  s.programFile = QCoreApplication::applicationFilePath();
  return s;
}

UpdateClient::UpdateClient(Settings settings, Status status, Log log)
    : s_(std::move(settings)), status_(std::move(status)), log_(std::move(log)) {}

QString UpdateClient::failure(const net::Result& r) {
  if (log_ && !r.detail.isEmpty()) log_(r.withDetail());
  return r.error;
}

QString UpdateClient::RemoteName() const {
  return QFileInfo(s_.programFile).completeBaseName() + QStringLiteral(".EXE");
}

bool UpdateClient::open() {
  if (!s_.unreadable.isEmpty()) {
    show(s_.unreadable);
    return false;
  }
  show(QStringLiteral("Otvaranje konekcije u toku..."));
  const net::Result r = net::Connect(s_.server);
  if (!r.ok) {
    show(QStringLiteral("Greška kod otvaranje konekcije: ") + failure(r));
    return false;
  }
  show(QStringLiteral("Konekcija uspješno otvorena."));
  return true;
}

bool UpdateClient::Check(const Version& running) {
  serverVersion_.reset();
  show(QStringLiteral("Otvaranje konekcije u toku..."));
  connected_ = open();
  if (!connected_) return false;
  const QString remote = s_.folder + kVersionFile;
  QByteArray body;
  const net::Result exists = net::Exists(s_.server, remote);
  if (!exists.ok && exists.notFound) {
    show(QStringLiteral("Greška: na poslužitelju nema datoteke ") + remote);
  } else {
    show(QStringLiteral("Preuzimanje datoteke u toku..."));
    net::Result r = exists.ok ? net::Get(s_.server, remote, &body, kMaxVersionFile) : exists;
    if (r.ok)
      show(QStringLiteral("Preuzimanje datoteke ") + kVersionFile + QStringLiteral(" završeno."));
    else
      show(QStringLiteral("Greška: ") + failure(r));
  }
  show(QStringLiteral("Konekcija zatvorena."));

  const QString text = QString::fromUtf8(body).trimmed();
  show(text);
  std::optional<Version> server = text.isEmpty() ? Version{} : ParseVersionText(text);
  if (!server) {
    show(
        QStringLiteral("Greška: Zapis verzije na poslužitelju nije ispravan (očekuje se "
                       "major.minor.revizija, npr. 1.10.0)."));
    return false;
  }
  serverVersion_ = server;
  if (IsNewer(*server, running)) {
    show(QStringLiteral("Nova verzija programa ") + server->text() +
         QStringLiteral(" je dostupna!"));
    return true;
  }
  show(QStringLiteral("Najnovija verzija programa ") + running.text() +
       QStringLiteral(" već je instalirana na računalu!"));
  return false;
}

bool UpdateClient::Download() {
  if (!open()) return false;
  const QString name = RemoteName();
  show(name);
  const QString remote = s_.folder + name;
  const net::Result exists = net::Exists(s_.server, remote);
  if (!exists.ok && exists.notFound) {
    show(QStringLiteral("Greška: na poslužitelju nema datoteke programa ") + remote);
    return false;
  }
  QString error;
  QByteArray program, signature;
  show(QStringLiteral("Preuzimanje datoteke ") + name + QStringLiteral(" u toku..."));
  net::Result r = exists.ok ? net::Get(s_.server, remote, &program, kMaxProgramFile) : exists;
  if (r.ok) {
    show(QStringLiteral("Preuzimanje datoteke ") + name + QStringLiteral(" završeno."));
    r = net::Get(s_.server, remote + QStringLiteral(".sig"), &signature, 4096);
    if (!r.ok && r.notFound)
      r.error = QStringLiteral("Na poslužitelju nema potpisa datoteke (") + name +
                QStringLiteral(".sig).");
  }
  if (!r.ok) error = failure(r);
  // A file whose signature does not verify never reaches the program folder.
  if (error.isEmpty() && VerifySignature(program, signature, s_.publicKey, &error))
    ReplaceFile(s_.programFile, program, &error);
  if (!error.isEmpty()) {
    show(QStringLiteral("Greška: ") + error + QStringLiteral(" Program nije zamijenjen."));
    return false;
  }
  const Version v = FileVersion(program).value_or(serverVersion_.value_or(Version{}));
  show(QStringLiteral("Instalirana je nova verzija programa ") + v.text() +
       QStringLiteral("\n1. Izađite i ponovno pokrenite program.\n2. Nakon pokretanja programa "
                      "potrebno je izvršiti usklađenje baze podataka (Firma->Baza "
                      "podataka->Struktura baze podataka->Provjera tabela)."));
  return true;
}

}  // namespace update

#include "core/sy_secret.h"
#include <sodium.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryFile>
#include "core/appcontext.h"

namespace sy_secret {

namespace {

const QString kPrefix = QStringLiteral("KVS1:");

QString keyPath() {
  return app().dataDir + QStringLiteral("/korvena.key");
}

bool readKey(QByteArray* key) {
  QFile f(keyPath());
  if (!f.open(QIODevice::ReadOnly)) return false;
  *key = f.read(crypto_secretbox_KEYBYTES + 1);
  return key->size() == crypto_secretbox_KEYBYTES;
}

// Reads the installation key, making it on first use. A new key is written whole under a
// temporary name and linked into place, so two programs starting together agree on one.
bool installationKey(QByteArray* key, bool create) {
  if (sodium_init() < 0) return false;
  if (readKey(key)) return true;
  if (!create || QFile::exists(keyPath())) return false;
  QTemporaryFile tmp(keyPath() + QStringLiteral(".XXXXXX"));
  if (!tmp.open()) return false;
  tmp.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(fresh.data(), size_t(fresh.size()));
  if (tmp.write(fresh) != fresh.size() || !tmp.flush() || fsync(tmp.handle()) != 0) return false;
  link(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(keyPath()).constData());
  sodium_memzero(fresh.data(), size_t(fresh.size()));
  return readKey(key);
}

}  // namespace

bool IsProtected(const QString& stored) {
  return stored.startsWith(kPrefix);
}

bool Protect(const QString& plain, QString* stored) {
  if (plain.isEmpty()) {
    stored->clear();
    return true;
  }
  QByteArray key;
  if (!installationKey(&key, true)) return false;
  const QByteArray message = plain.toUtf8();
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(message.constData()),
                        size_t(message.size()), nonce,
                        reinterpret_cast<const unsigned char*>(key.constData()));
  sodium_memzero(key.data(), size_t(key.size()));
  *stored = kPrefix + QString::fromLatin1(box.toBase64());
  return true;
}

QString Unprotect(const QString& stored) {
  if (!IsProtected(stored)) return stored;
  const QByteArray box = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
  const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  QByteArray key;
  if (box.size() < overhead || !installationKey(&key, false)) return QString();
  QByteArray message(box.size() - overhead, '\0');
  const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
  const bool ok =
      crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                 nonce + crypto_secretbox_NONCEBYTES,
                                 size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                 reinterpret_cast<const unsigned char*>(key.constData())) == 0;
  sodium_memzero(key.data(), size_t(key.size()));
  return ok ? QString::fromUtf8(message) : QString();
}

}  // namespace sy_secret

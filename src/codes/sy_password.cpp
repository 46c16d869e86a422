#include "codes/sy_password.h"
#include <sodium.h>

namespace sy_password {

namespace {
const QLatin1String kPrefix("$argon2id$");
}

QString Hash(const QString& password) {
  if (sodium_init() < 0) return QString();
  // Trimmed as Matches() trims, so a password set with a blank at either end still verifies.
  const QByteArray utf8 = password.trimmed().toUtf8();
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, utf8.constData(), size_t(utf8.size()),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    return QString();
  return QString::fromLatin1(out);
}

bool IsHash(const QString& stored) {
  return stored.trimmed().startsWith(kPrefix);
}

bool Matches(const QString& password, const QString& stored) {
  const QString s = stored.trimmed();
  if (!IsHash(s)) return password.trimmed() == s;
  if (sodium_init() < 0) return false;
  const QByteArray hash = s.toLatin1();
  const QByteArray utf8 = password.trimmed().toUtf8();
  return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), size_t(utf8.size())) == 0;
}

}  // namespace sy_password

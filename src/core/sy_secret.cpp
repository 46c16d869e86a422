#include "core/sy_secret.h"
#include <sodium.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include "core/appcontext.h"

namespace sy_secret {

namespace {

const QString kPrefix = QStringLiteral("KVS1:");
const QString kCompanyPrefix = QStringLiteral("KVC1:");
const QByteArray kExportMagic = QByteArrayLiteral("KORVENA-KLJUC-TVRTKE-1\n");
constexpr qsizetype kIdSize = 32;

const unsigned char* bytes(const QByteArray& a) {
  return reinterpret_cast<const unsigned char*>(a.constData());
}
unsigned char* bytes(QByteArray& a) {
  return reinterpret_cast<unsigned char*>(a.data());
}

// Clears a key when it goes out of scope.
struct KeyBytes {
  QByteArray data;
  ~KeyBytes() {
    if (!data.isEmpty()) sodium_memzero(data.data(), size_t(data.size()));
  }
};

QString libraryText() {
  return QStringLiteral(
      "Biblioteka za zaštitu podataka (libsodium) nije dostupna: instalirajte paket libsodium23.");
}

QString keyPath() {
  return app().dataDir + QStringLiteral("/korvena.key");
}

bool readKeyFile(const QString& path, QByteArray* key) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  *key = f.read(crypto_secretbox_KEYBYTES + 1);
  return key->size() == crypto_secretbox_KEYBYTES;
}

// Writes a key file whole under a temporary name and links it into place, so two programs
// making one at the same time agree on one; false when it cannot be written.
bool writeKeyFile(const QString& path, const QByteArray& key) {
  QTemporaryFile tmp(path + QStringLiteral(".XXXXXX"));
  if (!tmp.open()) return false;
  tmp.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  if (tmp.write(key) != key.size() || !tmp.flush() || fsync(tmp.handle()) != 0) return false;
  link(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData());
  return true;
}

// Reads the installation key, making it on first use.
bool installationKey(QByteArray* key, bool create) {
  if (sodium_init() < 0) return false;
  if (readKeyFile(keyPath(), key)) return true;
  if (!create || QFile::exists(keyPath())) return false;
  KeyBytes fresh{QByteArray(crypto_secretbox_KEYBYTES, '\0')};
  randombytes_buf(fresh.data.data(), size_t(fresh.data.size()));
  if (!writeKeyFile(keyPath(), fresh.data)) return false;
  return readKeyFile(keyPath(), key);
}

QString seal(const QString& prefix, const QByteArray& key, const QString& plain) {
  const QByteArray message = plain.toUtf8();
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
  unsigned char* nonce = bytes(box);
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(message), size_t(message.size()),
                        nonce, bytes(key));
  return prefix + QString::fromLatin1(box.toBase64());
}

bool open(const QByteArray& box, const QByteArray& key, QByteArray* message) {
  const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  if (box.size() < overhead) return false;
  message->resize(box.size() - overhead);
  const unsigned char* nonce = bytes(box);
  return crypto_secretbox_open_easy(bytes(*message), nonce + crypto_secretbox_NONCEBYTES,
                                    size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                    bytes(key)) == 0;
}

bool fail(QString* why, const QString& text) {
  if (why) *why = text;
  return false;
}

// The passphrase's key for an export, Argon2id with the limits of the login passwords.
bool passphraseKey(const QString& passphrase, const QByteArray& salt, QByteArray* key) {
  const QByteArray utf8 = passphrase.toUtf8();
  key->resize(crypto_secretbox_KEYBYTES);
  return crypto_pwhash(bytes(*key), size_t(key->size()), utf8.constData(), size_t(utf8.size()),
                       bytes(salt), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                       crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

}  // namespace

QString MissingCompanyKeyText() {
  return QStringLiteral(
      "Ova radna stanica nema ključ tajni tvrtke, pa zaštićene podatke tvrtke (lozinke, "
      "ključeve i tokene servisa) ne može ni pročitati ni spremiti.\n"
      "Administrator ga prenosi s radne stanice koja ga ima: ondje \"Matični podaci\", "
      "\"Podaci o firmi\", \"Izvoz ključa tajni tvrtke\", a ovdje \"Uvoz ključa tajni "
      "tvrtke\".");
}

bool IsProtected(const QString& stored) {
  return stored.startsWith(kPrefix) || stored.startsWith(kCompanyPrefix);
}

bool IsProtectedForCompany(const QString& stored, const QString& keyId) {
  return !keyId.isEmpty() && stored.startsWith(kCompanyPrefix + keyId + QLatin1Char(':'));
}

bool Protect(const QString& plain, QString* stored) {
  if (plain.isEmpty()) {
    stored->clear();
    return true;
  }
  KeyBytes key;
  if (!installationKey(&key.data, true)) return false;
  *stored = seal(kPrefix, key.data, plain);
  return true;
}

bool ProtectForCompany(const QString& keyId, const QString& plain, QString* stored, QString* why) {
  if (plain.isEmpty()) {
    stored->clear();
    return true;
  }
  if (sodium_init() < 0) return fail(why, libraryText());
  KeyBytes key;
  if (!company_key::ValidId(keyId) || !readKeyFile(company_key::File(keyId), &key.data))
    return fail(why, MissingCompanyKeyText());
  *stored = seal(kCompanyPrefix + keyId + QLatin1Char(':'), key.data, plain);
  return true;
}

bool Unprotect(const QString& stored, QString* plain, QString* why) {
  const bool company = stored.startsWith(kCompanyPrefix);
  if (!company && !stored.startsWith(kPrefix)) {
    *plain = stored;
    return true;
  }
  plain->clear();
  if (sodium_init() < 0) return fail(why, libraryText());
  QByteArray box;
  KeyBytes key;
  if (company) {
    const QString rest = stored.mid(kCompanyPrefix.size());
    const QString id = rest.left(kIdSize);
    if (!company_key::ValidId(id) || rest.mid(kIdSize, 1) != QLatin1String(":"))
      return fail(why, QStringLiteral("Zaštićeni podatak tvrtke je oštećen: upišite ga ponovno."));
    if (!readKeyFile(company_key::File(id), &key.data)) return fail(why, MissingCompanyKeyText());
    box = QByteArray::fromBase64(rest.mid(kIdSize + 1).toLatin1());
  } else {
    if (!installationKey(&key.data, false))
      return fail(why, QStringLiteral("Podatak je zaštićen ključem druge radne stanice ili "
                                      "drugog korisnika: upišite ga ponovno na ovoj."));
    box = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
  }
  QByteArray message;
  if (!open(box, key.data, &message))
    return fail(why, company ? QStringLiteral("Zaštićeni podatak tvrtke ne otvara se ključem tajni "
                                              "tvrtke ove radne stanice: uvezite ispravan ključ "
                                              "tvrtke ili upišite podatak ponovno.")
                             : QStringLiteral("Podatak je zaštićen ključem druge radne stanice ili "
                                              "drugog korisnika: upišite ga ponovno na ovoj."));
  *plain = QString::fromUtf8(message);
  sodium_memzero(message.data(), size_t(message.size()));
  return true;
}

namespace company_key {

bool ValidId(const QString& id) {
  static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
  return hex.match(id).hasMatch();
}

QString NewId() {
  QByteArray raw(kIdSize / 2, '\0');
  randombytes_buf(raw.data(), size_t(raw.size()));
  return QString::fromLatin1(raw.toHex());
}

QString File(const QString& id) {
  return app().dataDir + QStringLiteral("/keys/") + id + QStringLiteral(".key");
}

bool Has(const QString& id) {
  QByteArray key;
  const bool ok = ValidId(id) && readKeyFile(File(id), &key);
  if (!key.isEmpty()) sodium_memzero(key.data(), size_t(key.size()));
  return ok;
}

namespace {

bool keep(const QString& id, const QByteArray& key, QString* why) {
  const QString folder = app().dataDir + QStringLiteral("/keys");
  if (!QDir().mkpath(folder) ||
      !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    return fail(why, QStringLiteral("Mapu ključeva %1 nije moguće napraviti.").arg(folder));
  if (!writeKeyFile(File(id), key) || !Has(id))
    return fail(why, QStringLiteral("Ključ tajni tvrtke nije moguće zapisati u %1.").arg(File(id)));
  return true;
}

}  // namespace

bool Create(const QString& id, QString* why) {
  if (sodium_init() < 0) return fail(why, libraryText());
  if (!ValidId(id)) return fail(why, QStringLiteral("Oznaka ključa tvrtke nije ispravna."));
  KeyBytes fresh{QByteArray(crypto_secretbox_KEYBYTES, '\0')};
  randombytes_buf(fresh.data.data(), size_t(fresh.data.size()));
  return keep(id, fresh.data, why);
}

void Remove(const QString& id) {
  if (ValidId(id)) QFile::remove(File(id));
}

bool Export(const QString& id, const QString& passphrase, const QString& file, QString* why) {
  if (sodium_init() < 0) return fail(why, libraryText());
  KeyBytes key;
  if (!ValidId(id) || !readKeyFile(File(id), &key.data)) return fail(why, MissingCompanyKeyText());
  QByteArray salt(crypto_pwhash_SALTBYTES, '\0');
  randombytes_buf(salt.data(), size_t(salt.size()));
  KeyBytes wrap;
  if (!passphraseKey(passphrase, salt, &wrap.data))
    return fail(why, QStringLiteral("Za izvoz ključa nema dovoljno memorije."));
  // The id travels inside the box too, so a file whose visible id was changed does not open.
  KeyBytes message{id.toLatin1() + key.data};
  QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.data.size(),
                 '\0');
  unsigned char* nonce = bytes(box);
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(message.data),
                        size_t(message.data.size()), nonce, bytes(wrap.data));
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly))
    return fail(why, QStringLiteral("Datoteku %1 nije moguće zapisati.").arg(file));
  out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  out.write(kExportMagic + id.toLatin1() + salt + box);
  if (!out.commit())
    return fail(why, QStringLiteral("Datoteku %1 nije moguće zapisati.").arg(file));
  return true;
}

bool Import(const QString& file, const QString& passphrase, const QString& expectedId,
            QString* why) {
  if (sodium_init() < 0) return fail(why, libraryText());
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly))
    return fail(why, QStringLiteral("Datoteku %1 nije moguće pročitati.").arg(file));
  const qsizetype boxSize =
      crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + kIdSize + crypto_secretbox_KEYBYTES;
  const qsizetype size = kExportMagic.size() + kIdSize + crypto_pwhash_SALTBYTES + boxSize;
  const QByteArray all = in.read(size + 1);
  const QString notAKey =
      QStringLiteral("Datoteka %1 nije izvezeni ključ tajni tvrtke ili je oštećena.").arg(file);
  if (all.size() != size || !all.startsWith(kExportMagic)) return fail(why, notAKey);
  const QString id = QString::fromLatin1(all.mid(kExportMagic.size(), kIdSize));
  if (!ValidId(id)) return fail(why, notAKey);
  if (id != expectedId)
    return fail(why, QStringLiteral("Datoteka %1 sadrži ključ druge tvrtke, a ne ove.").arg(file));
  const QByteArray salt = all.mid(kExportMagic.size() + kIdSize, crypto_pwhash_SALTBYTES);
  const QByteArray box = all.right(boxSize);
  KeyBytes wrap;
  if (!passphraseKey(passphrase, salt, &wrap.data))
    return fail(why, QStringLiteral("Za uvoz ključa nema dovoljno memorije."));
  KeyBytes message;
  if (!open(box, wrap.data, &message.data))
    return fail(why, QStringLiteral("Lozinka izvezenog ključa nije ispravna."));
  if (message.data.left(kIdSize) != id.toLatin1()) return fail(why, notAKey);
  KeyBytes key{message.data.mid(kIdSize)};
  if (Has(id)) {
    KeyBytes present;
    readKeyFile(File(id), &present.data);
    if (present.data == key.data) return true;
    return fail(why, QStringLiteral("Ova radna stanica već ima drugi ključ tvrtke s istom "
                                    "oznakom (%1): uvoz bi ga zamijenio i ono što je njime "
                                    "zaštićeno ne bi se više moglo pročitati.")
                         .arg(File(id)));
  }
  return keep(id, key.data, why);
}

}  // namespace company_key

}  // namespace sy_secret

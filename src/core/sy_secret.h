#pragma once
#include <QString>

// Secrets that must stand in plain files (the mail password of "Options.dat"): encrypted
// with the installation key, a random key in the per-user data folder that only its owner
// can read. A stored value that is not in the protected form is a plain secret of an older
// file and is taken as it is.
namespace sy_secret {

// The protected form "KVS1:" + Base64 of nonce and ciphertext; an empty text stays empty.
// False when the installation key cannot be made or read (nothing is then to be written).
bool Protect(const QString& plain, QString* stored);
// The plain secret of a stored value; empty for a protected value that does not decrypt
// with this installation's key.
QString Unprotect(const QString& stored);
bool IsProtected(const QString& stored);

}  // namespace sy_secret

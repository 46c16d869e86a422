#pragma once
#include <QString>

// User passwords as stored in SUSR_PAS: Argon2id hashes in the libsodium text form
// ("$argon2id$..."). A stored value without that mark is a plain password of an older
// version.
namespace sy_password {

// Blanks at either end of a password do not count, neither when it is hashed nor when it
// is checked.
// The hash of a password; empty when hashing failed (out of memory).
QString Hash(const QString& password);
bool IsHash(const QString& stored);
// True when the password belongs to the stored value: a hash verifies, a plain value must
// be equal (both trimmed).
bool Matches(const QString& password, const QString& stored);

}  // namespace sy_password

#pragma once
#include <QString>

// Secrets kept encrypted with a key that never stands beside them.
//
// Secrets of plain per-user files (the mail password of "Options.dat", the password of a
// server company in "Details.stf") use the installation key: a random key in the per-user
// data folder that only its owner can read. Secrets of a company's database (certificate
// passwords, the intermediaries' keys, tokens) use the company key: a random key kept in the
// data folder of each workstation of the company ("keys/<id>.key"), named by an id the
// database holds; a copy of the database alone opens none of them. The administrator brings
// the company key to another workstation as a file protected by a passphrase.
//
// A stored value that is in neither protected form is a plain secret of an older file or
// database and is taken as it is.
namespace sy_secret {

// The installation key's form "KVS1:" + Base64 of nonce and ciphertext; an empty text stays
// empty. False when the installation key cannot be made or read (nothing is then to be
// written).
bool Protect(const QString& plain, QString* stored);
// The company key's form "KVC1:" + key id + ":" + Base64 of nonce and ciphertext; an empty
// text stays empty. False with a Croatian reason when this workstation has no key of that id.
bool ProtectForCompany(const QString& keyId, const QString& plain, QString* stored,
                       QString* why = nullptr);

// The plain secret of a stored value (a plain value as it is). False when it cannot be read
// here, with a Croatian reason saying what to do; the caller then stops, never going on
// with an empty secret.
bool Unprotect(const QString& stored, QString* plain, QString* why = nullptr);

// Either protected form.
bool IsProtected(const QString& stored);
// Protected with the company key of that id.
bool IsProtectedForCompany(const QString& stored, const QString& keyId);

// The company keys of this workstation.
namespace company_key {

// A key id as the database holds it: 32 lower-case hexadecimal digits.
bool ValidId(const QString& id);
QString NewId();
// The key's file in the data folder.
QString File(const QString& id);
bool Has(const QString& id);
// Makes a new random key under a new id; false with a reason when it cannot be written.
bool Create(const QString& id, QString* why);
// Removes the key of an id that the database did not take.
void Remove(const QString& id);

// Writes the key of the id to the file, encrypted with a key derived from the passphrase
// (Argon2id). False with a Croatian reason.
bool Export(const QString& id, const QString& passphrase, const QString& file, QString* why);
// Reads an exported key with the passphrase and keeps it on this workstation. The file must
// hold the key of expectedId (the company's). False with a Croatian reason: a wrong
// passphrase, another company's key, a damaged file.
bool Import(const QString& file, const QString& passphrase, const QString& expectedId,
            QString* why);

}  // namespace company_key

// The reason given when this workstation lacks the company key.
QString MissingCompanyKeyText();

}  // namespace sy_secret

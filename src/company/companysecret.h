#pragma once
#include <QString>

class DbConnection;

// The company key of the open company's database: the database holds only the key's id
// (SCFG "FIRMAKLJUCTAJNI", no secret), each workstation its own copy of the key in its data
// folder (sy_secret::company_key). The first workstation that protects a secret of a company
// without an id makes the key and the id; every other one gets the key from the administrator
// (Export on the first, Import on the other).
namespace company_secret {

inline constexpr const char* kIdKey = "FIRMAKLJUCTAJNI";

// The id of the company's key; empty when the company has none yet. False with the engine's
// reason when the settings cannot be read.
bool KeyId(DbConnection& conn, QString* id, QString* error);

// The protected form of a company secret (empty stays empty), making the company's key when
// the company has none. False with a Croatian reason (this workstation lacks the key, the
// settings cannot be written); the engine's text goes to the error log.
bool Protect(DbConnection& conn, const QString& plain, QString* stored, QString* why);

// True when the stored value is already protected with the company's key (nothing to redo).
bool IsCurrent(DbConnection& conn, const QString& stored);

// The administrator's two steps, each false with a Croatian reason. Export writes the key of
// the company to a file protected by the passphrase (at least 8 characters); Import keeps the
// key of such a file on this workstation when the file holds this company's key.
bool Export(DbConnection& conn, const QString& file, const QString& passphrase, QString* why);
bool Import(DbConnection& conn, const QString& file, const QString& passphrase, QString* why);

}  // namespace company_secret

#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class DbConnection;

// What the company's settings dialogs share: the single rows of DCFG and CERT and the
// keys of SCFG, read and written by column or key names the program itself gives (each
// checked against the table's definition), and the secrets among them kept protected with
// the company key.
namespace settings_row {

using Values = QHash<QString, QVariant>;

// The width of a text column of a table's definition; 0 for any other column or none.
int Width(const QString& table, const QString& column);
// Every text of the values cut to the width of its column.
void CutToWidth(const QString& table, Values& values);

// The first row of the table (DCFG or CERT): fields by upper-case name. False with error
// when the read failed; an empty result when the table has no row.
bool FirstRow(DbConnection& conn, const QString& table, Values* row, QString* error);

// Writes the values into the table's first row, in the caller's transaction: DCFG only
// when it has its row (the login makes it); CERT gets its row, every column at its empty
// value, when it has none. A name that is no column of the table fails.
bool WriteFirstRow(DbConnection& conn, const QString& table, const Values& values, QString* error);

// The SCFG values of the keys, as text (a missing key is absent from the result).
bool ReadScfg(DbConnection& conn, const QStringList& keys, Values* values, QString* error);
// Writes one key, in the caller's transaction.
bool PutScfg(DbConnection& conn, const QString& key, const QString& value);

// An address of a web service: empty, or beginning with "https://" or "http://".
bool IsWebAddress(const QString& address);

// The protected form of a secret with the company key (empty stays empty); false with a
// Croatian reason when this workstation cannot protect it.
bool Protect(DbConnection& conn, const QString& plain, QString* stored, QString* why);
// The plain secret of a stored value; a plain value of an older database is taken as it is.
// False with a Croatian reason saying what to do when it cannot be read here.
bool Reveal(const QVariant& stored, QString* plain, QString* why);
// True when a stored secret needs writing again with the company key: a plain value, or one
// of an older installation key that this workstation can still read.
bool NeedsProtecting(DbConnection& conn, const QString& stored);

// Puts written DCFG columns and SCFG keys that the session keeps into the session.
void ToSession(const Values& dcfg, const Values& scfg);

}  // namespace settings_row

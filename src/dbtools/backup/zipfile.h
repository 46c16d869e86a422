#pragma once
#include <QPair>
#include <QString>
#include <QVector>

// Zip archives of the backup, written with minizip.
namespace zip_file {

// One file to pack: its name in the archive and where it is.
struct Entry {
  QString name;
  QString path;
};

// Writes a new archive of the files (deflated, zip64 for large ones). False, with the
// reason, on any failure (a file that cannot be read, a full disk); the archive is then
// incomplete and the caller removes it.
bool Write(const QString& archive, const QVector<Entry>& entries, QString* error);

// Reads the whole archive back: every entry's data against its checksum and its size
// against the file it was made from. False, with the reason, when it does not hold them.
bool Verify(const QString& archive, const QVector<Entry>& entries, QString* error);

}  // namespace zip_file

#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// "Recents.dat", the list of known companies: blocks of "KEY=value" lines, each block up to
// and including its COMPANYDEF line (the bracketed headers are not read), windows-1250 text
// (a file with a UTF-8 or UTF-16 byte-order mark is read in its own encoding). The one
// reader and writer of the file.
namespace sy_util {

// The keys of a block in the order of the file; an entry holds one value per key, in this
// order. The TLS keys of a server entry are written only when they hold a value.
enum RecentKey {
  RecentNaz,
  RecentPath,
  RecentProvider,
  RecentDriver,
  RecentDataSource,
  RecentInitCatalog,
  RecentUserName,
  RecentPassword,
  RecentSslMode,
  RecentSslRootCert,
  RecentArhiva,
  RecentDef,
  RecentKeyCount
};
const char* RecentKeyName(int key);

using RecentEntry = QStringList;  // RecentKeyCount values

// The lines of the file, decoded; none for a missing or unreadable file.
QStringList RecentLines(const QString& file);
// Every block of the lines, those without a name included. A key is recognised only in
// capitals at the start of a line and followed by "=" (blanks around it allowed); the
// value is the rest of the line without the blanks around it. A key repeated in a block
// keeps its last value; a missing one is empty. A last block without COMPANYDEF counts.
QVector<RecentEntry> ParseRecents(const QStringList& lines);
inline QVector<RecentEntry> ReadRecents(const QString& file) {
  return ParseRecents(RecentLines(file));
}

// Writes the entries as blocks "[RECENTn]" in windows-1250, replacing the file only when the
// new one is complete. A value that would not read back as written (a control character
// such as a line break, which could add keys or blocks, or more than 749 characters) is
// refused and nothing is written; so is a value windows-1250 cannot hold. An empty list is
// written as one block without values. False, with the reason in error, when nothing
// was written.
bool WriteRecents(const QString& file, const QVector<RecentEntry>& entries,
                  QString* error = nullptr);

}  // namespace sy_util

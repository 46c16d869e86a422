#pragma once
#include <QByteArray>
#include <QString>

namespace exchange {

// Reads the entries of a zip file (a workbook) one at a time. Entries are inflated as
// they are read, and an entry that inflates far beyond its compressed size or past the
// size limit is refused, so a small crafted file cannot fill the memory or the disk.
class ZipArchive {
 public:
  // The most one entry may inflate to.
  static constexpr qint64 kMaxEntryBytes = qint64(2) << 30;
  // Past this many bytes an entry may be at most kMaxRatio times its compressed size.
  static constexpr qint64 kRatioFrom = qint64(16) << 20;
  static constexpr qint64 kMaxRatio = 500;

  ZipArchive() = default;
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // False when the file is no zip archive (also a cut-off one).
  bool open(const QString& path);
  void close();
  bool has(const QString& name);
  // Opens an entry for read() (name without regard to case); false when it is missing.
  bool openEntry(const QString& name);
  // Up to size bytes of the open entry; 0 at its end, -1 on a failure (error() says it).
  int read(char* buffer, int size);
  // The whole entry at most limit bytes long; false when missing, damaged or too large.
  bool readAll(const QString& name, QByteArray& out, qint64 limit);
  // Progress through the open entry, 0 to 100, by the compressed bytes consumed.
  int entryProgress() const;
  const QString& error() const { return error_; }

 private:
  void closeEntry();
  void* zip_ = nullptr;
  bool entryOpen_ = false;
  qint64 compressed_ = 0;
  qint64 declared_ = 0;
  qint64 inflated_ = 0;
  QString error_;
};

}  // namespace exchange

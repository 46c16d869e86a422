#include "dbtools/exchange/ziparchive.h"
#include <unzip.h>
#include <QFile>

namespace exchange {

ZipArchive::~ZipArchive() {
  close();
}

bool ZipArchive::open(const QString& path) {
  close();
  error_.clear();
  const QByteArray native = QFile::encodeName(path);
  zip_ = unzOpen64(native.constData());
  if (!zip_) {
    error_ = QStringLiteral("datoteka nije ispravna zip arhiva (oštećena ili nepotpuna)");
    return false;
  }
  return true;
}

void ZipArchive::close() {
  closeEntry();
  if (zip_) unzClose(zip_);
  zip_ = nullptr;
}

void ZipArchive::closeEntry() {
  if (entryOpen_ && zip_) unzCloseCurrentFile(zip_);
  entryOpen_ = false;
}

bool ZipArchive::has(const QString& name) {
  closeEntry();
  return zip_ && unzLocateFile(zip_, name.toUtf8().constData(), 2) == UNZ_OK;
}

bool ZipArchive::openEntry(const QString& name) {
  closeEntry();
  if (!zip_ || unzLocateFile(zip_, name.toUtf8().constData(), 2) != UNZ_OK) {
    error_ = QStringLiteral("u arhivi nema dijela %1").arg(name);
    return false;
  }
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
      unzOpenCurrentFile(zip_) != UNZ_OK) {
    error_ = QStringLiteral("dio %1 arhive ne može se pročitati").arg(name);
    return false;
  }
  entryOpen_ = true;
  compressed_ = qint64(info.compressed_size);
  declared_ = qint64(info.uncompressed_size);
  inflated_ = 0;
  return true;
}

int ZipArchive::read(char* buffer, int size) {
  if (!entryOpen_) return -1;
  const int n = unzReadCurrentFile(zip_, buffer, unsigned(size));
  if (n < 0) {
    error_ = QStringLiteral("arhiva je oštećena ili nepotpuna");
    return -1;
  }
  inflated_ += n;
  if (inflated_ > kMaxEntryBytes ||
      (inflated_ > kRatioFrom && inflated_ > kMaxRatio * std::max<qint64>(compressed_, 1))) {
    error_ = QStringLiteral("arhiva se raspakira u nerazmjerno mnogo podataka (zip bomba)");
    return -1;
  }
  if (n == 0) {
    const int rc = unzCloseCurrentFile(zip_);
    entryOpen_ = false;
    if (rc != UNZ_OK) {
      error_ = QStringLiteral("arhiva je oštećena (neispravan CRC)");
      return -1;
    }
  }
  return n;
}

bool ZipArchive::readAll(const QString& name, QByteArray& out, qint64 limit) {
  out.clear();
  if (!openEntry(name)) return false;
  char buf[65536];
  for (;;) {
    const int n = read(buf, sizeof buf);
    if (n < 0) return false;
    if (n == 0) return true;
    if (out.size() + n > limit) {
      closeEntry();
      error_ = QStringLiteral("dio %1 arhive je prevelik").arg(name);
      return false;
    }
    out.append(buf, n);
  }
}

int ZipArchive::entryProgress() const {
  if (declared_ <= 0) return 0;
  return int(std::min<qint64>(100, inflated_ * 100 / declared_));
}

}  // namespace exchange

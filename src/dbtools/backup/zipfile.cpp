#include "dbtools/backup/zipfile.h"
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <vector>

namespace zip_file {

namespace {
constexpr qint64 kChunk = 1 << 20;

zip_fileinfo infoOf(const QFileInfo& file) {
  zip_fileinfo zi{};
  const QDateTime t = file.lastModified();
  zi.tmz_date.tm_sec = uInt(t.time().second());
  zi.tmz_date.tm_min = uInt(t.time().minute());
  zi.tmz_date.tm_hour = uInt(t.time().hour());
  zi.tmz_date.tm_mday = uInt(t.date().day());
  zi.tmz_date.tm_mon = uInt(t.date().month() - 1);
  zi.tmz_date.tm_year = uInt(t.date().year());
  return zi;
}
}  // namespace

bool Write(const QString& archive, const QVector<Entry>& entries, QString* error) {
  const QByteArray path = QFile::encodeName(archive);
  zipFile zf = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
  if (!zf) {
    *error = QStringLiteral("Datoteka %1 nije otvorena za pisanje.").arg(archive);
    return false;
  }
  bool ok = true;
  std::vector<char> buffer(kChunk);
  for (const Entry& e : entries) {
    QFile in(e.path);
    if (!in.open(QIODevice::ReadOnly)) {
      *error = QStringLiteral("Datoteka %1 nije pročitana: %2").arg(e.path, in.errorString());
      ok = false;
      break;
    }
    const zip_fileinfo zi = infoOf(QFileInfo(e.path));
    const QByteArray name = e.name.toUtf8();
    if (zipOpenNewFileInZip64(zf, name.constData(), &zi, nullptr, 0, nullptr, 0, nullptr,
                              Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1) != ZIP_OK) {
      *error = QStringLiteral("Zapis %1 nije započet u %2.").arg(e.name, archive);
      ok = false;
      break;
    }
    for (;;) {
      const qint64 n = in.read(buffer.data(), kChunk);
      if (n < 0) {
        *error = QStringLiteral("Datoteka %1 nije pročitana: %2").arg(e.path, in.errorString());
        ok = false;
      } else if (n > 0 && zipWriteInFileInZip(zf, buffer.data(), unsigned(n)) != ZIP_OK) {
        *error = QStringLiteral("Zapisivanje u %1 nije uspjelo (disk je možda pun).").arg(archive);
        ok = false;
      }
      if (!ok || n == 0) break;
    }
    if (zipCloseFileInZip(zf) != ZIP_OK && ok) {
      *error = QStringLiteral("Zapisivanje u %1 nije uspjelo (disk je možda pun).").arg(archive);
      ok = false;
    }
    if (!ok) break;
  }
  if (zipClose(zf, nullptr) != ZIP_OK && ok) {
    *error = QStringLiteral("Zapisivanje u %1 nije uspjelo (disk je možda pun).").arg(archive);
    ok = false;
  }
  return ok;
}

bool Verify(const QString& archive, const QVector<Entry>& entries, QString* error) {
  const QByteArray path = QFile::encodeName(archive);
  unzFile uf = unzOpen64(path.constData());
  if (!uf) {
    *error = QStringLiteral("Datoteka %1 nije ispravna ZIP datoteka.").arg(archive);
    return false;
  }
  bool ok = true;
  std::vector<char> buffer(kChunk);
  for (const Entry& e : entries) {
    const QByteArray name = e.name.toUtf8();
    if (unzLocateFile(uf, name.constData(), 1) != UNZ_OK || unzOpenCurrentFile(uf) != UNZ_OK) {
      *error = QStringLiteral("U datoteci %1 nema zapisa %2.").arg(archive, e.name);
      ok = false;
      break;
    }
    qint64 total = 0;
    int n = 0;
    while ((n = unzReadCurrentFile(uf, buffer.data(), unsigned(kChunk))) > 0) total += n;
    // Closing an entry read to its end checks its CRC.
    const int closed = unzCloseCurrentFile(uf);
    if (n < 0 || closed != UNZ_OK || total != QFileInfo(e.path).size()) {
      *error = QStringLiteral("Zapis %1 u datoteci %2 nije ispravan.").arg(e.name, archive);
      ok = false;
      break;
    }
  }
  unzClose(uf);
  return ok;
}

}  // namespace zip_file

#include "dbtools/reckoning/sy_dbimport_image_logic.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "company/dbconnection.h"
#include "core/sy_util_text.h"
#include "dbtools/exchange/tableimport.h"

namespace sy_dbimport_image_logic {

namespace {
constexpr int kCode = 25, kPicture = 120, kPath = 255;
constexpr qint64 kMaxBytes = qint64(256) << 20;
}  // namespace

QStringList ListFolder(const QString& folder) {
  QStringList names;
  for (const QFileInfo& fi : QDir(folder).entryInfoList(
           QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted))
    names << fi.fileName();
  return names;
}

Target TargetOf(const QString& fileName, int customerProfile) {
  const QFileInfo fi(fileName);
  QString base = fi.suffix().isEmpty()
                     ? fi.fileName()
                     : fi.fileName().left(fi.fileName().size() - fi.suffix().size() - 1);
  Target t{base, 1};
  if (customerProfile == 14 && base.size() >= 2) {
    t.position = base.right(1).toInt();
    t.code = base.left(base.size() - 2);
  }
  return t;
}

bool ImportFile(DbConnection& company, DbConnection& pictures, const QString& folder,
                const QString& name, int pvar_call, int customerProfile, const QDateTime& now,
                Outcome* outcome, QString* error) {
  *outcome = Outcome::Skipped;
  const QString full = QDir(folder).filePath(name);
  const QFileInfo fi(full);
  const QString root = QFileInfo(folder).canonicalFilePath();
  const QString real = fi.canonicalFilePath();
  if (!fi.isFile() || root.isEmpty() || !real.startsWith(root + QLatin1Char('/'))) return true;
  Target t = TargetOf(name, customerProfile);
  DbResult art;
  const bool byPath = pvar_call == 2;
  if (!company.query(byPath ? QStringLiteral("SELECT DART_SIF FROM DART WHERE DART_PICTURE = ?")
                            : QStringLiteral("SELECT DART_SIF FROM DART WHERE DART_SIF = ?"),
                     {byPath ? sy_util::FixLen(full, kPicture) : sy_util::FixLen(t.code, kCode)},
                     art)) {
    *error = company.lastError();
    return false;
  }
  if (art.rows.isEmpty()) {
    *outcome = Outcome::NoArticle;
    return true;
  }
  if (byPath) t.code = art.rows.front().front().toString().trimmed();
  QFile f(full);
  if (f.size() > kMaxBytes || !f.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Datoteka %1 se ne može pročitati.").arg(full);
    return false;
  }
  const QByteArray bytes = f.readAll();
  const QString stamp = now.toString(QStringLiteral("yyyyMMddHHmmss"));
  const QString code = t.code.left(kCode);
  const bool sameDb = &company == &pictures;
  DbTransaction txPictures(pictures);
  DbResult img;
  if (!pictures.query(QStringLiteral("SELECT AUTOID FROM DIMG WHERE DIMG_ART = ? AND DIMG_POZ = ? "
                                     "ORDER BY DIMG_ART, DIMG_POZ, AUTOID"),
                      {code, t.position}, img)) {
    *error = pictures.lastError();
    return false;
  }
  if (!img.rows.isEmpty()) {
    if (!pictures.exec(
            QStringLiteral("UPDATE DIMG SET DIMG_PUT = ?, DIMG_LEN = ?, DIMG_IMG = ?, "
                           "DIMG_TIMESTAMP = ? WHERE AUTOID = ?"),
            {full.left(kPath), int(bytes.size()), bytes, stamp, img.rows.front().front()}) ||
        !txPictures.commit()) {
      *error = pictures.lastError();
      return false;
    }
    *outcome = Outcome::Replaced;
    return true;
  }
  if (!exchange::InsertWithDefaults(pictures, QStringLiteral("DIMG"),
                                    {{"DIMG_ART", code},
                                     {"DIMG_POZ", t.position},
                                     {"DIMG_PUT", full.left(kPath)},
                                     {"DIMG_LEN", int(bytes.size())},
                                     {"DIMG_IMG", bytes},
                                     {"DIMG_TIMESTAMP", stamp}},
                                    error))
    return false;
  // With a separate picture database the article is written once the picture is stored.
  if (!sameDb && !txPictures.commit()) {
    *error = pictures.lastError();
    return false;
  }
  DbTransaction txCompany(company);
  if (!company.exec(QStringLiteral("UPDATE DART SET DART_PICTURE = ?, DART_TIMESTAMP = ? WHERE "
                                   "DART_SIF = ?"),
                    {full.left(kPicture), stamp, code}) ||
      !txCompany.commit() || (sameDb && !txPictures.commit())) {
    *error = company.lastError();
    return false;
  }
  *outcome = Outcome::Added;
  return true;
}

}  // namespace sy_dbimport_image_logic

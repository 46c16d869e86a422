#include "dbtools/attachments/dregattachments.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"

namespace dreg {

namespace {
constexpr int kMaxFile = 255;
// The largest attachment stored: a file of a document, never a disk image.
constexpr qint64 kMaxBytes = qint64(256) << 20;
}  // namespace

std::unique_ptr<Recordset> NewTmpDreg() {
  auto rs = std::make_unique<Recordset>();
  RsFields f = rs->Fields();
  f.Append(QStringLiteral("DREG_TIP"), AdoType::VarWChar, 20);
  f.Append(QStringLiteral("DREG_ID"), AdoType::VarWChar, 50);
  f.Append(QStringLiteral("DREG_ORDER"), AdoType::Integer);
  f.Append(QStringLiteral("DREG_FILE"), AdoType::VarWChar, kMaxFile);
  f.Append(QStringLiteral("DREG_DATALEN"), AdoType::Integer);
  f.Append(QStringLiteral("DREG_TIMESTAMP"), AdoType::VarWChar, 20);
  rs->Open();
  return rs;
}

int NextOrder(Recordset& tmp) {
  const int n = tmp.VisibleRowCount();
  if (n == 0) return 1;
  const QVariant v = tmp.ValueAt(n - 1, tmp.FieldIndex(QStringLiteral("DREG_ORDER")));
  return (v.isValid() ? v.toInt() : 0) + 1;
}

QString Stamp(const QDateTime& when) {
  return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

bool WriteRow(Recordset& tmp, bool add, int order, const QString& file, int length,
              const QDateTime& when) {
  if (add) {
    if (!tmp.AddNew()) return false;
    sy_util::RsSetDefaults(tmp);
  }
  return tmp.Fields(QStringLiteral("DREG_ORDER")).SetValue(order) &&
         tmp.Fields(QStringLiteral("DREG_FILE")).SetValue(file.left(kMaxFile)) &&
         tmp.Fields(QStringLiteral("DREG_DATALEN")).SetValue(length) &&
         tmp.Fields(QStringLiteral("DREG_TIMESTAMP")).SetValue(Stamp(when)) && tmp.Update();
}

Viewer ViewerFor(const QString& fileName) {
  const QString end = fileName.right(3).toUpper();
  if (end == QLatin1String("PDF")) return Viewer::Pdf;
  if (end == QLatin1String("XML")) return Viewer::Xml;
  return Viewer::Picture;
}

Viewer PdfOrPicture(const QString& fileName) {
  return ViewerFor(fileName) == Viewer::Pdf ? Viewer::Pdf : Viewer::Picture;
}

SyLibClsDataBase* RegistryDatabase() {
  return app().session.settings.KVDATDREG == 1 ? app().dbRegistry : app().dbCompany;
}

QString RegistryTable(const QString& year) {
  if (year.size() != 4) return {};
  for (const QChar c : year)
    if (!c.isDigit()) return {};
  return QStringLiteral("DREG") + year;
}

bool IsRegularFile(const QString& path) {
  const QFileInfo fi(path);
  return !path.isEmpty() && fi.exists() && fi.isFile();
}

namespace {

// The bytes of a new attachment: a regular file of at most kMaxBytes.
bool readFile(const QString& file, QByteArray* bytes, QString* error) {
  if (!IsRegularFile(file)) {
    *error = QStringLiteral("Prilog %1 nije datoteka koja se može pročitati.").arg(file);
    return false;
  }
  QFile f(file);
  if (f.size() > kMaxBytes || !f.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("Prilog %1 se ne može pročitati.").arg(file);
    return false;
  }
  if (bytes) *bytes = f.readAll();
  return true;
}

}  // namespace

QString FileToShow(const QString& tip, const QString& id, int order, const QString& file,
                   int length) {
  if (length > 0) {
    SyLibClsDataBase* db = RegistryDatabase();
    if (!db || !app().company) return {};
    QString error;
    return StoredCopy(*db, app().company->CompanyGod, tip, id, order, file, &error);
  }
  return IsRegularFile(file) ? file : QString();
}

bool CheckNewFiles(Recordset& tmp, QString* error) {
  const int fFile = tmp.FieldIndex(QStringLiteral("DREG_FILE"));
  const int fLen = tmp.FieldIndex(QStringLiteral("DREG_DATALEN"));
  for (int r = 0; r < tmp.VisibleRowCount(); ++r)
    if (tmp.ValueAt(r, fLen).toInt() <= 0 &&
        !readFile(tmp.ValueAt(r, fFile).toString(), nullptr, error))
      return false;
  return true;
}

bool DeleteDocument(SyLibClsDataBase& db, const QString& year, const QString& tip,
                    const QString& id, QString* error) {
  const QString table = RegistryTable(year);
  if (table.isEmpty()) {
    *error = QStringLiteral("Poslovna godina nije ispravna.");
    return false;
  }
  // No registry table of the year: nothing was ever attached.
  if (!db.Connection().tables().contains(table, Qt::CaseInsensitive)) return true;
  if (db.Connection().exec(
          QStringLiteral("DELETE FROM %1 WHERE DREG_TIP = ? AND DREG_ID = ?").arg(table),
          {tip, id}))
    return true;
  *error = db.Connection().lastError();
  return false;
}

QString StoredCopy(SyLibClsDataBase& db, const QString& year, const QString& tip, const QString& id,
                   int order, const QString& file, QString* error) {
  error->clear();
  const QString table = RegistryTable(year);
  if (table.isEmpty()) {
    *error = QStringLiteral("Poslovna godina nije ispravna.");
    return {};
  }
  DbResult r;
  if (!db.Connection().query(
          QStringLiteral("SELECT DREG_DATABINARY FROM %1 WHERE DREG_TIP = ? AND DREG_ID = ? AND "
                         "DREG_ORDER = ? AND DREG_FILE = ?")
              .arg(table),
          {tip, id, order, file}, r)) {
    *error = db.Connection().lastError();
    return {};
  }
  if (r.rows.isEmpty()) return {};
  const QString dir = QDir(app().dataDir).filePath(QStringLiteral("TEMP"));
  QDir().mkpath(dir);
  const QString ext = QFileInfo(file).suffix();
  const QString path = QDir(dir).filePath(QStringLiteral("DREGFILE.") +
                                          (ext.isEmpty() ? QStringLiteral("TMP") : ext));
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(r.rows.front().front().toByteArray()) < 0 ||
      !out.commit()) {
    *error = QStringLiteral("Datoteka %1 se ne može zapisati.").arg(path);
    return {};
  }
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  return path;
}

bool LoadDocument(SyLibClsDataBase& db, const QString& year, const QString& tip, const QString& id,
                  Recordset& tmp, QString* error) {
  const QString table = RegistryTable(year);
  if (table.isEmpty()) {
    *error = QStringLiteral("Poslovna godina nije ispravna.");
    return false;
  }
  DbResult r;
  if (!db.Connection().query(QStringLiteral("SELECT DREG_ORDER, DREG_FILE, DREG_DATALEN, "
                                            "DREG_TIMESTAMP FROM %1 WHERE DREG_TIP = ? AND "
                                            "DREG_ID = ? ORDER BY DREG_ORDER, AUTOID")
                                 .arg(table),
                             {tip, id}, r)) {
    *error = db.Connection().lastError();
    return false;
  }
  while (tmp.VisibleRowCount() > 0) {
    tmp.MoveFirst();
    if (!tmp.Delete()) break;
    tmp.MoveNext();
  }
  for (const auto& row : r.rows) {
    if (!tmp.AddNew() || !tmp.Fields(QStringLiteral("DREG_TIP")).SetValue(tip) ||
        !tmp.Fields(QStringLiteral("DREG_ID")).SetValue(id) ||
        !tmp.Fields(QStringLiteral("DREG_ORDER")).SetValue(row[0]) ||
        !tmp.Fields(QStringLiteral("DREG_FILE")).SetValue(row[1]) ||
        !tmp.Fields(QStringLiteral("DREG_DATALEN")).SetValue(row[2]) ||
        !tmp.Fields(QStringLiteral("DREG_TIMESTAMP")).SetValue(row[3]) || !tmp.Update()) {
      *error = tmp.LastError();
      return false;
    }
  }
  if (tmp.VisibleRowCount() > 0) tmp.MoveFirst();
  return true;
}

bool SaveDocument(SyLibClsDataBase& db, const QString& year, const QString& tip, const QString& id,
                  Recordset& tmp, QString* error) {
  const QString table = RegistryTable(year);
  if (table.isEmpty()) {
    *error = QStringLiteral("Poslovna godina nije ispravna.");
    return false;
  }
  DbConnection& c = db.Connection();
  if (tmp.VisibleRowCount() == 0 && !c.tables().contains(table, Qt::CaseInsensitive)) return true;
  const int fOrder = tmp.FieldIndex(QStringLiteral("DREG_ORDER"));
  const int fFile = tmp.FieldIndex(QStringLiteral("DREG_FILE"));
  const int fLen = tmp.FieldIndex(QStringLiteral("DREG_DATALEN"));
  const int fStamp = tmp.FieldIndex(QStringLiteral("DREG_TIMESTAMP"));
  DbTransaction tx(c);
  // Stored rows that stay keep their bytes: they are read before the document's rows go.
  DbResult stored;
  if (!c.query(QStringLiteral("SELECT DREG_ORDER, DREG_FILE, DREG_DATALEN, DREG_DATABINARY FROM "
                              "%1 WHERE DREG_TIP = ? AND DREG_ID = ?")
                   .arg(table),
               {tip, id}, stored) ||
      !c.exec(QStringLiteral("DELETE FROM %1 WHERE DREG_TIP = ? AND DREG_ID = ?").arg(table),
              {tip, id})) {
    *error = c.lastError();
    return false;
  }
  for (int r = 0; r < tmp.VisibleRowCount(); ++r) {
    const int order = tmp.ValueAt(r, fOrder).toInt();
    const QString file = tmp.ValueAt(r, fFile).toString();
    const int length = tmp.ValueAt(r, fLen).toInt();
    QByteArray bytes;
    QString name = file;
    bool found = false;
    if (length > 0)
      for (const auto& s : stored.rows)
        if (s[0].toInt() == order && s[1].toString() == file) {
          bytes = s[3].toByteArray();
          found = true;
          break;
        }
    if (!found) {
      if (!readFile(file, &bytes, error)) return false;
      name = QFileInfo(file).fileName();
    }
    if (!c.exec(QStringLiteral("INSERT INTO %1 (DREG_TIP, DREG_ID, DREG_ORDER, DREG_FILE, "
                               "DREG_DATALEN, DREG_DATABINARY, DREG_TIMESTAMP) VALUES (?, ?, ?, "
                               "?, ?, ?, ?)")
                    .arg(table),
                {tip, id, order, name.left(kMaxFile), int(bytes.size()), bytes,
                 tmp.ValueAt(r, fStamp)})) {
      *error = c.lastError();
      return false;
    }
  }
  if (!tx.commit()) {
    *error = c.lastError();
    return false;
  }
  return true;
}

}  // namespace dreg

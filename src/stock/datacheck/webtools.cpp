#include "stock/datacheck/webtools.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include "company/dbconnection.h"
#include "company/dbvalue.h"
#include "core/appcontext.h"
#include "dbtools/exchange/rowsource.h"
#include "dbtools/exchange/tableimport.h"
#include "stock/valuation/runcontext.h"
#include "trade/articletexts.h"

namespace datacheck {

namespace {

constexpr int kCode = 25, kPath = 255, kPicture = 120, kField = 60;
const QString kGeneral = QStringLiteral("Općenito");

// Compared as written: "JPG" is not one of them.
bool isPictureExtension(const QString& ext) {
  static const QStringList kExt = {QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                   QStringLiteral("gif"), QStringLiteral("png"),
                                   QStringLiteral("tif"), QStringLiteral("jpe")};
  return kExt.contains(ext);
}

QString fileNamePart(const QString& path) {
  return path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) +
                  1);
}

QString extensionOf(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot + 1);
}

// A code or id from the spreadsheet becomes a folder name: it must stay one name.
bool isFolderName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QChar(0));
}

bool readWhole(const QString& path, QByteArray* bytes) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  *bytes = f.readAll();
  return f.error() == QFileDevice::NoError;
}

// The folder's files and subfolders into another one, replacing files of the same name.
bool copyTree(const QString& from, const QString& to) {
  QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir source(from), target(to);
  bool ok = true;
  while (it.hasNext()) {
    it.next();
    const QFileInfo fi = it.fileInfo();
    if (fi.isSymLink()) continue;
    const QString dest = target.filePath(source.relativeFilePath(fi.filePath()));
    if (fi.isDir()) {
      ok = QDir().mkpath(dest) && ok;
    } else {
      QFile::remove(dest);
      ok = QFile::copy(fi.filePath(), dest) && ok;
    }
  }
  return ok;
}

QString rtrim(const QVariant& v) {
  return dbvalue::rightTrimmed(v.toString());
}

}  // namespace

struct WebTools::Picture {
  int position;
  QString name;
  QByteArray bytes;
};

WebToolsSettings WebToolsSettings::FromApp() {
  WebToolsSettings s;
  s.dataDir = app().dataDir;
  s.pictureFolder = app().options.WebSlike_Folder.isEmpty()
                        ? QDir(s.dataDir).filePath(QStringLiteral("product-image"))
                        : app().options.WebSlike_Folder;
  s.converter = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("png2jpgcmd"));
  return s;
}

WebTools::WebTools(stock::RunView& view, DbConnection& company, DbConnection& pictures,
                   WebToolsSettings settings)
    : beep([] { QApplication::beep(); }),
      running([] { return true; }),
      view_(view),
      company_(company),
      pictures_(pictures),
      s_(std::move(settings)) {}

QString WebTools::stamp() const {
  return now.toString(QStringLiteral("yyyyMMddHHmmss"));
}

qint64 WebTools::articleRow(const QString& code) {
  DbResult r;
  if (!company_.query(
          company_.dialect().limit(
              QStringLiteral("SELECT AUTOID FROM DART WHERE DART_SIF = ? ORDER BY AUTOID"), 1),
          {code}, r) ||
      r.rows.isEmpty())
    return 0;
  return r.rows[0][0].toLongLong();
}

void WebTools::Uvoz_ArtikliXls() {
  exchange::SourceOptions o;
  o.minColumns = 7;
  auto sheet =
      exchange::OpenSource(QDir(s_.dataDir).filePath(QStringLiteral("TEMP/BELUN_ARTIKLI.XLS")), o);
  if (!sheet->open()) return;
  QVector<QVariant> row;
  while (sheet->next(row)) {
    row.resize(7);
    const QString code = exchange::CellText(row[0]);
    const QString picturePath = exchange::CellText(row[6]);
    const QString name = fileNamePart(picturePath);
    if (const qint64 id = articleRow(code)) {
      QString sql = QStringLiteral(
          "UPDATE DART SET DART_WEBNOA = 1, DART_EDL1 = 'ID', DART_EDL2 = 'CATEGORY_ID', "
          "DART_EDL3 = 'MANUFACTURE_ID', DART_EDL4 = 'SLIKA', DART_EDT1 = ?, DART_EDT2 = ?, "
          "DART_EDT3 = ?, DART_EDT4 = ?, DART_EDT5 = ?");
      QVariantList params = {
          exchange::CellText(row[1]).left(kField), exchange::CellText(row[3]).left(kField),
          exchange::CellText(row[4]).left(kField), name.left(kField), name.mid(kField, kField)};
      if (!picturePath.isEmpty()) {
        sql += QStringLiteral(", DART_PICTURE = ?");
        params << (code + QLatin1Char('.') + extensionOf(name)).left(kPicture);
      }
      params << id;
      company_.exec(sql + QStringLiteral(" WHERE AUTOID = ?"), params);
    }
    if (!picturePath.isEmpty()) importPictures(code, exchange::CellText(row[1]), name);
  }
}

// The product's folder is copied and its pictures renamed by the code: the main picture
// first, then the others by name. The article's old pictures are replaced only when new ones
// were read and stored; otherwise they stay and the folder goes, so a later run tries again.
bool WebTools::importPictures(const QString& code, const QString& shopId,
                              const QString& pictureName) {
  if (!isFolderName(code) || !isFolderName(shopId)) return false;
  const QDir temp(QDir(s_.dataDir).filePath(QStringLiteral("TEMP")));
  const QString target = temp.filePath(QStringLiteral("ORVESSA/PRODUCTS/") + code);
  if (QFileInfo::exists(target)) return true;
  const QString source = temp.filePath(QStringLiteral("PRODUCTS/") + shopId);
  if (!QFileInfo(source).isDir()) return false;
  const QDir dir(target);
  if (!QDir().mkpath(target) || !copyTree(source, target)) {
    QDir(target).removeRecursively();
    return false;
  }
  const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
  const QString ext = extensionOf(pictureName);
  QList<Picture> rows;
  int position = 0;
  // False when the article's work ends: the file was empty.
  auto take = [&](const QString& from, const QString& to) {
    if (from != to) {
      QFile::remove(dir.filePath(to));
      if (!QFile::rename(dir.filePath(from), dir.filePath(to))) return true;
    }
    QByteArray bytes;
    if (!readWhole(dir.filePath(to), &bytes)) return true;
    rows << Picture{position, to, bytes};
    return !bytes.isEmpty();
  };
  bool more = true, mainTaken = false;
  if (isPictureExtension(ext) && dir.exists(pictureName)) {
    position = 1;
    mainTaken = true;
    more = take(pictureName, code + QLatin1Char('.') + ext.toLower());
  }
  const QString mainName = code + QLatin1Char('.') + ext;
  for (const QString& f : files) {
    if (!more) break;
    if (f == mainName || (mainTaken && f == pictureName)) continue;
    const QString e = extensionOf(f);
    if (!isPictureExtension(e)) {
      beep();
      continue;
    }
    ++position;
    more = take(f, QStringLiteral("%1-%2.%3").arg(code).arg(position).arg(e.toLower()));
  }
  if (storePictures(code, rows)) return true;
  QDir(target).removeRecursively();
  return false;
}

bool WebTools::storePictures(const QString& code, const QList<Picture>& rows) {
  if (rows.isEmpty()) return false;
  DbTransaction tx(pictures_);
  if (!tx.ok() ||
      !pictures_.exec(QStringLiteral("DELETE FROM DIMG WHERE DIMG_ART = ?"), {code.left(kCode)}))
    return false;
  for (const Picture& p : rows) {
    QString error;
    if (!exchange::InsertWithDefaults(pictures_, QStringLiteral("DIMG"),
                                      {{QStringLiteral("DIMG_ART"), code.left(kCode)},
                                       {QStringLiteral("DIMG_POZ"), p.position},
                                       {QStringLiteral("DIMG_PUT"), p.name.left(kPath)},
                                       {QStringLiteral("DIMG_LEN"), int(p.bytes.size())},
                                       {QStringLiteral("DIMG_IMG"), p.bytes},
                                       {QStringLiteral("DIMG_TIMESTAMP"), stamp()}},
                                      &error))
      return false;
  }
  return tx.commit();
}

void WebTools::Uvoz_WebSlike() {
  view_.AddLine(kGeneral);
  DbResult media;
  if (!company_.query(QStringLiteral("SELECT PRODUCT_SKU, VIRTUEMART_MEDIA_ID FROM "
                                     "LCJG6_VIRTUEMART_PRODUCT_MEDIAS ORDER BY PRODUCT_SKU, "
                                     "VIRTUEMART_MEDIA_ID"),
                      {}, media))
    return;
  const QString root = QFileInfo(s_.pictureFolder).canonicalFilePath();
  if (root.isEmpty()) return;
  QString product, remembered;
  int counter = 0;
  for (qsizetype i = 0; i < media.rows.size(); ++i) {
    const auto& r = media.rows[i];
    const QString sku = rtrim(r.value(0));
    if (i == 0 || stock::KeyOf(sku) != product) {
      product = stock::KeyOf(sku);
      counter = 0;
      remembered.clear();
    }
    bool isId = false;
    const qint64 mediaId = r.value(1).toLongLong(&isId);
    DbResult medium;
    if (!isId ||
        !company_.query(company_.dialect().limit(
                            QStringLiteral("SELECT FILE_URL FROM LCJG6_VIRTUEMART_MEDIAS WHERE "
                                           "VIRTUEMART_MEDIA_ID = ?"),
                            1),
                        {mediaId}, medium) ||
        medium.rows.isEmpty())
      continue;
    // The shop's folder becomes the local one; a path that leads out of it is not read.
    QString local = medium.rows[0].value(0).toString();
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    local.replace(QLatin1String("images/stories/virtuemart/"), root + QLatin1Char('/'));
    const QFileInfo fi(local);
    if (!fi.isFile() || !fi.canonicalFilePath().startsWith(root + QLatin1Char('/'))) continue;
    const qint64 article = articleRow(sku);
    if (!article || local == remembered) continue;
    remembered = local;
    QByteArray bytes;
    QString error;
    if (!readWhole(local, &bytes) ||
        !exchange::InsertWithDefaults(pictures_, QStringLiteral("DIMG"),
                                      {{QStringLiteral("DIMG_ART"), sku.left(kCode)},
                                       {QStringLiteral("DIMG_POZ"), counter + 1},
                                       {QStringLiteral("DIMG_PUT"), local.left(kPath)},
                                       {QStringLiteral("DIMG_LEN"), int(bytes.size())},
                                       {QStringLiteral("DIMG_IMG"), bytes},
                                       {QStringLiteral("DIMG_TIMESTAMP"), stamp()}},
                                      &error))
      continue;
    if (counter == 0)
      company_.exec(
          QStringLiteral("UPDATE DART SET DART_PICTURE = ?, DART_TIMESTAMP = ? WHERE AUTOID = ?"),
          {local.left(kPicture), stamp(), article});
    ++counter;
  }
}

bool WebTools::Provjera_DIMG() {
  view_.AddLine(kGeneral);
  DbResult articles;
  if (!company_.query(QStringLiteral("SELECT DART_SIF FROM DART ORDER BY DART_SIF"), {}, articles))
    return true;
  for (const auto& a : articles.rows) {
    const QString code = rtrim(a.value(0));
    DbResult pictures;
    if (!pictures_.query(QStringLiteral("SELECT AUTOID, DIMG_ART, DIMG_POZ, DIMG_PUT FROM DIMG "
                                        "WHERE DIMG_ART = ? ORDER BY DIMG_ART, DIMG_POZ"),
                         {code}, pictures))
      continue;
    for (const auto& p : pictures.rows) {
      const QString art = rtrim(p.value(1));
      const QString file =
          sy_utrg::ArtiklSlika_UDatoteku(code, p.value(2).toInt(), QStringLiteral("DIMGFILE.TMP"));
      if (file.isEmpty()) {
        view_.ReplaceLastLine(QStringLiteral("Slika za artikl:") + art +
                              QStringLiteral(" nije kreirana."));
        beep();
      } else if (QImageReader(file).read().isNull()) {
        view_.ReplaceLastLine(QStringLiteral("Slika za artikl:") + art +
                              QStringLiteral(" je prevelika i treba je smanjiti."));
        if (rtrim(p.value(3)).right(3).toUpper() == QLatin1String("PNG"))
          convertPng(file, p.value(0).toLongLong());
      }
      view_.ProcessEvents();
      if (!running()) return false;
    }
  }
  return true;
}

// The converter writes <folder>/<name>.jpg; it is given the TEMP folder, so the JPEG lands
// beside the PNG copy, and is waited for.
bool WebTools::convertPng(const QString& tmp, qint64 autoId) {
  const QString png = tmp.left(tmp.size() - 3) + QStringLiteral("PNG");
  const QFileInfo fi(png);
  const QString jpg = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".jpg"));
  QFile::remove(png);
  // A JPEG left from an earlier picture must never be stored for this one.
  QFile::remove(jpg);
  if (!QFile::copy(tmp, png)) return false;
  QProcess converter;
  converter.start(s_.converter, {QStringLiteral("-i"), png, QStringLiteral("-o"), fi.absolutePath(),
                                 QStringLiteral("--jpg-bpp=24")});
  if (!converter.waitForFinished(s_.converterTimeoutMs)) {
    converter.kill();
    converter.waitForFinished();
    return false;
  }
  QByteArray bytes;
  if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0 ||
      !readWhole(jpg, &bytes) || bytes.isEmpty())
    return false;
  return pictures_.exec(
      QStringLiteral("UPDATE DIMG SET DIMG_LEN = ?, DIMG_IMG = ? WHERE AUTOID = ?"),
      {int(bytes.size()), bytes, autoId});
}

void WebTools::Uvoz_WebPolja() {
  view_.AddLine(kGeneral);
  DbResult r;
  if (!company_.query(QStringLiteral("SELECT PRODUCT_SKU, CUSTOMFIELD_VALUE FROM "
                                     "LCJG6_VIRTUEMART_PRODUCT_CUSTOMFIELDS WHERE "
                                     "VIRTUEMART_CUSTOM_ID = 112 ORDER BY PRODUCT_SKU, "
                                     "VIRTUEMART_CUSTOMFIELD_ID"),
                      {}, r))
    return;
  for (qsizetype i = 0; i < r.rows.size();) {
    const QString sku = rtrim(r.rows[i].value(0));
    QStringList values;
    for (; i < r.rows.size() && stock::KeyOf(r.rows[i].value(0)) == stock::KeyOf(sku); ++i)
      values << r.rows[i].value(1).toString();
    if (const qint64 id = articleRow(sku))
      company_.exec(QStringLiteral("UPDATE DART SET DART_TXTEU = ? WHERE AUTOID = ?"),
                    {values.join(QStringLiteral("\r\n")), id});
  }
}

}  // namespace datacheck

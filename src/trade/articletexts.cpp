#include "trade/articletexts.h"

#include <QDir>
#include <QFile>
#include "company/dbconnection.h"
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_codepage.h"
#include "core/sy_util_text.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

QString tempPath(const QString& fileName) {
  return QDir(app().dataDir).filePath(QStringLiteral("TEMP/") + fileName);
}

// Written whole or not at all: a missing TEMP folder or a failed write gives no path.
QString write(const QByteArray& bytes, const QString& fileName) {
  if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
      fileName.contains(QLatin1String("..")))
    return QString();
  const QString path = tempPath(fileName);
  if (!QDir(QFileInfo(path).absolutePath()).exists()) return QString();
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    return QString();
  return path;
}

bool findKey(Recordset& images, const QString& key) {
  if (!images.IsOpen() || images.RecordCount() == 0) return false;
  images.MoveFirst();
  const QString wanted = key.trimmed();
  const int art = images.FieldIndex(QStringLiteral("DIMG_ART"));
  for (; !images.Eof(); images.MoveNext())
    if (tradedb::sameCode(images.Fields(art).Value().toString(), wanted)) return true;
  return false;
}

std::optional<QString> shift(const QString& text, qint64 amount) {
  QByteArray bytes = sy_util::TekstUBajtove(text);
  for (char& b : bytes) {
    const qint64 code = qint64(quint8(b)) + amount;
    if (code < 0 || code > 255) return std::nullopt;
    b = char(quint8(code));
  }
  return sy_util::BajtoviUTekst(bytes);
}

}  // namespace

DbConnection* PictureConnection() {
  AppContext& a = app();
  if (a.session.settings.KVDATDIMG == 1) return a.dbPicture ? &a.dbPicture->Connection() : nullptr;
  return tradedb::connection();
}

QString ArtiklSlika_UDatoteku(const QString& key, int position, const QString& fileName) {
  DbConnection* c = PictureConnection();
  if (!c) return QString();
  QString sql = QStringLiteral("SELECT DIMG_IMG FROM DIMG WHERE DIMG_ART = ? ");
  QVariantList params = {sy_util::FixLen(key, 25).trimmed()};
  if (position != 0) {
    sql += QStringLiteral("AND DIMG_POZ = ? ");
    params << position;
  }
  sql += QStringLiteral("ORDER BY DIMG_ART, DIMG_POZ");
  DbResult r;
  if (!c->query(sql, params, r) || r.rows.isEmpty()) return QString();
  return write(r.rows[0][0].toByteArray(), fileName);
}

QString ArtiklPdf_UDatoteku(const QString& article, int position, const QString& fileName) {
  return ArtiklSlika_UDatoteku(sy_util::FixLen(QStringLiteral("DPDF:") + article, 25), position,
                               fileName);
}

QString SlikaIzSkupa_UDatoteku(Recordset& images, const QString& key) {
  if (!findKey(images, key)) return QString();
  return write(images.Fields(QStringLiteral("DIMG_IMG")).Value().toByteArray(),
               QStringLiteral("DIMGFILE.TMP"));
}

QImage SlikaIzSkupa_USliku(Recordset& images, const QString& key) {
  if (!findKey(images, key)) return QImage();
  return SlikaIzBajtova(images.Fields(QStringLiteral("DIMG_IMG")).Value().toByteArray(), 0,
                        tradedb::whole(images.Fields(QStringLiteral("DIMG_LEN")).Value()));
}

QImage SlikaIzBajtova(const QByteArray& bytes, int start, int length) {
  if (start < 0 || length <= 0 || start + length > bytes.size()) return QImage();
  return QImage::fromData(bytes.mid(start, length));
}

std::array<QString, 2> ArtiklVelicine_Tekst(const QString& article,
                                            const std::array<double, 10>& quantities) {
  DbConnection* c = tradedb::connection();
  QStringList cols;
  for (int i = 1; i <= 10; ++i) cols << QStringLiteral("DART_V%1").arg(i, 2, 10, QLatin1Char('0'));
  QVector<QVariant> row;
  if (!c || tradedb::firstRow(*c, cols.join(QLatin1Char(',')), QStringLiteral("DART"),
                              QStringLiteral("DART_SIF = ?"), {tradedb::key(article.trimmed(), 25)},
                              &row) != tradedb::Found::Row)
    return {};
  QString l1, l2;
  for (int n = 9; n >= 0; --n) {
    const QString caption = tradedb::text(row[n]);
    const double q = quantities[size_t(n)];
    if (caption.isEmpty() && q == 0) continue;
    QString column = sy_util::FixLenRight(caption, 5);
    column.replace(QLatin1Char(' '), QLatin1Char('-'));
    l1.prepend(QLatin1Char('-') + column);
    const QString qty = q != 0 ? sy_format::Format(q, QStringLiteral("General Number")) : QString();
    l2.prepend(QLatin1Char(' ') + sy_util::FixLenRight(qty.left(5), 5));
  }
  l1 = l1.rightJustified(60, QLatin1Char('-'));
  l2 = l2.rightJustified(60, QLatin1Char(' '));
  if (l1 == QString(60, QLatin1Char('-'))) l1.clear();
  if (l2.trimmed().isEmpty()) l2.clear();
  return {l1, l2};
}

QString AtributiTekst(const QString& article, const std::array<QString, 10>& values) {
  Q_UNUSED(article);
  const SessionSettings& s = app().session.settings;
  const QString captions[10] = {s.DCFG_TRG_A01, s.DCFG_TRG_A02, s.DCFG_TRG_A03, s.DCFG_TRG_A04,
                                s.DCFG_TRG_A05, s.DCFG_TRG_A06, s.DCFG_TRG_A07, s.DCFG_TRG_A08,
                                QString(),      QString()};
  QString text;
  for (int i = 0; i < 10; ++i) {
    if (values[size_t(i)].isEmpty()) continue;
    if (!text.isEmpty()) text += QStringLiteral("; ");
    text += captions[i] + values[size_t(i)];
  }
  return text;
}

std::optional<QString> ZnakoviPomakNaprijed(const QString& text, qint64 amount) {
  return shift(text, amount);
}

std::optional<QString> ZnakoviPomakNatrag(const QString& text, qint64 amount) {
  return shift(text, -amount);
}

}  // namespace sy_utrg

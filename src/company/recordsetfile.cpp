// Save and Load of Recordset: a file of our own format, written with QDataStream
// (Qt 6.4 encoding, big-endian):
//   quint32 magic "KVRS", quint16 version 1,
//   quint32 field count, per field: QString name, qint32 ADO type, qint32 defined size,
//     bool nullable, QString base table, QString base column,
//   quint32 row count, per row and field: quint8 1 for Null, else 0 and the value:
//     qint32 (2, 3, 11), qint64 (20), double (4, 5), qint64 ten-thousandths (6),
//     qint64 milliseconds since the start of the Julian calendar (7, 135), QString (202,
//     203), QByteArray (205), QVariant (any other type).
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include "company/recordset.h"
#include "company/recordstore.h"
#include "company/rswriter.h"
#include "core/currency.h"

namespace {
constexpr quint32 kMagic = 0x4B565253;  // "KVRS"
constexpr quint16 kVersion = 1;
}  // namespace

bool Recordset::Save(const QString& path) {
  AllRows();
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa nije otvoren."));
  if (!finishEdit()) return false;
  if (writer_ && writer_->awaiting()) writer_->settle();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return fail(
        ErrFile,
        QStringLiteral("Datoteka %1 se ne može zapisati: %2").arg(path, file.errorString()));
  QDataStream out(&file);
  out.setVersion(QDataStream::Qt_6_4);
  out << kMagic << kVersion << quint32(store_->fieldCount());
  for (const DbColumn& f : store_->fields())
    // A wide Single is held as a double and so written as one.
    out << f.name << qint32(f.wide ? int(AdoType::Double) : f.adoType) << qint32(f.definedSize)
        << f.nullable << f.baseTable << f.baseColumn;
  out << quint32(view_.size());
  for (const uint32_t r : view_) {
    for (int c = 0; c < store_->fieldCount(); ++c) {
      const bool null = store_->isNull(r, c);
      out << quint8(null ? 1 : 0);
      if (null) continue;
      switch (store_->kind(c)) {
        case RecordStore::Kind::Int32:
        case RecordStore::Kind::Bool:
          out << qint32(store_->intAt(r, c));
          break;
        case RecordStore::Kind::Int64:
        case RecordStore::Kind::Currency:
        case RecordStore::Kind::DateTime:
          out << qint64(store_->intAt(r, c));
          break;
        case RecordStore::Kind::Float:
        case RecordStore::Kind::Double:
          out << store_->doubleAt(r, c);
          break;
        case RecordStore::Kind::Text:
          out << store_->textAt(r, c);
          break;
        case RecordStore::Kind::Bytes:
          out << store_->value(r, c).toByteArray();
          break;
        case RecordStore::Kind::Other:
          out << store_->value(r, c);
          break;
      }
    }
  }
  if (out.status() != QDataStream::Ok || !file.commit())
    return fail(
        ErrFile,
        QStringLiteral("Datoteka %1 se ne može zapisati: %2").arg(path, file.errorString()));
  return true;
}

bool Recordset::Load(const QString& path) {
  clearError();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return fail(
        ErrFile,
        QStringLiteral("Datoteka %1 se ne može otvoriti: %2").arg(path, file.errorString()));
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_6_4);
  const auto bad = [&] {
    return fail(ErrFile, QStringLiteral("Datoteka %1 nije ispravan zapis skupa zapisa.").arg(path));
  };
  quint32 magic = 0, fieldCount = 0, rowCount = 0;
  quint16 version = 0;
  in >> magic >> version >> fieldCount;
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || fieldCount == 0 ||
      fieldCount > 10000)
    return bad();
  QVector<DbColumn> fields(static_cast<qsizetype>(fieldCount));
  for (DbColumn& f : fields) {
    qint32 type = 0, size = 0;
    in >> f.name >> type >> size >> f.nullable >> f.baseTable >> f.baseColumn;
    f.adoType = type;
    f.definedSize = size;
  }
  in >> rowCount;
  if (in.status() != QDataStream::Ok) return bad();
  auto store = std::make_shared<RecordStore>(fields);
  QString error;
  for (quint32 r = 0; r < rowCount; ++r) {
    const uint32_t row = store->addRow();
    for (int c = 0; c < store->fieldCount(); ++c) {
      quint8 null = 1;
      in >> null;
      if (in.status() != QDataStream::Ok) return bad();
      if (null) continue;
      QVariant v;
      switch (store->kind(c)) {
        case RecordStore::Kind::Int32:
        case RecordStore::Kind::Bool: {
          qint32 x;
          in >> x;
          v = x;
          break;
        }
        case RecordStore::Kind::Int64: {
          qint64 x;
          in >> x;
          v = qlonglong(x);
          break;
        }
        case RecordStore::Kind::Currency: {
          qint64 x;
          in >> x;
          v = QVariant::fromValue(Currency::fromRaw(x));
          break;
        }
        case RecordStore::Kind::DateTime: {
          qint64 x;
          in >> x;
          v = RecordStore::fromDateKey(x);
          break;
        }
        case RecordStore::Kind::Float:
        case RecordStore::Kind::Double: {
          double x;
          in >> x;
          v = x;
          break;
        }
        case RecordStore::Kind::Text: {
          QString x;
          in >> x;
          v = x;
          break;
        }
        case RecordStore::Kind::Bytes: {
          QByteArray x;
          in >> x;
          v = x;
          break;
        }
        case RecordStore::Kind::Other:
          in >> v;
          break;
      }
      if (in.status() != QDataStream::Ok || !store->setFromDb(row, c, v, error)) return bad();
    }
  }
  Close();
  Q_EMIT aboutToReset();
  attach(std::move(store));
  appended_ = fields;
  conn_ = nullptr;
  sql_.clear();
  params_.clear();
  lock_ = RsLock::Optimistic;
  rebuildView(false);
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

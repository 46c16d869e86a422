#include "company/rswriter.h"
#include "company/dblater.h"
#include "company/dbvalue.h"

namespace {
const QString kChanged =
    QStringLiteral("Zapis je u međuvremenu promijenio ili obrisao drugi korisnik.");

QString columnOf(const DbColumn& c) {
  return c.baseColumn.isEmpty() ? c.name : c.baseColumn;
}
}  // namespace

RsWriter::RsWriter(DbConnection& conn, const RecordStore& store) : conn_(conn) {
  const auto& f = store.fields();
  for (int i = 0; i < f.size(); ++i) {
    if (!f[i].baseTable.isEmpty() &&
        columnOf(f[i]).compare(QLatin1String("AUTOID"), Qt::CaseInsensitive) == 0) {
      autoIdField_ = i;
      table_ = f[i].baseTable;
      autoIdColumn_ = columnOf(f[i]);
      break;
    }
  }
  if (autoIdField_ < 0) {
    problem_ =
        QStringLiteral("Skup zapisa se ne može ažurirati: nema osnovne tablice s poljem AUTOID.");
    return;
  }
  for (int i = 0; i < f.size(); ++i) {
    if (i == autoIdField_ || f[i].autoIncrement ||
        f[i].baseTable.compare(table_, Qt::CaseInsensitive) != 0)
      continue;
    const QString col = columnOf(f[i]);
    if (columns_.contains(col, Qt::CaseInsensitive)) continue;
    fields_.push_back(i);
    columns_ << col;
  }
  selectSql_ = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                   .arg(QStringList(QStringList{autoIdColumn_} + columns_).join(u','), table_,
                        autoIdColumn_);
  // Writing a column onto itself takes the row lock of both engines before the
  // comparison, so no other writer can slip in between compare and write.
  const QString touch = columns_.isEmpty() ? autoIdColumn_ : columns_.first();
  lockSql_ = QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3 = ?").arg(table_, touch, autoIdColumn_);
}

bool RsWriter::dbFail() {
  error_ = conn_.lastError();
  if (error_.isEmpty())
    error_ = QStringLiteral("Baza podataka je odbila zapis u tablicu %1.").arg(table_);
  return false;
}

// The row as the database now holds it: texts lose their trailing blanks (the
// connection binds them so); every other value is stored exactly.
void RsWriter::apply(RecordStore& store, uint32_t row, const std::vector<QVariant>& values,
                     const std::vector<char>& set) {
  for (size_t f = 0; f < set.size(); ++f) {
    if (!set[f]) continue;
    const QVariant& v = values[f];
    if (store.kind(int(f)) != RecordStore::Kind::Text || !v.isValid()) {
      store.setValue(row, int(f), v);
    } else if (v.userType() == QMetaType::QString) {
      QStringView text = *static_cast<const QString*>(v.constData());
      while (text.endsWith(u' ')) text.chop(1);
      store.setText(row, int(f), text);
    } else {
      store.setValue(row, int(f), dbvalue::rightTrimmed(v.toString()));
    }
  }
}

bool RsWriter::lockAndCompare(const RecordStore& store, uint32_t row) {
  const QVariant key = keyOf(store, row);
  const auto changed = [this] {
    error_ = kChanged;
    conflict_ = true;
    return false;
  };
  qint64 affected = 0;
  if (!conn_.exec(lockSql_, {key}, &affected)) return dbFail();
  if (affected == 0) return changed();
  DbResult r;
  if (!conn_.query(selectSql_, {key}, r)) return dbFail();
  if (r.rows.size() != 1) return changed();
  const auto& v = r.rows.first();
  for (size_t i = 0; i < fields_.size(); ++i)
    if (!store.sameAsDb(row, fields_[i], v[qsizetype(i) + 1])) return changed();
  return true;
}

bool RsWriter::settle() {
  if (*awaiting_ == 0) return true;
  const bool ok = dblater::Settle(conn_);
  // Every answer is in now; a write that failed gets none.
  *awaiting_ = 0;
  return ok;
}

bool RsWriter::insert(const std::shared_ptr<RecordStore>& shared, uint32_t row,
                      const std::vector<char>& set) {
  RecordStore& store = *shared;
  error_.clear();
  conflict_ = false;
  if (set != insertSet_ || insertSql_.isEmpty()) {
    QStringList cols, marks;
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (!set[size_t(fields_[i])]) continue;
      cols << columns_[qsizetype(i)];
      marks << QStringLiteral("?");
    }
    insertSql_ = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table_, cols.join(u','), marks.join(u','));
    insertSet_ = set;
  }
  // The statement binds the values where the row holds them, already in the engines' terms.
  params_.clear();
  dateTexts_.resize(fields_.size());
  bool typed = true;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (!set[size_t(fields_[i])]) continue;
    params_.emplace_back();
    typed = store.paramAt(row, fields_[i], params_.back(), dateTexts_[i].data()) && typed;
  }
  // Inside the caller's transaction the row goes on without waiting for the database; its
  // AUTOID reaches the row with the answer, and the store waits for it where it is read.
  if (typed && conn_.transactionDepth() > 0 && dblater::SendsLater(conn_)) {
    ++*awaiting_;
    const std::weak_ptr<RecordStore> weak = shared;
    if (!dblater::ExecParamsLater(
            conn_, insertSql_, params_.data(), int(params_.size()),
            [weak, row, idField = autoIdField_, awaiting = awaiting_](qint64, qint64 newId) {
              if (*awaiting > 0) --*awaiting;
              const auto s = weak.lock();
              QVariant id;
              QString error;
              if (s && newId > 0 && s->coerce(idField, newId, id, error, false))
                s->setValue(row, idField, id);
            }))
      return dbFail();
    trimWritten(store, row, set);
    return true;
  }
  DbTransaction tx(conn_);
  if (!tx.ok()) return dbFail();
  qint64 newId = 0;
  bool ok;
  if (typed) {
    ok = conn_.execParams(insertSql_, params_.data(), int(params_.size()), nullptr, &newId);
  } else {
    QVariantList params;
    for (const int f : fields_)
      if (set[size_t(f)]) params << store.value(row, f);
    ok = conn_.exec(insertSql_, params, nullptr, &newId);
  }
  if (!ok) return dbFail();
  if (newId <= 0) {
    error_ =
        QStringLiteral("Baza podataka nije vratila AUTOID novog zapisa u tablici %1.").arg(table_);
    return false;
  }
  if (!tx.commit()) return dbFail();
  trimWritten(store, row, set);
  QVariant id;
  store.coerce(autoIdField_, newId, id, error_, false);
  store.setValue(row, autoIdField_, id);
  return true;
}

void RsWriter::trimWritten(RecordStore& store, uint32_t row, const std::vector<char>& set) const {
  for (const int f : fields_)
    if (set[size_t(f)] && store.kind(f) == RecordStore::Kind::Text) store.trimText(row, f);
}

bool RsWriter::update(RecordStore& store, uint32_t row, const std::vector<QVariant>& values,
                      const std::vector<char>& set) {
  error_.clear();
  conflict_ = false;
  // The row is found by its AUTOID, which a new row may still await.
  if (!settle()) return dbFail();
  QVariantList params;
  for (const int f : fields_)
    if (set[size_t(f)]) params << values[size_t(f)];
  if (params.isEmpty()) {
    // Only fields of other tables or expressions changed: they live in memory.
    apply(store, row, values, set);
    return true;
  }
  if (set != updateSet_ || updateSql_.isEmpty()) {
    QStringList assigns;
    for (size_t i = 0; i < fields_.size(); ++i)
      if (set[size_t(fields_[i])]) assigns << columns_[qsizetype(i)] + QStringLiteral(" = ?");
    updateSql_ = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                     .arg(table_, assigns.join(u','), autoIdColumn_);
    updateSet_ = set;
  }
  const QVariant key = keyOf(store, row);
  params << key;
  DbTransaction tx(conn_);
  if (!tx.ok()) return dbFail();
  if (!lockAndCompare(store, row)) return false;
  if (!conn_.exec(updateSql_, params) || !tx.commit()) return dbFail();
  apply(store, row, values, set);
  return true;
}

bool RsWriter::remove(RecordStore& store, uint32_t row) {
  error_.clear();
  conflict_ = false;
  if (!settle()) return dbFail();
  DbTransaction tx(conn_);
  if (!tx.ok()) return dbFail();
  if (!lockAndCompare(store, row)) return false;
  if (!conn_.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table_, autoIdColumn_),
                  {keyOf(store, row)}))
    return dbFail();
  if (!tx.commit()) return dbFail();
  return true;
}

bool RsWriter::read(RecordStore& store, uint32_t row, qint64 autoId) {
  error_.clear();
  conflict_ = false;
  DbResult r;
  if (!conn_.query(selectSql_, {autoId}, r)) return dbFail();
  if (r.rows.size() != 1) return false;
  const auto& v = r.rows.first();
  if (!store.setFromDb(row, autoIdField_, v[0], error_)) return false;
  for (size_t i = 0; i < fields_.size(); ++i)
    if (!store.setFromDb(row, fields_[i], v[qsizetype(i) + 1], error_)) return false;
  return true;
}

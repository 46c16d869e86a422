#include "company/recordset.h"
#include <algorithm>
#include "company/recordsetreader.h"
#include "company/recordstore.h"
#include "company/rsfilter.h"
#include "company/rssort.h"
#include "company/rswriter.h"
#include "company/sylibclsdatabase.h"

namespace {
const QString kNoCurrent =
    QStringLiteral("Nema tekućeg zapisa (početak ili kraj skupa zapisa, ili je zapis obrisan).");
const QString kClosed = QStringLiteral("Skup zapisa nije otvoren.");
const QString kReadOnly = QStringLiteral("Skup zapisa je otvoren samo za čitanje.");
}  // namespace

// Fills a new store from the rows of a query as the connection hands them over.
class Recordset::Sink : public DbRowSink {
 public:
  void columns(const QVector<DbColumn>& cols) override {
    store = std::make_shared<RecordStore>(cols);
  }
  bool row(const DbCells& cells) override {
    if (stop && stop->load(std::memory_order_relaxed)) {
      error = QStringLiteral("Čitanje je prekinuto.");
      return false;
    }
    return store->addFromDb(cells, error);
  }
  std::shared_ptr<RecordStore> store;
  QString error;
  const std::atomic<bool>* stop = nullptr;
};

namespace {
// New rows whose INSERT went on without waiting get their AUTOID before anything reads them.
void settle(const std::shared_ptr<RsWriter>& writer) {
  if (writer && writer->awaiting()) writer->settle();
}
// Reading one field waits only when it is the AUTOID.
void settle(const std::shared_ptr<RsWriter>& writer, int field) {
  if (writer && writer->awaiting() && field == writer->autoIdField()) writer->settle();
}
}  // namespace

// --- fields ---

QString RsField::Name() const {
  return rs_->FieldName(index_);
}
int RsField::Type() const {
  const DbColumn* c = rs_->fieldDef(index_);
  return c ? c->adoType : 0;
}
int RsField::DefinedSize() const {
  const DbColumn* c = rs_->fieldDef(index_);
  return c ? c->definedSize : 0;
}
bool RsField::Nullable() const {
  const DbColumn* c = rs_->fieldDef(index_);
  return c ? c->nullable : true;
}
int RsField::ActualSize() const {
  const QVariant v = Value();
  if (!v.isValid()) return 0;
  if (v.userType() == QMetaType::QString) return int(v.toString().size());
  if (v.userType() == QMetaType::QByteArray) return int(v.toByteArray().size());
  switch (Type()) {
    case AdoType::SmallInt:
    case AdoType::Boolean:
      return 2;
    case AdoType::Integer:
    case AdoType::Single:
      return 4;
    default:
      return 8;
  }
}
QVariant RsField::Value() const {
  return rs_->fieldValue(index_);
}
QVariant RsField::OriginalValue() const {
  return rs_->originalValue(index_);
}
bool RsField::SetValue(const QVariant& v) {
  return rs_->setFieldValue(index_, v);
}

int RsFields::Count() const {
  return rs_->FieldCount();
}
RsField RsFields::Item(int index) const {
  return rs_->Fields(index);
}
RsField RsFields::Item(const QString& name) const {
  return rs_->Fields(name);
}

bool RsFields::Append(const QString& name, int adoType, int definedSize) {
  rs_->clearError();
  if (rs_->IsOpen())
    return rs_->fail(Recordset::ErrNotAllowed,
                     QStringLiteral("Polja se dodaju samo zatvorenom skupu zapisa."));
  for (const DbColumn& c : rs_->appended_)
    if (c.name.compare(name, Qt::CaseInsensitive) == 0)
      return rs_->fail(Recordset::ErrNotAllowed, QStringLiteral("Polje %1 već postoji.").arg(name));
  DbColumn c;
  c.name = name;
  c.adoType = adoType;
  c.definedSize = definedSize;
  rs_->appended_.push_back(c);
  return true;
}

// --- opening and closing ---

Recordset::Recordset(QObject* parent) : QObject(parent) {}

Recordset::~Recordset() {
  editMode_ = EditNone;
  detach();
}

bool Recordset::fail(int number, const QString& text) const {
  errorNumber_ = number;
  error_ = text;
  return false;
}

void Recordset::clearError() const {
  errorNumber_ = 0;
  error_.clear();
}

void Recordset::attach(std::shared_ptr<RecordStore> store) {
  store_ = std::move(store);
  tailRows_ = 0;
  interimRows_ = false;
  sortedValid_ = false;
  sorted_.clear();
  sharers_ = std::make_shared<std::vector<Recordset*>>(1, this);
  writer_.reset();
}

void Recordset::detach() {
  if (sharers_)
    sharers_->erase(std::remove(sharers_->begin(), sharers_->end(), this), sharers_->end());
  sharers_.reset();
  store_.reset();
  writer_.reset();
  sorted_.clear();
  sortedValid_ = false;
}

bool Recordset::Open() {
  clearError();
  if (IsOpen()) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa je već otvoren."));
  if (appended_.isEmpty()) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa nema polja."));
  Q_EMIT aboutToReset();
  attach(std::make_shared<RecordStore>(appended_));
  conn_ = nullptr;
  sql_.clear();
  params_.clear();
  lock_ = RsLock::Optimistic;
  pos_ = 0;
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

bool Recordset::Open(const QString& sql, DbConnection& conn, const QVariantList& params,
                     RsLock lock) {
  clearError();
  if (IsOpen()) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa je već otvoren."));
  Sink sink;
  sink.stop = stop_;
  if (!conn.queryRows(sql, params, sink) || !sink.store) {
    return fail(ErrDatabase, !sink.error.isEmpty() ? sink.error : conn.lastError());
  }
  Q_EMIT aboutToReset();
  attach(std::move(sink.store));
  conn_ = &conn;
  sql_ = sql;
  params_ = params;
  lock_ = lock;
  rebuildView(false);
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

bool Recordset::Open(const QString& sql, SyLibClsDataBase& db, const QVariantList& params,
                     RsLock lock) {
  return Open(sql, db.Connection(), params, lock);
}

bool Recordset::OpenFirst(const QString& sql, DbConnection& conn, const QVariantList& params,
                          RsLock lock, int rows) {
  if (!Open(conn.dialect().limit(sql, rows + 1), conn, params, lock)) return false;
  sql_ = sql;
  return true;
}

namespace {

// The query with its closing ORDER BY turned round (ASC and DESC swapped); empty when it does
// not end in an ORDER BY of plain columns.
QString reversedOrder(const QString& sql) {
  QString head;
  QStringList terms;
  if (!rs_order::Split(sql, &head, &terms)) return QString();
  for (QString& t : terms) {
    const QStringList words = t.split(QLatin1Char(' '));
    const bool desc =
        words.size() > 1 && words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    t = words[0] + (desc ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
  }
  return head + QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
}

}  // namespace

bool Recordset::OpenLast(const QString& sql, DbConnection& conn, const QVariantList& params,
                         RsLock lock, int rows) {
  clearError();
  if (IsOpen()) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa je već otvoren."));
  const QString reversed = reversedOrder(sql);
  if (reversed.isEmpty()) return Open(sql, conn, params, lock);
  if (!Open(conn.dialect().limit(reversed, rows + 1), conn, params, lock)) return false;
  // The rows in the query's own order.
  const RecordStore& read = *store_;
  auto store = std::make_shared<RecordStore>(read.fields());
  const uint32_t n = read.rowCount();
  for (uint32_t r = n; r-- > 0;) {
    const uint32_t row = store->addRow();
    for (int c = 0; c < read.fieldCount(); ++c)
      if (!read.isNull(r, c)) store->setValue(row, c, read.value(r, c));
  }
  Q_EMIT aboutToReset();
  detach();
  attach(std::move(store));
  tailRows_ = n;
  sql_ = sql;
  rebuildView(false);
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

void Recordset::AllRows() {
  // An edit in progress has already waited for them (its start did).
  if (editMode_ != EditNone) return;
  if (RecordsetReader* reader = RecordsetReader::Of(*this)) reader->Finish();
}

bool Recordset::TakeRows(Recordset& other, bool interim) {
  clearError();
  if (!IsOpen() || !other.IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (editMode_ != EditNone) return fail(ErrNotAllowed, QStringLiteral("Zapis se upravo mijenja."));
  const QVector<DbColumn>& mine = store_->fields();
  const QVector<DbColumn>& theirs = other.store_->fields();
  bool same = mine.size() == theirs.size();
  for (qsizetype i = 0; same && i < mine.size(); ++i)
    same = mine[i].name.compare(theirs[i].name, Qt::CaseInsensitive) == 0 &&
           mine[i].adoType == theirs[i].adoType;
  if (!same) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa ima druga polja."));
  std::shared_ptr<RecordStore> rows = other.store_;
  other.Close();
  Q_EMIT aboutToReset();
  RsBookmark current = hasCurrent() ? Bookmark() : 0;
  // Rows read from the end sit that much further on among all of them; after interim rows the
  // current one is found by its AUTOID.
  if (current && tailRows_ > 0 && store_->rowCount() == tailRows_)
    current += RsBookmark(rows->rowCount()) - tailRows_;
  const int id = store_->indexOf(QStringLiteral("AUTOID"));
  // Interim rows show from their first visible one.
  if (interim) current = 0;
  if (current && interimRows_) {
    const QVariant wanted = id >= 0 ? store_->value(uint32_t(current - 1), id) : QVariant();
    current = 0;
    for (uint32_t r = 0; wanted.isValid() && r < rows->rowCount() && !current; ++r)
      if (!rows->isDeleted(r) && rows->value(r, id) == wanted) current = RsBookmark(r) + 1;
  }
  detach();
  attach(std::move(rows));
  interimRows_ = interim;
  if (filter_) {
    QString error;
    filter_ = RsFilter::parse(filterText_, *store_, error);
    if (!filter_) filterText_.clear();
  }
  rebuildView(false);
  if (current) {
    const int row = RowOfBookmark(current);
    if (row >= 0) pos_ = row;
  }
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

void Recordset::Close() {
  clearError();
  // A read of the rest still running is no longer wanted.
  delete RecordsetReader::Of(*this);
  if (!IsOpen()) return;
  Q_EMIT aboutToReset();
  editMode_ = EditNone;
  edit_.clear();
  editSet_.clear();
  detach();
  view_.clear();
  invalidateIndex();
  pos_ = -1;
  currentDeleted_ = false;
  filter_.reset();
  filterText_.clear();
  sort_.clear();
  sortText_.clear();
  conn_ = nullptr;
  Q_EMIT reset();
  Q_EMIT currentChanged();
}

bool Recordset::Requery() {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!conn_) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa nema vezu s bazom podataka."));
  if (!finishEdit()) return false;
  // Every row is read here: a read of the rest still running is no longer wanted.
  delete RecordsetReader::Of(*this);
  Sink sink;
  sink.stop = stop_;
  if (!conn_->queryRows(sql_, params_, sink) || !sink.store) {
    return fail(ErrDatabase, !sink.error.isEmpty() ? sink.error : conn_->lastError());
  }
  Q_EMIT aboutToReset();
  detach();
  attach(std::move(sink.store));
  // The same query gives the same fields, so filter and sort still parse.
  if (filter_) {
    QString error;
    filter_ = RsFilter::parse(filterText_, *store_, error);
    if (!filter_) filterText_.clear();
  }
  rebuildView(false);
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

std::unique_ptr<Recordset> Recordset::Clone(RsLock lock) {
  AllRows();
  clearError();
  auto c = std::make_unique<Recordset>();
  if (!IsOpen()) {
    fail(ErrNotAllowed, kClosed);
    return c;
  }
  c->store_ = store_;
  c->sharers_ = sharers_;
  // One writer for the rows: a clone reads the AUTOIDs the other's new rows await.
  if (conn_) {
    writer();
    c->writer_ = writer_;
  }
  sharers_->push_back(c.get());
  c->appended_ = appended_;
  c->conn_ = conn_;
  c->sql_ = sql_;
  c->params_ = params_;
  c->lock_ = lock_ == RsLock::ReadOnly ? RsLock::ReadOnly : lock;
  c->rebuildView(false);
  return c;
}

bool Recordset::Updatable() const {
  if (!IsOpen() || lock_ == RsLock::ReadOnly) return false;
  if (!conn_) return true;
  return writer()->problem().isEmpty();
}

RsWriter* Recordset::writer() const {
  if (!writer_) writer_ = std::make_shared<RsWriter>(*conn_, *store_);
  return writer_.get();
}

// --- the visible rows ---

void Recordset::rebuildView(bool keepCurrent) {
  settle(writer_);
  const RsBookmark current =
      keepCurrent && hasCurrent() && editMode_ != EditAdd ? view_[size_t(pos_)] + 1 : 0;
  view_.clear();
  invalidateIndex();
  const uint32_t n = store_->rowCount();
  // The filter goes over the rows in their own order, which reads the columns front to back.
  const std::vector<char> hit = filter_ ? filter_->matchAll(*store_) : std::vector<char>();
  const auto visible = [&](uint32_t r) { return filter_ ? hit[r] != 0 : !store_->isDeleted(r); };
  if (!sort_.empty() && sortedValid_ && sortedGeneration_ == store_->generation()) {
    for (const uint32_t r : sorted_)
      if (visible(r)) view_.push_back(r);
  } else {
    view_.reserve(n);
    for (uint32_t r = 0; r < n; ++r)
      if (visible(r)) view_.push_back(r);
    if (!sort_.empty()) {
      RsSort::apply(*store_, sort_, view_);
      // Sorted without a filter, the order serves later filters.
      if (!filter_) {
        sorted_ = view_;
        sortedGeneration_ = store_->generation();
        sortedValid_ = true;
      }
    }
  }
  currentDeleted_ = false;
  viewGeneration_ = store_->generation();
  pos_ = 0;
  if (current) {
    const int p = RowOfBookmark(current);
    if (p >= 0) pos_ = p;
  }
}

void Recordset::narrowView() {
  settle(writer_);
  invalidateIndex();
  size_t kept = 0;
  for (const uint32_t r : view_)
    if (!store_->isDeleted(r) && filter_->matches(*store_, r)) view_[kept++] = r;
  view_.resize(kept);
  viewGeneration_ = store_->generation();
  pos_ = 0;
}

bool Recordset::SetFilter(const QString& criteria) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  std::shared_ptr<RsFilter> f;
  if (!criteria.trimmed().isEmpty()) {
    QString error;
    f = RsFilter::parse(criteria, *store_, error);
    if (!f) return fail(ErrFilter, error);
  }
  Q_EMIT aboutToReset();
  // A filter that only narrows the one shown (each key typed into a filter bar) goes over the
  // rows still visible, in their order, instead of every row of the store.
  const bool narrowing = f && filter_ && viewGeneration_ == store_->generation() &&
                         !currentDeleted_ && f->narrows(*filter_);
  filter_ = std::move(f);
  filterText_ = filter_ ? criteria : QString();
  if (narrowing)
    narrowView();
  else
    rebuildView(false);
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

bool Recordset::SetSort(const QString& sort) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  std::vector<RsSort::Key> keys;
  QString error;
  if (!RsSort::parse(sort, *store_, keys, error)) return fail(ErrFilter, error);
  Q_EMIT aboutToReset();
  sort_ = std::move(keys);
  sortedValid_ = false;
  sortText_ = sort_.empty() ? QString() : sort.trimmed();
  const bool wasAtEnd = pos_ < 0 || pos_ >= qsizetype(view_.size()) || currentDeleted_;
  rebuildView(true);
  if (wasAtEnd) pos_ = 0;
  Q_EMIT reset();
  Q_EMIT currentChanged();
  return true;
}

bool Recordset::Find(const QString& criteria, int skipRows, SearchDirection direction,
                     RsBookmark start) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  QString error;
  const auto f = RsFilter::parse(criteria, *store_, error);
  if (!f) return fail(ErrFilter, error);
  settle(writer_);
  const qsizetype n = qsizetype(view_.size());
  qsizetype from = pos_;
  if (start) {
    from = RowOfBookmark(start);
    if (from < 0)
      return fail(ErrNoCurrent, QStringLiteral("Zabilješka nije među vidljivim zapisima."));
  } else if (currentDeleted_ && direction == SearchBackward) {
    --from;
  }
  const int step = direction == SearchBackward ? -1 : 1;
  from += qsizetype(skipRows) * step;
  if (step > 0)
    from = std::max<qsizetype>(from, 0);
  else
    from = std::min(from, n - 1);
  for (qsizetype i = from; i >= 0 && i < n; i += step) {
    if (f->matches(*store_, view_[size_t(i)])) return moveTo(i);
  }
  moveTo(step > 0 ? n : -1);
  return false;
}

// --- navigation ---

bool Recordset::hasCurrent() const {
  if (!IsOpen()) return false;
  if (editMode_ == EditAdd) return true;
  return !currentDeleted_ && pos_ >= 0 && pos_ < qsizetype(view_.size());
}

bool Recordset::finishEdit() {
  return editMode_ == EditNone || Update();
}

bool Recordset::moveTo(qsizetype pos) {
  pos_ = std::clamp<qsizetype>(pos, -1, qsizetype(view_.size()));
  currentDeleted_ = false;
  Q_EMIT currentChanged();
  return true;
}

bool Recordset::MoveFirst() {
  return moveToEnd(false);
}
bool Recordset::MoveLast() {
  return moveToEnd(true);
}

bool Recordset::moveToEnd(bool last) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  if (view_.empty()) {
    moveTo(0);
    return fail(ErrNoCurrent, kNoCurrent);
  }
  return moveTo(last ? qsizetype(view_.size()) - 1 : 0);
}

bool Recordset::MoveNext() {
  return Move(1);
}
bool Recordset::MovePrevious() {
  return Move(-1);
}

bool Recordset::Move(int rows) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  const qsizetype n = qsizetype(view_.size());
  if (currentDeleted_) {
    // The deleted row sat just before pos_.
    return moveTo(rows > 0 ? pos_ + rows - 1 : pos_ + rows);
  }
  if ((rows > 0 && Eof()) || (rows < 0 && Bof())) return fail(ErrNoCurrent, kNoCurrent);
  return moveTo(std::clamp<qsizetype>(pos_ + rows, -1, n));
}

bool Recordset::Eof() const {
  if (!IsOpen()) return true;
  if (editMode_ == EditAdd || currentDeleted_) return false;
  return view_.empty() || pos_ >= qsizetype(view_.size());
}

bool Recordset::Bof() const {
  if (!IsOpen()) return true;
  if (editMode_ == EditAdd || currentDeleted_) return false;
  return view_.empty() || pos_ < 0;
}

int Recordset::RecordCount() const {
  if (!IsOpen()) return 0;
  return int(view_.size()) + (editMode_ == EditAdd ? 1 : 0);
}

int Recordset::AbsolutePosition() const {
  if (!IsOpen() || editMode_ == EditAdd || currentDeleted_) return PosUnknown;
  if (Bof()) return pos_ < 0 || view_.empty() ? PosBOF : PosEOF;
  if (Eof()) return PosEOF;
  return int(pos_) + 1;
}

bool Recordset::SetAbsolutePosition(int position) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  if (position < 1 || position > int(view_.size())) return fail(ErrNoCurrent, kNoCurrent);
  return moveTo(position - 1);
}

RsBookmark Recordset::Bookmark() const {
  clearError();
  if (!hasCurrent() || editMode_ == EditAdd) {
    fail(ErrNoCurrent, kNoCurrent);
    return 0;
  }
  return RsBookmark(view_[size_t(pos_)]) + 1;
}

bool Recordset::SetBookmark(RsBookmark bookmark) {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!finishEdit()) return false;
  const int p = RowOfBookmark(bookmark);
  if (p < 0) return fail(ErrNoCurrent, QStringLiteral("Zabilješka nije među vidljivim zapisima."));
  return moveTo(p);
}

int Recordset::RowOfBookmark(RsBookmark bookmark) const {
  if (!IsOpen() || bookmark <= 0 || bookmark > RsBookmark(store_->rowCount())) return -1;
  if (rowIndex_.size() != store_->rowCount()) {
    rowIndex_.assign(store_->rowCount(), -1);
    for (size_t i = 0; i < view_.size(); ++i) rowIndex_[view_[i]] = int32_t(i);
  }
  return rowIndex_[size_t(bookmark - 1)];
}

RsBookmark Recordset::BookmarkAt(int row) const {
  return IsOpen() && row >= 0 && row < int(view_.size()) ? RsBookmark(view_[size_t(row)]) + 1 : 0;
}

QVariant Recordset::ValueAt(int row, int field) const {
  if (!IsOpen() || row < 0 || row >= int(view_.size()) || field < 0 ||
      field >= store_->fieldCount())
    return QVariant();
  settle(writer_, field);
  return store_->value(view_[size_t(row)], field);
}

const DbColumn* Recordset::fieldDef(int field) const {
  if (field < 0 || field >= FieldCount()) return nullptr;
  return IsOpen() ? &store_->fields()[field] : &appended_[field];
}

int Recordset::FieldCount() const {
  return IsOpen() ? store_->fieldCount() : int(appended_.size());
}

int Recordset::FieldIndex(const QString& name) const {
  if (IsOpen()) return store_->indexOf(name);
  for (int i = 0; i < appended_.size(); ++i)
    if (appended_[i].name.compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString Recordset::FieldName(int field) const {
  const DbColumn* c = fieldDef(field);
  return c ? c->name : QString();
}

RsField Recordset::Fields(int index) {
  if (index < 0 || index >= FieldCount()) {
    fail(ErrNoField, QStringLiteral("Polje broj %1 ne postoji.").arg(index));
    return RsField(this, -1);
  }
  return RsField(this, index);
}

RsField Recordset::Fields(const QString& name) {
  const int i = FieldIndex(name);
  if (i < 0) {
    fail(ErrNoField, QStringLiteral("Polje %1 ne postoji.").arg(name));
    qWarning("Recordset: no field %s", qPrintable(name));
  }
  return RsField(this, i);
}

// --- values and editing ---

QVariant Recordset::fieldValue(int index) const {
  if (index < 0) {
    if (errorNumber_ != ErrNoField) fail(ErrNoField, QStringLiteral("Polje ne postoji."));
    return QVariant();
  }
  if (!hasCurrent()) {
    fail(ErrNoCurrent, kNoCurrent);
    return QVariant();
  }
  settle(writer_, index);
  if (editMode_ == EditAdd) return store_->value(addRow_, index);
  if (editMode_ != EditNone && editSet_[size_t(index)]) return edit_[size_t(index)];
  return store_->value(view_[size_t(pos_)], index);
}

QVariant Recordset::originalValue(int index) const {
  if (index < 0 || !hasCurrent() || editMode_ == EditAdd) return QVariant();
  settle(writer_, index);
  return store_->value(view_[size_t(pos_)], index);
}

bool Recordset::setFieldValue(int index, const QVariant& v) {
  if (index < 0)
    return fail(ErrNoField, error_.isEmpty() ? QStringLiteral("Polje ne postoji.") : error_);
  // An edit goes into the rows the list keeps.
  if (editMode_ == EditNone) AllRows();
  clearError();
  if (!hasCurrent()) return fail(ErrNoCurrent, kNoCurrent);
  if (lock_ == RsLock::ReadOnly) return fail(ErrNotUpdatable, kReadOnly);
  const DbColumn& f = store_->fields()[index];
  if (f.autoIncrement)
    return fail(ErrNotUpdatable, QStringLiteral("Polje %1 puni baza podataka.").arg(f.name));
  QString error;
  // A new row takes its values in its own (hidden) store row.
  if (editMode_ == EditAdd) {
    if (!store_->setEdited(addRow_, index, v, error)) return fail(ErrValue, error);
    editSet_[size_t(index)] = 1;
    return true;
  }
  QVariant value;
  if (!store_->coerce(index, v, value, error)) return fail(ErrValue, error);
  if (editMode_ == EditNone) {
    editMode_ = EditInProgress;
    edit_.assign(size_t(store_->fieldCount()), QVariant());
    editSet_.assign(size_t(store_->fieldCount()), 0);
  }
  edit_[size_t(index)].swap(value);
  editSet_[size_t(index)] = 1;
  return true;
}

bool Recordset::AddNew() {
  AllRows();
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (lock_ == RsLock::ReadOnly) return fail(ErrNotUpdatable, kReadOnly);
  if (!finishEdit()) return false;
  posBeforeAdd_ = currentDeleted_ ? -1 : pos_;
  currentDeleted_ = false;
  editMode_ = EditAdd;
  edit_.clear();
  editSet_.assign(size_t(store_->fieldCount()), 0);
  // The new row lives in the store from now on, hidden like a deleted one until Update
  // (a cancelled one stays so).
  addRow_ = store_->addRow();
  store_->setDeleted(addRow_);
  Q_EMIT currentChanged();
  return true;
}

// Leaves the last error as it was: callers cancel after a failed Update and then report it.
bool Recordset::CancelUpdate() {
  if (editMode_ == EditAdd) {
    pos_ = posBeforeAdd_;
    Q_EMIT currentChanged();
  }
  editMode_ = EditNone;
  edit_.clear();
  editSet_.clear();
  return true;
}

bool Recordset::Update() {
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (editMode_ == EditNone) return true;
  if (conn_ && !writer()->problem().isEmpty()) return fail(ErrNotUpdatable, writer()->problem());
  const bool adding = editMode_ == EditAdd;
  // A clone deleted the row being edited: the edit has no row to go to.
  if (!adding && !hasCurrent()) {
    CancelUpdate();
    return fail(ErrNoCurrent,
                QStringLiteral("Zapis koji se ispravljao je obrisan; ispravak nije spremljen."));
  }
  const uint32_t row = adding ? addRow_ : view_[size_t(pos_)];
  if (conn_) {
    const bool ok = adding ? writer()->insert(store_, row, editSet_)
                           : writer()->update(*store_, row, edit_, editSet_);
    if (!ok) return fail(writer()->conflict() ? ErrChanged : ErrDatabase, writer()->error());
  } else if (!adding) {
    for (size_t f = 0; f < editSet_.size(); ++f)
      if (editSet_[f]) store_->setValue(row, int(f), edit_[f]);
  }
  if (adding) store_->setDeleted(row, false);
  editMode_ = EditNone;
  edit_.clear();
  editSet_.clear();
  if (!adding) {
    forEachSharer([row](Recordset* s) { s->storeRowChanged(row); });
    return true;
  }
  showAdded(row);
  return true;
}

bool Recordset::ReadRow(qint64 autoId) {
  AllRows();
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (!conn_) return fail(ErrNotAllowed, QStringLiteral("Skup zapisa nema vezu s bazom podataka."));
  if (!finishEdit()) return false;
  if (!writer()->problem().isEmpty()) return fail(ErrNotUpdatable, writer()->problem());
  const int id = writer()->autoIdField();
  settle(writer_);
  uint32_t row = store_->rowCount();
  for (uint32_t r = 0; r < store_->rowCount(); ++r)
    if (!store_->isDeleted(r) && !store_->isNull(r, id) && store_->intAt(r, id) == autoId) {
      row = r;
      break;
    }
  const bool adding = row == store_->rowCount();
  if (adding) {
    // Hidden like a new row until its values are in.
    row = store_->addRow();
    store_->setDeleted(row);
  }
  if (!writer()->read(*store_, row, autoId)) {
    if (!writer()->error().isEmpty()) return fail(ErrDatabase, writer()->error());
    return fail(ErrNoCurrent, QStringLiteral("Zapis više ne postoji u bazi podataka."));
  }
  if (!adding) {
    forEachSharer([row](Recordset* s) { s->storeRowChanged(row); });
    const int p = RowOfBookmark(RsBookmark(row) + 1);
    if (p >= 0) moveTo(p);
    return true;
  }
  store_->setDeleted(row, false);
  currentDeleted_ = false;
  showAdded(row);
  return true;
}

// A row new to the store goes at the end of this recordset's rows, current, and into the
// other sharers' rows by their filters.
void Recordset::showAdded(uint32_t row) {
  const int at = int(view_.size());
  Q_EMIT aboutToInsertRow(at);
  view_.push_back(row);
  invalidateIndex();
  pos_ = at;
  Q_EMIT rowInserted(at);
  forEachSharer([this, row](Recordset* s) {
    if (s != this) s->storeRowAdded(row);
  });
  Q_EMIT currentChanged();
}

bool Recordset::Delete() {
  AllRows();
  clearError();
  if (!IsOpen()) return fail(ErrNotAllowed, kClosed);
  if (lock_ == RsLock::ReadOnly) return fail(ErrNotUpdatable, kReadOnly);
  if (editMode_ == EditAdd) return CancelUpdate();
  if (!hasCurrent()) return fail(ErrNoCurrent, kNoCurrent);
  const uint32_t row = view_[size_t(pos_)];
  if (conn_) {
    if (!writer()->problem().isEmpty()) return fail(ErrNotUpdatable, writer()->problem());
    if (!writer()->remove(*store_, row))
      return fail(writer()->conflict() ? ErrChanged : ErrDatabase, writer()->error());
  }
  editMode_ = EditNone;
  edit_.clear();
  editSet_.clear();
  store_->setDeleted(row);
  forEachSharer([row](Recordset* s) { s->storeRowDeleted(row); });
  return true;
}

// --- keeping clones in step ---

// A receiver may close or destroy a sharer, so the list is walked as it was at the start.
template <class F>
void Recordset::forEachSharer(F f) {
  if (sharers_->size() == 1) {
    f(sharers_->front());
    return;
  }
  for (Recordset* s : std::vector<Recordset*>(*sharers_)) f(s);
}

void Recordset::storeRowAdded(uint32_t row) {
  if (filter_) settle(writer_);
  if (filter_ && !filter_->matches(*store_, row)) return;
  const qsizetype n = qsizetype(view_.size());
  Q_EMIT aboutToInsertRow(int(n));
  view_.push_back(row);
  invalidateIndex();
  if (pos_ >= n && !currentDeleted_ && editMode_ != EditAdd) pos_ = n + 1;  // stays at EOF
  Q_EMIT rowInserted(int(n));
}

void Recordset::storeRowDeleted(uint32_t row) {
  const int p = RowOfBookmark(RsBookmark(row) + 1);
  if (p < 0) return;
  Q_EMIT aboutToRemoveRow(p);
  view_.erase(view_.begin() + p);
  invalidateIndex();
  if (editMode_ != EditAdd) {
    if (p == pos_)
      currentDeleted_ = true;
    else if (p < pos_)
      --pos_;
  } else if (p < posBeforeAdd_) {
    --posBeforeAdd_;
  }
  Q_EMIT rowRemoved(p);
}

void Recordset::storeRowChanged(uint32_t row) {
  const int p = RowOfBookmark(RsBookmark(row) + 1);
  if (p >= 0) Q_EMIT rowChanged(p);
}

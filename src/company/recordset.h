#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <atomic>
#include <memory>
#include <vector>
#include "company/dbconnection.h"
#include "company/rssort.h"

class Recordset;
class RecordStore;
class RsFilter;
class RsWriter;
class SyLibClsDataBase;

// A position in a recordset that survives Filter and Sort and is shared with its clones;
// 0 is no bookmark.
using RsBookmark = qint64;

enum class RsLock { ReadOnly = 1, Optimistic = 3 };

// One field of a recordset's current record: a light handle, valid while the recordset is.
class RsField {
 public:
  RsField(Recordset* rs, int index) : rs_(rs), index_(index) {}

  bool Exists() const { return index_ >= 0; }
  int Index() const { return index_; }
  QString Name() const;
  int Type() const;         // AdoType code
  int DefinedSize() const;  // characters of a text field, else 0
  int ActualSize() const;   // characters of the current text, bytes of binary data
  bool Nullable() const;

  // Null is an invalid QVariant. Value() of a missing field or with no current record is
  // Null and leaves an error in the recordset.
  QVariant Value() const;
  bool IsNull() const { return !Value().isValid(); }
  // The value as read, before the edit in progress.
  QVariant OriginalValue() const;
  // Converted to the field's type; false, with the recordset's error set, when refused:
  // a text longer than the defined size, a value of the wrong type, no current record,
  // a read-only recordset.
  bool SetValue(const QVariant& v);

 private:
  Recordset* rs_;
  int index_;
};

// The fields of a recordset, for counting them and, before opening a fabricated
// recordset, appending them.
class RsFields {
 public:
  explicit RsFields(Recordset* rs) : rs_(rs) {}
  int Count() const;
  RsField Item(int index) const;
  RsField Item(const QString& name) const;
  // Only while the recordset is closed. Appended fields are nullable.
  bool Append(const QString& name, int adoType, int definedSize = 0);

 private:
  Recordset* rs_;
};

// Client-side rows of a query, or of a fabricated recordset, with the behaviour of the
// ADO recordsets the forms were written against. Filters: rsfilter.h; sort: rssort.h.
//
// Writes go to the one base table of the fields that carry AUTOID, keyed by AUTOID, on
// the recordset's connection and so inside the caller's transaction. Update and Delete
// first lock the row and compare it with the values read: a row another user changed
// or deleted meanwhile is refused, never overwritten.
class Recordset : public QObject {
  Q_OBJECT
 public:
  static constexpr int PosUnknown = -1, PosBOF = -2, PosEOF = -3;
  enum EditMode { EditNone = 0, EditInProgress = 1, EditAdd = 2 };
  enum SearchDirection { SearchForward = 1, SearchBackward = -1 };
  // Error numbers of LastErrorNumber(), as ADO numbered them.
  static constexpr int ErrValue = -2147217887;    // a value the field refuses
  static constexpr int ErrNoCurrent = 3021;       // BOF or EOF, or the row was deleted
  static constexpr int ErrNotAllowed = 3219;      // not in this state
  static constexpr int ErrNoField = 3265;         // no field of that name
  static constexpr int ErrNotUpdatable = 3251;    // read-only, or no base table with AUTOID
  static constexpr int ErrChanged = -2147217864;  // another user changed or deleted the row
  static constexpr int ErrFilter = 3001;          // criteria or sort that do not parse
  static constexpr int ErrDatabase = 3604;        // the database refused a statement
  static constexpr int ErrFile = 3709;

  explicit Recordset(QObject* parent = nullptr);
  ~Recordset() override;
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;

  // A fabricated recordset: opens empty with the appended fields, editable in memory.
  bool Open();
  // All rows of a query, read at once. Values of params are bound to the "?" marks.
  bool Open(const QString& sql, DbConnection& conn, const QVariantList& params = {},
            RsLock lock = RsLock::Optimistic);
  // On the database's connection.
  bool Open(const QString& sql, SyLibClsDataBase& db, const QVariantList& params = {},
            RsLock lock = RsLock::Optimistic);
  // The first rows of a query (at most rows + 1, so RecordCount() > rows tells that more
  // are left), for a list that shows its first screen before the rest is read; the
  // recordset's query stays the whole one (Source, Requery). The query must order its rows.
  bool OpenFirst(const QString& sql, DbConnection& conn, const QVariantList& params, RsLock lock,
                 int rows);
  // The last rows of a query in its order, for a list that opens on its last row: the order
  // turned round reads at most rows + 1 of them. An order that is not a list of plain columns
  // (each ASC or DESC) cannot be turned round: every row is read then.
  bool OpenLast(const QString& sql, DbConnection& conn, const QVariantList& params, RsLock lock,
                int rows);
  // Waits for the rest of a list a RecordsetReader is still reading; what needs every row
  // (Clone, a write, Save) waits by itself. Find looks among the rows already in.
  void AllRows();
  // The rows of a read of this recordset's own query made elsewhere (on a second connection,
  // on a thread of its own) take the place of these: filter and sort stay and apply to them,
  // and the current row stays current by its bookmark, the row read in the same place (from
  // the end, after OpenLast).
  // Refused during an edit and for a recordset of other fields; other is left closed.
  // interim: other holds only some rows of the query (those of a filter the database ran while
  // the whole list is still being read); the rows that follow them keep the current row by its
  // AUTOID.
  bool TakeRows(Recordset& other, bool interim = false);
  // A read in progress (Open, Requery) stops and fails once *stop is true, for a read on a
  // thread of its own that its owner may no longer want; nullptr for none.
  void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
  // Cancels an edit in progress and drops the rows; appended fields of a fabricated
  // recordset stay for the next Open().
  void Close();
  bool IsOpen() const { return store_ != nullptr; }
  int State() const { return IsOpen() ? 1 : 0; }
  const QString& Source() const { return sql_; }
  const QVariantList& Params() const { return params_; }
  DbConnection* ActiveConnection() const { return conn_; }
  RsLock LockType() const { return lock_; }

  RsFields Fields() { return RsFields(this); }
  RsField Fields(int index);
  RsField Fields(const QString& name);

  // Moving while an edit is in progress updates first (as ADO did); a failed update
  // keeps the position and returns false.
  bool MoveFirst();
  bool MoveLast();
  bool MoveNext();
  bool MovePrevious();
  bool Move(int rows);
  bool Eof() const;
  bool Bof() const;
  int RecordCount() const;
  // 1-based; PosBOF, PosEOF, or PosUnknown on a deleted or new row.
  int AbsolutePosition() const;
  bool SetAbsolutePosition(int position);
  RsBookmark Bookmark() const;
  // False when the row is not among the visible rows (filtered out, deleted).
  bool SetBookmark(RsBookmark bookmark);

  const QString& Filter() const { return filterText_; }
  // Empty text clears. Criteria that do not parse leave the filter as it was and
  // return false. The first visible row becomes current.
  bool SetFilter(const QString& criteria);
  const QString& Sort() const { return sortText_; }
  // "F1 ASC, F2 DESC"; empty text restores the order read. The current row stays current.
  bool SetSort(const QString& sort);
  // From the current row (plus skipRows) on, in the direction given, or from start when
  // it is a bookmark. Not found: EOF going forward, BOF going backward; returns whether found.
  bool Find(const QString& criteria, int skipRows = 0, SearchDirection direction = SearchForward,
            RsBookmark start = 0);

  // Shares the rows (changes made through either are seen by both); own position,
  // filter and sort. Requery detaches the recordset that runs it.
  std::unique_ptr<Recordset> Clone(RsLock lock = RsLock::Optimistic);

  // AddNew starts a new row (current until Update or CancelUpdate); setting a field starts
  // an edit of the current row. Update writes the edit: a refused write (a conflict, the
  // database) leaves the edit in progress and rolls back its own level of the
  // transaction, so an enclosing transaction cannot commit either. An edit of a row that
  // a clone deleted meanwhile is dropped with ErrNoCurrent.
  bool AddNew();
  bool Update();
  bool CancelUpdate();
  // Deletes the current row; it stays current (no field can be read) until a move.
  bool Delete();
  // Runs the query again (filter and sort stay) and goes to the first row.
  bool Requery();
  // Reads one row of the base table by its AUTOID, as another recordset wrote it: the row
  // holding that AUTOID takes the stored values, or the row is added at the end; either
  // becomes the current row when visible. False when the table no longer has the row.
  bool ReadRow(qint64 autoId);
  int EditMode() const { return editMode_; }
  bool Updatable() const;

  // The visible rows (filter and sort applied) into a file of our own format; Load opens
  // such a file as a fabricated recordset. The format is described in recordsetfile.cpp.
  bool Save(const QString& path);
  bool Load(const QString& path);

  const QString& LastError() const { return error_; }
  int LastErrorNumber() const { return errorNumber_; }

  // Random access for grids and copies, without moving the current row.
  int VisibleRowCount() const { return int(view_.size()); }
  QVariant ValueAt(int row, int field) const;
  RsBookmark BookmarkAt(int row) const;
  int RowOfBookmark(RsBookmark bookmark) const;  // -1 when not visible
  int FieldIndex(const QString& name) const;     // -1 when missing
  int FieldCount() const;
  QString FieldName(int field) const;

 Q_SIGNALS:
  // The visible rows were rebuilt (open, close, filter, sort, requery, load).
  void aboutToReset();
  void reset();
  void aboutToInsertRow(int row);
  void rowInserted(int row);
  void aboutToRemoveRow(int row);
  void rowRemoved(int row);
  // Values of a visible row changed (an update here or in a clone).
  void rowChanged(int row);
  void currentChanged();

 private:
  friend class RsField;
  friend class RsFields;
  class Sink;

  const DbColumn* fieldDef(int field) const;
  QVariant fieldValue(int index) const;
  bool setFieldValue(int index, const QVariant& v);
  QVariant originalValue(int index) const;
  bool fail(int number, const QString& text) const;
  void clearError() const;
  bool hasCurrent() const;
  bool finishEdit();
  bool moveTo(qsizetype pos);
  bool moveToEnd(bool last);
  bool openWith(const QString& sql, DbConnection* conn, const QVariantList& params, RsLock lock);
  void attach(std::shared_ptr<RecordStore> store);
  void detach();
  void rebuildView(bool keepCurrent);
  // The visible rows that the new filter, narrower than the one they were filtered by, keeps.
  void narrowView();
  RsWriter* writer() const;
  void showAdded(uint32_t row);
  void storeRowAdded(uint32_t row);
  void storeRowDeleted(uint32_t row);
  void storeRowChanged(uint32_t row);
  void invalidateIndex() { rowIndex_.clear(); }
  template <class F>
  void forEachSharer(F f);

  // The rows, shared with clones; the recordsets that share one store.
  std::shared_ptr<RecordStore> store_;
  std::shared_ptr<std::vector<Recordset*>> sharers_;
  QVector<DbColumn> appended_;  // fields of a fabricated recordset before Open
  DbConnection* conn_ = nullptr;
  QString sql_;
  QVariantList params_;
  RsLock lock_ = RsLock::Optimistic;

  std::vector<uint32_t> view_;             // visible rows in order
  uint64_t viewGeneration_ = 0;            // the store's generation view_ was built from
  mutable std::vector<int32_t> rowIndex_;  // store row -> view position, built on demand
  qsizetype pos_ = -1;                     // -1 BOF, view_.size() EOF
  bool currentDeleted_ = false;
  QString filterText_, sortText_;
  uint32_t tailRows_ = 0;     // the rows OpenLast read, counted from the end of the query's rows
  bool interimRows_ = false;  // rows that TakeRows(interim) gave
  std::shared_ptr<RsFilter> filter_;
  std::vector<RsSort::Key> sort_;
  // Every row of the store in the order of sort_, as of the store's generation: a new
  // filter on a sorted list (each key typed into a grid's filter bar) takes its rows from
  // there instead of sorting again.
  std::vector<uint32_t> sorted_;
  uint64_t sortedGeneration_ = 0;
  bool sortedValid_ = false;
  mutable std::shared_ptr<RsWriter> writer_;  // made when first needed
  const std::atomic<bool>* stop_ = nullptr;

  int editMode_ = EditNone;
  qsizetype posBeforeAdd_ = -1;
  std::vector<QVariant> edit_;  // values of the edit of a row in progress
  std::vector<char> editSet_;   // which fields the edit (or the new row) set
  uint32_t addRow_ = 0;         // the store row of an AddNew in progress

  mutable QString error_;
  mutable int errorNumber_ = 0;
};

#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "company/recordset.h"

class SyLibClsDataBase;

// A long list shown before it is read: the recordset opens on its first screenful (or its last,
// for a list that opens on its last row) and the whole query is read on a second connection to
// the company database, on a thread of its own, while the window already answers. When the read
// is done the rows go into the list (Recordset::TakeRows: the filter and sort the user set stay,
// the current row stays current). The reader belongs to the list: when the list goes first, the
// read is stopped and its rows are dropped; whatever needs every row (a find, a write, a clone)
// waits for them (Recordset::AllRows).
class RecordsetReader : public QObject {
  Q_OBJECT
 public:
  // More rows than a screen holds, so scrolling a little finds rows too.
  static constexpr int ScreenRows = 500;
  enum class From { Start, End };

  // Opens list on the first (From::End: the last) rows of sql and starts reading the rest when
  // more are left. Read here at once, as Recordset::Open does: a query on a connection other
  // than db's, inside a transaction (where only this connection sees its rows), a query that
  // orders nothing, and, from the end, an order that cannot be turned round.
  static bool Open(Recordset& list, const QString& sql, SyLibClsDataBase& db,
                   const QVariantList& params = {}, RsLock lock = RsLock::Optimistic,
                   From from = From::Start, int rows = ScreenRows);
  // Starts reading the list's whole query on a connection made like db's.
  static void Start(Recordset& list, const SyLibClsDataBase& db, RsLock lock);
  // The list's reader while its rows are still coming; nullptr when none.
  static RecordsetReader* Of(const Recordset& list);
  // Waits for the read and hands its rows to the list; false when it failed (the list then
  // keeps its first rows).
  bool Finish();
  // While the rest is still coming, the rows of the list's query that also meet condition (SQL
  // over the query's columns, its values bound to the "?" marks), at most a screen of them,
  // read by the database on a third connection: a text typed into a filter bar finds rows far
  // past the first screen at once. They take the list's place as interim rows
  // (Recordset::TakeRows), unless a newer condition or the whole list came first; the list's
  // own filter still applies to them. An empty condition brings back the first screen.
  void Narrow(const QString& condition, const QVariantList& values);
  ~RecordsetReader() override;

 Q_SIGNALS:
  // The rows are in the list (or the read failed: ok false).
  void finished(bool ok);

 private:
  RecordsetReader(Recordset& list, std::unique_ptr<SyLibClsDataBase> db, RsLock lock);
  void done();
  void narrowing();

  Recordset& list_;
  std::unique_ptr<SyLibClsDataBase> db_;
  std::unique_ptr<Recordset> rows_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ok_{false};
  std::thread thread_;
  bool handed_ = false;

  // The narrowed reads: the newest condition asked for, and the one worker that reads it.
  std::unique_ptr<SyLibClsDataBase> narrowDb_;
  std::mutex narrowMutex_;
  std::condition_variable narrowWake_;
  QString narrowSql_;
  QVariantList narrowValues_;
  quint64 narrowAsked_ = 0;  // under narrowMutex_
  std::atomic<quint64> narrowLatest_{0};
  std::atomic<bool> narrowStop_{false};
  bool narrowQuit_ = false;  // under narrowMutex_
  bool narrowed_ = false;    // the list shows rows of a condition
  std::thread narrowThread_;
};

// The closing ORDER BY of a query when it lists plain columns, each maybe ASC or DESC: the
// query before it and the terms ("A", "B DESC"); false for any other query.
namespace rs_order {
bool Split(const QString& sql, QString* head, QStringList* terms);
}

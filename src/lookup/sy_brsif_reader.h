#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <atomic>
#include <memory>
#include <thread>

#include "company/recordset.h"

class SyLibClsDataBase;

// The rest of a lookup's list, read on a second connection to the company database on a
// thread of its own while the browser already shows the first screen. When the read is done
// the rows go into the list (Recordset::TakeRows: the filter and sort the user set stay, the
// current row stays current). The reader belongs to the list: when the list goes first, the
// read is stopped and its rows are dropped.
class sy_brsif_reader : public QObject {
  Q_OBJECT
 public:
  // Starts reading the list's whole query on a connection made like db's.
  static void Start(Recordset& list, const SyLibClsDataBase& db, RsLock lock);
  // The list's reader while its rows are still coming; nullptr when none.
  static sy_brsif_reader* Of(const Recordset& list);
  // Waits for the read and hands its rows to the list; false when it failed (the list then
  // keeps its first rows).
  bool Finish();
  ~sy_brsif_reader() override;

 Q_SIGNALS:
  // The rows are in the list (or the read failed: ok false).
  void finished(bool ok);

 private:
  sy_brsif_reader(Recordset& list, std::unique_ptr<SyLibClsDataBase> db, RsLock lock);
  void done();

  Recordset& list_;
  std::unique_ptr<SyLibClsDataBase> db_;
  std::unique_ptr<Recordset> rows_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ok_{false};
  std::thread thread_;
  bool handed_ = false;
};

#pragma once
#include <QDate>
#include <QSet>
#include <QString>
#include "company/sylibclsdatabase.h"

// The scratch database of the structure check and the version check, where each table's
// definition is made afresh to be compared with the company's table. On the embedded
// engine it is the file "ST" + the date as yymmdd + ".db" in the company database's folder
// (kept after the run, one a day; the next run of the day starts it anew); on the server
// it is the schema "st" + yymmdd in the company's database, dropped when the run ends.
class ScratchDatabase {
 public:
  explicit ScratchDatabase(const SyLibClsDataBase& company,
                           const QDate& day = QDate::currentDate());
  ~ScratchDatabase();
  ScratchDatabase(const ScratchDatabase&) = delete;
  ScratchDatabase& operator=(const ScratchDatabase&) = delete;

  // Starts it empty (an earlier one of the day is removed first); false with the reason.
  bool Open(QString* error);
  bool IsOpen() { return db_.Connection().isOpen(); }
  SyLibClsDataBase& Database() { return db_; }
  // The file or the schema.
  const QString& Name() const { return name_; }

  // The table made from its definition lists, a table of that name dropped first.
  bool MakeTable(const QString& table, const DbTableStruct& fields, const DbIndexStruct& indexes);

 private:
  SyLibClsDataBase db_;
  QString name_;
  QSet<QString> made_;
};

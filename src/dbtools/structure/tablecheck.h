#pragma once
#include <QString>
#include <functional>
#include "company/recordset.h"
#include "company/sylibclsdatabase.h"

class ScratchDatabase;

// The check and repair of the ticked tables of the structure tool: each table is brought
// to the structure its definition gives, and the database is stamped with the program's
// version.
namespace tablecheck {

// The two options of the tool's second page.
struct CheckOptions {
  bool dropEmpty = false;    // "Uključi brisanje tabela bez slogova (zapisa)?"
  bool checkValues = false;  // "Uključi provjeru sadržaja polja u tabelama?"
};

enum class Outcome { Dropped, Created, Equal, Altered, Rebuilt, Failed };

struct TableResult {
  Outcome outcome = Outcome::Failed;
  QString code;     // the difference code found ("N", "T", "S", "A", "I") or empty
  QString message;  // why a table failed, for the user
};

// How a run reports: progress in percent, and whether to go on (the window processes its
// events there and answers false after "&Prekid").
struct RunHooks {
  std::function<void(int percent)> progress;
  std::function<bool()> keepGoing;
};

// The session's table-existence and structure-compare switches on while it lives (the
// definitions then make missing tables and compare existing ones), restored afterwards.
class TableSwitchesOn {
 public:
  TableSwitchesOn();
  ~TableSwitchesOn();
  TableSwitchesOn(const TableSwitchesOn&) = delete;
  TableSwitchesOn& operator=(const TableSwitchesOn&) = delete;

 private:
  int exist_, structure_;
};

// The program's version, major.minor.revision.
QString ProgramVersion();
// A version text as twelve digits that compare as the versions do: up to three numbers
// split at ".", each padded to four digits; a missing or unreadable number counts 0.
QString VersionKey(const QString& version);
// Stamps the program's version into the session and into the settings row DCFG.
bool WriteDatabaseVersion(SyLibClsDataBase& db);

// Makes the table's definition afresh in the scratch database and compares the source's
// table with it: *code is the difference code of DatabaseTable_NewStructure ("" when they
// agree). False, with the reason, when the fresh copy could not be made.
bool Compare(SyLibClsDataBase& source, ScratchDatabase& scratch, const QString& table,
             const DbTableStruct& fields, const DbIndexStruct& indexes, QString* code,
             QString* error);

// The database a catalogue row's table lives in: the picture table (TABLE178) and the
// registry table (TABLE205) in their own databases when the company keeps them apart
// (KVDATDIMG, KVDATDREG), every other one in the company database.
SyLibClsDataBase* DatabaseOf(const QString& code);

// The rows of a table of the database; 0 when it cannot be counted (a missing table).
double CountTable(SyLibClsDataBase* db, const QString& name);
// Opens every row of a catalogue row's table (code, name) on the database it lives in.
// False for a name that is no plain table name or a table that cannot be read.
bool OpenTable(Recordset& rs, const QString& code, const QString& name, RsLock lock);

// "&Broj slogova": the rows of each table the catalogue shows (its filter) into TMP_RNOTAB
// (0 for a table that cannot be counted); answers their sum.
double CountRows(Recordset& catalogue);
// "&Označi sve" (on) and "&Odznači sve": every row ticked or unticked; the point-of-sale
// day tables are never ticked by it.
void SelectAll(Recordset& catalogue, bool on);
// "&Provjera tabela" is offered while the program's version is not older than the
// database's (DCFG_VER; empty or "0.0.0" counts as the oldest).
bool CheckAllowed(const QString& databaseVersion);

// One table (catalogue code and table name) of the source database, compared with its
// definition made afresh in the scratch database:
// - dropped when the option asks for it and the table has no rows;
// - made by its definition procedure when missing;
// - left alone when it agrees (with the content check off);
// - its indexes made again when only they differ (content check off);
// - else made anew from the definition with its rows (nulls given their type's default
//   with the content check on), in one transaction; rows that do not fit leave the table
//   unchanged and fail it with a message that names the table and the row.
TableResult CheckTable(SyLibClsDataBase& source, ScratchDatabase& scratch, const QString& code,
                       const QString& name, const CheckOptions& options);

// The run over the ticked rows of the catalogue (its current filter and sort), with the
// session's two table switches on for its length: writes each row's result (TMP_CHKTAB,
// TMP_STRTAB, TMP_NAPTAB), shows each failed table's message, and stamps the version at the
// end, also after a break. The point-of-sale row checks the 366 day tables of the business
// year. False when the scratch database could not be opened (told to the user).
bool CheckSelectedTables(Recordset& catalogue, const CheckOptions& options,
                         const RunHooks& hooks = {});

}  // namespace tablecheck

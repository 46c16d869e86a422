#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DbConnection;

// The change of a code of a master list (partners, articles) in every table that holds its
// codes, and the merge into the row that already has the new code. The columns come from the
// list's code-usage rule (code_usage::HoldersOf), so a table added to the definitions is never
// missed; year and day tables in each of their years asked for, tables and columns the database
// does not have passed over. A change runs in one transaction: every table or none.
namespace code_change {

// The list whose codes change, and how its texts name it.
struct Owner {
  const char* table;   // "PART"
  const char* key;     // its code column, "PART_SIF"
  const char* module;  // the audit log's module of the change
  QString what;        // "partnera", in "Stara i nova šifra partnera ..."
  QString missing;     // "Partner sa šifrom %1 ne postoji!"
  QString notFound;    // a code file's unknown old code
  // Columns of the owner's row that take the old and the new code when it is renamed.
  const char* oldColumn = nullptr;
  const char* newColumn = nullptr;
  // Holder columns whose rows are told apart within the code by another column that no unique
  // index holds: a merge keeps one row of each such value.
  std::vector<std::pair<const char*, const char*>> ownKeys;
  // The owner's code a code file's old code stands for (an EAN of an article); empty when
  // none. Unset: the code itself when the list has it.
  std::function<QString(DbConnection&, const QString&)> resolve;
};

struct Pair {
  QString oldCode;
  QString newCode;
};

struct Options {
  int businessYear = 0;
  // Earlier business years whose year tables change as well (0 to 100); later years always do.
  int years = 5;
  // Who asks, for the audit-log row of a change that reaches an earlier (closed) year.
  QString user;
  QString userName;
  // After each table: the share done (0 to 100) and the table being changed.
  std::function<void(int percent, const QString& table)> progress;
};

struct Result {
  bool ok = false;
  QString error;
  int merged = 0;   // pairs whose new code was another row's
  qint64 rows = 0;  // references moved
  // Rows of the old code left in place because the new code already has a row with the same
  // key there: "TABLE: n".
  QStringList kept;
  QStringList closedYears;  // earlier years reached, for which the audit log has a row
};

int CodeWidth(const Owner& owner);
// Whether the list has a row of the code; a failed read fills error.
bool Exists(DbConnection& conn, const Owner& owner, const QString& code, QString* error = nullptr);

// Why a pair cannot be changed (empty when it can): an empty code, a new code longer than the
// list's code, an unknown old code, the same code twice.
QString CheckPair(DbConnection& conn, const Owner& owner, const Pair& pair);

// Changes every pair in order in one transaction (the new code of a pair may be the old code
// of a later one). A failing statement rolls everything back.
Result Change(DbConnection& conn, const Owner& owner, const std::vector<Pair>& pairs,
              const Options& options);

// One line of a code file with what is wrong with it (empty check when nothing).
struct FileRow {
  int line = 0;
  QString oldCode;  // the owner's code the file's old code stands for, when found
  QString newCode;
  QString check;
};

struct CodeFile {
  QString error;  // the file as a whole cannot be used
  bool header = false;
  std::vector<FileRow> rows;
  bool usable() const;  // no error and every row passes
};

// Reads a code file: the old and the new code on each line, separated by sep, a field in double
// quotes loses them; UTF-8 or else windows-1250. The first line is a header when it reads
// "POLJE1"/"POLJE2" or "Stara šifra"/"Nova šifra". Each row is checked against the list as the
// earlier rows of the file leave it.
CodeFile ReadCodeFile(DbConnection& conn, const Owner& owner, const QString& path,
                      const QString& sep);

}  // namespace code_change
